// SPDX-License-Identifier: GPL-2.0-or-later
#include "quiz/GameState.h"

QString winRateText(Int16 right, Int16 wrong)
{
    const Int16 judged = add16(right, wrong);
    if (judged == 0)
        raiseError(GameError::DivisionByZero);
    // In whole numbers, so that an exact half (23 of 40 is 57.5%) always goes up: in
    // floating point 23 / 40 * 100 comes out just below 57.5.
    const int percent = (200 * int(right) + int(judged)) / (2 * int(judged));
    return QStringLiteral("Win Rate: %1%").arg(percent);
}

QString teamName(int team)
{
    return team == BlueTeam ? QStringLiteral("BLUE TEAM") : QStringLiteral("RED TEAM");
}
