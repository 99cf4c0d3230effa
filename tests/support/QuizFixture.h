// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "ScreenFixture.h"
#include "TestPlatform.h"

#include "content/QuizTables.h"
#include "platform/NativeServices.h"
#include "quiz/EntryDraw.h"
#include "quiz/QuizGame.h"

#include <QList>

// A game's parts without any window: tables filled for a mode, the game's own generator,
// a clock the test moves, and every notification the game gives.
struct QuizFixture {
    explicit QuizFixture(std::int16_t mode, std::uint64_t seed = 7) : random(seed) { fillTablesFor(tables, mode); }

    void listenTo(QuizGame &game)
    {
        QObject::connect(&game, &QuizGame::answered, [this](const JudgedAnswer &a) { told.append(a); });
    }

    // Draws a question, shown on nothing.
    static void ask(QuizGame &game)
    {
        game.buildQuestion({[](const QByteArray &) {}, [](int, const QString &) {}});
    }

    static int rightSlot(const QuizGame &game)
    {
        const QuestionState &q = game.question();
        for (int slot = 0; slot < 4; ++slot)
            if (q.optionEntry[slot] == q.questionEntry)
                return slot;
        return -1;
    }

    // The n-th slot that holds a wrong answer (0 to 2).
    static int wrongSlot(const QuizGame &game, int n)
    {
        const int right = rightSlot(game);
        return (right + 1 + n) % 4;
    }

    QuizTables tables;
    MixingRandom random;
    FixedClock clock;
    EntryDraw draw{random, clock, tables};
    QList<JudgedAnswer> told;
};
