// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/Int16.h"
#include "quiz/QuizGame.h"

#include <array>

constexpr int WinningScore = 21;

// "BLUE TEAM" or "RED TEAM".
QString teamName(Team team);
Team otherTeam(Team team);

// Two teams, Blue and Red, take turns. The team whose question it is scores 2 for a right
// answer; after a wrong one the other team may steal for 1, back and forth, until somebody
// gets it right. Owners of the questions alternate; the first team to 21 wins.
class TeamGame : public QuizGame {
    Q_OBJECT
public:
    TeamGame(EntryDraw &draw, Clock &clock, QObject *parent = nullptr);

    struct Outcome {
        bool right = false;
        Team team = BlueTeam; // the team that answered
        int points = 0;       // 2, 1 on a steal, 0 for a wrong answer
        bool over = false;    // the game is won
    };

    // A new game: no points, Blue answers the first question.
    void newGame();
    // Scores kept from before, as a game taken up again starts from them.
    void resumeScores(Int16 blue, Int16 red);
    // The next question belongs to the other team, which answers it first.
    void nextQuestion();

    // Judges the answer in a slot for the team whose turn it is, scores it, passes the turn
    // and tells who listens. A right answer ends the question: the turn passes to the
    // other team (the owner of the next question), stealing ends. A wrong one hands the
    // question to the other team to steal.
    Outcome answer(int slot);

    Int16 score(Team team) const { return m_score.at(team); }
    Team turn() const { return m_turn; }
    Team owner() const { return m_owner; }
    bool stealing() const { return m_stealing; }
    bool isOver() const;
    // The team at 21 or more; Red when both are, as when both teams were taken up there.
    Team winner() const;
    // How many questions this game has asked so far.
    int questionsAsked() const { return m_questions; }

private:
    std::array<Int16, 2> m_score{};
    Team m_owner = RedTeam; // so that the first question of a game is Blue's
    Team m_turn = BlueTeam;
    bool m_stealing = false;
    int m_questions = 0;
};
