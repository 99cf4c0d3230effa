// SPDX-License-Identifier: GPL-2.0-or-later
#include "screens/SyllableChartWindow.h"

#include "content/QuizTables.h"
#include "content/SyllableChart.h"
#include "platform/ErrorReport.h"
#include "sound/SoundPlayer.h"
#include "widgets/Twips.h"
#include "widgets/UiFonts.h"

#include <QMouseEvent>

// The index is fixed at construction and is what clicked() carries back, so label i, chart entry i
// and table entry i are one entry.
ChartLabel::ChartLabel(int index, QWidget *parent) : GlyphLabel(parent), m_index(index) {}

void ChartLabel::mousePressEvent(QMouseEvent *event)
{
    // A press only arms the label; a press with any other button disarms it, so a right or middle
    // press never leads to a click.
    m_pressed = event->button() == Qt::LeftButton;
}

void ChartLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs an armed label and a left release inside the label's own rectangle: a press
    // dragged off before release is cancelled. The flag is cleared either way.
    if (m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(m_index);
    m_pressed = false;
}

SyllableChartWindow::SyllableChartWindow(QuizTables &tables, SoundPlayer &sound, QWidget *parent)
    : QWidget(parent, Qt::Window), m_tables(tables), m_sound(sound)
{
    setObjectName(QStringLiteral("frmHebrewSounds"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Sounds"));
    setFont(uiFont(QStringLiteral("MS Sans Serif"), 13.5));
    resize(twSize({4680, 3195}));

    QFont glyphFont(QStringLiteral("VilnaD"));
    glyphFont.setPointSizeF(20.25);
    glyphFont.setWeight(QFont::Normal);

    const auto &chart = syllableChart();
    // Label i takes its place from chartLabelTwips(i) and its glyph, name and sound from chart
    // entry i; m_labels keeps the pointers for copyIntoTables and onLabelClicked, while the
    // window, as their parent, owns the labels.
    for (int i = 0; i < EntryCount; ++i) {
        auto *label = new ChartLabel(i, this);
        label->setObjectName(QStringLiteral("lblHebrewSound%1").arg(i));
        label->setGeometry(twRect(chartLabelTwips(i)));
        label->setGlyphFont(glyphFont);
        label->setCaption(chart[i].glyph);
        label->setName(chart[i].name);
        label->setSoundPath(chart[i].sound);
        connect(label, &ChartLabel::clicked, this, &SyllableChartWindow::onLabelClicked);
        m_labels[i] = label;
    }

    // Loading the chart fills the quiz tables from its labels.
    copyIntoTables(Steps::silent());
}

void SyllableChartWindow::onLabelClicked(int index)
{
    // The label stays red after its recording plays; nothing in this window turns it back.
    m_sound.playEntry(static_cast<Int16>(index));
    m_labels[index]->setForeColor(QColor(0xFF, 0, 0));
}

void SyllableChartWindow::copyIntoTables(const Steps &steps)
{
    for (int entry = 0; entry < EntryCount; ++entry) {
        const ChartLabel *label = m_labels[entry];
        // For each entry the three copies run in this order: glyph, then name, then sound.
        steps([&] { m_tables.entryGlyph[entry] = label->caption(); });
        steps([&] { m_tables.entryName[entry] = label->name(); });
        steps([&] { m_tables.entrySound[entry] = label->soundPath(); });
    }
}
