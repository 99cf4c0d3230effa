// SPDX-License-Identifier: GPL-2.0-or-later
// The progress file: how long keeping one answer takes (committed and on the disk before
// it returns, as a game keeps it), and a class's file of 35 children with 6,000 answers
// each (210,000 rows): how long it takes to fill in one transaction, to open (with the
// check of every page), and to read a child's totals by item and answers.
// Run: build/bench_progress (the files go in $TMPDIR)
#include "ClassFile.h"
#include "content/Items.h"
#include "content/QuizModes.h"
#include "progress/ProgressStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "BenchMain.h"

#include <memory>

namespace {
JudgedAnswer someAnswer(const QString &asked, const QString &chosen)
{
    JudgedAnswer answer;
    answer.asked = asked;
    answer.chosen = chosen;
    answer.right = asked == chosen;
    answer.millisecondsShown = 2400;
    answer.quizMode = SoundsMode;
    return answer;
}

// One answer, kept and on the disk.
void BM_RecordAnswer(benchmark::State &state)
{
    QTemporaryDir folder;
    ProgressStore store(folder.filePath(QStringLiteral("progress.sqlite")));
    const qint64 child = store.addChild(QStringLiteral("Noa"), QString());
    JudgedAnswer answer = someAnswer(QStringLiteral("05D1-05BC"), QStringLiteral("05D1-05BC"));
    for (auto _ : state) {
        ++answer.millisecondsShown;
        if (!store.recordAnswer(child, answer, QStringLiteral("Built-in"), {})) {
            state.SkipWithError(qPrintable(store.problem()));
            break;
        }
    }
}
BENCHMARK(BM_RecordAnswer)->Unit(benchmark::kMillisecond);

// Filling the class's file, once; its size as a counter.
void BM_FillClass(benchmark::State &state)
{
    for (auto _ : state) {
        ClassFile file;
        state.SetIterationTime(file.fillSeconds);
        state.counters["rows"] = double(ClassSize) * AnswersEach;
        state.counters["MB"] = QFileInfo(file.path).size() / 1e6;
    }
}
BENCHMARK(BM_FillClass)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// Opening the class's file, as the game does at start: every page is read once.
void BM_OpenClassFile(benchmark::State &state)
{
    const QString &path = classFile().path;
    for (auto _ : state) {
        ProgressStore store(path);
        if (store.opening().outcome != ProgressOpening::Opened) {
            state.SkipWithError("not opened");
            break;
        }
    }
}
BENCHMARK(BM_OpenClassFile)->Unit(benchmark::kMillisecond);

// One child's totals by item (GROUP BY asked over their 6,000 answers).
void BM_ChildTotalsByItem(benchmark::State &state)
{
    ClassFile &file = classFile();
    ProgressStore store(file.path);
    int next = 0;
    for (auto _ : state) {
        const QList<ItemTotal> totals = store.totalsByItem(file.children.at(next++ % ClassSize));
        if (totals.isEmpty()) {
            state.SkipWithError("no totals");
            break;
        }
        benchmark::DoNotOptimize(totals.size());
    }
}
BENCHMARK(BM_ChildTotalsByItem)->Unit(benchmark::kMillisecond);

// Every child's totals, as a teacher's view of the class would read them.
void BM_ClassTotalsByItem(benchmark::State &state)
{
    ClassFile &file = classFile();
    ProgressStore store(file.path);
    for (auto _ : state) {
        for (const qint64 child : std::as_const(file.children))
            benchmark::DoNotOptimize(store.totalsByItem(child).size());
    }
}
BENCHMARK(BM_ClassTotalsByItem)->Unit(benchmark::kMillisecond);

// One child's 6,000 answers, whole.
void BM_ChildAnswers(benchmark::State &state)
{
    ClassFile &file = classFile();
    ProgressStore store(file.path);
    int next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.answers(file.children.at(next++ % ClassSize)).size());
}
BENCHMARK(BM_ChildAnswers)->Unit(benchmark::kMillisecond);
} // namespace

LUMAREK_BENCHMARK_MAIN(QCoreApplication)
