// SPDX-License-Identifier: GPL-2.0-or-later
// What a teacher waits for with a class of 35 children and 6,000 answers each (210,000
// rows): the progress window opening on the class, the class's spreadsheet (by item, and
// every answer), and the class's and one child's printable report.
// Run: QT_QPA_PLATFORM=offscreen build/bench_reports (the files go in $TMPDIR)
#include "ClassFile.h"
#include "platform/Platform.h"
#include "progress/ChildProgress.h"
#include "progress/ProgressCsv.h"
#include "screens/ProgressWindow.h"
#include "widgets/ProgressPdf.h"

#include <QApplication>
#include <QTabWidget>

#include "BenchMain.h"

namespace {
QList<ChildProgress> wholeClass(const ProgressStore &store)
{
    QList<ChildProgress> children;
    const QList<ItemCounts> counts = store.itemCounts(0);
    for (const ChildRecord &child : store.children())
        children.append(ChildProgress::fromCounts(child, counts, QDateTime::currentDateTimeUtc()));
    return children;
}

// The counts of every child and item, as the class page reads them.
void BM_ClassItemCounts(benchmark::State &state)
{
    ProgressStore store(classFile().path);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.itemCounts(0).size());
}
BENCHMARK(BM_ClassItemCounts)->Unit(benchmark::kMillisecond);

// The window opened, read and drawn, on its class page.
void BM_OpenClassView(benchmark::State &state)
{
    ProgressStore store(classFile().path);
    Platform platform(Platform::nativeParts());
    for (auto _ : state) {
        ProgressWindow window(
            platform, [&store] { return &store; }, classFile().children.front());
        auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabProgress"));
        tabs->setCurrentIndex(tabs->count() - 1);
        window.show();
        benchmark::DoNotOptimize(window.grab().size());
    }
}
BENCHMARK(BM_OpenClassView)->Unit(benchmark::kMillisecond);

void BM_ClassCsvByItem(benchmark::State &state)
{
    ProgressStore store(classFile().path);
    for (auto _ : state)
        benchmark::DoNotOptimize(ProgressCsv::items(wholeClass(store)).size());
}
BENCHMARK(BM_ClassCsvByItem)->Unit(benchmark::kMillisecond);

void BM_ClassCsvEveryAnswer(benchmark::State &state)
{
    ProgressStore store(classFile().path);
    for (auto _ : state)
        benchmark::DoNotOptimize(ProgressCsv::answers(store, store.children()).size());
}
BENCHMARK(BM_ClassCsvEveryAnswer)->Unit(benchmark::kMillisecond);

void BM_ClassPdf(benchmark::State &state)
{
    ProgressStore store(classFile().path);
    const QString path = classFile().folder.filePath(QStringLiteral("class.pdf"));
    for (auto _ : state)
        if (!ProgressPdf::writeClass(path, wholeClass(store)))
            state.SkipWithError("not written");
}
BENCHMARK(BM_ClassPdf)->Unit(benchmark::kMillisecond);

void BM_ChildPdf(benchmark::State &state)
{
    ProgressStore store(classFile().path);
    const QString path = classFile().folder.filePath(QStringLiteral("child.pdf"));
    const ChildRecord child = store.children().front();
    for (auto _ : state)
        if (!ProgressPdf::writeChild(path, ChildProgress::read(store, child, QDateTime::currentDateTimeUtc())))
            state.SkipWithError("not written");
}
BENCHMARK(BM_ChildPdf)->Unit(benchmark::kMillisecond);
} // namespace

LUMAREK_BENCHMARK_MAIN(QApplication)
