// SPDX-License-Identifier: GPL-2.0-or-later
#include "QuizFixture.h"

#include "content/Items.h"
#include "quiz/TeamGame.h"

#include <QTest>

namespace {
// Answers the question on show: W a wrong answer, R the right one.
void play(TeamGame &game, QChar move, int misses)
{
    // R picks the right slot, and any other move picks the wrong slot numbered by misses.
    const int slot = move == QLatin1Char('R') ? QuizFixture::rightSlot(game) : QuizFixture::wrongSlot(game, misses);
    game.answer(slot);
}
} // namespace

class TestTeamGame : public QObject {
    Q_OBJECT
private slots:
    void aWholeGame();
    void turns_data();
    void turns();
};

// Blue owns the first question, owners alternate. A right answer scores 2 for the owner,
// 1 on a steal; the first team to 21 wins; a new game starts from nothing with Blue.
void TestTeamGame::aWholeGame()
{
    QuizFixture f(SoundsMode, 99);
    TeamGame game(f.draw, f.clock);
    f.listenTo(game);
    game.newGame();
    // Five questions with steals, then every owner right until Red reaches 21.
    QStringList questions = {"R", "WR", "WWR", "R", "WR"};
    // In the 17 added questions Blue owns 8 and Red owns 9, so Blue goes from 4 to 20 and Red from
    // 3 to 21 on the last one, which ends the game after 22 questions.
    for (int i = 0; i < 17; ++i)
        questions.append(QStringLiteral("R"));
    // Scores as (Blue, Red) after the first five questions: Blue's own right answer gives 2; Red
    // misses and Blue steals for 1; Blue misses, Red misses the steal and Blue gets it back for 1;
    // Red's own right answer gives 2; Blue misses and Red steals for 1.
    const QList<QPair<int, int>> scoresAfter = {{2, 0}, {3, 0}, {4, 0}, {4, 2}, {4, 3}};
    QList<JudgedAnswer> expected;
    for (int q = 0; q < questions.size(); ++q) {
        QVERIFY(!game.isOver());
        game.nextQuestion();
        const Team owner = q % 2 == 0 ? BlueTeam : RedTeam;
        QCOMPARE(game.owner(), owner);
        QCOMPARE(game.turn(), owner);
        QVERIFY(!game.stealing());
        f.clock.steady += 10000;
        QuizFixture::ask(game);
        const QuestionState asked = game.question();
        Team answering = owner;
        for (int m = 0; m < questions[q].size(); ++m) {
            const QChar move = questions[q][m];
            f.clock.steady += 1500;
            const int slot = move == QLatin1Char('R') ? QuizFixture::rightSlot(game) : QuizFixture::wrongSlot(game, m);
            // Attempt counts every move on the question, whichever team made it, and each move
            // adds 1500 ms, so move m is told as shown for 1500 * (m + 1).
            expected.append({itemId(SoundsMode, asked.questionEntry), itemId(SoundsMode, asked.optionEntry[slot]),
                             move == QLatin1Char('R'), m + 1, 1500 * (m + 1), GameType::Teams, SoundsMode, answering});
            const TeamGame::Outcome outcome = game.answer(slot);
            QCOMPARE(outcome.team, answering);
            QCOMPARE(outcome.right, move == QLatin1Char('R'));
            QCOMPARE(outcome.points, move == QLatin1Char('R') ? (m == 0 ? 2 : 1) : 0);
            // The answering team changes after every move, a right answer included.
            answering = otherTeam(answering);
            // After a miss the other team may steal; after a right answer the turn passes.
            QCOMPARE(game.turn(), answering);
            QCOMPARE(game.stealing(), move == QLatin1Char('W'));
        }
        if (q < scoresAfter.size())
            QCOMPARE(qMakePair(int(game.score(BlueTeam)), int(game.score(RedTeam))), scoresAfter[q]);
    }
    QVERIFY(game.isOver());
    QCOMPARE(game.winner(), RedTeam);
    QCOMPARE(game.score(BlueTeam), Int16(20));
    QCOMPARE(game.score(RedTeam), Int16(21));
    QCOMPARE(f.told, expected);
    // 9 moves fall in the first five questions (1 + 2 + 3 + 1 + 2), plus one in each of the other
    // 17.
    QCOMPARE(f.told.size(), 9 + 17);
    QCOMPARE(game.questionsAsked(), 22);

    game.newGame();
    QVERIFY(!game.isOver());
    QCOMPARE(game.winner(), NoTeam);
    QCOMPARE(game.score(BlueTeam) + game.score(RedTeam), 0);
    QCOMPARE(game.questionsAsked(), 0);
    game.nextQuestion();
    QCOMPARE(game.owner(), BlueTeam);
    QCOMPARE(game.turn(), BlueTeam);
}

void TestTeamGame::turns_data()
{
    QTest::addColumn<int>("blue");
    QTest::addColumn<int>("red");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<int>("blueAfter");
    QTest::addColumn<int>("redAfter");
    QTest::addColumn<bool>("over");
    QTest::addColumn<int>("winner");
    QTest::newRow("19 + 2 makes 21") << 19 << 0 << "R" << 21 << 0 << true << int(BlueTeam);
    QTest::newRow("20 + 1 on a steal") << 0 << 20 << "WR" << 0 << 21 << true << int(RedTeam);
    // After newGame, Blue owns the first question. Blue, Red and Blue miss in turn, then Red's
    // right answer is a steal and scores 1.
    QTest::newRow("a steal back and forth") << 5 << 5 << "WWWR" << 5 << 6 << false << int(NoTeam);
    // 20 + 2 gives 22: the score is not capped at 21.
    QTest::newRow("20 + 2 shows 22") << 20 << 0 << "R" << 22 << 0 << true << int(BlueTeam);
}

// Games taken up where they stood: the points, the end and the winner.
void TestTeamGame::turns()
{
    QFETCH(int, blue);
    QFETCH(int, red);
    QFETCH(QString, moves);
    QFETCH(int, blueAfter);
    QFETCH(int, redAfter);
    QFETCH(bool, over);
    QFETCH(int, winner);
    QuizFixture f(LettersMode);
    TeamGame game(f.draw, f.clock);
    game.newGame();
    // Scores are set after newGame and before nextQuestion, so the first question still belongs to
    // Blue.
    game.resumeScores(Int16(blue), Int16(red));
    game.nextQuestion();
    QuizFixture::ask(game);
    for (int m = 0; m < moves.size(); ++m)
        play(game, moves[m], m % 3);
    QCOMPARE(int(game.score(BlueTeam)), blueAfter);
    QCOMPARE(int(game.score(RedTeam)), redAfter);
    QCOMPARE(game.isOver(), over);
    QCOMPARE(int(game.winner()), winner);
}

QTEST_MAIN(TestTeamGame)
#include "tst_team_game.moc"
