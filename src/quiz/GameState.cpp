#include "quiz/GameState.h"

#include <cmath>

QString winRateText(Int16 right, Int16 wrong)
{
    const Int16 judged = add16(right, wrong);
    if (judged == 0)
        raiseError(GameError::DivisionByZero);
    const double percent = static_cast<double>(right) / judged * 100.0;
    const double rounded = std::floor(percent + 0.5); // never negative: halves go up
    return QStringLiteral("Win Rate: %1%").arg(static_cast<int>(rounded));
}

QString teamName(int team)
{
    return team == BlueTeam ? QStringLiteral("BLUE TEAM") : QStringLiteral("RED TEAM");
}
