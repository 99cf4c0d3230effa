// SPDX-License-Identifier: GPL-2.0-or-later
// How long the game takes to draw an entry and to build one question (the draw of the
// entry asked and of three wrong answers with different names), in Letters mode and over
// the full 262-entry syllable chart, directly and as a game asks it; and to read the
// content file the tables are filled from. Run: build/bench_quiz
#include "content/Items.h"
#include "content/QuizTables.h"
#include "platform/NativeServices.h"
#include "quiz/EntryDraw.h"
#include "quiz/QuestionBuilder.h"
#include "quiz/SinglePlayerGame.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {
// The game's own generator and clock, over tables filled for one mode.
struct Draw {
    explicit Draw(std::int16_t mode)
    {
        if (mode == LettersMode)
            fillLetters(tables);
        else
            fillSyllables(tables);
        tables.quizMode = mode;
    }
    MixingRandom random;
    SystemClock clock;
    QuizTables tables;
    EntryDraw draw{random, clock, tables};
};

const QuestionView NoView{[](const QByteArray &) {}, [](int, const QString &) {}};

void BM_RandomEntryIndex(benchmark::State &state)
{
    Draw d(LettersMode);
    for (auto _ : state)
        benchmark::DoNotOptimize(d.draw.randomEntryIndex());
}
BENCHMARK(BM_RandomEntryIndex);

void BM_BuildQuestion_Letters(benchmark::State &state)
{
    Draw d(LettersMode);
    QuestionState q;
    for (auto _ : state) {
        buildQuestion(d.draw, q, NoView);
        benchmark::DoNotOptimize(q);
    }
}
BENCHMARK(BM_BuildQuestion_Letters);

void BM_BuildQuestion_Sounds(benchmark::State &state)
{
    Draw d(SoundsMode);
    QuestionState q;
    for (auto _ : state) {
        buildQuestion(d.draw, q, NoView);
        benchmark::DoNotOptimize(q);
    }
}
BENCHMARK(BM_BuildQuestion_Sounds);

// As the game screen asks it: the build, and the moment the question is shown.
void BM_GameQuestion_Sounds(benchmark::State &state)
{
    Draw d(SoundsMode);
    SinglePlayerGame game(d.draw, d.clock);
    for (auto _ : state) {
        game.buildQuestion(NoView);
        benchmark::DoNotOptimize(game.question());
    }
}
BENCHMARK(BM_GameQuestion_Sounds);

// Reading the 293 items of the content file, done once, at the first Play.
void BM_ReadContentFile(benchmark::State &state)
{
    QFile file(QStringLiteral(":/content/items.tsv"));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no content file");
        return;
    }
    const QByteArray content = file.readAll();
    for (auto _ : state) {
        QString fault;
        const QList<ContentItem> items = readItems(content, &fault);
        benchmark::DoNotOptimize(items.size());
    }
}
BENCHMARK(BM_ReadContentFile);
} // namespace

BENCHMARK_MAIN();
