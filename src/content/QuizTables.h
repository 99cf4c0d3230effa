// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "content/QuizModes.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

// Everything a question shows or plays comes from three parallel tables, one row per
// entry: the glyph string (8-bit codes of the Hebrew display fonts), the name the child
// picks among the answers, and the sound file path relative to the data folder.
// They live for the whole run, start empty, and are only ever overwritten by the next
// fill: Letters mode writes entries 0 to 30, Sounds mode all 262. Both fills copy the
// items of the content file (content/Items.h); the glyph string is the print font's, which
// the script font draws with the same codes.
struct QuizTables {
    // 0 from start until the menu loads; then 1 (Letters) or 2 (Sounds).
    std::int16_t quizMode = 0;
    // Glyph strings are kept as bytes and never pass through a text codec.
    std::array<QByteArray, EntryCount> entryGlyph;
    std::array<QString, EntryCount> entryName;
    std::array<QString, EntryCount> entrySound;
};

// Writes the 31 letters into entries 0 to 30; every other entry keeps what it holds.
void fillLetters(QuizTables &tables);
// Writes the 262 syllables of the chart into all the entries.
void fillSyllables(QuizTables &tables);
