// SPDX-License-Identifier: GPL-2.0-or-later
// What the progress window and the reports tell of a child, from answers kept in a real
// progress file: each item's state, the mix-ups, the sessions, and the syllables' grid.
#include "JudgedAnswers.h"

#include "content/Items.h"
#include "content/QuizModes.h"
#include "progress/ChildProgress.h"
#include "progress/PracticePlan.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
const QDateTime Now(QDate(2026, 12, 1), QTime(17, 0), Qt::UTC);
const QString Dalet = QStringLiteral("05D3");
const QString Resh = QStringLiteral("05E8");
const QString Bet = QStringLiteral("05D1-05BC");
} // namespace

class TestChildProgress : public QObject {
    Q_OBJECT
private slots:
    void masteryFromFirstTriesAndRecency_data();
    void masteryFromFirstTriesAndRecency();
    void countsFromTheFile();
    void confusionsAndWhatToPractise();
    void sessionsSplitAtABreak();
    void syllableGridHoldsEverySyllableOnce();
    void practicePlansOfTheClassAndOfAChild();
};

void TestChildProgress::masteryFromFirstTriesAndRecency_data()
{
    QTest::addColumn<QString>("firstTries"); // oldest first: r right, w wrong
    QTest::addColumn<int>("daysAgo");
    QTest::addColumn<int>("expected");
    QTest::newRow("never asked") << "" << 0 << int(Mastery::NotMet);
    QTest::newRow("right once") << "r" << 0 << int(Mastery::Learning);
    QTest::newRow("right twice") << "rr" << 0 << int(Mastery::Learning);
    QTest::newRow("right three times") << "rrr" << 0 << int(Mastery::Known);
    QTest::newRow("wrong, then right three times") << "wrrr" << 0 << int(Mastery::Known);
    QTest::newRow("the latest wrong") << "rrrrw" << 0 << int(Mastery::Learning);
    QTest::newRow("one wrong among the last three") << "rrwrr" << 0 << int(Mastery::Learning);
    QTest::newRow("known a month ago") << "rrr" << KnownForDays << int(Mastery::Known);
    QTest::newRow("not asked for longer") << "rrr" << KnownForDays + 1 << int(Mastery::Learning);
}

void TestChildProgress::masteryFromFirstTriesAndRecency()
{
    QFETCH(QString, firstTries);
    QFETCH(int, daysAgo);
    QFETCH(int, expected);
    QTemporaryDir dir;
    ProgressStore store(dir.filePath(QStringLiteral("progress.sqlite")));
    const qint64 child = store.addChild(QStringLiteral("Noa"), QStringLiteral("sun"));
    QDateTime when = Now.addDays(-daysAgo - 1);
    for (QChar c : firstTries) {
        when = when.addSecs(60);
        const bool right = c == QLatin1Char('r');
        QVERIFY(store.recordAnswer(child, answerTo(Dalet, right ? Dalet : Resh), QString(), when));
        // A wrong first try is followed by more tries; they do not change the state.
        if (!right)
            QVERIFY(store.recordAnswer(child, answerTo(Dalet, Dalet, 2), QString(), when.addSecs(5)));
    }
    const QDateTime now = firstTries.isEmpty() ? Now : when.addDays(daysAgo);
    const ChildProgress progress = ChildProgress::read(store, store.children().at(0), now);
    QCOMPARE(int(progress.mastery(Dalet)), expected);
}

