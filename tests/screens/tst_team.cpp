#include "ScreenFixture.h"
#include "TestPlatform.h"

#include "platform/AnimatedPicture.h"
#include "screens/AnswerLabel.h"
#include "screens/frmMultiPlayer.h"
#include "shell/FacePicture.h"
#include "shell/FontFiles.h"
#include "shell/GameApp.h"
#include "shell/frmMenu.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
const QString Greeting = QStringLiteral(
    "BLUE TEAM, you're up first.  If you're right, you get 2 points.  But if you're wrong, the RED TEAM "
    "has the chance to steal for 1 point.  Good Luck!");

QString steal(const char *team)
{
    return QStringLiteral("Incorrect.  The %1 gets a chance to steal.").arg(QLatin1String(team));
}
} // namespace

class TestTeam : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { LoadGameFonts(); }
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
    frmMultiPlayer *open();
    void answer(frmMultiPlayer *s, char what);
    std::unique_ptr<TestPlatform> doubles;
};

void TestTeam::init()
{
    modConstants() = QuizTables{};
    fillTablesFor(LettersMode);
    doubles = std::make_unique<TestPlatform>();
}

void TestTeam::cleanup()
{
    GameApp::instance().reset();
    doubles.reset();
}

frmMultiPlayer *TestTeam::open()
{
    frmMultiPlayer *screen = GameApp::instance().showMultiPlayer();
    if (screen)
        QApplication::setActiveWindow(screen);
    return screen;
}

void TestTeam::answer(frmMultiPlayer *s, char what)
{
    const int slot = what == 'R' ? rightSlotOf(s) : wrongSlotOf(s);
    QTest::mouseClick(s->lblAnswer[slot], Qt::LeftButton);
}

void TestTeam::greetingBeforeTheWindowShows()
{
    bool screenVisibleDuringGreeting = true;
    doubles->msg->onShow = [&](const MsgRequest &r) {
        if (r.title == QLatin1String("BLUE TEAM'S TURN")) {
            screenVisibleDuringGreeting = false;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("frmMultiPlayer") && w->isVisible())
                    screenVisibleDuringGreeting = true;
        }
    };
    frmMultiPlayer *s = open();
    QVERIFY(s);
    QCOMPARE(doubles->msg->shown.size(), 1);
    const MsgRequest greeting{Greeting, QStringLiteral("BLUE TEAM'S TURN"), MsgButtons::Ok, MsgIcon::None, MsgResult::Ok};
    QCOMPARE(doubles->msg->shown[0], greeting);
    QVERIFY(!screenVisibleDuringGreeting);
    QCOMPARE(s->windowTitle(), QStringLiteral("Lumarek - Multi Players"));
    QCOMPARE(s->lblBlueScore->text(), QStringLiteral("0"));
    QCOMPARE(s->lblRedScore->text(), QStringLiteral("0"));
    QCOMPARE(s->state().BlueQuestion, True);
    QCOMPARE(s->state().BlueTurn, True);
    QCOMPARE(s->state().StealMode, False);
    QCOMPARE(s->lblWhatLetter->palette().color(QPalette::WindowText), Blue);
    QCOMPARE(s->lblAnswer[0]->foreColor(), Blue);
    QVERIFY(!s->cmdNewGame->isEnabled());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(s->cmdMenu));
    QCOMPARE(s->Label1->text(), QStringLiteral("Blue Team:"));
    QCOMPARE(s->Label2->text(), QStringLiteral("Red Team:"));
}

