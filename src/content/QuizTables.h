// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

// Everything a question shows or plays comes from three parallel tables, one row per
// entry: the glyph string (8-bit codes of the Hebrew display fonts), the name the child
// picks among the answers, and the sound file path relative to the data folder.
// They live for the whole run, start empty, and are only ever overwritten by the next
// fill: Letters mode writes entries 0 to 30, Sounds mode all 262.
constexpr int EntryCount = 262;
constexpr int LetterCount = 31;

enum : std::int16_t { LettersMode = 1, SoundsMode = 2 };

struct QuizTables {
    // 0 from start until the menu loads; then 1 (Letters) or 2 (Sounds).
    std::int16_t quizMode = 0;
    // Glyph strings are kept as bytes and never pass through a text codec.
    std::array<QByteArray, EntryCount> entryGlyph;
    std::array<QString, EntryCount> entryName;
    std::array<QString, EntryCount> entrySound;
};

// Writes the 31-letter catalogue into entries 0 to 30 (glyphs, then names, then sound
// paths); every other entry keeps what it holds.
void fillLetters(QuizTables &tables);
