/*
 * Drives the game's shell through Qt Test: the splash screen's three timers and what each step
 * shows, the menu's first look, layout and option groups, the start of single- or multi-player
 * games, the quit confirmation and the About box. Each test builds a TestPlatform, whose message
 * double records every box it is asked to show and gives back a preset answer. Each test then
 * works through the GameApp singleton, which hands out the splash, backdrop, menu and game
 * screens. init resets the shared quiz tables and cleanup resets GameApp, so no window or choice
 * carries over to the next test.
 */
#include "TestPlatform.h"

#include "content/QuizTables.h"
#include "screens/frmMultiPlayer.h"
#include "screens/frmSinglePlayer.h"
#include "shell/FacePicture.h"
#include "shell/FontFiles.h"
#include "shell/GameApp.h"
#include "shell/Pictures.h"
#include "shell/frmAbout.h"
#include "shell/frmBackDrop.h"
#include "shell/frmMenu.h"
#include "shell/frmSplash.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {
// Clicks an option button on its round indicator, where a child would click.
void clickOption(QRadioButton *option)
{
    QVERIFY(option);
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}
} // namespace
#include <QTimer>

class TestShell : public QObject {
    Q_OBJECT
private slots:
    // Loads the game's fonts once for the whole run, before any window is built.
    void initTestCase() { LoadGameFonts(); }
    // modConstants() is shared state that the menu and games write to, so each test starts from
    // default-constructed tables.
    void init() { modConstants() = QuizTables{}; }
    // Resets the singleton after each test so windows made by one test cannot show up in the next.
    void cleanup() { GameApp::instance().reset(); }

    void splashTimersAndSteps();
    void splashTimelineInRealTime();
    void closingTheSplashEarlyEndsTheProgram();
    void menuOnFirstShowing();
    void menuLayout();
    void playOpensTheChosenScreen_data();
    void playOpensTheChosenScreen();
    void playRefillsTheTablesEachGame();
    void comingBackFromAGameKeepsTheChoices();
    void quitAndCloseBox_data();
    void quitAndCloseBox();
    void escapeDoesNothing();
    void aboutIsOneBoxAtATime();

private:
    frmMenu *openMenu();
};

// Shows the backdrop before the menu, the same order the splash's last step uses. It then makes
// the menu the active window so key presses sent by QTest reach it.
frmMenu *TestShell::openMenu()
{
    GameApp::instance().showBackDrop();
    frmMenu *menu = GameApp::instance().showMenu();
    QApplication::setActiveWindow(menu);
    return menu;
}

