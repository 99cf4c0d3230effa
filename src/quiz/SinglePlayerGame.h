// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/Int16.h"
#include "quiz/QuizGame.h"

// "Win Rate: 67%": right answers over all judged answers, rounded half away from zero.
// Fails with an overflow when the two counts together pass 32767.
QString winRateText(Int16 right, Int16 wrong);

// One player answers question after question: every judged answer is counted right or
// wrong. A wrong answer may be tried again; only a right one ends the question.
class SinglePlayerGame : public QuizGame {
    Q_OBJECT
public:
    SinglePlayerGame(EntryDraw &draw, Clock &clock, QObject *parent = nullptr);

    struct Outcome {
        bool right = false;
        // False when the count was already at 32767: it stays, and the caller reports
        // the overflow where it shows the count.
        bool counted = true;
    };

    // A new game: both counts back to zero.
    void start();
    // Counts kept from before, as a game taken up again starts from them.
    void resumeCounts(Int16 right, Int16 wrong);

    // Judges the answer in a slot, counts it and tells who listens.
    Outcome answer(int slot);

    Int16 rightCount() const { return m_right; }
    Int16 wrongCount() const { return m_wrong; }
    // Whether the question on show has been answered right.
    bool questionDone() const { return m_done; }

    // Starts the next question: it is not done yet.
    void nextQuestion() { m_done = false; }

private:
    Int16 m_right = 0;
    Int16 m_wrong = 0;
    bool m_done = false;
};
