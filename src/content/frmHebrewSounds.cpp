/*
 * Builds the syllable chart window as one clickable label per Sounds-mode entry, taking position,
 * glyph, name and sound path from syllableChart(). The constructor then copies every label back
 * into the quiz tables, so loading the window refills Sounds mode's content. Clicking a label
 * plays that entry's sound and turns its text red. SyllableFill asks the game to load the chart
 * and copies the labels once more, this time under the caller's step handling.
 */
#include "content/frmHebrewSounds.h"

#include "content/QuizTables.h"
#include "content/SyllableChart.h"
#include "content/SyllableFill.h"
#include "platform/ErrorReport.h"
#include "platform/Twips.h"
#include "platform/UiFonts.h"
#include "shell/GameApp.h"
#include "sound/SoundPlayback.h"

#include <QMouseEvent>

ChartLabel::ChartLabel(int index, QWidget *parent) : GlyphLabel(parent), Index(index) {}

void ChartLabel::mousePressEvent(QMouseEvent *event)
{
    // Remembers whether the press was made with the left button; any other button clears the flag.
    m_pressed = event->button() == Qt::LeftButton;
}

void ChartLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs a left press followed by a left release inside the label, so dragging off the
    // label before releasing cancels it. The flag is cleared on every release.
    if (m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(Index);
    m_pressed = false;
}

frmHebrewSounds::frmHebrewSounds(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmHebrewSounds"));
    // Closing the window deletes it together with all its labels.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Sounds"));
    setFont(uiFont(QStringLiteral("MS Sans Serif"), 13.5));
    resize(tw(4680), tw(3195));

    QFont glyphFont(QStringLiteral("VilnaD"));
    glyphFont.setPointSizeF(20.25);
    glyphFont.setWeight(QFont::Normal);

    const auto &chart = syllableChart();
    for (int i = 0; i < 262; ++i) {
        // The label's index equals the entry number, and clicks report it back to the window.
        auto *label = new ChartLabel(i, this);
        label->setObjectName(QStringLiteral("lblHebrewSound%1").arg(i));
        const QRect r = chartLabelTwips(i);
        label->setGeometry(twRect(r.x(), r.y(), r.width(), r.height()));
        label->setGlyphFont(glyphFont);
        label->setCaption(chart[i].glyph);
        label->Tag = chart[i].name;
        label->ToolTipText = chart[i].sound;
        connect(label, &ChartLabel::clicked, this, &frmHebrewSounds::lblHebrewSound_Click);
        lblHebrewSound[i] = label;
    }

    // Loading the chart fills the quiz tables from its labels.
    CopyChartIntoTables(*this, Steps::silent());
}

void frmHebrewSounds::lblHebrewSound_Click(int index)
{
    // Plays the entry with the label's number, then paints that label red, marking it as heard.
    PlayEntrySound(static_cast<std::int16_t>(index));
    lblHebrewSound[index]->setForeColor(QColor(0xFF, 0, 0));
}

void CopyChartIntoTables(const frmHebrewSounds &chart, const Steps &steps)
{
    QuizTables &t = modConstants();
    // Each entry is copied as three separate steps, so the step handling deals with every table
    // write on its own.
    for (int entry = 0; entry < 262; ++entry) {
        const ChartLabel *label = chart.lblHebrewSound[entry];
        steps([&] { t.EntryGlyph[entry] = label->caption(); });
        steps([&] { t.EntryName[entry] = label->Tag; });
        steps([&] { t.EntrySound[entry] = label->ToolTipText; });
    }
}

void SyllableFill(const Steps &steps)
{
    frmHebrewSounds *chart = nullptr;
    // The chart is asked for inside a step; if that step leaves the pointer null, nothing is
    // copied.
    steps([&] { chart = GameApp::instance().loadChart(); });
    if (!chart)
        return;
    CopyChartIntoTables(*chart, steps);
}
