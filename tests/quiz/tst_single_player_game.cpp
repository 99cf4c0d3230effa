// SPDX-License-Identifier: GPL-2.0-or-later
#include "QuizFixture.h"

#include "content/Items.h"
#include "quiz/SinglePlayerGame.h"

#include <QTest>

class TestSinglePlayerGame : public QObject {
    Q_OBJECT
private slots:
    void aWholeGame_data();
    void aWholeGame();
    void countsStopAtTheirLimit();
    void winRate_data();
    void winRate();
};

void TestSinglePlayerGame::aWholeGame_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<quint64>("seed");
    QTest::newRow("letters") << int(LettersMode) << quint64(7);
    QTest::newRow("sounds") << int(SoundsMode) << quint64(11);
    QTest::newRow("sounds, another seed") << int(SoundsMode) << quint64(12345);
}

// Forty questions, each tried wrong 0, 1 or 2 times before the right answer, with time
// passing between the answers: the counts, the win rate and every notification follow.
void TestSinglePlayerGame::aWholeGame()
{
    QFETCH(int, mode);
    QFETCH(quint64, seed);
    // The fixture supplies the draw and clock the game runs on, and listenTo collects each
    // JudgedAnswer the game tells in f.told.
    QuizFixture f(std::int16_t(mode), seed);
    SinglePlayerGame game(f.draw, f.clock);
    f.listenTo(game);
    game.start();
    int right = 0, wrong = 0;
    for (int question = 0; question < 40; ++question) {
        f.clock.steady += 5000; // time between questions is not the child's
        QuizFixture::ask(game);
        QVERIFY(!game.questionDone());
        const QuestionState asked = game.question();
        // question % 3 cycles through 0, 1 and 2 misses. Of the 40 questions, 13 have one miss (1,
        // 4, … 37) and 13 have two (2, 5, … 38), which gives 13 + 2 * 13 = 39 wrong answers.
        const int misses = question % 3;
        for (int attempt = 1; attempt <= misses + 1; ++attempt) {
            f.clock.steady += 700 * attempt;
            const bool rightNow = attempt == misses + 1;
            // attempt - 1 gives the first miss wrong-slot index 0 and the second index 1.
            const int slot = rightNow ? QuizFixture::rightSlot(game) : QuizFixture::wrongSlot(game, attempt - 1);
            const qsizetype before = f.told.size();
            const SinglePlayerGame::Outcome outcome = game.answer(slot);
            QCOMPARE(outcome.right, rightNow);
            // Below the limit, every answer, right or wrong, is counted.
            QVERIFY(outcome.counted);
            QCOMPARE(game.questionDone(), rightNow);
            // A wrong answer leaves the same question open.
            QCOMPARE(game.question().optionEntry, asked.optionEntry);
            QCOMPARE(f.told.size(), before + 1);
            const JudgedAnswer &a = f.told.last();
            QCOMPARE(a.asked, itemId(std::int16_t(mode), asked.questionEntry));
            // The id names the item the child saw: its name is the one among the answers.
            QVERIFY(!a.asked.isEmpty() && !a.chosen.isEmpty());
            QCOMPARE(itemAt(std::int16_t(mode), asked.questionEntry)->name, f.tables.entryName[asked.questionEntry]);
            // chosen is the id of the entry in the picked slot, so it differs from asked on a miss
            // and equals it on the right answer.
            QCOMPARE(a.chosen, itemId(std::int16_t(mode), asked.optionEntry[slot]));
            QCOMPARE(a.right, rightNow);
            QCOMPARE(a.attempt, attempt);
            // 700, then 700 + 1400, then 700 + 1400 + 2100 since the question was shown.
            QCOMPARE(a.millisecondsShown, std::int64_t(700 * attempt * (attempt + 1) / 2));
            QCOMPARE(a.game, GameType::SinglePlayer);
            QCOMPARE(a.quizMode, std::int16_t(mode));
            QCOMPARE(a.team, NoTeam);
            QCOMPARE(a.right, a.asked == a.chosen);
            rightNow ? ++right : ++wrong;
        }
        game.nextQuestion();
    }
    QCOMPARE(int(game.rightCount()), right);
    QCOMPARE(int(game.wrongCount()), wrong);
    QCOMPARE(right, 40);
    QCOMPARE(wrong, 13 + 2 * 13);
    // 40 right against 39 wrong is 40 / 79, about 50.6%, shown as 51%.
    QCOMPARE(winRateText(game.rightCount(), game.wrongCount()), QStringLiteral("Win Rate: 51%"));

    // A new game counts from zero again; the notifications go on.
    game.start();
    QCOMPARE(int(game.rightCount()) + int(game.wrongCount()), 0);
}

