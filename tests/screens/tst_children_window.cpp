// SPDX-License-Identifier: GPL-2.0-or-later
#include "ScreenFixture.h"
#include "TestPlatform.h"

#include "content/Items.h"
#include "platform/FontInstaller.h"
#include "progress/ProgressStore.h"
#include "screens/ChildrenWindow.h"
#include "screens/MenuWindow.h"
#include "screens/SinglePlayerScreen.h"
#include "screens/TeamScreen.h"
#include "widgets/AnswerLabel.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <optional>

namespace {
AnswerLabel *answerOf(const QObject *screen, int slot)
{
    return child<AnswerLabel>(screen, QByteArray("lblAnswer").append(char('0' + slot)).constData());
}
} // namespace

class TestChildrenWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup() { m_game.reset(); }

    void guestKeepsNothing();
    void addChooseAndPlay();
    void chosenByKeys();
    void renameAndRemove();
    void aTeamGameIsKeptAsAClassGame();

private:
    GameApp &app() { return m_game->app; }
    TestPlatform &doubles() { return m_game->doubles; }
    ChildrenWindow *addChildren(const QStringList &names);

    std::optional<ProgramFonts> m_fonts;
    std::optional<TestGame> m_game;
};

void TestChildrenWindow::initTestCase()
{
    TestPlatform machine;
    m_fonts.emplace(machine.platform().dataFolder(), machine.platform().files());
}

void TestChildrenWindow::init()
{
    m_game.emplace();
    fillTablesFor(app().tables(), LettersMode);
    app().showMenu();
}

// Types each name and adds it, with the picture after the last one chosen.
ChildrenWindow *TestChildrenWindow::addChildren(const QStringList &names)
{
    ChildrenWindow *window = app().showChildren();
    auto *name = child<QLineEdit>(window, "txtName");
    for (int i = 0; i < names.size(); ++i) {
        QTest::mouseClick(child<QToolButton>(window, i % 2 ? "optPicture_moon" : "optPicture_star"), Qt::LeftButton);
        name->setText(names[i]);
        QTest::mouseClick(child<QPushButton>(window, "cmdAdd"), Qt::LeftButton);
    }
    return window;
}

void TestChildrenWindow::guestKeepsNothing()
{
    QCOMPARE(app().childId(), 0);
    QVERIFY(!child<QLabel>(app().menu(), "lblChild")->isVisible());
    SinglePlayerScreen *s = app().showSinglePlayer();
    QCOMPARE(s->windowTitle(), QStringLiteral("Lumarek - Single Player"));
    for (int slot = 0; slot < 4; ++slot)
        QTest::mouseClick(answerOf(s, slot), Qt::LeftButton);
    QCOMPARE(s->game().rightCount(), Int16(1));
    // Opening the window to look keeps nothing either.
    app().showChildren()->close();
    QTest::qWait(10);
    QVERIFY(!QFileInfo::exists(doubles().progressFile()));
    QVERIFY(!app().progress());
}

void TestChildrenWindow::addChooseAndPlay()
{
    ChildrenWindow *window = addChildren({QStringLiteral("Dana"), QStringLiteral("נועה")});
    QVERIFY(QFileInfo::exists(doubles().progressFile()));
    const QList<ChildRecord> kept = app().progress()->children();
    QCOMPARE(kept.size(), 2);
    QCOMPARE(kept[0].name, QStringLiteral("Dana"));
    QCOMPARE(kept[0].picture, QStringLiteral("star"));
    QCOMPARE(kept[1].picture, QStringLiteral("moon"));
    // A Hebrew name reads from the right in the list.
    auto *list = child<QListWidget>(window, "lstChildren");
    QCOMPARE(list->count(), 2);
    QVERIFY(list->item(1)->textAlignment() & Qt::AlignRight);

    // One click on the child's own button chooses them.
    auto *noa = child<QToolButton>(window, QStringLiteral("cmdChild%1").arg(kept[1].id).toLatin1().constData());
    QVERIFY(noa);
    QTest::mouseClick(noa, Qt::LeftButton);
    QTRY_VERIFY(!app().children());
    QCOMPARE(app().childId(), kept[1].id);
    QCOMPARE(textOf(app().menu(), "lblChild"), QStringLiteral("נועה"));
    QVERIFY(child<QLabel>(app().menu(), "lblChild")->isVisibleTo(app().menu()));

    // Every judged answer is kept before its feedback shows.
    SinglePlayerScreen *s = app().showSinglePlayer();
    QCOMPARE(s->windowTitle(), QStringLiteral("Lumarek - Single Player - נועה"));
    int keptWhileBoxShows = -1;
    doubles().msg->onShow = [&](const MsgRequest &) {
        keptWhileBoxShows = int(app().progress()->answers(kept[1].id).size());
    };
    const QuestionState q = s->question();
    int right = 0;
    while (q.optionEntry[right] != q.questionEntry)
        ++right;
    QTest::mouseClick(answerOf(s, (right + 1) % 4), Qt::LeftButton);
    QCOMPARE(keptWhileBoxShows, 1);
    QTest::mouseClick(answerOf(s, right), Qt::LeftButton);
    const QList<AnswerRecord> answers = app().progress()->answers(kept[1].id);
    QCOMPARE(answers.size(), 2);
    QCOMPARE(answers[0].answer.asked, itemId(LettersMode, q.questionEntry));
    QCOMPARE(answers[0].answer.chosen, itemId(LettersMode, q.optionEntry[(right + 1) % 4]));
    QVERIFY(!answers[0].answer.right && answers[1].answer.right);
    QCOMPARE(answers[1].answer.attempt, 2);
    QCOMPARE(answers[1].answer.game, GameType::SinglePlayer);
    QVERIFY(app().progress()->answers(kept[0].id).isEmpty());
}

