// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QLabel>

// One answer slot, A to D: a label that sizes itself to its text, reports clicks and the
// pointer moving over it, and greys out while disabled.
class AnswerLabel : public QLabel {
    Q_OBJECT
public:
    AnswerLabel(int index, QWidget *parent);

    int index() const { return m_index; }
    void setForeColor(const QColor &colour);
    QColor foreColor() const { return m_colour; }
    void setCaption(const QString &text);
    void setLabelFont(const QFont &font);
    // A font family tried first for every answer's text (a Hebrew font while answers are
    // named in Hebrew script); none by default, as designed.
    static void setNamesFamily(const QString &family);

signals:
    void clicked(int index);
    void pointerMoved(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fitToText();

    static QString s_namesFamily;

    int m_index;
    QColor m_colour = Qt::black;
    bool m_pressed = false;
};