void TestTeam::game_data()
{
    QTest::addColumn<QString>("moves"); // R: right answer, W: wrong answer
    QTest::addColumn<QString>("blue");
    QTest::addColumn<QString>("red");
    QTest::addColumn<bool>("blueOwns");
    QTest::addColumn<bool>("blueAnswers");
    QTest::addColumn<bool>("stealing");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("blue right: +2, red's question next")
        << "R" << "2" << "0" << false << false << false << QStringList{"BLUE TEAM scores 2 points!"};
    QTest::newRow("blue wrong: red may steal")
        << "W" << "0" << "0" << true << false << true << QStringList{steal("RED TEAM")};
    QTest::newRow("red steals for 1; owners still alternate")
        << "WR" << "0" << "1" << false << false << false
        << QStringList{steal("RED TEAM"), "RED TEAM scores 1 point!"};
    QTest::newRow("back and forth: blue steals it back for 1")
        << "WWR" << "1" << "0" << false << false << false
        << QStringList{steal("RED TEAM"), steal("BLUE TEAM"), "BLUE TEAM scores 1 point!"};
    QTest::newRow("red's own question right: +2, blue's next")
        << "RR" << "2" << "2" << true << true << false
        << QStringList{"BLUE TEAM scores 2 points!", "RED TEAM scores 2 points!"};
    QTest::newRow("red misses its own, blue steals")
        << "RWR" << "3" << "0" << true << true << false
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
    frmMultiPlayer *s = open();
    QVERIFY(s);
    doubles->msg->clear();
    for (QChar move : moves) {
        const std::int16_t before = s->question().QuestionEntry;
        const auto options = s->question().OptionEntry;
        answer(s, char(move.unicode()));
        if (move == QLatin1Char('W')) { // a wrong answer keeps the same question open
            QCOMPARE(s->question().QuestionEntry, before);
            QCOMPARE(s->question().OptionEntry, options);
            QVERIFY(s->lblAnswer[0]->isEnabled());
        }
    }
    QStringList texts;
    for (const MsgRequest &r : doubles->msg->shown)
        texts.append(r.text);
    QCOMPARE(texts, boxes);
    QCOMPARE(s->lblBlueScore->text(), blue);
    QCOMPARE(s->lblRedScore->text(), red);
    QCOMPARE(s->state().BlueQuestion, blueOwns ? True : False);
    QCOMPARE(s->state().BlueTurn, blueAnswers ? True : False);
    QCOMPARE(s->state().StealMode, stealing ? True : False);
    const QColor turnColour = blueAnswers ? Blue : Red;
    QCOMPARE(s->lblWhatLetter->palette().color(QPalette::WindowText), turnColour);
    for (AnswerLabel *a : s->lblAnswer)
        QCOMPARE(a->foreColor(), turnColour);
}

void TestTeam::messagesAndSounds()
{
    frmMultiPlayer *s = open();
    QVERIFY(s);
    doubles->msg->clear();
    bool frowningDuringBox = false;
    doubles->msg->onShow = [&](const MsgRequest &) { frowningDuringBox = s->imgWrong->isVisible(); };
    answer(s, 'W');
    const MsgRequest wrong{steal("RED TEAM"), QStringLiteral("Incorrect Answer"), MsgButtons::Ok, MsgIcon::Warning,
                           MsgResult::Ok};
    QCOMPARE(doubles->msg->shown.last(), wrong);
    QVERIFY(frowningDuringBox);
    QVERIFY(doubles->sound->played.last().endsWith(QStringLiteral("/Sounds/Buzzer.wav")));

    bool celebratingDuringBox = false;
    doubles->msg->onShow = [&](const MsgRequest &) {
        celebratingDuringBox = s->imgCorrect->isVisible() && !s->imgWrong->isVisible()
            && s->dxgSmileyLine->isVisible() && s->dxgDancingSmiley->isVisible();
    };
    answer(s, 'R');
    const MsgRequest scored{QStringLiteral("RED TEAM scores 1 point!"), QStringLiteral("RED TEAM SCORES"), MsgButtons::Ok,
                            MsgIcon::None, MsgResult::Ok};
    QCOMPARE(doubles->msg->shown.last(), scored);
    QVERIFY(celebratingDuringBox);
    QVERIFY(QRegularExpression(QStringLiteral("/Sounds/(Applause|Applause2|Fanfare|YayKids)\\.wav$"))
                .match(doubles->sound->played.last())
                .hasMatch());
    // The next question hides the celebration again.
    QVERIFY(!s->imgCorrect->isVisible() && !s->dxgSmileyLine->isVisible());
    QCOMPARE(doubles->beeper->beeps, 0);
}

void TestTeam::winnerPrompt_data()
{
    QTest::addColumn<int>("blueStart");
    QTest::addColumn<int>("redStart");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QString>("winner");
    QTest::addColumn<QString>("blueShown");
    QTest::addColumn<QString>("redShown");
    QTest::newRow("19 + 2 makes 21") << 19 << 0 << "R" << "BLUE TEAM" << "21" << "0";
    QTest::newRow("20 + 2 shows 22") << 0 << 20 << "RR" << "RED TEAM" << "2" << "22";
    QTest::newRow("20 + 1 on a steal") << 0 << 20 << "WR" << "RED TEAM" << "0" << "21";
}

