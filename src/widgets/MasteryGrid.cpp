// SPDX-License-Identifier: GPL-2.0-or-later
#include "widgets/MasteryGrid.h"

#include "content/Items.h"
#include "platform/FontInstaller.h"
#include "widgets/GlyphLabel.h"
#include "widgets/UiFonts.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QToolTip>

namespace {
// All sizes are in design units; fitting() scales the whole grid uniformly into whatever area it
// is drawn in.
constexpr int LetterColumns = 8;
constexpr qreal LetterWidth = 58;
constexpr qreal LetterHeight = 70;
constexpr qreal SyllableCell = 42;
constexpr qreal ClassCell = 24;
constexpr qreal ClassNames = 150;
constexpr qreal Gap = 3;
// The grid may shrink to 60% of its design before minimumSizeHint makes a surrounding scroll area
// scroll.
constexpr qreal SmallestScale = 0.6;

QFont glyphFont(qreal pixels)
{
    QFont font(FontFiles::PrintFace);
    // Pixel size is kept at least 1, so a tiny request still gives a usable font.
    font.setPixelSize(qMax(1, qRound(pixels)));
    // Without font merging, a glyph code the font lacks draws blank rather than a character from
    // another font.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QFont textFont(qreal pixels, bool bold = false)
{
    QFont font = uiFont(QStringLiteral("Arial"), 10, bold);
    // The pixel size overrides the point size passed to uiFont.
    font.setPixelSize(qMax(1, qRound(pixels)));
    return font;
}

} // namespace

MasteryGrid::MasteryGrid(Kind kind, QWidget *parent) : QWidget(parent), m_kind(kind)
{
    // Strong focus lets the grid take arrow keys, from a click or from Tab.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // Laid out at once, so the size hints hold before any children are given.
    layOut();
}

QColor MasteryGrid::colourOf(Mastery mastery)
{
    switch (mastery) {
    case Mastery::NotMet: return QColor(225, 225, 225);
    case Mastery::Learning: return QColor(255, 214, 102);
    case Mastery::Known: return QColor(110, 200, 110);
    }
    // Reached only by a value outside the enum.
    return Qt::white;
}

void MasteryGrid::setChildren(const QList<ChildProgress> &children)
{
    m_children = children;
    layOut();
    // With fewer children there may be fewer cells; a selection past the end is dropped.
    if (m_selected >= m_cells.size())
        m_selected = -1;
    updateGeometry();
    update();
}

void MasteryGrid::layOut()
{
    m_cells.clear();
    m_headings.clear();
    switch (m_kind) {
    case Letters: {
        const QList<const ContentItem *> letters = letterItems();
        for (int i = 0; i < letters.size(); ++i) {
            const int row = i / LetterColumns;
            const int column = i % LetterColumns;
            // Right to left, as a Hebrew chart reads.
            const qreal x = (LetterColumns - 1 - column) * (LetterWidth + Gap);
            m_cells.append(
                {QRectF(x, row * (LetterHeight + Gap), LetterWidth, LetterHeight), letters.at(i), 0, row, column});
        }
        // Rounds up: 22 letters give 3 rows.
        const int rows = int((letters.size() + LetterColumns - 1) / LetterColumns);
        // No gap trails the last column or row: 8 columns make 8 × 61 − 3 = 485.
        m_design = QSizeF(LetterColumns * (LetterWidth + Gap) - Gap, rows * (LetterHeight + Gap) - Gap);
        break;
    }
    case Syllables: {
        const SyllableGrid &grid = syllableGrid();
        const qsizetype columns = grid.vowels.size();
        const qreal step = SyllableCell + Gap;
        // The consonants down the right-hand side, the vowels along the top, right to left.
        // Each vowel shown with the first consonant that has it (aleph, as a chart shows it),
        // in the game's own font.
        for (qsizetype c = 0; c < columns; ++c) {
            const ContentItem *example = nullptr;
            for (qsizetype r = 0; r < grid.cells.size() && !example; ++r)
                example = grid.cells.at(r).at(c);
            m_headings.append({QRectF((columns - 1 - c) * step, 0, SyllableCell, SyllableCell), QString(),
                               example ? example->printGlyph : QByteArray()});
        }
        for (qsizetype r = 0; r < grid.consonants.size(); ++r) {
            // Consonant rows begin one step down, below the heading row.
            const qreal y = (r + 1) * step;
            // Consonant headings fill the column just to the right of the mirrored cells.
            m_headings.append(
                {QRectF(columns * step, y, SyllableCell, SyllableCell), {}, grid.consonants.at(r)->printGlyph});
            for (qsizetype c = 0; c < columns; ++c)
                if (const ContentItem *item = grid.cells.at(r).at(c))
                    m_cells.append(
                        {QRectF((columns - 1 - c) * step, y, SyllableCell, SyllableCell), item, 0, int(r), int(c)});
        }
        // One extra step each way makes room for the heading row and column.
        m_design = QSizeF((columns + 1) * step - Gap, (grid.consonants.size() + 1) * step - Gap);
        break;
    }
    case Class: {
        const QList<const ContentItem *> letters = letterItems();
        const qreal step = ClassCell + Gap;
        const qsizetype columns = letters.size();
        for (qsizetype c = 0; c < columns; ++c)
            m_headings.append({QRectF(ClassNames + (columns - 1 - c) * step, 0, ClassCell, ClassCell + 8),
                               {},
                               letters.at(c)->printGlyph});
        for (int r = 0; r < m_children.size(); ++r) {
            const qreal y = ClassCell + 8 + Gap + r * step;
            const ChildProgress &child = m_children.at(r);
            // A child's row starts with its name and, in brackets, its count of known letters.
            m_headings.append({QRectF(0, y, ClassNames - 2 * Gap, ClassCell),
                               QStringLiteral("%1 (%2)").arg(child.child().name).arg(child.known(letters)),
                               {},
                               Qt::AlignVCenter | Qt::AlignLeft});
            for (qsizetype c = 0; c < columns; ++c)
                m_cells.append({QRectF(ClassNames + (columns - 1 - c) * step, y, ClassCell, ClassCell), letters.at(c),
                                r, r, int(c)});
        }
        // Height allows at least one row, so a class with no children still has a positive design
        // height.
        m_design =
            QSizeF(ClassNames + columns * step - Gap, ClassCell + 8 + Gap + qMax(1, int(m_children.size())) * step);
        break;
    }
    }
}

QSize MasteryGrid::sizeHint() const
{
    // Two units of margin on every side, matching the inset toWidget uses.
    return m_design.toSize() + QSize(4, 4);
}

QTransform MasteryGrid::fitting(const QRectF &area) const
{
    // Uniform scale, limited by the tighter dimension: design 485×292 in an area 243×300 gives
    // min(0.501, 1.027) = 0.501.
    const qreal scale = qMin(area.width() / m_design.width(), area.height() / m_design.height());
    QTransform t;
    // Centred across and held at the top: an area 600 wide where the scale is 0.8 draws 388 wide
    // and starts 106 in.
    t.translate(area.left() + (area.width() - m_design.width() * scale) / 2, area.top());
    t.scale(scale, scale);
    return t;
}

QSize MasteryGrid::minimumSizeHint() const
{
    // Smaller than this, a scroll area around the grid scrolls.
    return (m_design * SmallestScale).toSize() + QSize(4, 4);
}

bool MasteryGrid::hasHeightForWidth() const
{
    // The tall syllables' grid takes the width it is given, and a scroll area scrolls it.
    return m_kind == Syllables;
}

int MasteryGrid::heightForWidth(int width) const
{
    // Height keeps the design's proportion inside the 4-unit margin: width 404 with a 400×800
    // design gives 804.
    return qRound((width - 4) * m_design.height() / m_design.width()) + 4;
}

void MasteryGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A scroll area gives a widget its own height at the least: ask for the height the
    // width calls for, and the area scrolls the rest.
    if (hasHeightForWidth()) {
        const int wanted = qMax(minimumSizeHint().height(), heightForWidth(width()));
        // Setting it only when it changes stops the resize a new minimum causes from setting it
        // again.
        if (minimumHeight() != wanted)
            setMinimumHeight(wanted);
    }
}

