// SPDX-License-Identifier: GPL-2.0-or-later
#include "quiz/TeamGame.h"

QString teamName(Team team)
{
    // Any team but Blue, NoTeam included, is named Red.
    return team == BlueTeam ? TeamGame::tr("BLUE TEAM") : TeamGame::tr("RED TEAM");
}

Team otherTeam(Team team)
{
    return team == BlueTeam ? RedTeam : BlueTeam;
}

TeamGame::TeamGame(EntryDraw &draw, Clock &clock, QObject *parent) : QuizGame(GameType::Teams, draw, clock, parent) {}

void TeamGame::newGame()
{
    m_score = {0, 0};
    // With owner Red and turn Blue, Blue answers first, and a nextQuestion call before that
    // question makes Blue its owner too.
    m_owner = RedTeam;
    m_turn = BlueTeam;
    m_stealing = false;
    m_questions = 0;
}

void TeamGame::resumeScores(Int16 blue, Int16 red)
{
    m_score = {blue, red};
}

void TeamGame::nextQuestion()
{
    m_owner = otherTeam(m_owner);
    m_turn = m_owner;
    ++m_questions;
}

TeamGame::Outcome TeamGame::answer(int slot)
{
    Outcome outcome;
    outcome.right = isRight(slot);
    outcome.team = m_turn;
    if (outcome.right) {
        // Any right answer after a wrong one scores 1, even the owner's after a failed steal: Blue
        // wrong, Red wrong, Blue right gives Blue 1.
        outcome.points = m_stealing ? 1 : 2;
        m_score[m_turn] = add16(m_score[m_turn], Int16(outcome.points));
        m_stealing = false;
    } else {
        m_stealing = true;
    }
    // The turn passes after a right answer too; nextQuestion then sets it to the new owner anyway.
    m_turn = otherTeam(m_turn);
    outcome.over = isOver();
    tell(slot, outcome.right, outcome.team);
    return outcome;
}

bool TeamGame::isOver() const
{
    return m_score[BlueTeam] >= WinningScore || m_score[RedTeam] >= WinningScore;
}

Team TeamGame::winner() const
{
    if (m_score[RedTeam] >= WinningScore)
        return RedTeam;
    return m_score[BlueTeam] >= WinningScore ? BlueTeam : NoTeam;
}
