// SPDX-License-Identifier: GPL-2.0-or-later
#include "widgets/Controls.h"

#include "widgets/Twips.h"
#include "widgets/UiFonts.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
template <class Control>
Control *place(Control *control, const char *name, const QRect &twips)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(twRect(twips));
    return control;
}
} // namespace

QGroupBox *makeFrame(QWidget *parent, const char *name, const QString &caption, const QRect &twips)
{
    auto *frame = place(new QGroupBox(caption, parent), name, twips);
    frame->setFont(uiFont(QStringLiteral("Arial"), 12, true));
    // Frames are opaque: they hide whatever lies beneath them.
    frame->setAutoFillBackground(true);
    return frame;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, const QRect &twips,
                        const QFont &font)
{
    auto *button = place(new QPushButton(caption, parent), name, twips);
    button->setFont(font);
    // Enter presses the button that has the focus, as Space does; where no button has
    // it, a window's default button takes Enter (the game screens have none).
    button->setAutoDefault(true);
    return button;
}

QRadioButton *makeOption(QWidget *parent, const char *name, const QString &caption, const QRect &twips,
                         const QFont &font)
{
    auto *option = place(new QRadioButton(caption, parent), name, twips);
    option->setFont(font);
    return option;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QRect &twips, const QFont &font,
                  Qt::Alignment alignment)
{
    auto *label = place(new QLabel(text, parent), name, twips);
    label->setFont(font);
    label->setAlignment(alignment);
    return label;
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, colour);
    widget->setPalette(pal);
}

QColor bgrColour(unsigned bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}
