// SPDX-License-Identifier: GPL-2.0-or-later
// A session of Practice, try by try: what a wrong pick tells, the greyed answers after a
// second miss, what counts toward knowing an item, the session's end and its summary.
#include "TestPlatform.h"

#include "content/Items.h"
#include "content/QuizModes.h"
#include "quiz/PracticeGame.h"

#include <QTest>

namespace {
int wrongSlot(const PracticeQuestion &q, int skip = 0)
{
    for (int s = 0; s < 4; ++s)
        if (s != q.rightSlot && skip-- == 0)
            return s;
    return -1;
}
} // namespace

class TestPracticeGame : public QObject {
    Q_OBJECT
private slots:
    void triesOfOneQuestion();
    void aSessionAndItsSummary();
    void startsFromTheChildsPast();
};

void TestPracticeGame::triesOfOneQuestion()
{
    FixedClock clock;
    ScriptedRandom random;
    PracticeGame game(clock, random);
    QList<JudgedAnswer> told;
    connect(&game, &PracticeGame::answered, this, [&told](const JudgedAnswer &a) { told.append(a); });
    game.start(LettersMode, {}, {});
    const PracticeQuestion q = game.question();
    QVERIFY(q.asked);
    QCOMPARE(game.questionNumber(), 1);
    clock.steady += 2500;

    // A wrong pick: judged, and says what was picked.
    const int first = wrongSlot(q);
    PracticeGame::Outcome o = game.answer(first);
    QVERIFY(o.judged && !o.right && o.firstTry);
    QCOMPARE(o.picked, q.options[first]);
    QVERIFY(o.greyed.isEmpty());
    // The same pick again is no new try.
    QVERIFY(!game.answer(first).judged);
    // A second miss greys the two wrong answers tried.
    const int second = wrongSlot(q, 1);
    o = game.answer(second);
    QVERIFY(o.judged && !o.right && !o.firstTry);
    QCOMPARE(o.greyed, (QList<int>{std::min(first, second), std::max(first, second)}));
    QVERIFY(game.isGreyed(first) && game.isGreyed(second));
    // The right one ends the question; nothing after it counts.
    o = game.answer(q.rightSlot);
    QVERIFY(o.judged && o.right && !o.firstTry && !o.sessionOver);
    QVERIFY(!game.answer(wrongSlot(q, 2)).judged);

    // Each try told once, with its number, the item picked and the time since it showed.
    QCOMPARE(told.size(), 3);
    const auto answer = [&told](int i) { return told.at(i); };
    QCOMPARE(answer(0).attempt, 1);
    QCOMPARE(answer(0).asked, q.asked->id);
    QCOMPARE(answer(0).chosen, q.options[first]->id);
    QCOMPARE(answer(0).millisecondsShown, std::int64_t(2500));
    QCOMPARE(answer(2).attempt, 3);
    QVERIFY(answer(2).right);
    // Only the first try moved the boxes: the item is back in the first.
    QCOMPARE(game.chooser()->boxOf(q.asked->id), 1);
}

void TestPracticeGame::aSessionAndItsSummary()
{
    FixedClock clock;
    ScriptedRandom random;
    PracticeGame game(clock, random);
    game.start(LettersMode, {}, {}, 6);
    QStringList asked;
    int missedFirst = 0;
    for (int i = 0; i < 6; ++i) {
        const PracticeQuestion q = game.question();
        asked.append(q.asked->name);
        // The third question is missed once, the rest right at once.
        if (i == 2) {
            game.answer(wrongSlot(q));
            ++missedFirst;
        }
        const PracticeGame::Outcome o = game.answer(q.rightSlot);
        QCOMPARE(o.sessionOver, i == 5);
        QCOMPARE(game.nextQuestion(), i < 5);
        clock.calendar += 6000;
    }
    const PracticeGame::Summary s = game.summary();
    QCOMPARE(s.questions, 6);
    QCOMPARE(s.firstTryRight, 6 - missedFirst);
    QCOMPARE(s.toPractise, QStringList{asked.at(2)});
    // Every item was new to this child.
    for (const QString &name : std::as_const(s.met))
        QVERIFY(asked.contains(name));
    QVERIFY(!s.met.isEmpty());
}

void TestPracticeGame::startsFromTheChildsPast()
{
    FixedClock clock;
    ScriptedRandom random;
    PracticeGame game(clock, random);
    // Two hours ago, aleph right twice (the third box: known, resting a day) and bet missed:
    // left from that session, bet comes back first.
    const QList<const ContentItem *> letters = teachingOrder(LettersMode);
    const std::int64_t earlier = clock.calendar - 2 * 3600 * 1000;
    const QList<PastAnswer> past{{letters.at(0)->id, true, earlier},
                                 {letters.at(0)->id, true, earlier + 1000},
                                 {letters.at(1)->id, false, earlier + 2000}};
    // Bet was taken for vet and for kaf before: they stand among its answers.
    const QHash<QString, QStringList> confusions{{letters.at(1)->id, {letters.at(2)->id}}};
    game.start(LettersMode, past, confusions, 3);
    QCOMPARE(game.chooser()->boxOf(letters.at(0)->id), 3);
    QCOMPARE(game.question().asked, letters.at(1));
    bool betAsked = false;
    for (int i = 0; i < 3; ++i) {
        const PracticeQuestion q = game.question();
        QVERIFY(q.asked != letters.at(0)); // resting
        if (q.asked == letters.at(1)) {
            betAsked = true;
            QVERIFY(std::find(q.options.begin(), q.options.end(), letters.at(2)) != q.options.end());
        }
        game.answer(q.rightSlot);
        game.nextQuestion();
    }
    QVERIFY(betAsked);
    // Bet was met before: it is not new.
    QVERIFY(!game.summary().met.contains(letters.at(1)->name));
}

QTEST_GUILESS_MAIN(TestPracticeGame)
#include "tst_practice_game.moc"
