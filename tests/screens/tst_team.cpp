// SPDX-License-Identifier: GPL-2.0-or-later
#include "ScreenFixture.h"
#include "TestPlatform.h"

#include "platform/FontInstaller.h"
#include "quiz/TeamGame.h"
#include "screens/MenuWindow.h"
#include "screens/TeamScreen.h"
#include "widgets/AnimatedPicture.h"
#include "widgets/AnswerLabel.h"
#include "widgets/FacePicture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <optional>

namespace {
// Turn colours are checked as exact RGB values: pure blue while the blue team answers, pure red
// while the red team does. They are compared both with the caption's WindowText palette colour and
// with each AnswerLabel's foreColor.
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
// The whole text of the box shown on opening, compared in full. Any change to its wording or to
// the two spaces after each full stop fails greetingBeforeTheWindowShows.
const QString Greeting =
    QStringLiteral("BLUE TEAM, you're up first.  If you're right, you get 2 points.  But if you're wrong, the RED TEAM "
                   "has the chance to steal for 1 point.  Good Luck!");

// team is the name of the team that may steal next. For example, steal("RED TEAM") gives
// "Incorrect.  The RED TEAM gets a chance to steal.", the text shown after a wrong answer.
QString steal(const char *team)
{
    return QStringLiteral("Incorrect.  The %1 gets a chance to steal.").arg(QLatin1String(team));
}

// The four answer slots A to D of a game screen.
std::array<AnswerLabel *, 4> answersOf(const QObject *screen)
{
    // Value-initialised, so a slot whose label is not found stays null instead of holding garbage.
    std::array<AnswerLabel *, 4> answers{};
    // Labels are looked up by the object names lblAnswer0 to lblAnswer3, made by appending the
    // digit '0' + slot. Slot 2, for example, finds "lblAnswer2".
    for (int slot = 0; slot < 4; ++slot)
        answers[slot] = child<AnswerLabel>(screen, QByteArray("lblAnswer").append(char('0' + slot)).constData());
    return answers;
}

// Looks up all four labels on each call and returns one. slot must be 0 to 3, because std::array's
// operator[] does not check bounds.
AnswerLabel *answerOf(const QObject *screen, int slot)
{
    return answersOf(screen)[slot];
}

// The colour of the question's caption, which shows whose turn it is.
QColor whatLetterColour(const QObject *screen)
{
    const QLabel *label = child<QLabel>(screen, "lblWhatLetter");
    // A missing caption gives an invalid QColor, so a comparison with Blue or Red fails instead of
    // dereferencing null.
    return label ? label->palette().color(QPalette::WindowText) : QColor();
}
} // namespace

// Fonts are installed once for the whole class. Each test function gets a fresh TestGame, made in
// init and destroyed in cleanup, so no screen, score or queued message answer carries over to the
// next test.
class TestTeam : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Runs after the last test function and releases the installed fonts.
    void cleanupTestCase() { m_fonts.reset(); }
    void init();
    void cleanup();

    void greetingBeforeTheWindowShows();
    void game_data();
    void game();
    void messagesAndSounds();
    void winnerPrompt_data();
    void winnerPrompt();
    void newGameCountsFromZero();
    void leavingDuringAStealThenANewGame();
    void menuMidGameAnsweredNo();
    void soundOffSilencesBoth();
    void pointerMoveColoursByTurn();

private:
    TeamScreen *open();
    void answer(TeamScreen *s, char what);
    // Both helpers reach into m_game, so they may be used only between init and cleanup, while it
    // holds a game.
    GameApp &app() { return m_game->app; }
    TestPlatform &doubles() { return m_game->doubles; }

    // Optional, so it can be built from a platform in initTestCase and released in
    // cleanupTestCase.
    std::optional<ProgramFonts> m_fonts;
    std::optional<TestGame> m_game;
};

void TestTeam::initTestCase()
{
    // Used only to supply a data folder and file access for installing the fonts. It goes out of
    // scope when this function returns, while m_fonts stays.
    TestPlatform machine;
    m_fonts.emplace(machine.platform().dataFolder(), machine.platform().files());
    // Exactly two fonts must load. If this fails, Qt Test runs none of the test functions.
    QCOMPARE(m_fonts->loadedCount(), 2);
}

