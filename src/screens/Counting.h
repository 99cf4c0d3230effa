#pragma once

#include "platform/GameError.h"

#include <cstdint>

// Counts and scores are 16-bit signed numbers; going past 32767 is an overflow error
// and the count stays as it was.
inline std::int16_t add16(std::int16_t a, std::int16_t b)
{
    const int sum = int(a) + int(b);
    if (sum > 32767 || sum < -32768)
        raiseError(GameError::Overflow);
    return static_cast<std::int16_t>(sum);
}