void TestChildProgress::countsFromTheFile()
{
    QTemporaryDir dir;
    ProgressStore store(dir.filePath(QStringLiteral("progress.sqlite")));
    const qint64 noa = store.addChild(QStringLiteral("Noa"), QStringLiteral("sun"));
    const qint64 ari = store.addChild(QStringLiteral("Ari"), QStringLiteral("moon"));
    QDateTime when = Now.addDays(-1);
    auto record = [&](qint64 child, const JudgedAnswer &answer) {
        when = when.addSecs(10);
        QVERIFY(store.recordAnswer(child, answer, QString(), when));
    };
    record(noa, answerTo(Dalet, Resh));
    record(noa, answerTo(Dalet, Bet, 2));
    record(noa, answerTo(Dalet, Dalet, 3));
    record(noa, answerTo(Dalet, Dalet));
    record(ari, answerTo(Bet, Bet));

    const QList<ItemCounts> all = store.itemCounts(0);
    QCOMPARE(all.size(), 2);
    const ItemCounts &dalet = all.at(0);
    QCOMPARE(dalet.childId, noa);
    QCOMPARE(dalet.asked, Dalet);
    QCOMPARE(dalet.questions, 2);
    QCOMPARE(dalet.firstTryRight, 1);
    QCOMPARE(dalet.answers, 4);
    QCOMPARE(dalet.right, 2);
    QCOMPARE(dalet.recent, 2);
    QCOMPARE(dalet.recentRight, 1);
    QCOMPARE(dalet.lastAsked, when.addSecs(-10));
    QCOMPARE(all.at(1).childId, ari);
    QCOMPARE(store.itemCounts(ari), QList<ItemCounts>{all.at(1)});

    const ChildProgress progress = ChildProgress::read(store, store.children().at(0), Now);
    QCOMPARE(progress.questions(), 2);
    QCOMPARE(progress.firstTryRight(), 1);
    QCOMPARE(progress.counts(Bet).questions, 0);
    QCOMPARE(progress.mastery(Bet), Mastery::NotMet);
    QCOMPARE(progress.known(letterItems()), 0);
}

void TestChildProgress::confusionsAndWhatToPractise()
{
    QTemporaryDir dir;
    ProgressStore store(dir.filePath(QStringLiteral("progress.sqlite")));
    const qint64 child = store.addChild(QStringLiteral("Noa"), QStringLiteral("sun"));
    QDateTime when = Now.addDays(-2);
    auto record = [&](const JudgedAnswer &answer) {
        when = when.addSecs(10);
        QVERIFY(store.recordAnswer(child, answer, QString(), when));
    };
    // Dalet asked nine times: resh picked first seven times (and once more at a second try).
    for (int i = 0; i < 7; ++i)
        record(answerTo(Dalet, Resh));
    record(answerTo(Dalet, Resh, 2));
    record(answerTo(Dalet, Dalet));
    record(answerTo(Dalet, Dalet));
    // Bet mistaken once for kaf: no pattern yet.
    record(answerTo(Bet, QStringLiteral("05DB-05BC")));

    const ChildProgress progress = ChildProgress::read(store, store.children().at(0), Now);
    QCOMPARE(progress.confusions().size(), 1);
    QCOMPARE(confusionText(progress.confusions().at(0)), QStringLiteral("picks resh for dalet: 7 of 9 times"));
    QCOMPARE(progress.toPractise(3),
             (QStringList{QStringLiteral("dalet"), QStringLiteral("resh"), QStringLiteral("bet")}));
}

void TestChildProgress::sessionsSplitAtABreak()
{
    QTemporaryDir dir;
    ProgressStore store(dir.filePath(QStringLiteral("progress.sqlite")));
    const qint64 child = store.addChild(QStringLiteral("Noa"), QStringLiteral("sun"));
    // Three answers 30 s apart, a break just over the limit, then two more.
    const QDateTime start = Now.addDays(-1);
    QList<QDateTime> times{start, start.addSecs(30), start.addSecs(60)};
    const QDateTime later = start.addSecs(60 + SessionBreakMinutes * 60 + 1);
    times << later << later.addSecs(20);
    QList<JudgedAnswer> answers{answerTo(Dalet, Dalet), answerTo(Bet, Dalet), answerTo(Bet, Bet, 2), answerTo(Bet, Bet),
                                answerTo(Resh, Resh)};
    for (qsizetype i = 0; i < answers.size(); ++i)
        QVERIFY(store.recordAnswer(child, answers.at(i), QString(), times.at(i)));

    const QList<Session> sessions = ChildProgress::read(store, store.children().at(0), Now).sessions();
    QCOMPARE(sessions.size(), 2);
    // Each session starts when its first question showed (4 s before its answer).
    QCOMPARE(sessions.at(0).started, start.addSecs(-4));
    QCOMPARE(sessions.at(0).questions, 2);
    QCOMPARE(sessions.at(0).firstTryRight, 1);
    QCOMPARE(sessions.at(0).secondsPlayed, 64);
    QCOMPARE(sessions.at(1).questions, 2);
    QCOMPARE(sessions.at(1).firstTryRight, 2);
    QCOMPARE(sessions.at(1).secondsPlayed, 24);
}

