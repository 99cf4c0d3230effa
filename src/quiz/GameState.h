// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/Int16.h"
#include "quiz/QuestionBuilder.h"

#include <QString>

#include <array>

// What the game screens keep between openings: the screens' own variables live as long
// as the game does, while their windows come and go.

// The single-player screen's own variables.
struct SinglePlayerState {
    QuestionState question;
    // 0: right answers, 1: wrong answers. Every judged answer counts.
    std::array<Int16, 2> tally{};
};

// "Win Rate: 67%": right answers over all judged answers, rounded half away from zero.
// Fails with an overflow when the two counts together pass 32767.
QString winRateText(Int16 right, Int16 wrong);

// The team screen's own variables; a new game must set what it needs (the scores are
// reset at the first right answer of a game).
struct TeamState {
    QuestionState question;
    // 0: blue team's points, 1: red team's points.
    std::array<Int16, 2> teamScore{};
    Int16 blueQuestion = FlagOff; // owner of the current question
    Int16 blueTurn = FlagOff;     // team to answer now
    Int16 stealMode = FlagOff;    // a right answer now scores 1, not 2
};

enum Team : int { BlueTeam = 0, RedTeam = 1 };
constexpr int WinningScore = 21;

// "BLUE TEAM" or "RED TEAM".
QString teamName(int team);