QTransform MasteryGrid::toWidget() const
{
    // On the screen the grid fills the widget, as large as it fits whole.
    return fitting(QRectF(rect()).adjusted(2, 2, -2, -2));
}

void MasteryGrid::paintGrid(QPainter &p, const QRectF &area) const
{
    p.save();
    // Combined with the painter's present transform, so the grid can be drawn into any area.
    p.setTransform(fitting(area), true);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // With no children, cells are coloured from a default-constructed progress.
    const ChildProgress none;
    for (int i = 0; i < m_cells.size(); ++i) {
        const Cell &cell = m_cells.at(i);
        const ChildProgress &child =
            m_children.isEmpty() ? none : m_children.at(qMin(cell.child, int(m_children.size()) - 1));
        const Mastery mastery = child.mastery(cell.item->id);
        p.setPen(i == m_selected ? QPen(Qt::black, 3) : QPen(QColor(120, 120, 120), 1));
        p.setBrush(colourOf(mastery));
        p.drawRoundedRect(cell.rect, 4, 4);
        // Known cells are marked as well as coloured, for eyes that do not tell the colours apart.
        if (mastery == Mastery::Known) {
            // A 6×6 dot, 3 units in from the cell's top-right corner.
            const QRectF mark(cell.rect.right() - 9, cell.rect.top() + 3, 6, 6);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(30, 110, 30));
            p.drawEllipse(mark);
        }
        // Class cells are colour only; the letter headings above them name the columns.
        if (m_kind == Class)
            continue;
        p.setPen(Qt::black);
        QRectF glyphArea = cell.rect;
        if (m_kind == Letters) {
            // The bottom 16 units are left for the letter's name.
            glyphArea.setBottom(cell.rect.bottom() - 16);
            // A long name is made smaller to fit its cell.
            QFont names = textFont(11);
            const qreal wide = QFontMetricsF(names).horizontalAdvance(shownName(*cell.item));
            if (wide > cell.rect.width() - 4)
                names.setPixelSize(qMax(6, int(11 * (cell.rect.width() - 4) / wide)));
            p.setFont(names);
            p.drawText(cell.rect.adjusted(1, 0, -1, -2), Qt::AlignHCenter | Qt::AlignBottom, shownName(*cell.item));
        }
        p.setFont(glyphFont(m_kind == Letters ? 36 : 24));
        p.setLayoutDirection(Qt::LeftToRight);
        p.drawText(glyphArea, Qt::AlignCenter, GlyphLabel::glyphText(cell.item->printGlyph));
    }
    p.setPen(Qt::black);
    for (const Heading &heading : m_headings) {
        if (!heading.glyphs.isEmpty()) {
            p.setFont(glyphFont(m_kind == Class ? 20 : 24));
            p.drawText(heading.rect, heading.alignment, GlyphLabel::glyphText(heading.glyphs));
        } else {
            p.setFont(textFont(m_kind == Class ? 13 : 22));
            p.drawText(heading.rect, heading.alignment, heading.text);
        }
    }
    p.restore();
}

