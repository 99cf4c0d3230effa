// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QColor>
#include <QWidget>

// A label that draws a glyph string of the Hebrew display fonts: each 8-bit code is one
// glyph, drawn left to right in stored order, with no right-to-left reordering, no
// shaping and no borrowing of glyphs from other fonts. A vowel mark has no width and
// lands on the consonant after it. The caption is kept as the bytes it was given.
class GlyphLabel : public QWidget {
    Q_OBJECT
public:
    explicit GlyphLabel(QWidget *parent = nullptr);

    void setCaption(const QByteArray &glyphs);
    const QByteArray &caption() const { return m_caption; }

    // Font face and size; the face must be one of the symbol-encoded Hebrew fonts.
    void setGlyphFont(const QFont &font);
    QFont glyphFont() const { return font(); }

    void setForeColor(const QColor &colour);
    QColor foreColor() const { return m_colour; }

    // A label that sizes itself to its text keeps its top-left corner and grows or shrinks.
    void setAutoSize(bool autoSize);

    // The characters a glyph string is drawn with: code c as U+F000 + c.
    static QString glyphText(const QByteArray &glyphs);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *event) override;

private:
    void fitToText();

    QByteArray m_caption;
    QColor m_colour = Qt::black;
    bool m_autoSize = false;
};
