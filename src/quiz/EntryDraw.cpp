// SPDX-License-Identifier: GPL-2.0-or-later
#include "quiz/EntryDraw.h"

#include "content/QuizTables.h"
#include "platform/Services.h"

// Any mode other than LettersMode counts among the syllables.
int modeSize(Int16 quizMode)
{
    return quizMode == LettersMode ? LetterCount : EntryCount;
}

EntryDraw::EntryDraw(Random &random, Clock &clock, const QuizTables &tables)
    : m_random(random), m_clock(clock), m_tables(tables)
{}

Int16 EntryDraw::randomEntryIndex()
{
    m_random.randomize(m_clock.timer());
    const float r = m_random.rnd();
    const int n = modeSize(m_tables.quizMode);
    // With 31 letters, r of 0.99 gives 30.69, which rounds to 31 and is then turned down by
    // isAcceptable; r below about 0.016 rounds to 0.
    return roundToInt16(n * static_cast<double>(r) + 0);
}

bool EntryDraw::isAcceptable(int candidate) const
{
    // The range test comes first, so entryGlyph is only indexed inside the mode's size; an entry
    // whose glyph is empty counts as absent.
    return candidate >= 0 && candidate < modeSize(m_tables.quizMode) && !m_tables.entryGlyph[candidate].isEmpty();
}

Int16 EntryDraw::drawAcceptable()
{
    // Draws until one passes isAcceptable; the number of draws has no bound.
    for (;;) {
        const Int16 candidate = randomEntryIndex();
        if (isAcceptable(candidate))
            return candidate;
    }
}
