// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>

// The two kinds of quiz and how many entries each asks from: Letters mode the 31 letters,
// Sounds mode the 262 syllables of the chart.
constexpr int EntryCount = 262;
constexpr int LetterCount = 31;

enum : std::int16_t { LettersMode = 1, SoundsMode = 2 };