void TestTeam::init()
{
    // emplace builds a new game each time, because cleanup has emptied the optional.
    m_game.emplace();
    // The question tables are filled in LettersMode before any test opens a screen, so each screen
    // has questions to ask.
    fillTablesFor(app().tables(), LettersMode);
}

void TestTeam::cleanup()
{
    m_game.reset();
}

TeamScreen *TestTeam::open()
{
    // showTeamScreen may return null. Activation is skipped then, and every caller verifies the
    // pointer.
    TeamScreen *screen = app().showTeamScreen();
    if (screen)
        QApplication::setActiveWindow(screen);
    return screen;
}

void TestTeam::answer(TeamScreen *s, char what)
{
    // 'R' clicks the slot holding the right answer; any other character clicks a wrong slot.
    const int slot = what == 'R' ? rightSlotOf(s) : wrongSlotOf(s);
    // A real mouse click, so the label's own click handling runs just as it does for a player.
    QTest::mouseClick(answerOf(s, slot), Qt::LeftButton);
}

void TestTeam::greetingBeforeTheWindowShows()
{
    // Starts true, and only the callback sets it to false, so the test also fails if no box titled
    // BLUE TEAM'S TURN is ever shown.
    bool screenVisibleDuringGreeting = true;
    // onShow runs while the box is up. It can therefore see whether the top-level widget named
    // frmMultiPlayer is already visible at that moment.
    doubles().msg->onShow = [&](const MsgRequest &r) {
        if (r.title == QLatin1String("BLUE TEAM'S TURN")) {
            screenVisibleDuringGreeting = false;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("frmMultiPlayer") && w->isVisible())
                    screenVisibleDuringGreeting = true;
        }
    };
    TeamScreen *s = open();
    QVERIFY(s);
    // Opening shows exactly one box, the greeting.
    QCOMPARE(doubles().msg->shown.size(), 1);
    const MsgRequest greeting{Greeting, QStringLiteral("BLUE TEAM'S TURN"), MsgButtons::Ok, MsgIcon::None,
                              MsgResult::Ok};
    QCOMPARE(doubles().msg->shown[0], greeting);
    QVERIFY(!screenVisibleDuringGreeting);
    QCOMPARE(s->windowTitle(), QStringLiteral("Lumarek - Multi Players"));
    QCOMPARE(textOf(s, "lblBlueScore"), QStringLiteral("0"));
    QCOMPARE(textOf(s, "lblRedScore"), QStringLiteral("0"));
    // A new game starts with the blue team owning the question and answering it, and with no steal
    // under way.
    QCOMPARE(s->game().owner(), BlueTeam);
    QCOMPARE(s->game().turn(), BlueTeam);
    QVERIFY(!s->game().stealing());
    QCOMPARE(whatLetterColour(s), Blue);
    QCOMPARE(answerOf(s, 0)->foreColor(), Blue);
    // New Game stays disabled while a game is in progress. winnerPrompt shows it enabled after
    // GAME OVER.
    QVERIFY(!child<QPushButton>(s, "cmdNewGame")->isEnabled());
    // Keyboard focus starts on the Menu button, not on an answer.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(child<QPushButton>(s, "cmdMenu")));
    QCOMPARE(textOf(s, "Label1"), QStringLiteral("Blue Team:"));
    QCOMPARE(textOf(s, "Label2"), QStringLiteral("Red Team:"));
}

