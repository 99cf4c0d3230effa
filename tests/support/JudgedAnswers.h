// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "content/JudgedAnswer.h"
#include "content/QuizModes.h"

// A judged answer of a one-player Letters game, as the game tells it, 4 s after its
// question showed: right when the item chosen is the one asked.
inline JudgedAnswer answerTo(const QString &asked, const QString &chosen, int attempt = 1)
{
    JudgedAnswer answer;
    answer.asked = asked;
    answer.chosen = chosen;
    answer.right = asked == chosen;
    answer.attempt = attempt;
    answer.millisecondsShown = 4000;
    answer.quizMode = LettersMode;
    return answer;
}
