// How long the game takes to draw an entry and to build one question (the draw of the
// entry asked and of three wrong answers with different names), in Letters mode and over
// the full 262-entry syllable chart. Run: build/bench_quiz
#include "content/QuizTables.h"
#include "content/SyllableChart.h"
#include "platform/Platform.h"
#include "quiz/QuestionBuilder.h"
#include "quiz/RandomEntry.h"

#include <benchmark/benchmark.h>

namespace {
void useLetters()
{
    modConstants() = QuizTables{};
    LetterFill();
    modConstants().QuizMode = LettersMode;
}

void useSounds()
{
    FillTablesFromChart(modConstants());
    modConstants().QuizMode = SoundsMode;
}

const QuestionView NoView{[](const QByteArray &) {}, [](int, const QString &) {}};

void BM_RandomEntryIndex(benchmark::State &state)
{
    useLetters();
    for (auto _ : state)
        benchmark::DoNotOptimize(RandomEntryIndex());
}
BENCHMARK(BM_RandomEntryIndex);

void BM_BuildQuestion_Letters(benchmark::State &state)
{
    useLetters();
    QuestionState q;
    for (auto _ : state) {
        BuildQuestion(q, NoView);
        benchmark::DoNotOptimize(q);
    }
}
BENCHMARK(BM_BuildQuestion_Letters);

void BM_BuildQuestion_Sounds(benchmark::State &state)
{
    useSounds();
    QuestionState q;
    for (auto _ : state) {
        BuildQuestion(q, NoView);
        benchmark::DoNotOptimize(q);
    }
}
BENCHMARK(BM_BuildQuestion_Sounds);
} // namespace

BENCHMARK_MAIN();
