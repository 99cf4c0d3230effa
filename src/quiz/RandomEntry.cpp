/*
 * Draws a candidate entry for the current quiz mode. The generator is re-seeded from the clock,
 * its draw is scaled by the mode's size and rounded by CInt, and IsAcceptableEntry screens the
 * result.
 */
#include "quiz/RandomEntry.h"

#include "content/QuizTables.h"
#include "platform/GameError.h"
#include "platform/Platform.h"

#include <cmath>

std::int16_t CInt(double value)
{
    const double rounded = std::nearbyint(value); // the default rounding: halves to even
    // Written negated so that NaN, which fails both comparisons, also raises the overflow.
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        raiseError(GameError::Overflow);
    return static_cast<std::int16_t>(rounded);
}

int ModeSize(std::int16_t quizMode)
{
    return quizMode == LettersMode ? LetterCount : EntryCount;
}

std::int16_t RandomEntryIndex()
{
    Platform &p = platform();
    p.random().randomize(p.clock().timer());
    const float r = p.random().rnd();
    const int n = ModeSize(modConstants().QuizMode);
    return CInt(n * static_cast<double>(r) + 0);
}

bool IsAcceptableEntry(int candidate)
{
    const QuizTables &t = modConstants();
    return candidate >= 0 && candidate < ModeSize(t.QuizMode) && !t.EntryGlyph[candidate].isEmpty();
}
