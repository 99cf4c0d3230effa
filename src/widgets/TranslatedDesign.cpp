// SPDX-License-Identifier: GPL-2.0-or-later
#include "widgets/TranslatedDesign.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace {

bool s_fitting = false;
const char *const MirroredProperty = "lumarekMirrored";
// The font a control was given, and the one its text was last fitted with.
const char *const GivenFontProperty = "lumarekGivenFont";
const char *const FittedFontProperty = "lumarekFittedFont";
const char *const FittedTextProperty = "lumarekFittedText";

// The smallest a fitted text is drawn, against its design's size.
constexpr qreal SmallestShare = 0.55;

// A font drawn at a share of its size, in points or in pixels as it was given.
QFont shrunk(QFont font, qreal share)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * share);
    else
        font.setPixelSize(qMax(1, qRound(font.pixelSize() * share)));
    return font;
}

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
            // A label's text keeps to the side the mirrored design gives it, even a name or
            // a number in Latin letters, which Qt would otherwise align by its own direction.
            if (auto *label = qobject_cast<QLabel *>(control); label && !(label->alignment() & Qt::AlignAbsolute))
                label->setAlignment(QStyle::visualAlignment(Qt::RightToLeft, label->alignment()) | Qt::AlignAbsolute);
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
        // The style places the title's box as wide as its text: it must lie inside the frame.
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        option.lineWidth = 1;
        const QRect label =
            frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        return label.left() >= 0 && label.right() < frame->width();
    }
    return true;
}

QString textOf(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *frame = qobject_cast<const QGroupBox *>(control))
        return frame->title();
    return QString();
}

bool hasText(const QWidget *control)
{
    return qobject_cast<const QLabel *>(control) || qobject_cast<const QAbstractButton *>(control)
           || qobject_cast<const QGroupBox *>(control);
}

// Fits a control's text as it is about to be drawn.
class Fitter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            TranslatedDesign::fitText(static_cast<QWidget *>(watched));
        return QObject::eventFilter(watched, event);
    }
};

QObject *fitter()
{
    static Fitter *const one = new Fitter(qApp);
    return one;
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
    if (!s_fitting || !hasText(control))
        return;
    // Fitted once for each text and font: drawing it again changes nothing.
    const QString text = textOf(control);
    const QVariant fitted = control->property(FittedFontProperty);
    if (fitted.isValid() && fitted.value<QFont>() == control->font()
        && control->property(FittedTextProperty).toString() == text)
        return;
    control->setProperty(FittedTextProperty, text);
    // Each text is fitted from the font the control was given (by its design, or by a scale
    // since), not from one an earlier, longer text was shrunk to.
    if (!fitted.isValid() || fitted.value<QFont>() != control->font())
        control->setProperty(GivenFontProperty, control->font());
    const QFont given = control->property(GivenFontProperty).value<QFont>();
    const auto use = [control](const QFont &font) {
        control->setProperty(FittedFontProperty, font);
        if (control->font() != font)
            control->setFont(font);
    };
    use(given);
    if (fits(control))
        return;
    // A label with room for more than one line wraps first.
    if (auto *label = qobject_cast<QLabel *>(control);
        label && label->height() >= 2 * label->fontMetrics().height() && !label->wordWrap()) {
        label->setWordWrap(true);
        if (fits(label))
            return;
    }
    for (qreal share = 0.95; share >= SmallestShare - 0.001; share -= 0.05) {
        use(shrunk(given, share));
        if (fits(control))
            return;
    }
}

void fitBar(QWidget *bar, int width)
{
    if (!s_fitting)
        return;
    const QFont given = bar->font();
    for (qreal share = 0.95; bar->sizeHint().width() > width && share >= SmallestShare - 0.001; share -= 0.05)
        bar->setFont(shrunk(given, share));
}

void adapt(QWidget *root, int designWidth)
{
    if (root->isRightToLeft())
        mirrorChildren(root, designWidth);
    if (!s_fitting)
        return;
    const QList<QWidget *> controls = root->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        if (!control->isWindow() && !inLayout(control) && hasText(control)) {
            fitText(control);
            // A text set later (a score, a question's number) is fitted when it is drawn.
            control->installEventFilter(fitter());
        }
    }
}

} // namespace TranslatedDesign