void TestTeam::winnerPrompt()
{
    QFETCH(int, blueStart);
    QFETCH(int, redStart);
    QFETCH(QString, moves);
    QFETCH(QString, winner);
    QFETCH(QString, blueShown);
    QFETCH(QString, redShown);
    GameApp &app = GameApp::instance();
    app.showMenu()->hide();
    frmMultiPlayer *s = open();
    QVERIFY(s);
    // A game already under way: labels not reading "0" keep their team's points.
    s->state().TeamScore = {std::int16_t(blueStart), std::int16_t(redStart)};
    if (blueStart)
        s->lblBlueScore->setText(QString::number(blueStart));
    if (redStart)
        s->lblRedScore->setText(QString::number(redStart));
    doubles->msg->clear();
    doubles->msg->answer(MsgResult::No); // do not play again
    for (QChar move : moves)
        answer(s, char(move.unicode()));

    const QList<MsgRequest> &shown = doubles->msg->shown;
    QVERIFY(shown.size() >= 3);
    const MsgRequest prompt{QStringLiteral("The %1 wins!\r\nDo you want to play again?").arg(winner),
                            QStringLiteral("WE HAVE A WINNER!"), MsgButtons::YesNo, MsgIcon::None, MsgResult::Yes};
    QCOMPARE(shown[shown.size() - 2], prompt);
    const MsgRequest over{QStringLiteral("GAME OVER"), QStringLiteral("THE END"), MsgButtons::Ok, MsgIcon::None,
                          MsgResult::Ok};
    QCOMPARE(shown.last(), over);
    QCOMPARE(s->lblBlueScore->text(), blueShown);
    QCOMPARE(s->lblRedScore->text(), redShown);
    QVERIFY(s->cmdNewGame->isEnabled());
    for (AnswerLabel *a : s->lblAnswer)
        QVERIFY(!a->isEnabled());
    QVERIFY(s->imgCorrect->isVisible()); // the celebration stays on the screen

    // The keys a to d cannot score the finished game again.
    const int shownBefore = doubles->msg->shown.size();
    for (char key : {'a', 'b', 'c', 'd'})
        typeOn(s->cmdMenu, key);
    QCOMPARE(doubles->msg->shown.size(), shownBefore);

    // Menu now leaves without asking.
    doubles->msg->clear();
    QTest::mouseClick(s->cmdMenu, Qt::LeftButton);
    QTRY_VERIFY(!app.multiPlayer());
    QVERIFY(doubles->msg->shown.isEmpty());
    QVERIFY(app.menu()->isVisible());
}

void TestTeam::newGameCountsFromZero()
{
    frmMultiPlayer *s = open();
    QVERIFY(s);
    s->state().TeamScore = {19, 7};
    s->lblBlueScore->setText(QStringLiteral("19"));
    s->lblRedScore->setText(QStringLiteral("7"));
    doubles->msg->clear();
    doubles->msg->answer(MsgResult::Yes); // play again
    answer(s, 'R');
    QCOMPARE(doubles->msg->titles(),
             QStringList({"BLUE TEAM SCORES", "WE HAVE A WINNER!", "BLUE TEAM'S TURN"}));
    QCOMPARE(s->lblBlueScore->text(), QStringLiteral("0"));
    QCOMPARE(s->lblRedScore->text(), QStringLiteral("0"));
    QCOMPARE(s->state().BlueQuestion, True);
    QVERIFY(!s->cmdNewGame->isEnabled());
    // The counters still hold the old game until the first right answer resets them.
    QCOMPARE(s->state().TeamScore, (std::array<std::int16_t, 2>{21, 7}));
    answer(s, 'R');
    QCOMPARE(s->state().TeamScore, (std::array<std::int16_t, 2>{2, 0}));
    QCOMPARE(s->lblBlueScore->text(), QStringLiteral("2"));

    // After GAME OVER, New Game starts afresh the same way.
    s->state().TeamScore[1] = 19; // red's question is next
    s->lblRedScore->setText(QStringLiteral("19"));
    doubles->msg->answer(MsgResult::No);
    answer(s, 'R');
    QVERIFY(s->cmdNewGame->isEnabled());
    doubles->msg->clear();
    QTest::mouseClick(s->cmdNewGame, Qt::LeftButton);
    QCOMPARE(doubles->msg->titles(), QStringList({"BLUE TEAM'S TURN"}));
    QVERIFY(!s->cmdNewGame->isEnabled());
    QVERIFY(s->lblAnswer[0]->isEnabled());
    answer(s, 'R');
    QCOMPARE(s->state().TeamScore, (std::array<std::int16_t, 2>{2, 0}));
}

