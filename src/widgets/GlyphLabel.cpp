// SPDX-License-Identifier: GPL-2.0-or-later
#include "widgets/GlyphLabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

GlyphLabel::GlyphLabel(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // The inherited font goes through setGlyphFont at once, so it has font merging off and the
    // label is fitted to it.
    setGlyphFont(font());
}

QString GlyphLabel::glyphText(const QByteArray &glyphs)
{
    QString text;
    text.reserve(glyphs.size());
    for (char c : glyphs)
        text.append(QChar(char16_t(0xF000 + static_cast<unsigned char>(c))));
    return text;
}

void GlyphLabel::setCaption(const QByteArray &glyphs)
{
    m_caption = glyphs;
    fitToText();
    update();
}

void GlyphLabel::setGlyphFont(const QFont &font)
{
    QFont glyphs = font;
    // A code the font lacks shows blank rather than a letter from some other font.
    glyphs.setStyleStrategy(QFont::NoFontMerging);
    setFont(glyphs);
    fitToText();
    update();
}

void GlyphLabel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A font may also come from a parent or be set directly, so any font change refits the label.
    if (event->type() == QEvent::FontChange)
        fitToText();
}

void GlyphLabel::setForeColor(const QColor &colour)
{
    m_colour = colour;
    update();
}

void GlyphLabel::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    fitToText();
}

QSize GlyphLabel::sizeHint() const
{
    const QFontMetricsF metrics(font());
    const qreal width = metrics.horizontalAdvance(glyphText(m_caption));
    // Width is the mapped text's advance and height the font's line height, each rounded up: an
    // advance of 57.3 gives 58.
    return QSize(qCeil(width), qCeil(metrics.height()));
}

void GlyphLabel::fitToText()
{
    if (m_autoSize)
        resize(sizeHint());
    // A layout that holds the label makes room for the new text.
    updateGeometry();
}

void GlyphLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(font());
    p.setPen(isEnabled() ? m_colour : palette().color(QPalette::Disabled, QPalette::WindowText));
    const QFontMetricsF metrics(font());
    // Left to right is forced so the codes are drawn in their stored order even in a mirrored
    // widget.
    p.setLayoutDirection(Qt::LeftToRight);
    // The baseline sits at the ascent, so the tops of the glyphs start at the label's top edge.
    p.drawText(QPointF(0, metrics.ascent()), glyphText(m_caption));
}
