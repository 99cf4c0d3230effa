#pragma once

#include <cstdint>

// Converts to a 16-bit integer the way the game's arithmetic always has: rounding to the
// nearest whole number, halves to the even neighbour (0.5 gives 0, 1.5 gives 2). A value
// outside -32768..32767 raises the overflow error.
std::int16_t CInt(double value);

// How many entries the current mode draws among: 31 letters, or the 262 syllables.
int ModeSize(std::int16_t quizMode);

// One candidate entry for the current mode, 0 to the mode size inclusive. The generator
// is re-seeded from the timer before every draw. Because the draw rounds instead of
// truncating, 0 and the mode size come up half as often as the values between; the
// mode size itself names no entry and is rejected by the caller.
std::int16_t RandomEntryIndex();

// A candidate is usable when it names an entry of the current mode that exists.
bool IsAcceptableEntry(int candidate);