void TestChildrenWindow::chosenByKeys()
{
    addChildren({QStringLiteral("Avi"), QStringLiteral("Dana")});
    const QList<ChildRecord> kept = app().progress()->children();
    // Two keys from the menu: Alt+C opens the window, then the child's number (1 is Guest).
    app().children()->close();
    QTRY_VERIFY(!app().children());
    QApplication::setActiveWindow(app().menu());
    QTest::keyClick(app().menu(), Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(app().children());
    QApplication::setActiveWindow(app().children());
    QTest::keyClick(app().children(), Qt::Key_3, Qt::AltModifier);
    QTRY_VERIFY(!app().children());
    QCOMPARE(app().childId(), kept[1].id);
    // And back to Guest the same way.
    app().showChildren();
    QApplication::setActiveWindow(app().children());
    QTest::keyClick(app().children(), Qt::Key_1, Qt::AltModifier);
    QTRY_VERIFY(!app().children());
    QCOMPARE(app().childId(), 0);
    QVERIFY(!child<QLabel>(app().menu(), "lblChild")->isVisibleTo(app().menu()));
}

void TestChildrenWindow::renameAndRemove()
{
    ChildrenWindow *window = addChildren({QStringLiteral("Avi"), QStringLiteral("Dana")});
    const QList<ChildRecord> kept = app().progress()->children();
    window->choose(kept[0].id);
    QTRY_VERIFY(!app().children());
    SinglePlayerScreen *s = app().showSinglePlayer();
    QTest::mouseClick(answerOf(s, 0), Qt::LeftButton);
    QCOMPARE(app().progress()->answers(kept[0].id).size(), 1);
    s->close();
    QTRY_VERIFY(!app().singlePlayer());

    window = app().showChildren();
    auto *list = child<QListWidget>(window, "lstChildren");
    list->setCurrentRow(0);
    child<QLineEdit>(window, "txtName")->setText(QStringLiteral("Avraham"));
    QTest::mouseClick(child<QPushButton>(window, "cmdRename"), Qt::LeftButton);
    QCOMPARE(app().progress()->children()[0].name, QStringLiteral("Avraham"));
    QCOMPARE(textOf(app().menu(), "lblChild"), QStringLiteral("Avraham"));

    // Removing asks first; No keeps the child.
    list->setCurrentRow(0);
    doubles().msg->clear();
    doubles().msg->answer(MsgResult::No);
    QTest::mouseClick(child<QPushButton>(window, "cmdRemove"), Qt::LeftButton);
    QCOMPARE(doubles().msg->titles(), QStringList{"Remove a Child"});
    QCOMPARE(app().progress()->children().size(), 2);
    // Yes removes them with every answer of theirs, and Guest plays again.
    list->setCurrentRow(0);
    doubles().msg->answer(MsgResult::Yes);
    QTest::mouseClick(child<QPushButton>(window, "cmdRemove"), Qt::LeftButton);
    QCOMPARE(app().progress()->children().size(), 1);
    QVERIFY(app().progress()->answers(kept[0].id).isEmpty());
    QCOMPARE(app().childId(), 0);
    QVERIFY(!child<QLabel>(app().menu(), "lblChild")->isVisibleTo(app().menu()));
    QCOMPARE(list->count(), 1);
}

void TestChildrenWindow::aTeamGameIsKeptAsAClassGame()
{
    ChildrenWindow *window = addChildren({QStringLiteral("Class 2B")});
    window->choose(app().progress()->children()[0].id);
    QTRY_VERIFY(!app().children());
    TeamScreen *t = app().showTeamScreen();
    t->game().resumeScores(19, 0);
    doubles().msg->answer(MsgResult::No); // no new game after the win
    const QuestionState q = t->question();
    int right = 0;
    while (q.optionEntry[right] != q.questionEntry)
        ++right;
    QTest::mouseClick(answerOf(t, right), Qt::LeftButton);
    QVERIFY(t->game().isOver());
    const QList<ClassGameRecord> games = app().progress()->classGames();
    QCOMPARE(games.size(), 1);
    QCOMPARE(games[0].blueScore, 21);
    QCOMPARE(games[0].redScore, 0);
    QCOMPARE(games[0].winner, BlueTeam);
    QCOMPARE(games[0].questions, 1);
    QCOMPARE(games[0].quizMode, std::int16_t(LettersMode));
}

QTEST_MAIN(TestChildrenWindow)
#include "tst_children_window.moc"
