// SPDX-License-Identifier: GPL-2.0-or-later
#include "widgets/AnswerLabel.h"

#include "widgets/TranslatedDesign.h"

#include <QMouseEvent>

AnswerLabel::AnswerLabel(int index, QWidget *parent) : QLabel(parent), m_index(index)
{
    setMouseTracking(true);
    setForeColor(Qt::black);
}

void AnswerLabel::setForeColor(const QColor &colour)
{
    m_colour = colour;
    QPalette pal = palette();
    // The disabled look stays the system's grey.
    pal.setColor(QPalette::Active, QPalette::WindowText, colour);
    pal.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    setPalette(pal);
}

void AnswerLabel::setCaption(const QString &text)
{
    setText(text);
    fitToText();
}

QString AnswerLabel::s_namesFamily;

void AnswerLabel::setNamesFamily(const QString &family)
{
    s_namesFamily = family;
}

void AnswerLabel::setLabelFont(const QFont &font)
{
    QFont shown = font;
    if (!s_namesFamily.isEmpty())
        shown.setFamilies(QStringList{s_namesFamily} + font.families());
    setFont(shown);
    fitToText();
}

void AnswerLabel::fitToText()
{
    // It grows from where its text starts: the left edge, or the right one where the design
    // has been mirrored for a language read right to left.
    const int end = geometry().right();
    adjustSize();
    if (TranslatedDesign::isMirrored(this))
        move(end - width() + 1, y());
}

void AnswerLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void AnswerLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool inside = rect().contains(event->position().toPoint());
    if (m_pressed && event->button() == Qt::LeftButton && inside)
        emit clicked(m_index);
    m_pressed = false;
    event->accept();
}

void AnswerLabel::mouseMoveEvent(QMouseEvent *event)
{
    // Taken here: a move over an answer is not a move over the bare screen.
    event->accept();
    emit pointerMoved(m_index);
}

void AnswerLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // It sizes itself to its text in whatever font it is given.
    if (event->type() == QEvent::FontChange)
        fitToText();
}
