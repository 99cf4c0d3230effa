// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// One row of the letter catalogue: a letter's glyph code (the key that types it on a
// Hebrew keyboard), its name and its recording.
struct LetterEntry {
    char glyph;
    const char *name;
    const char *sound;
};

// The 31 letters in the order of the alphabet, each dotted or undotted partner and each
// final form right after its base letter. Entry numbers are fixed: the slot of the right
// answer follows from them.
extern const std::array<LetterEntry, 31> LetterCatalogue;