void TestTeam::game_data()
{
    // Each character of moves becomes one click through answer(). The blue and red columns hold
    // the score labels' texts afterwards.
    QTest::addColumn<QString>("moves"); // R: right answer, W: wrong answer
    QTest::addColumn<QString>("blue");
    QTest::addColumn<QString>("red");
    // blueOwns names whose question is up, blueAnswers names whose turn it is, and stealing says
    // whether the turn is a steal.
    QTest::addColumn<bool>("blueOwns");
    QTest::addColumn<bool>("blueAnswers");
    QTest::addColumn<bool>("stealing");
    // Texts of every message box shown after opening, in order.
    QTest::addColumn<QStringList>("boxes");
    // Blue is right on its own question and scores 2. The next question is red's, and red answers
    // it.
    QTest::newRow("blue right: +2, red's question next")
        << "R"
        << "2"
        << "0" << false << false << false << QStringList{"BLUE TEAM scores 2 points!"};
    // Blue is wrong. The question stays blue's and stays open, the turn passes to red, and
    // stealing becomes true.
    QTest::newRow("blue wrong: red may steal") << "W"
                                               << "0"
                                               << "0" << true << false << true << QStringList{steal("RED TEAM")};
    // Red steals for 1. The next question still goes to red, so ownership alternates no matter who
    // scored.
    QTest::newRow("red steals for 1; owners still alternate")
        << "WR"
        << "0"
        << "1" << false << false << false << QStringList{steal("RED TEAM"), "RED TEAM scores 1 point!"};
    // Red misses the steal as well, and the same open question passes back to blue. That gives two
    // steal boxes, then blue scores 1.
    QTest::newRow("back and forth: blue steals it back for 1")
        << "WWR"
        << "1"
        << "0" << false << false << false
        << QStringList{steal("RED TEAM"), steal("BLUE TEAM"), "BLUE TEAM scores 1 point!"};
    // Blue scores 2, then red scores 2 on its own question, and the following question returns to
    // blue.
    QTest::newRow("red's own question right: +2, blue's next")
        << "RR"
        << "2"
        << "2" << true << true << false << QStringList{"BLUE TEAM scores 2 points!", "RED TEAM scores 2 points!"};
    // Blue scores 2, red misses its own question, and blue steals for 1, making 3. Blue owns the
    // next question.
    QTest::newRow("red misses its own, blue steals")
        << "RWR"
        << "3"
        << "0" << true << true << false
        << QStringList{"BLUE TEAM scores 2 points!", steal("BLUE TEAM"), "BLUE TEAM scores 1 point!"};
}

void TestTeam::game()
{
    QFETCH(QString, moves);
    QFETCH(QString, blue);
    QFETCH(QString, red);
    QFETCH(bool, blueOwns);
    QFETCH(bool, blueAnswers);
    QFETCH(bool, stealing);
    QFETCH(QStringList, boxes);
    TeamScreen *s = open();
    QVERIFY(s);
    // Clears the greeting, so boxes lists only what the moves caused.
    doubles().msg->clear();
    for (QChar move : moves) {
        // Question and options are kept before each move, so a wrong answer can be shown to leave
        // both unchanged.
        const Int16 before = s->question().questionEntry;
        const auto options = s->question().optionEntry;
        // moves holds only 'R' and 'W', so narrowing to char loses nothing.
        answer(s, char(move.unicode()));
        if (move == QLatin1Char('W')) { // a wrong answer keeps the same question open
            QCOMPARE(s->question().questionEntry, before);
            QCOMPARE(s->question().optionEntry, options);
            // The question stays answerable for the team that may steal.
            QVERIFY(answerOf(s, 0)->isEnabled());
        }
    }
    QStringList texts;
    for (const MsgRequest &r : doubles().msg->shown)
        texts.append(r.text);
    QCOMPARE(texts, boxes);
    QCOMPARE(textOf(s, "lblBlueScore"), blue);
    QCOMPARE(textOf(s, "lblRedScore"), red);
    QCOMPARE(s->game().owner(), blueOwns ? BlueTeam : RedTeam);
    QCOMPARE(s->game().turn(), blueAnswers ? BlueTeam : RedTeam);
    QCOMPARE(s->game().stealing(), stealing);
    // The caption and all four answers take the colour of the team whose turn it is, even when
    // that team does not own the question.
    const QColor turnColour = blueAnswers ? Blue : Red;
    QCOMPARE(whatLetterColour(s), turnColour);
    for (AnswerLabel *a : answersOf(s))
        QCOMPARE(a->foreColor(), turnColour);
}