void MasteryGrid::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QTransform t = toWidget();
    // The area is the design already scaled and placed, so fitting() inside paintGrid returns the
    // same transform as toWidget().
    const QRectF area(t.map(QPointF(0, 0)), QSizeF(m_design.width() * t.m11(), m_design.height() * t.m22()));
    paintGrid(p, area);
    // The dotted focus frame shows only while no cell is selected; a selected cell has its own
    // heavy border.
    if (hasFocus() && m_selected < 0) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

QRectF MasteryGrid::cellRect(int cell) const
{
    return cell >= 0 && cell < m_cells.size() ? toWidget().mapRect(m_cells.at(cell).rect) : QRectF();
}

int MasteryGrid::cellAt(const QPointF &point) const
{
    // The point is mapped back into design units; points in the gaps between cells give −1.
    const QPointF design = toWidget().inverted().map(point);
    for (int i = 0; i < m_cells.size(); ++i)
        if (m_cells.at(i).rect.contains(design))
            return i;
    return -1;
}

QString MasteryGrid::describe(int cell) const
{
    // Empty text hides the tooltip and is what described() carries for no selection.
    if (cell < 0 || cell >= m_cells.size() || m_children.isEmpty())
        return {};
    const Cell &c = m_cells.at(cell);
    const ChildProgress &child = m_children.at(qMin(c.child, int(m_children.size()) - 1));
    const ItemCounts counts = child.counts(c.item->id);
    QString text = shownName(*c.item);
    if (m_kind == Class)
        text = child.child().name + QStringLiteral(", ") + text;
    // A cell never asked about reads "not met yet", whatever its mastery.
    if (counts.questions == 0)
        //: %1 is a letter's or syllable's name (after the child's name in the class grid)
        return tr("%1: not met yet").arg(text);
    //: counted once, as in "asked 1 time"
    const QString once = tr("time");
    //: counted more than once (or none), as in "asked 9 times"
    const QString often = tr("times");
    // In one pass: a name is never read for placeholders.
    //: %1 is a letter's or syllable's name; %2 and %4 are counts, each followed by the
    //: word "time" or "times" (%3, %5); %6 is the state: not met yet, learning or known
    return tr("%1: asked %2 %3, right at the first try %4 %5: %6")
        .arg(text, QString::number(counts.questions), counts.questions == 1 ? once : often,
             QString::number(counts.firstTryRight), counts.firstTryRight == 1 ? once : often,
             masteryText(child.mastery(c.item->id)));
}

