// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

// The standard controls of the game's windows, made from the window designs: a name (the
// control's objectName), a caption, and a place and size in twips inside their container.
QGroupBox *makeFrame(QWidget *parent, const char *name, const QString &caption, const QRect &twips);
QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, const QRect &twips,
                        const QFont &font);
QRadioButton *makeOption(QWidget *parent, const char *name, const QString &caption, const QRect &twips,
                         const QFont &font);
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QRect &twips, const QFont &font,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

// Text colour of a label or frame caption.
void setTextColour(QWidget *widget, const QColor &colour);

// A colour written the classic way, as blue-green-red bytes (&H00FF0000 is blue).
QColor bgrColour(unsigned bgr);