// Calls the splash's timer handlers directly instead of waiting, so each step's labels and
// pictures can be checked without real time passing.
void TestShell::splashTimersAndSteps()
{
    TestPlatform doubles;
    GameApp &app = GameApp::instance();
    app.start();
    frmSplash *splash = app.splash();
    // The rest of the start-up runs once the splash is on the screen.
    QTRY_VERIFY(splash->lblPresents && splash->lblFileName);
    QCOMPARE(splash->windowTitle(), QStringLiteral("Brightwick"));
    QVERIFY(splash->windowFlags().testFlag(Qt::Tool)); // kept out of the taskbar
    QVERIFY(!splash->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // Three periodic timers at 2.2, 3.5 and 4.3 seconds; each handler moves the splash on by one
    // step.
    const QList<std::pair<QTimer *, int>> timers = {{splash->Timer1, 2200}, {splash->Timer2, 3500},
                                                    {splash->Timer3, 4300}};
    for (auto [timer, interval] : timers) {
        QCOMPARE(timer->interval(), interval);
        QVERIFY(timer->isActive());
        QVERIFY(!timer->isSingleShot()); // periodic, never switched off
    }
    QVERIFY(splash->imgLogo->isVisible());
    QVERIFY(!splash->lblPresents->isVisible() && !splash->lblFileName->isVisible());
    QVERIFY(!splash->imgNoSmile->isVisible() && !splash->imgSmile->isVisible());

    // First step shows "Presents" and the unsmiling face, and nothing else yet.
    splash->Timer1_Timer();
    QVERIFY(splash->lblPresents->isVisible() && splash->imgNoSmile->isVisible());
    QVERIFY(!splash->lblFileName->isVisible() && !splash->imgSmile->isVisible());

    // Second step swaps the unsmiling face for the smiling one and shows the name.
    splash->Timer2_Timer();
    QVERIFY(splash->lblFileName->isVisible() && splash->imgSmile->isVisible());
    QVERIFY(!splash->imgNoSmile->isVisible());
    QCOMPARE(splash->lblFileName->text(), QStringLiteral("Lumarek!"));
    QCOMPARE(splash->lblPresents->text(), QStringLiteral("Presents"));

    // The guard goes null once the splash is deleted; the deletion may be deferred to the event
    // loop, hence the QTRY_VERIFY below.
    QPointer<frmSplash> guard(splash);
    // Last step opens the maximized, disabled backdrop and the menu, then hides the splash.
    splash->Timer3_Timer();
    QVERIFY(app.backDrop() && app.backDrop()->isVisible());
    QVERIFY(!app.backDrop()->isEnabled());
    QCOMPARE(app.backDrop()->windowTitle(), QStringLiteral("Lumarek"));
    QVERIFY(app.backDrop()->windowState().testFlag(Qt::WindowMaximized));
    QVERIFY(app.menu() && app.menu()->isVisible());
    QVERIFY(!splash->isVisible());
    // The timer pointers read null only once their objects are gone, so the timers must die along
    // with the window.
    QVERIFY(!splash->Timer1 && !splash->Timer2 && !splash->Timer3); // destroyed with the window
    QTRY_VERIFY(guard.isNull());
}

// Runs the same timeline on the real timers, measured from start(). Each check falls between two
// steps: at 2.6 s, Timer1 (2.2 s) has fired but Timer2 (3.5 s) has not.
void TestShell::splashTimelineInRealTime()
{
    TestPlatform doubles;
    GameApp &app = GameApp::instance();
    QElapsedTimer clock;
    app.start();
    frmSplash *splash = app.splash();
    clock.start();
    QPointer<frmSplash> guard(splash);
    // Waits until ms after the clock started, not ms from now, so time spent on earlier checks
    // cannot push a later check past a step; qMax keeps the wait from going negative.
    auto waitUntil = [&](int ms) { QTest::qWait(qMax<qint64>(0, ms - clock.elapsed())); };
    int presentsShown = 0;
    // Counts Timer1 firings; the timer is periodic, so a second firing at 4.4 s would show up here
    // if the timers outlived the splash.
    connect(splash->Timer1, &QTimer::timeout, this, [&] { ++presentsShown; });

    waitUntil(1900);
    QVERIFY(splash->lblPresents && !splash->lblPresents->isVisible() && !splash->imgNoSmile->isVisible());
    waitUntil(2600);
    QVERIFY(splash->lblPresents->isVisible() && splash->imgNoSmile->isVisible());
    QVERIFY(!splash->lblFileName->isVisible() && !splash->imgSmile->isVisible());
    waitUntil(3900);
    QVERIFY(splash->lblFileName->isVisible() && splash->imgSmile->isVisible());
    QVERIFY(!splash->imgNoSmile->isVisible());
    QVERIFY(!app.menu());
    // Timer3 at 4.3 s ends the splash; up to 3 s is allowed for it to fire and for the deferred
    // delete to run.
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 3000);
    QVERIFY(app.menu() && app.menu()->isVisible());
    QVERIFY(app.backDrop() && app.backDrop()->isVisible());
    // Nothing repeats once the splash has gone.
    QTest::qWait(4400 - 4300 + 300);
    QCOMPARE(presentsShown, 1);
}

// Closing the splash before its timers finish must emit allWindowsClosed exactly once. The 4.5 s
// wait goes past Timer3's 4.3 s, so it shows the later steps never open the menu or backdrop.
void TestShell::closingTheSplashEarlyEndsTheProgram()
{
    TestPlatform doubles;
    GameApp &app = GameApp::instance();
    QSignalSpy ended(&app, &GameApp::allWindowsClosed);
    frmSplash *splash = app.showSplash();
    splash->close();
    QTRY_COMPARE(ended.size(), 1);
    QTest::qWait(4500);
    QVERIFY(!app.menu());
    QVERIFY(!app.backDrop());
}

// Checks the defaults on first showing: one player, Letters mode, Play as the default button, and
// no message box.
void TestShell::menuOnFirstShowing()
{
    TestPlatform doubles;
    frmMenu *menu = openMenu();
    QVERIFY(menu->optSinglePlayer->isChecked());
    QVERIFY(!menu->optMultiPlayers->isChecked());
    QVERIFY(menu->optLetters->isChecked());
    QCOMPARE(modConstants().QuizMode, std::int16_t(LettersMode));
    QVERIFY(menu->cmdPlay->isDefault());
    QCOMPARE(menu->windowTitle(), QStringLiteral("Lumarek"));
    QVERIFY(menu->windowFlags().testFlag(Qt::Tool)); // kept out of the taskbar
    QVERIFY(doubles.msg->shown.isEmpty()); // nothing is reported while the menu loads

    // Enter at once starts a one-player Letters game.
    QTest::keyClick(menu, Qt::Key_Return);
    QVERIFY(GameApp::instance().singlePlayer());
    QVERIFY(!menu->isVisible());
    // Starting the game fills the tables, and in Letters mode entry 0 is "aleph".
    QCOMPARE(modConstants().EntryName[0], QStringLiteral("aleph"));
}

