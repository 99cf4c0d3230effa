// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// The syllable chart: every sound a consonant makes with a vowel, one entry per syllable
// of Sounds mode, as the content file gives them. 20 columns (one per vowel form, in two
// blocks of ten) by 14 rows (one per consonant, 13 in each block, plus two extra
// final-kaf syllables in row 13).
struct ChartEntry {
    int column = 0;
    int row = 0;
    QByteArray glyph; // vowel code first, then the consonant code
    QString name;     // the syllable as the child hears it, e.g. "tzee"; or "silent"
    QString sound;    // "Sounds\<Name>.wav"; empty for the two silent entries
};

const std::array<ChartEntry, 262> &syllableChart();