void TestSinglePlayerGame::countsStopAtTheirLimit()
{
    QuizFixture f(LettersMode);
    SinglePlayerGame game(f.draw, f.clock);
    f.listenTo(game);
    QuizFixture::ask(game);
    // Right starts at the int16 maximum 32767 and wrong one below it, so the first miss still
    // counts and brings wrong to 32767.
    game.resumeCounts(32767, 32766);
    SinglePlayerGame::Outcome outcome = game.answer(QuizFixture::wrongSlot(game, 0));
    QVERIFY(!outcome.right && outcome.counted);
    QCOMPARE(game.wrongCount(), Int16(32767));
    // With wrong at 32767, the second miss is judged but not counted, and the count stays at the
    // maximum.
    outcome = game.answer(QuizFixture::wrongSlot(game, 1));
    QVERIFY(!outcome.counted);
    QCOMPARE(game.wrongCount(), Int16(32767));
    // The right answer is likewise left uncounted, since right already stands at 32767.
    outcome = game.answer(QuizFixture::rightSlot(game));
    QVERIFY(outcome.right && !outcome.counted);
    QCOMPARE(game.rightCount(), Int16(32767));
    // Every answer is told, counted or not.
    QCOMPARE(f.told.size(), 3);
    QCOMPARE(f.told.last().attempt, 3);
}

void TestSinglePlayerGame::winRate_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QString>("text");
    // The rate is right / (right + wrong) as a percentage, with halves rounded up: 1 of 8 is 12.5%
    // and shows 13%, and 5 of 8 is 62.5% and shows 63%.
    QTest::newRow("one right") << 1 << 0 << "Win Rate: 100%";
    QTest::newRow("one wrong, then right") << 1 << 1 << "Win Rate: 50%";
    QTest::newRow("12.5 rounds up") << 1 << 7 << "Win Rate: 13%";
    QTest::newRow("two right, one wrong") << 2 << 1 << "Win Rate: 67%";
    QTest::newRow("one right, two wrong") << 1 << 2 << "Win Rate: 33%";
    QTest::newRow("none right") << 0 << 5 << "Win Rate: 0%";
    QTest::newRow("62.5 rounds up") << 5 << 3 << "Win Rate: 63%";
    // Exact halves that floating point puts just below the half.
    QTest::newRow("57.5 of 23/40 rounds up") << 23 << 17 << "Win Rate: 58%";
    QTest::newRow("57.5 of 46/80 rounds up") << 46 << 34 << "Win Rate: 58%";
    QTest::newRow("57.5 of 69/120 rounds up") << 69 << 51 << "Win Rate: 58%";
    QTest::newRow("14.5 of 29/200 rounds up") << 29 << 171 << "Win Rate: 15%";
    QTest::newRow("28.5 of 57/200 rounds up") << 57 << 143 << "Win Rate: 29%";
    QTest::newRow("just below a half") << 1 << 2999 << "Win Rate: 0%";
    // 16383 + 16384 is 32767, the largest total an int16 holds; 16383 / 32767 is about 49.998%,
    // which rounds to 50%.
    QTest::newRow("largest counts") << 16383 << 16384 << "Win Rate: 50%";
}

void TestSinglePlayerGame::winRate()
{
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(QString, text);
    QCOMPARE(winRateText(Int16(right), Int16(wrong)), text);
}

QTEST_MAIN(TestSinglePlayerGame)
#include "tst_single_player_game.moc"