void MasteryGrid::select(int cell)
{
    // −1 clears the selection; any other index out of range is ignored, with no signal.
    if (cell < -1 || cell >= m_cells.size())
        return;
    m_selected = cell;
    update();
    // Inside a scroll area, the chosen cell is scrolled into sight.
    if (auto *area = parentWidget() ? qobject_cast<QScrollArea *>(parentWidget()->parentWidget()) : nullptr;
        area && cell >= 0) {
        const QRect shown = cellRect(cell).toAlignedRect();
        // Margins of a whole cell around its centre bring the full cell into sight.
        area->ensureVisible(shown.center().x(), shown.center().y(), shown.width(), shown.height());
    }
    // Emitted for −1 too, with empty text.
    emit described(describe(cell));
}

bool MasteryGrid::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QString text = describe(cellAt(help->pos()));
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        // The event is taken either way, so the default tooltip never shows.
        return true;
    }
    return QWidget::event(event);
}

void MasteryGrid::mousePressEvent(QMouseEvent *event)
{
    const int cell = cellAt(event->position());
    // A click between cells keeps the current selection.
    if (cell >= 0)
        select(cell);
    QWidget::mousePressEvent(event);
}

void MasteryGrid::keyPressEvent(QKeyEvent *event)
{
    if (m_cells.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (m_selected < 0) {
        const bool arrow = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right || event->key() == Qt::Key_Up
                           || event->key() == Qt::Key_Down;
        if (arrow) {
            // The first arrow only selects cell 0, the first cell laid out, at the right of the
            // top row.
            select(0);
            return;
        }
        QWidget::keyPressEvent(event);
        return;
    }
    // Moves to the nearest cell in the direction of the arrow, on screen.
    const QPointF from = m_cells.at(m_selected).rect.center();
    QPointF direction;
    switch (event->key()) {
    case Qt::Key_Left: direction = QPointF(-1, 0); break;
    case Qt::Key_Right: direction = QPointF(1, 0); break;
    case Qt::Key_Up: direction = QPointF(0, -1); break;
    case Qt::Key_Down: direction = QPointF(0, 1); break;
    default: QWidget::keyPressEvent(event); return;
    }
    int best = -1;
    qreal bestDistance = 0;
    for (int i = 0; i < m_cells.size(); ++i) {
        const QPointF d = m_cells.at(i).rect.center() - from;
        const qreal along = d.x() * direction.x() + d.y() * direction.y();
        // Only cells more than half a unit ahead in the arrow's direction qualify.
        if (along <= 0.5)
            continue;
        const qreal across = qAbs(d.x() * direction.y()) + qAbs(d.y() * direction.x());
        // Sideways offset weighs three times: moving right, a cell 61 ahead in line scores 61,
        // while one 30 ahead and 73 down scores 249, so the first wins.
        const qreal distance = along + 3 * across;
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    // With nothing in that direction the selection stays and the key is not passed on.
    if (best >= 0)
        select(best);
}