void TestTeam::messagesAndSounds()
{
    TeamScreen *s = open();
    QVERIFY(s);
    auto *correctFace = child<FacePicture>(s, "imgCorrect");
    auto *wrongFace = child<FacePicture>(s, "imgWrong");
    auto *smileyLine = child<AnimatedPicture>(s, "dxgSmileyLine");
    auto *dancingSmiley = child<AnimatedPicture>(s, "dxgDancingSmiley");
    QVERIFY(correctFace && wrongFace && smileyLine && dancingSmiley);
    // Clears the greeting so that shown.last() below is the box from this answer.
    doubles().msg->clear();
    bool frowningDuringBox = false;
    // Records the wrong face's visibility at the moment the box appears. This proves the frown is
    // on screen while the box waits, not only afterwards.
    doubles().msg->onShow = [&](const MsgRequest &) { frowningDuringBox = wrongFace->isVisible(); };
    answer(s, 'W');
    const MsgRequest wrong{steal("RED TEAM"), QStringLiteral("Incorrect Answer"), MsgButtons::Ok, MsgIcon::Warning,
                           MsgResult::Ok};
    QCOMPARE(doubles().msg->shown.last(), wrong);
    QVERIFY(frowningDuringBox);
    // Only the end of the path is checked, so the test does not depend on where the sounds folder
    // lies.
    QVERIFY(doubles().sound->played.last().endsWith(QStringLiteral("/Sounds/Buzzer.wav")));

    bool celebratingDuringBox = false;
    // The celebration requires all four conditions together: the correct face and both smiley
    // animations shown, and the wrong face hidden.
    doubles().msg->onShow = [&](const MsgRequest &) {
        celebratingDuringBox = correctFace->isVisible() && !wrongFace->isVisible() && smileyLine->isVisible()
                               && dancingSmiley->isVisible();
    };
    // The red team is stealing after blue's miss, so a right answer is worth 1 point.
    answer(s, 'R');
    const MsgRequest scored{QStringLiteral("RED TEAM scores 1 point!"), QStringLiteral("RED TEAM SCORES"),
                            MsgButtons::Ok, MsgIcon::None, MsgResult::Ok};
    QCOMPARE(doubles().msg->shown.last(), scored);
    QVERIFY(celebratingDuringBox);
    // Accepts any of the four cheering sounds, so the choice may differ from run to run.
    QVERIFY(QRegularExpression(QStringLiteral("/Sounds/(Applause|Applause2|Fanfare|YayKids)\\.wav$"))
                .match(doubles().sound->played.last())
                .hasMatch());
    // The next question hides the celebration again.
    QVERIFY(!correctFace->isVisible() && !smileyLine->isVisible());
    // No beeps, because every sound here goes through the sound double.
    QCOMPARE(doubles().beeper->beeps, 0);
}

void TestTeam::winnerPrompt_data()
{
    // Starting scores are set with resumeScores. winner is the team name in the prompt, and the
    // last two columns are the score labels' texts at the end.
    QTest::addColumn<int>("blueStart");
    QTest::addColumn<int>("redStart");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QString>("winner");
    QTest::addColumn<QString>("blueShown");
    QTest::addColumn<QString>("redShown");
    // 19 + 2 = 21 ends the game on blue's first right answer.
    QTest::newRow("19 + 2 makes 21") << 19 << 0 << "R"
                                     << "BLUE TEAM"
                                     << "21"
                                     << "0";
    // Blue scores 2 first. Red then takes 20 + 2 = 22 on its own question, and 22 is shown as it
    // is.
    QTest::newRow("20 + 2 shows 22") << 0 << 20 << "RR"
                                     << "RED TEAM"
                                     << "2"
                                     << "22";
    // Blue misses, and red steals for 20 + 1 = 21.
    QTest::newRow("20 + 1 on a steal") << 0 << 20 << "WR"
                                       << "RED TEAM"
                                       << "0"
                                       << "21";
}