void TestChildProgress::syllableGridHoldsEverySyllableOnce()
{
    const SyllableGrid &grid = syllableGrid();
    QCOMPARE(grid.vowels.size(), 10);
    QCOMPARE(grid.consonants.size(), grid.cells.size());
    QSet<const ContentItem *> seen;
    int syllables = 0;
    for (const ContentItem &item : contentItems())
        syllables += item.soundEntry >= 0 ? 1 : 0;
    for (qsizetype row = 0; row < grid.cells.size(); ++row) {
        QCOMPARE(grid.cells.at(row).size(), grid.vowels.size());
        for (const ContentItem *cell : grid.cells.at(row)) {
            if (!cell)
                continue;
            QVERIFY(!seen.contains(cell));
            seen.insert(cell);
            // Each syllable sits in the row of the letter it starts with.
            QVERIFY2(cell->text.startsWith(grid.consonants.at(row)->text.front()), qPrintable(cell->id));
        }
    }
    QCOMPARE(seen.size(), syllables);
    // Soh, whose sin dot comes after its vowel, is in the sin row, not a row of its own.
    const auto sin = std::find_if(grid.consonants.begin(), grid.consonants.end(),
                                  [](const ContentItem *c) { return c->id == QLatin1String("05E9-05C2"); });
    QVERIFY(sin != grid.consonants.end());
    const QList<const ContentItem *> &sinRow = grid.cells.at(sin - grid.consonants.begin());
    QVERIFY(std::any_of(sinRow.begin(), sinRow.end(),
                        [](const ContentItem *c) { return c && c->id == QLatin1String("05E9-05B9-05C2"); }));
    // Rows are letters: aleph first, and bet and vet rows of their own.
    QCOMPARE(grid.consonants.front()->name, QStringLiteral("aleph"));
    QCOMPARE(grid.consonants.at(1)->name, QStringLiteral("bet"));
    QCOMPARE(grid.consonants.at(2)->name, QStringLiteral("vet"));
}

void TestChildProgress::practicePlansOfTheClassAndOfAChild()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    qint64 noa = 0;
    qint64 eli = 0;
    {
        ProgressStore store(path);
        noa = store.addChild(QStringLiteral("Noa"), QStringLiteral("sun"));
        eli = store.addChild(QStringLiteral("Eli"), QStringLiteral("moon"));
        // Nobody set anything: the usual order and 20 questions.
        QCOMPARE(PracticePlan::read(store, noa), PracticePlan());
        const PracticePlan classPlan{{Resh, Dalet}, {QStringLiteral("05B4")}, 12};
        QVERIFY(classPlan.write(store, ProgressStore::TheClass));
        const PracticePlan noasPlan{{Bet}, {}, 8};
        QVERIFY(noasPlan.write(store, noa));
    }
    // Kept in the file: a child without a plan follows the class's.
    ProgressStore store(path);
    QCOMPARE(PracticePlan::read(store, ProgressStore::TheClass).letters, (QStringList{Resh, Dalet}));
    QCOMPARE(PracticePlan::read(store, eli).sessionLength, 12);
    QVERIFY(!PracticePlan::isOwn(store, eli));
    QVERIFY(PracticePlan::isOwn(store, noa));
    QCOMPARE(PracticePlan::read(store, noa), (PracticePlan{{Bet}, {}, 8}));
    // Following the class again.
    QVERIFY(PracticePlan::forget(store, noa));
    QCOMPARE(PracticePlan::read(store, noa).sessionLength, 12);
    // A length out of bounds in the file (hand-edited) gives the usual one; one asked of
    // the window is brought within bounds.
    QVERIFY(store.setSetting(ProgressStore::TheClass, QStringLiteral("session length"), QStringLiteral("5000")));
    QCOMPARE(PracticePlan::read(store, eli).sessionLength, PracticePlan::DefaultLength);
    QVERIFY((PracticePlan{{}, {}, 1}).write(store, eli));
    QCOMPARE(PracticePlan::read(store, eli).sessionLength, PracticePlan::ShortestSession);
}

QTEST_GUILESS_MAIN(TestChildProgress)
#include "tst_child_progress.moc"
