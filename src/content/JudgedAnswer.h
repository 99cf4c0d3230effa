// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

#include <cstdint>

enum class GameType { SinglePlayer, Teams };

enum Team : int { NoTeam = -1, BlueTeam = 0, RedTeam = 1 };

// What happened at one judged answer, told once for every answer a game judges, and kept
// with the child's progress.
struct JudgedAnswer {
    QString asked;  // the item asked, by its stable id
    QString chosen; // the item in the chosen slot
    bool right = false;
    int attempt = 1;                    // which try at this question: 1 for the first
    std::int64_t millisecondsShown = 0; // since the question was shown
    GameType game = GameType::SinglePlayer;
    std::int16_t quizMode = 0;
    Team team = NoTeam; // the team that answered, in a team game

    bool operator==(const JudgedAnswer &) const = default;
};