void TestTeam::winnerPrompt()
{
    QFETCH(int, blueStart);
    QFETCH(int, redStart);
    QFETCH(QString, moves);
    QFETCH(QString, winner);
    QFETCH(QString, blueShown);
    QFETCH(QString, redShown);
    // The menu is hidden first, so the check at the end proves that leaving the screen shows it
    // again.
    app().showMenu()->hide();
    TeamScreen *s = open();
    QVERIFY(s);
    // A game already under way.
    s->game().resumeScores(Int16(blueStart), Int16(redStart));
    doubles().msg->clear();
    // Answers the play-again prompt with No, which leads to the GAME OVER box.
    doubles().msg->answer(MsgResult::No); // do not play again
    for (QChar move : moves)
        answer(s, char(move.unicode()));

    const QList<MsgRequest> &shown = doubles().msg->shown;
    // At least the score box, the winner prompt and GAME OVER.
    QVERIFY(shown.size() >= 3);
    const MsgRequest prompt{QStringLiteral("The %1 wins!\r\nDo you want to play again?").arg(winner),
                            QStringLiteral("WE HAVE A WINNER!"), MsgButtons::YesNo, MsgIcon::None, MsgResult::Yes};
    // The winner prompt is second to last. It offers Yes and No, with Yes as the default.
    QCOMPARE(shown[shown.size() - 2], prompt);
    const MsgRequest over{QStringLiteral("GAME OVER"), QStringLiteral("THE END"), MsgButtons::Ok, MsgIcon::None,
                          MsgResult::Ok};
    QCOMPARE(shown.last(), over);
    QCOMPARE(textOf(s, "lblBlueScore"), blueShown);
    QCOMPARE(textOf(s, "lblRedScore"), redShown);
    // After the game ends, New Game is enabled and every answer is disabled.
    QVERIFY(child<QPushButton>(s, "cmdNewGame")->isEnabled());
    for (AnswerLabel *a : answersOf(s))
        QVERIFY(!a->isEnabled());
    QVERIFY(child<FacePicture>(s, "imgCorrect")->isVisible()); // the celebration stays on the screen

    // The keys a to d cannot score the finished game again.
    auto *menuButton = child<QPushButton>(s, "cmdMenu");
    const int shownBefore = doubles().msg->shown.size();
    // Each of the keys a to d is typed on the Menu button. An unchanged box count shows that none
    // of them answered.
    for (char key : {'a', 'b', 'c', 'd'})
        typeOn(menuButton, key);
    QCOMPARE(doubles().msg->shown.size(), shownBefore);

    // Menu now leaves without asking.
    doubles().msg->clear();
    QTest::mouseClick(menuButton, Qt::LeftButton);
    // QTRY_VERIFY keeps processing events until the screen is gone or the default timeout passes.
    QTRY_VERIFY(!app().teamScreen());
    QVERIFY(doubles().msg->shown.isEmpty());
    QVERIFY(app().menu()->isVisible());
}

void TestTeam::newGameCountsFromZero()
{
    TeamScreen *s = open();
    QVERIFY(s);
    auto *blueScore = child<QLabel>(s, "lblBlueScore");
    auto *redScore = child<QLabel>(s, "lblRedScore");
    auto *newGame = child<QPushButton>(s, "cmdNewGame");
    QVERIFY(blueScore && redScore && newGame);
    // Blue's next right answer makes 19 + 2 = 21 and wins. Red's 7 plays no part.
    s->game().resumeScores(19, 7);
    doubles().msg->clear();
    // Yes to playing again, so the new game's greeting follows at once.
    doubles().msg->answer(MsgResult::Yes); // play again
    answer(s, 'R');
    // The order is the score box, then the winner prompt, then the greeting of the new game.
    QCOMPARE(doubles().msg->titles(), QStringList({"BLUE TEAM SCORES", "WE HAVE A WINNER!", "BLUE TEAM'S TURN"}));
    QCOMPARE(blueScore->text(), QStringLiteral("0"));
    QCOMPARE(redScore->text(), QStringLiteral("0"));
    QCOMPARE(s->game().owner(), BlueTeam);
    QVERIFY(!newGame->isEnabled());
    // In the fresh game, blue's first right answer counts from 0 to 2.
    answer(s, 'R');
    QCOMPARE(blueScore->text(), QStringLiteral("2"));
    QCOMPARE(redScore->text(), QStringLiteral("0"));

    // After GAME OVER, New Game starts afresh the same way.
    s->game().resumeScores(2, 19); // red's question is next
    // No this time, so the game ends with GAME OVER and New Game becomes enabled.
    doubles().msg->answer(MsgResult::No);
    answer(s, 'R');
    QVERIFY(newGame->isEnabled());
    doubles().msg->clear();
    QTest::mouseClick(newGame, Qt::LeftButton);
    // New Game shows only the greeting, with no question about quitting.
    QCOMPARE(doubles().msg->titles(), QStringList({"BLUE TEAM'S TURN"}));
    QVERIFY(!newGame->isEnabled());
    QVERIFY(answerOf(s, 0)->isEnabled());
    QCOMPARE(blueScore->text(), QStringLiteral("0"));
    QCOMPARE(redScore->text(), QStringLiteral("0"));
    answer(s, 'R');
    QCOMPARE(blueScore->text(), QStringLiteral("2"));
    QCOMPARE(redScore->text(), QStringLiteral("0"));
}

