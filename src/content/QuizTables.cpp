// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/QuizTables.h"

#include "content/Items.h"

namespace {
// Copies the first count items of the mode's content into the three parallel tables, one row per
// item; rows from count upwards keep whatever an earlier fill left there.
void fillFromItems(QuizTables &tables, std::int16_t quizMode, int count)
{
    for (int entry = 0; entry < count; ++entry) {
        const ContentItem &item = *itemAt(quizMode, entry);
        tables.entryGlyph[entry] = item.printGlyph;
        tables.entryName[entry] = item.name;
        tables.entrySound[entry] = item.clip;
    }
}
} // namespace

void fillLetters(QuizTables &tables)
{
    fillFromItems(tables, LettersMode, LetterCount);
}

void fillSyllables(QuizTables &tables)
{
    // All 262 rows, so a Sounds fill overwrites every row an earlier Letters fill wrote.
    fillFromItems(tables, SoundsMode, EntryCount);
}