void TestTeam::leavingDuringAStealThenANewGame()
{
    GameApp &app = GameApp::instance();
    app.showMenu()->hide();
    frmMultiPlayer *s = open();
    QVERIFY(s);
    answer(s, 'W');
    QCOMPARE(s->state().StealMode, True);
    doubles->msg->answer(MsgResult::Yes);
    s->close();
    QTRY_VERIFY(!app.multiPlayer());
    // The screen object keeps its variables; a new game sets what it needs.
    QCOMPARE(app.teamState().StealMode, True);
    s = open();
    QVERIFY(s);
    QCOMPARE(s->state().StealMode, False);
    QCOMPARE(s->state().BlueTurn, True);
    doubles->msg->clear();
    answer(s, 'R');
    QCOMPARE(doubles->msg->shown[0].text, QStringLiteral("BLUE TEAM scores 2 points!"));
    QCOMPARE(s->lblBlueScore->text(), QStringLiteral("2"));
}

void TestTeam::menuMidGameAnsweredNo()
{
    GameApp &app = GameApp::instance();
    app.showMenu()->hide();
    frmMultiPlayer *s = open();
    QVERIFY(s);
    answer(s, 'R');
    answer(s, 'W');
    const TeamState before = s->state();
    doubles->msg->clear();
    doubles->msg->answer(MsgResult::No);
    QTest::mouseClick(s->cmdMenu, Qt::LeftButton);
    const MsgRequest ask{QStringLiteral("Are you sure you want to quit this game?"), QStringLiteral("Quit This Game?"),
                         MsgButtons::YesNo, MsgIcon::Warning, MsgResult::Yes};
    QCOMPARE(doubles->msg->shown, QList<MsgRequest>{ask});
    QVERIFY(app.multiPlayer() && s->isVisible());
    QCOMPARE(s->state().BlueTurn, before.BlueTurn);
    QCOMPARE(s->state().StealMode, before.StealMode);
    QCOMPARE(s->state().question.QuestionEntry, before.question.QuestionEntry);
    QCOMPARE(s->lblBlueScore->text(), QStringLiteral("2"));
    QVERIFY(!app.menu()->isVisible());
}

void TestTeam::soundOffSilencesBoth()
{
    frmMultiPlayer *s = open();
    QVERIFY(s);
    s->optSoundOff->setChecked(true);
    answer(s, 'W');
    answer(s, 'R');
    movePointerOver(s->lblAnswer[0]);
    movePointerOver(s->lblAnswer[0]);
    QVERIFY(doubles->sound->played.isEmpty());
    QCOMPARE(doubles->beeper->beeps, 0);
}

void TestTeam::pointerMoveColoursByTurn()
{
    frmMultiPlayer *s = open();
    QVERIFY(s);
    movePointerOver(s->lblAnswer[1]);
    movePointerOver(s->lblAnswer[1]); // hovered: black on this screen
    QCOMPARE(s->lblAnswer[1]->foreColor(), QColor(Qt::black));
    movePointerOver(s);
    QCOMPARE(s->lblAnswer[1]->foreColor(), Blue);
    QVERIFY(!s->question().HoverFlag);

    // After a won game the colours show the team that did not give the winning answer.
    s->state().TeamScore = {19, 0};
    s->lblBlueScore->setText(QStringLiteral("19"));
    doubles->msg->answer(MsgResult::No);
    answer(s, 'R');
    movePointerOver(s);
    QCOMPARE(s->lblWhatLetter->palette().color(QPalette::WindowText), Red);
    QCOMPARE(s->lblAnswer[2]->foreColor(), Red);
}

QTEST_MAIN(TestTeam)
#include "tst_team.moc"
