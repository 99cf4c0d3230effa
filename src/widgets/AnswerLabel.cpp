// SPDX-License-Identifier: GPL-2.0-or-later
#include "widgets/AnswerLabel.h"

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
    adjustSize();
}

void AnswerLabel::setLabelFont(const QFont &font)
{
    setFont(font);
    adjustSize();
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
        adjustSize();
}
