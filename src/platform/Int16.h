// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/GameError.h"

#include <cmath>
#include <cstdint>

// The game's arithmetic: counts, scores and entry numbers are 16-bit signed integers, and
// its yes/no flags are integers too, -1 for yes and 0 for no, inverted bit by bit.
using Int16 = std::int16_t;

constexpr Int16 FlagOn = -1;
constexpr Int16 FlagOff = 0;

constexpr Int16 flagNot(Int16 flag)
{
    return static_cast<Int16>(~flag);
}

constexpr Int16 flagOf(bool on)
{
    return on ? FlagOn : FlagOff;
}

// Adds two counts; going past -32768..32767 is an overflow error and the caller's count
// stays as it was.
inline Int16 add16(Int16 a, Int16 b)
{
    const int sum = int(a) + int(b);
    if (sum > 32767 || sum < -32768)
        raiseError(GameError::Overflow);
    return static_cast<Int16>(sum);
}

// To a 16-bit integer by rounding to the nearest whole number, halves to the even
// neighbour (0.5 gives 0, 1.5 gives 2). A value outside the range is an overflow error.
inline Int16 roundToInt16(double value)
{
    const double rounded = std::nearbyint(value); // the default rounding mode: halves to even
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        raiseError(GameError::Overflow);
    return static_cast<Int16>(rounded);
}
