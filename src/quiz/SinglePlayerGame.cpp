// SPDX-License-Identifier: GPL-2.0-or-later
#include "quiz/SinglePlayerGame.h"

QString winRateText(Int16 right, Int16 wrong)
{
    const Int16 judged = add16(right, wrong);
    if (judged == 0)
        raiseError(GameError::DivisionByZero);
    // In whole numbers, so that an exact half (23 of 40 is 57.5%) always goes up: in
    // floating point 23 / 40 * 100 comes out just below 57.5.
    const int percent = (200 * int(right) + int(judged)) / (2 * int(judged));
    //: %1 is a whole percentage
    return SinglePlayerGame::tr("Win Rate: %1%").arg(percent);
}

SinglePlayerGame::SinglePlayerGame(EntryDraw &draw, Clock &clock, QObject *parent)
    : QuizGame(GameType::SinglePlayer, draw, clock, parent)
{}

void SinglePlayerGame::start()
{
    resumeCounts(0, 0);
}

void SinglePlayerGame::resumeCounts(Int16 right, Int16 wrong)
{
    m_right = right;
    m_wrong = wrong;
}

SinglePlayerGame::Outcome SinglePlayerGame::answer(int slot)
{
    Outcome outcome;
    outcome.right = isRight(slot);
    Int16 &count = outcome.right ? m_right : m_wrong;
    outcome.counted = count < 32767;
    if (outcome.counted)
        ++count;
    if (outcome.right)
        m_done = true;
    tell(slot, outcome.right, NoTeam);
    return outcome;
}
