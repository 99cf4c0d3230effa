// SPDX-License-Identifier: GPL-2.0-or-later
#include "widgets/TranslatedDesign.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace {

bool s_fitting = false;
const char *const MirroredProperty = "lumarekMirrored";

// The smallest a fitted text is drawn, against its design's size.
constexpr qreal SmallestShare = 0.55;

bool inLayout(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    return parent && parent->layout() && parent->layout()->indexOf(const_cast<QWidget *>(widget)) >= 0;
}

void mirrorChildren(QWidget *parent, int width)
{
    for (QObject *child : parent->children()) {
        auto *control = qobject_cast<QWidget *>(child);
        if (!control || control->isWindow())
            continue;
        if (!inLayout(control)) {
            const QRect place = control->geometry();
            control->move(width - place.x() - place.width(), place.y());
            control->setProperty(MirroredProperty, true);
        }
        mirrorChildren(control, control->width());
    }
}

// Whether a control's text fits it as it is drawn now.
bool fits(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return true;
        if (label->wordWrap())
            return label->heightForWidth(label->width()) <= label->height();
        return label->sizeHint().width() <= label->width();
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text().isEmpty() || button->sizeHint().width() <= button->width();
    if (const auto *frame = qobject_cast<const QGroupBox *>(control)) {
        if (frame->title().isEmpty())
            return true;
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        option.lineWidth = 1;
        const QRect label =
            frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        return frame->fontMetrics().horizontalAdvance(QString(frame->title()).remove(QLatin1Char('&')))
               <= frame->width() - 2 * qAbs(label.x());
    }
    return true;
}

bool hasText(const QWidget *control)
{
    return qobject_cast<const QLabel *>(control) || qobject_cast<const QAbstractButton *>(control)
           || qobject_cast<const QGroupBox *>(control);
}

} // namespace

namespace TranslatedDesign {

void setFittingTexts(bool fitting)
{
    s_fitting = fitting;
}

bool isFittingTexts()
{
    return s_fitting;
}

bool isMirrored(const QWidget *control)
{
    return control->property(MirroredProperty).toBool();
}

void fitText(QWidget *control)
{
    if (!s_fitting || !hasText(control) || fits(control))
        return;
    // A label with room for more than one line wraps first.
    if (auto *label = qobject_cast<QLabel *>(control);
        label && label->height() >= 2 * label->fontMetrics().height() && !label->wordWrap()) {
        label->setWordWrap(true);
        if (fits(label))
            return;
    }
    const QFont design = control->font();
    QFont font = design;
    const bool points = design.pointSizeF() > 0;
    const qreal size = points ? design.pointSizeF() : design.pixelSize();
    for (qreal share = 0.95; share >= SmallestShare - 0.001; share -= 0.05) {
        if (points)
            font.setPointSizeF(size * share);
        else
            font.setPixelSize(qMax(1, qRound(size * share)));
        control->setFont(font);
        if (fits(control))
            return;
    }
}

void adapt(QWidget *root, int designWidth)
{
    if (root->isRightToLeft())
        mirrorChildren(root, designWidth);
    if (!s_fitting)
        return;
    const QList<QWidget *> controls = root->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        if (!control->isWindow() && !inLayout(control))
            fitText(control);
    }
}

} // namespace TranslatedDesign
