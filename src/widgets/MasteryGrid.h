// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "progress/ChildProgress.h"

#include <QList>
#include <QRectF>
#include <QWidget>

// What a child knows drawn as a grid, each cell coloured by its state (not met yet,
// learning, known): the letters in the print font, read right to left as a Hebrew chart;
// the syllables by consonant and vowel; or the class, a row for every child and a column
// for every letter. Hovering a cell, or choosing it with a click or the arrow keys, tells
// its counts. The same drawing goes on the screen and on a report's page.
class MasteryGrid : public QWidget {
    Q_OBJECT
public:
    enum Kind { Letters, Syllables, Class };

    explicit MasteryGrid(Kind kind, QWidget *parent = nullptr);

    void setChildren(const QList<ChildProgress> &children);
    Kind kind() const { return m_kind; }

    // The colour of a state, on the screen and on paper.
    static QColor colourOf(Mastery mastery);

    // Draws the whole grid into the area at the size of the design (sizeHint()) scaled
    // uniformly to fit it.
    void paintGrid(QPainter &p, const QRectF &area) const;

    int cellCount() const { return int(m_cells.size()); }
    // Where a cell is drawn in the widget.
    QRectF cellRect(int cell) const;
    // The cell under a point of the widget, or -1.
    int cellAt(const QPointF &point) const;
    // "dalet: asked 9 times, right at the first try 7 times: learning".
    QString describe(int cell) const;
    int selected() const { return m_selected; }
    void select(int cell);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

signals:
    void described(const QString &text);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Cell {
        QRectF rect; // in the design's units
        const ContentItem *item = nullptr;
        int child = 0; // which of the children, for the class grid
        int row = 0;
        int column = 0;
    };
    struct Heading {
        QRectF rect;
        QString text;
        QByteArray glyphs; // glyph codes of the print font, drawn instead of the text
        Qt::Alignment alignment = Qt::AlignCenter;
    };
    void layOut();
    QTransform toWidget() const;
    QTransform fitting(const QRectF &area) const;

    Kind m_kind;
    QList<ChildProgress> m_children;
    QList<Cell> m_cells;
    QList<Heading> m_headings;
    QSizeF m_design;
    int m_selected = -1;
};