// Pins the menu's fixed sizes, positions, frame titles and the About action's text.
void TestShell::menuLayout()
{
    TestPlatform doubles;
    frmMenu *menu = openMenu();
    QCOMPARE(menu->client->size(), QSize(402, 412));
    QCOMPARE(menu->cmdPlay->geometry(), QRect(312, 8, 81, 33));
    QCOMPARE(menu->Frame1->title(), QStringLiteral("Number of Players"));
    QCOMPARE(menu->fraLetterOrSound->title(), QStringLiteral("Letters or Sounds"));
    QCOMPARE(menu->optMultiPlayers->text(), QStringLiteral("&2 or Team Players"));
    QCOMPARE(menu->AboutApp0->text(), QStringLiteral("About..."));
    // Face 17 sits partly off the client's left edge, at x = -8.
    QCOMPARE(menu->imgSmile[17]->geometry().topLeft(), QPoint(-8, 344));
    // Every face passes mouse events through, so clicks on it reach the controls beneath.
    for (FacePicture *face : menu->imgSmile)
        QVERIFY(face->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Faces lie beneath the frames and buttons.
    const QObjectList kids = menu->client->children();
    // Qt paints siblings in child order, so an earlier child is drawn below a later one.
    QVERIFY(kids.indexOf(menu->imgSmile[22]) < kids.indexOf(menu->cmdPlay));
    // Each frame is a group of its own.
    clickOption(menu->optSounds);
    QVERIFY(menu->optSounds->isChecked());
    QVERIFY(menu->optSinglePlayer->isChecked());
    QCOMPARE(modConstants().QuizMode, std::int16_t(SoundsMode));
}

// Each row gives the player choice, the option buttons to click in order, and the QuizMode value
// expected after those clicks.
void TestShell::playOpensTheChosenScreen_data()
{
    QTest::addColumn<bool>("team");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("mode");
    QTest::newRow("one player, letters") << false << QStringList{} << 1;
    QTest::newRow("teams, letters") << true << QStringList{} << 1;
    QTest::newRow("sounds then letters: the last click decides")
        << false << QStringList{"optSounds", "optLetters"} << 1;
    QTest::newRow("teams, sounds") << true << QStringList{"optSounds"} << 2;
}

// Play must open exactly one game screen, the one for the chosen player count, with a chart only
// in Sounds mode. The refilled tables start with "chah" for Sounds or "aleph" for Letters.
void TestShell::playOpensTheChosenScreen()
{
    QFETCH(bool, team);
    QFETCH(QStringList, clicks);
    QFETCH(int, mode);
    TestPlatform doubles;
    frmMenu *menu = openMenu();
    if (team)
        clickOption(menu->optMultiPlayers);
    for (const QString &name : clicks)
        clickOption(menu->findChild<QRadioButton *>(name));
    QCOMPARE(modConstants().QuizMode, std::int16_t(mode));
    QTest::mouseClick(menu->cmdPlay, Qt::LeftButton);
    GameApp &app = GameApp::instance();
    QCOMPARE(bool(app.multiPlayer()), team);
    QCOMPARE(bool(app.singlePlayer()), !team);
    QCOMPARE(bool(app.chart()), mode == SoundsMode);
    QVERIFY(!menu->isVisible());
    QWidget *screen = team ? static_cast<QWidget *>(app.multiPlayer()) : app.singlePlayer();
    QVERIFY(screen);
    QCOMPARE(screen->windowTitle(),
             team ? QStringLiteral("Lumarek - Multi Players") : QStringLiteral("Lumarek - Single Player"));
    QVERIFY(screen->isVisible());
    QCOMPARE(modConstants().EntryName[0], mode == SoundsMode ? QStringLiteral("chah") : QStringLiteral("aleph"));
}

// Spoils one entry before Play; cmdPlay_Click must refill the tables for every game, so entry 3
// reads "gimel" again.
void TestShell::playRefillsTheTablesEachGame()
{
    TestPlatform doubles;
    frmMenu *menu = openMenu();
    modConstants().EntryName[3] = QStringLiteral("spoiled");
    menu->cmdPlay_Click();
    QCOMPARE(modConstants().EntryName[3], QStringLiteral("gimel"));
}

// After a multi-player Sounds game is closed, the menu must come back with the same choices and
// with no chart left.
void TestShell::comingBackFromAGameKeepsTheChoices()
{
    TestPlatform doubles;
    frmMenu *menu = openMenu();
    // The fonts folder has both files after the menu's load; remove one: coming back from
    // a game must not look for the files again.
    const QDir fonts(platform().fontsFolder());
    // If the font was never copied, the final check holds anyway, so the test runs either way.
    const bool copied = fonts.exists(QStringLiteral("Vilnad__.ttf"));
    if (copied)
        QVERIFY(QFile::remove(fonts.filePath(QStringLiteral("Vilnad__.ttf"))));
    clickOption(menu->optMultiPlayers);
    clickOption(menu->optSounds);
    menu->cmdPlay_Click();
    GameApp &app = GameApp::instance();
    QVERIFY(app.multiPlayer());
    // Presets the double's answer to Yes for any box the close brings up.
    doubles.msg->answer(MsgResult::Yes);
    app.multiPlayer()->close();
    // The game screen may be destroyed later in the event loop, hence the retrying check.
    QTRY_VERIFY(!app.multiPlayer());
    QVERIFY(menu->isVisible());
    QVERIFY(!app.chart()); // the chart is unloaded with the game screen
    QVERIFY(menu->optMultiPlayers->isChecked());
    QVERIFY(menu->optSounds->isChecked());
    QCOMPARE(modConstants().QuizMode, std::int16_t(SoundsMode));
    // The removed font has not come back, which shows the menu did not look for its font files
    // again on return.
    QVERIFY(!fonts.exists(QStringLiteral("Vilnad__.ttf")));
}

// Four rows: the Quit button or the window's close box, each answered No and then Yes.
void TestShell::quitAndCloseBox_data()
{
    QTest::addColumn<bool>("viaCloseBox");
    QTest::addColumn<int>("answer");
    QTest::newRow("Quit, No") << false << int(MsgResult::No);
    QTest::newRow("Quit, Yes") << false << int(MsgResult::Yes);
    QTest::newRow("close box, No") << true << int(MsgResult::No);
    QTest::newRow("close box, Yes") << true << int(MsgResult::Yes);
}

// Both routes must ask the same question once. No keeps the menu, the backdrop and the option
// choices; Yes closes everything and emits allWindowsClosed once.
void TestShell::quitAndCloseBox()
{
    QFETCH(bool, viaCloseBox);
    QFETCH(int, answer);
    TestPlatform doubles;
    GameApp &app = GameApp::instance();
    QSignalSpy ended(&app, &GameApp::allWindowsClosed);
    frmMenu *menu = openMenu();
    // Changes a choice first, so a No answer can be shown to keep it.
    clickOption(menu->optSounds);
    doubles.msg->answer(static_cast<MsgResult>(answer));
    if (viaCloseBox)
        menu->close();
    else
        QTest::mouseClick(menu->cmdQuit, Qt::LeftButton);
    QCOMPARE(doubles.msg->shown.size(), 1);
    // Text, title, buttons, icon and the last MsgResult field must all match exactly.
    const MsgRequest expected{QStringLiteral("Are you sure you want to quit?"), QStringLiteral("Confirm Exit"),
                              MsgButtons::YesNo, MsgIcon::None, MsgResult::Yes};
    QCOMPARE(doubles.msg->shown[0], expected);
    if (answer == int(MsgResult::No)) {
        QVERIFY(menu->isVisible() && app.backDrop()->isVisible());
        QVERIFY(menu->optSounds->isChecked());
        // Gives any queued close a moment to run before checking that nothing signalled the end.
        QTest::qWait(50);
        QCOMPARE(ended.size(), 0);
    } else {
        QTRY_VERIFY(!app.menu() && !app.backDrop());
        QTRY_COMPARE(ended.size(), 1);
    }
}

// Escape must neither close the menu nor ask to quit.
void TestShell::escapeDoesNothing()
{
    TestPlatform doubles;
    frmMenu *menu = openMenu();
    QTest::keyClick(menu, Qt::Key_Escape);
    QVERIFY(menu->isVisible());
    QVERIFY(doubles.msg->shown.isEmpty());
}

// Triggering About twice must reuse the one box instead of opening a second.
void TestShell::aboutIsOneBoxAtATime()
{
    TestPlatform doubles;
    frmMenu *menu = openMenu();
    menu->AboutApp0->trigger();
    frmAbout *about = GameApp::instance().about();
    QVERIFY(about && about->isVisible());
    menu->AboutApp0->trigger();
    QCOMPARE(GameApp::instance().about(), about);
    // No frmAbout is a child of the menu, so the box is a top-level window of its own.
    QCOMPARE(menu->findChildren<frmAbout *>().size() + 0, 0); // a window of its own
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
