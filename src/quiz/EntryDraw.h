// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/Int16.h"

class Clock;
class Random;
struct QuizTables;

// How many entries a mode draws among: 31 letters, or the 262 syllables.
int modeSize(Int16 quizMode);

// The only source of chance in a question: candidate entries for the current mode.
class EntryDraw {
public:
    EntryDraw(Random &random, Clock &clock, const QuizTables &tables);

    // One candidate entry, 0 to the mode size inclusive. The generator is re-seeded from
    // the timer before every draw. Because the draw rounds instead of truncating, 0 and
    // the mode size come up half as often as the values between; the mode size itself
    // names no entry and is rejected by the caller.
    Int16 randomEntryIndex();

    // A candidate is usable when it names an entry of the current mode that exists.
    bool isAcceptable(int candidate) const;

    // Draws until a candidate is usable.
    Int16 drawAcceptable();

    const QuizTables &tables() const { return m_tables; }

private:
    Random &m_random;
    Clock &m_clock;
    const QuizTables &m_tables;
};