void TestTeam::leavingDuringAStealThenANewGame()
{
    app().showMenu()->hide();
    TeamScreen *s = open();
    QVERIFY(s);
    // Blue misses, so the red team is stealing when the screen is closed.
    answer(s, 'W');
    QVERIFY(s->game().stealing());
    // Yes is queued for any question that closing asks, so the screen goes away.
    doubles().msg->answer(MsgResult::Yes);
    s->close();
    QTRY_VERIFY(!app().teamScreen());
    // The game outlives its screen; opening the screen again starts a new game.
    QVERIFY(app().teamGame().stealing());
    // A new screen starts a fresh game: blue's turn and no steal.
    s = open();
    QVERIFY(s);
    QVERIFY(!s->game().stealing());
    QCOMPARE(s->game().turn(), BlueTeam);
    doubles().msg->clear();
    answer(s, 'R');
    // The first box is blue scoring 2, not a steal.
    QCOMPARE(doubles().msg->shown[0].text, QStringLiteral("BLUE TEAM scores 2 points!"));
    QCOMPARE(textOf(s, "lblBlueScore"), QStringLiteral("2"));
}

void TestTeam::menuMidGameAnsweredNo()
{
    app().showMenu()->hide();
    TeamScreen *s = open();
    QVERIFY(s);
    // After blue scores 2, red misses its own question, leaving blue a steal when Menu is clicked.
    answer(s, 'R');
    answer(s, 'W');
    const Team turn = s->game().turn();
    const bool stealing = s->game().stealing();
    const Int16 asked = s->question().questionEntry;
    doubles().msg->clear();
    // No to the quit question, so the game must go on unchanged.
    doubles().msg->answer(MsgResult::No);
    QTest::mouseClick(child<QPushButton>(s, "cmdMenu"), Qt::LeftButton);
    const MsgRequest ask{QStringLiteral("Are you sure you want to quit this game?"), QStringLiteral("Quit This Game?"),
                         MsgButtons::YesNo, MsgIcon::Warning, MsgResult::Yes};
    // Exactly one box is shown: the quit question, with a warning icon and Yes as its default.
    QCOMPARE(doubles().msg->shown, QList<MsgRequest>{ask});
    // The screen stays open with the same turn, steal, question and score, and the menu stays
    // hidden.
    QVERIFY(app().teamScreen() && s->isVisible());
    QCOMPARE(s->game().turn(), turn);
    QCOMPARE(s->game().stealing(), stealing);
    QCOMPARE(s->question().questionEntry, asked);
    QCOMPARE(textOf(s, "lblBlueScore"), QStringLiteral("2"));
    QVERIFY(!app().menu()->isVisible());
}

void TestTeam::soundOffSilencesBoth()
{
    TeamScreen *s = open();
    QVERIFY(s);
    // Sound is turned off before any answer, so no later step may play or beep.
    child<QRadioButton>(s, "optSoundOff")->setChecked(true);
    // A wrong answer, a right answer and two pointer moves: none of them may reach the sound or
    // beeper doubles.
    answer(s, 'W');
    answer(s, 'R');
    movePointerOver(answerOf(s, 0));
    movePointerOver(answerOf(s, 0));
    QVERIFY(doubles().sound->played.isEmpty());
    QCOMPARE(doubles().beeper->beeps, 0);
}

void TestTeam::pointerMoveColoursByTurn()
{
    TeamScreen *s = open();
    QVERIFY(s);
    const auto answers = answersOf(s);
    movePointerOver(answers[1]);
    // The hovered answer turns black, whoever's turn it is.
    movePointerOver(answers[1]); // hovered: black on this screen
    QCOMPARE(answers[1]->foreColor(), QColor(Qt::black));
    // Moving onto the screen itself gives the answer back its turn colour and clears the
    // question's hoverFlag.
    movePointerOver(s);
    QCOMPARE(answers[1]->foreColor(), Blue);
    QVERIFY(!s->question().hoverFlag);

    // After a won game the colours show the team that did not give the winning answer.
    s->game().resumeScores(19, 0);
    doubles().msg->answer(MsgResult::No);
    // Blue wins with 19 + 2 = 21. After No to playing again, the caption and the answers show red.
    answer(s, 'R');
    movePointerOver(s);
    QCOMPARE(whatLetterColour(s), Red);
    QCOMPARE(answers[2]->foreColor(), Red);
}

QTEST_MAIN(TestTeam)
#include "tst_team.moc"
