// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/SyllableChart.h"

#include "content/Items.h"

namespace {
// Where an entry stands: the two final-kaf syllables below the first two columns; then
// columns 0 and 1 from the bottom up, and every further column of 13 from the bottom up.
void place(ChartEntry &e, int entry)
{
    if (entry == 0 || entry == 14) {
        e.column = entry == 0 ? 0 : 1;
        e.row = 13;
    } else if (entry < 14) {
        e.column = 0;
        e.row = 13 - entry;
    } else if (entry < 28) {
        e.column = 1;
        e.row = 27 - entry;
    } else {
        e.column = 2 + (entry - 28) / 13;
        e.row = 12 - (entry - 28) % 13;
    }
}

std::array<ChartEntry, 262> buildChart()
{
    std::array<ChartEntry, 262> chart;
    for (int entry = 0; entry < EntryCount; ++entry) {
        const ContentItem &item = *itemAt(SoundsMode, entry);
        ChartEntry &e = chart[entry];
        place(e, entry);
        e.glyph = item.printGlyph;
        e.name = item.name;
        e.sound = item.clip;
    }
    return chart;
}
} // namespace

const std::array<ChartEntry, 262> &syllableChart()
{
    static const std::array<ChartEntry, 262> chart = buildChart();
    return chart;
}
