// SPDX-License-Identifier: GPL-2.0-or-later
// The game's windows on a real desktop: a real X server with a real window manager (the
// script that runs this test chooses which), real clicks and keys through the X server,
// and the window manager's own requests. Message boxes and sound are the test's doubles,
// except where the real message box is what is tested. Saves screenshots into ./shots.
#include "BoxAnswerer.h"
#include "ScreenFixture.h"
#include "TestMain.h"
#include "X11Desktop.h"

#include "platform/DesktopWindows.h"
#include "platform/MsgBox.h"
#include "screens/AboutBox.h"
#include "screens/BackdropWindow.h"
#include "screens/MenuWindow.h"
#include "screens/SinglePlayerScreen.h"
#include "screens/SplashWindow.h"
#include "screens/VoiceStudioWindow.h"
#include "widgets/AnswerLabel.h"
#include "widgets/Twips.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace X11Desktop;

namespace {
// The game on the test's doubles, but with the real message boxes, which the window
// manager frames and the test answers as a player would.
struct GameWithRealBoxes {
    static Platform::Parts partsOf(TestPlatform &doubles)
    {
        Platform::Parts parts = doubles.parts();
        parts.msgBox = std::make_shared<QtMsgBox>();
        return parts;
    }
    TestPlatform doubles;
    Platform platform{partsOf(doubles)};
    GameApp app{platform};
};

// The real message box that is up, once it shows.
QMessageBox *openBox()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    return box && box->isVisible() ? box : nullptr;
}
} // namespace

class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void windowClassMatchesTheLauncher();
    void windowControls_data();
    void windowControls();
    void clickOnTheBackdropKeepsTheMenuInFront();
    void backdropRaisedOverAGameIsAnswered();
    void backdropCannotBeClosedOrRestored();
    void enterPressesTheFocusedButton();
    void enterOnTheGameScreens();
    void closedWindowsGiveTheKeysBackToTheMenu();
    void minimisedAboutComesBack();
    void minimisedMessageBoxComesBack();
    void confirmExitPlacedAlikeEitherWay();
    void restoredGameScreenKeepsItsFrameOnScreen();
    void voiceStudioStandsInFrontOfTheMenu();
    void quitWithAboutMinimised();
    void aboutClientAreaPlacement();
    void messageBoxTitlesShowWhole();
    void hoverSoundIsNotRestartedWhilePlaying();
    void winRateOfExactHalves();

private:
    // The game with the backdrop and the menu up, as the splash leaves them.
    MenuWindow *startGame() { return startGame(m_game->app); }
    static MenuWindow *startGame(GameApp &app);
    // Then Play: the one-player screen, active.
    SinglePlayerScreen *startSinglePlayer() { return startSinglePlayer(m_game->app); }
    static SinglePlayerScreen *startSinglePlayer(GameApp &app);
    void shot(const QString &name, const QRect &area = QRect());
    static QString wm() { return qEnvironmentVariable("LUMAREK_WM", QStringLiteral("openbox")); }
    static bool windowManagerPlacesWindows() { return wm() == QLatin1String("weston"); }
    // XWayland in this Debian takes no synthetic input (XTEST) from outside: under weston
    // the keys are sent into the game's active window, and clicks are left out.
    static bool realInput() { return wm() != QLatin1String("weston"); }
    // Nor does weston's headless backend have a keyboard: no window gets the focus there.
    static bool hasKeyboard() { return wm() != QLatin1String("weston"); }
    // Active in Qt's eyes can come before the X server's keyboard focus (metacity): keys
    // sent in between are lost. Where nothing has the keyboard there is nothing to wait for.
    static bool waitForInputFocus(const QWidget *window)
    {
        return !hasKeyboard() || QTest::qWaitFor([window] { return hasInputFocus(window); });
    }
    static bool keys(const QString &keys)
    {
        if (realInput())
            return xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")}
                           + keys.split(QLatin1Char(' ')));
        for (const QString &key : keys.split(QLatin1Char(' '))) {
            QWidget *window = QApplication::activeWindow();
            if (!window)
                return false;
            QWidget *target = window->focusWidget() ? window->focusWidget() : window;
            const QKeySequence sequence(key);
            const QKeyCombination combination = sequence[0];
            QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
            QTest::qWait(60);
        }
        return true;
    }
    std::optional<TestGame> m_game;
};

void TestDesktop::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // As the program names itself, before its first window.
    QApplication::setApplicationName(QStringLiteral("Lumarek"));
    QDir().mkpath(QStringLiteral("shots"));
}

void TestDesktop::init()
{
    m_game.emplace();
}

void TestDesktop::cleanup()
{
    m_game.reset();
    QTest::qWait(200);
}

MenuWindow *TestDesktop::startGame(GameApp &app)
{
    app.showBackdrop();
    MenuWindow *menu = app.showMenu();
    if (!QTest::qWaitForWindowExposed(menu) || !QTest::qWaitForWindowExposed(app.backdrop()))
        return nullptr;
    if (!QTest::qWaitForWindowActive(menu) || !waitForInputFocus(menu))
        return nullptr;
    return menu;
}

SinglePlayerScreen *TestDesktop::startSinglePlayer(GameApp &app)
{
    MenuWindow *menu = startGame(app);
    if (!menu)
        return nullptr;
    menu->onPlayClicked();
    SinglePlayerScreen *screen = app.singlePlayer();
    if (!screen || !QTest::qWaitForWindowActive(screen) || !waitForInputFocus(screen))
        return nullptr;
    return screen;
}

void TestDesktop::shot(const QString &name, const QRect &area)
{
    QTest::qWait(300);
    QScreen *screen = QApplication::primaryScreen();
    QPixmap picture =
        area.isNull() ? screen->grabWindow(0) : screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    picture.save(QStringLiteral("shots/%1-%2.png").arg(wm(), name));
}

void TestDesktop::windowClassMatchesTheLauncher()
{
    QSettings launcher(QStringLiteral(LUMAREK_SOURCE_DIR "/packaging/com.example.brightwick.Lumarek.desktop"),
                       QSettings::IniFormat);
    const QString wmClass = launcher.value(QStringLiteral("Desktop Entry/StartupWMClass")).toString();
    QCOMPARE(wmClass, QStringLiteral("Lumarek"));
    MenuWindow *menu = startGame();
    QVERIFY(menu);
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(menu->winId()), QStringLiteral("WM_CLASS")});
    QVERIFY(xprop.waitForFinished(5000));
    const QString line = QString::fromLocal8Bit(xprop.readAllStandardOutput()).trimmed();
    QVERIFY2(line.endsWith(QStringLiteral(", \"%1\"").arg(wmClass)), qPrintable(line));
}

void TestDesktop::windowControls_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<quint32>("functions");
    QTest::newRow("splash: a title bar, no control box") << "splash" << quint32(FuncMove);
    QTest::newRow("backdrop: no control box") << "backdrop" << quint32(FuncMove);
    QTest::newRow("menu: a close box") << "menu" << quint32(FuncMove | FuncClose);
    QTest::newRow("About: a close box") << "about" << quint32(FuncMove | FuncClose);
    QTest::newRow("game screen: maximise and close")
        << "game" << quint32(FuncMove | FuncResize | FuncMaximize | FuncClose);
}

void TestDesktop::windowControls()
{
    QFETCH(QString, window);
    QFETCH(quint32, functions);
    GameApp &app = m_game->app;
    QWidget *w = nullptr;
    if (window == QLatin1String("splash")) {
        w = app.showSplash();
    } else {
        MenuWindow *menu = startGame();
        QVERIFY(menu);
        if (window == QLatin1String("backdrop"))
            w = app.backdrop();
        else if (window == QLatin1String("menu"))
            w = menu;
        else if (window == QLatin1String("about"))
            w = app.showAbout();
        else {
            menu->onPlayClicked();
            w = app.singlePlayer();
        }
    }
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QList<std::uint32_t> hints = motifHints(w);
    QCOMPARE(hints.size(), 5);
    QVERIFY(hints[0] & 1); // the functions are given
    QCOMPARE(hints[1] & ~1u, functions);
    // Kept out of the taskbar: a window of a type that taskbars skip.
    if (window != QLatin1String("backdrop") && window != QLatin1String("game"))
        QVERIFY(w->windowFlags().testFlag(Qt::Tool));
    // The menu and the About box stand in front of the backdrop.
    if (window == QLatin1String("menu") || window == QLatin1String("about"))
        QCOMPARE(w->windowHandle()->transientParent(), app.backdrop()->windowHandle());
}

void TestDesktop::clickOnTheBackdropKeepsTheMenuInFront()
{
    MenuWindow *menu = startGame();
    QVERIFY(menu);
    BackdropWindow *backdrop = m_game->app.backdrop();
    QTRY_VERIFY(DesktopWindows::isStackedAbove(menu, backdrop));
    // A click on the grey backdrop, well away from the menu, and again on its title bar
    // where a window manager draws one.
    const QRect area = backdrop->geometry();
    if (realInput()) {
        QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(area.left() + 20),
                         QString::number(area.bottom() - 20), QStringLiteral("click"), QStringLiteral("1")}));
        QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(area.left() + 200),
                         QString::number(backdrop->frameGeometry().top() + 5), QStringLiteral("click"),
                         QStringLiteral("1")}));
    }
    QVERIFY(xdotool({QStringLiteral("windowactivate"), QString::number(backdrop->winId())}));
    // A window switcher or a taskbar raising the backdrop.
    QVERIFY(xdotool({QStringLiteral("windowraise"), QString::number(backdrop->winId())}));
    QTest::qWait(500);
    QTRY_VERIFY(DesktopWindows::isStackedAbove(menu, backdrop));
    if (!hasKeyboard())
        return;
    QTRY_VERIFY(menu->isActiveWindow());
    QTRY_VERIFY(hasInputFocus(menu));
    QVERIFY(!backdrop->isActiveWindow());
    shot(QStringLiteral("backdrop-clicked"));
    // The keys go to the menu the player sees: Enter starts a game.
    QVERIFY(keys(QStringLiteral("Return")));
    QTRY_VERIFY(m_game->app.singlePlayer());
}

void TestDesktop::backdropRaisedOverAGameIsAnswered()
{
    MenuWindow *menu = startGame();
    QVERIFY(menu);
    BackdropWindow *backdrop = m_game->app.backdrop();
    menu->onPlayClicked();
    SinglePlayerScreen *screen = m_game->app.singlePlayer();
    QVERIFY(screen);
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    QTRY_VERIFY(DesktopWindows::isStackedAbove(screen, backdrop));
    // A taskbar asks for the backdrop (it is in the taskbar): it may come up, but the
    // game screen goes back in front of it.
    QVERIFY(xdotool({QStringLiteral("windowactivate"), QString::number(backdrop->winId())}));
    QVERIFY(xdotool({QStringLiteral("windowraise"), QString::number(backdrop->winId())}));
    QTest::qWait(500);
    QTRY_VERIFY(DesktopWindows::isStackedAbove(screen, backdrop));
    QTRY_VERIFY(backdrop->windowsBehind().isEmpty());
    QVERIFY(!backdrop->isActiveWindow());
}

void TestDesktop::backdropCannotBeClosedOrRestored()
{
    MenuWindow *menu = startGame();
    QVERIFY(menu);
    BackdropWindow *backdrop = m_game->app.backdrop();
    QTRY_VERIFY(backdrop->isMaximized());
    const QRect filled = backdrop->geometry();
    requestClose(backdrop);
    if (wm() == QLatin1String("weston"))
        QSKIP("weston's window manager for X11 windows does not maximise them again on request");
    requestUnmaximise(backdrop);
    QTest::qWait(800);
    QVERIFY(m_game->app.backdrop());
    // Back to filling the screen: maximised again, or as large where the window manager
    // refuses to maximise a window without a maximise button.
    QTRY_VERIFY(backdrop->width() >= filled.width() && backdrop->height() >= filled.height());
    QVERIFY(isViewable(backdrop));
    QVERIFY(DesktopWindows::isStackedAbove(menu, backdrop));
}

void TestDesktop::enterPressesTheFocusedButton()
{
    if (!hasKeyboard())
        QSKIP("no keyboard on this desktop");
    MenuWindow *menu = startGame();
    QVERIFY(menu);
    ScriptedMsgBox &boxes = *m_game->doubles.msg;
    // Tab to Quit, Enter: the quit question, not a game.
    boxes.answer(MsgResult::No);
    QVERIFY(keys(QStringLiteral("Tab Return")));
    QTRY_COMPARE(boxes.titles(), QStringList{QStringLiteral("Confirm Exit")});
    QVERIFY(!m_game->app.singlePlayer());
    QVERIFY(menu->isVisible());
    // On an option, Enter goes to the menu's default button, Play.
    QVERIFY(keys(QStringLiteral("Tab Return")));
    QTRY_VERIFY(m_game->app.singlePlayer());

    // The About box: Tab to System Info and Enter runs it; the box stays open.
    AboutBox *about = m_game->app.showAbout();
    QVERIFY(QTest::qWaitForWindowActive(about));
    QTRY_VERIFY(hasInputFocus(about));
    boxes.clear();
    QVERIFY(keys(QStringLiteral("Tab")));
    QTRY_COMPARE(about->focusWidget(), child<QPushButton>(about, "cmdSysInfo"));
    QVERIFY(keys(QStringLiteral("Return")));
    QTRY_COMPARE(boxes.titles(), QStringList{QStringLiteral("Lumarek")});
    QCOMPARE(boxes.shown[0].text, QStringLiteral("System Information Is Unavailable At This Time"));
    QVERIFY(m_game->app.about());
    // Back on OK, Enter closes it.
    QVERIFY(keys(QStringLiteral("shift+Tab Return")));
    QTRY_VERIFY(!m_game->app.about());
}

void TestDesktop::enterOnTheGameScreens()
{
    if (!hasKeyboard())
        QSKIP("no keyboard on this desktop");
    SinglePlayerScreen *s = startSinglePlayer();
    QVERIFY(s);
    ScriptedMsgBox &boxes = *m_game->doubles.msg;
    auto *next = child<QPushButton>(s, "cmdNewQuestion");
    auto *menuButton = child<QPushButton>(s, "cmdMenu");
    // No default button: Enter with Menu focused asks to leave, and No keeps the game.
    QCOMPARE(s->focusWidget(), static_cast<QWidget *>(menuButton));
    boxes.answer(MsgResult::No);
    QVERIFY(keys(QStringLiteral("Return")));
    QTRY_COMPARE(boxes.titles(), QStringList{QStringLiteral("Quit This Game?")});
    QVERIFY(m_game->app.singlePlayer());
    // A child answering with the keys, then Enter on Next Question: the next question.
    QVERIFY(keys(QString(QChar(u'a' + rightSlotOf(s)))));
    QTRY_VERIFY(next->isEnabled() && s->focusWidget() == next);
    QVERIFY(keys(QStringLiteral("Return")));
    QTRY_VERIFY(!next->isEnabled());
    QVERIFY(child<AnswerLabel>(s, "lblAnswer0")->isEnabled());
    QCOMPARE(textOf(s, "lblCorrect"), QStringLiteral("1"));
}

void TestDesktop::closedWindowsGiveTheKeysBackToTheMenu()
{
    // The menu is a tool window, to which some window managers (openbox) never give the
    // keyboard back: a teacher using the keys alone must still go on after closing a
    // window that stood in front of it.
    if (!hasKeyboard())
        QSKIP("no keyboard on this desktop");
    MenuWindow *menu = startGame();
    QVERIFY(menu);
    GameApp &app = m_game->app;

    AboutBox *about = app.showAbout();
    QVERIFY(QTest::qWaitForWindowActive(about));
    QTRY_VERIFY(hasInputFocus(about));
    QVERIFY(keys(QStringLiteral("Return")));
    QTRY_VERIFY(!app.about());
    QTRY_VERIFY(menu->isActiveWindow());
    QTRY_VERIFY(hasInputFocus(menu));

    QVERIFY(keys(QStringLiteral("alt+v")));
    QTRY_VERIFY(app.voiceStudio() && app.voiceStudio()->isActiveWindow());
    QTRY_VERIFY(hasInputFocus(app.voiceStudio()));
    QVERIFY(keys(QStringLiteral("Escape")));
    QTRY_VERIFY(!app.voiceStudio());
    QTRY_VERIFY(menu->isActiveWindow());

    // A real message box over the menu, answered No with Escape.
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&answer] {
        QWidget *box = QApplication::activeModalWidget();
        if (box && box->isActiveWindow()) {
            answer.stop();
            keys(QStringLiteral("Escape"));
        }
    });
    answer.start(50);
    QtMsgBox boxes;
    QCOMPARE(boxes.show({QStringLiteral("Are you sure you want to quit?"), QStringLiteral("Confirm Exit"),
                         MsgButtons::YesNo, MsgIcon::Warning, MsgResult::No}),
             MsgResult::No);
    QTRY_VERIFY(menu->isActiveWindow());
    QTRY_VERIFY(hasInputFocus(menu));

    // And the keys reach it.
    auto *teams = child<QRadioButton>(menu, "optMultiPlayers");
    QVERIFY(!teams->isChecked());
    QVERIFY(keys(QStringLiteral("alt+2")));
    QTRY_VERIFY(teams->isChecked());
}

void TestDesktop::minimisedAboutComesBack()
{
    MenuWindow *menu = startGame();
    QVERIFY(menu);
    AboutBox *about = m_game->app.showAbout();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    // Whatever the window manager offers, the box kept out of the taskbar does not stay
    // minimised where nothing could bring it back...
    requestMinimise(about);
    QTest::qWait(800);
    QTRY_VERIFY(!about->isMinimized() && isViewable(about));
    // ...and the About command brings it to the front.
    if (hasKeyboard()) {
        menu->raise();
        menu->activateWindow();
        QTRY_VERIFY(menu->isActiveWindow());
    }
    menu->onAboutTriggered();
    QCOMPARE(m_game->app.about(), about);
    if (hasKeyboard())
        QTRY_VERIFY(about->isActiveWindow());
    QTRY_VERIFY(DesktopWindows::isStackedAbove(about, menu));
}

void TestDesktop::minimisedMessageBoxComesBack()
{
    // Openbox draws a minimise button on every box: pressed on a modal box, the box must
    // not vanish while it still holds every other window of the game.
    if (!hasKeyboard())
        QSKIP("no keyboard on this desktop");
    GameWithRealBoxes game;
    SinglePlayerScreen *s = startSinglePlayer(game.app);
    QVERIFY(s);
    // The box is up and answered while the keys below are handled.
    bool shown = false, answered = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        QMessageBox *box = openBox();
        if (!box || shown)
            return;
        shown = true;
        watch.stop();
        // Whatever fails below, the box is answered, so that the game goes on.
        const auto answerAnyway = qScopeGuard([box] {
            if (box->isVisible())
                box->done(QMessageBox::Ok);
        });
        QCOMPARE(box->windowTitle(), QStringLiteral("Incorrect Answer"));
        QVERIFY(QTest::qWaitForWindowExposed(box));
        requestMinimise(box);
        QTest::qWait(800);
        QTRY_VERIFY(!box->isMinimized() && isViewable(box));
        QTRY_VERIFY(DesktopWindows::isStackedAbove(box, s));
        shot(QStringLiteral("box-after-minimise"));
        QTRY_VERIFY(box->isActiveWindow());
        QTRY_VERIFY(hasInputFocus(box));
        QVERIFY(keys(QStringLiteral("Return")));
        QTRY_VERIFY(!box->isVisible());
        answered = true;
    });
    watch.start(50);
    // A wrong answer: "Incorrect Answer".
    QVERIFY(keys(QString(QChar(u'a' + wrongSlotOf(s)))));
    QTRY_VERIFY(shown);
    QVERIFY(answered);
    QTRY_VERIFY(!openBox());
    QCOMPARE(textOf(s, "lblWrong"), QStringLiteral("1"));
    // The game answers the keys again.
    QTRY_VERIFY(s->isActiveWindow());
    QVERIFY(keys(QString(QChar(u'a' + rightSlotOf(s)))));
    QTRY_COMPARE(textOf(s, "lblCorrect"), QStringLiteral("1"));
}

void TestDesktop::confirmExitPlacedAlikeEitherWay()
{
    if (windowManagerPlacesWindows())
        QSKIP("this compositor places the windows itself");
    if (!hasKeyboard())
        QSKIP("no keyboard on this desktop");
    GameWithRealBoxes game;
    MenuWindow *menu = startGame(game.app);
    QVERIFY(menu);
    // The game's own key, the window manager's key to close a window, and what a frame's
    // close box sends: the same question in the same place, over the menu.
    const QStringList ways = {QStringLiteral("alt+q"), QStringLiteral("alt+F4"), QStringLiteral("close box")};
    QList<QRect> places;
    for (const QString &way : ways) {
        QTRY_VERIFY(menu->isActiveWindow());
        QTest::qWait(300);
        bool shown = false;
        QRect place;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            QMessageBox *box = openBox();
            if (!box || shown)
                return;
            shown = true;
            watch.stop();
            const auto answerAnyway = qScopeGuard([box] {
                if (box->isVisible())
                    box->done(QMessageBox::No);
            });
            QVERIFY(QTest::qWaitForWindowExposed(box));
            QTest::qWait(500); // where the window manager leaves it
            place = frameRect(box);
            shot(QStringLiteral("confirm-exit-") + QString(way).replace(QLatin1Char(' '), QLatin1Char('-')));
            // It has the keyboard either way: Escape answers No.
            QTRY_VERIFY(box->isActiveWindow());
            QVERIFY(keys(QStringLiteral("Escape")));
            QTRY_VERIFY(!box->isVisible());
        });
        watch.start(50);
        if (way == QLatin1String("close box"))
            requestClose(menu);
        else
            QVERIFY(keys(way));
        QTRY_VERIFY(shown);
        QTRY_VERIFY(!openBox());
        QCOMPARE(game.app.menu(), menu); // No: the game goes on
        QVERIFY2(place.isValid(), qPrintable(way));
        places.append(place);
    }
    QStringList seenAt;
    for (int i = 0; i < ways.size(); ++i)
        seenAt.append(QStringLiteral("%1: at %2, %3").arg(ways[i]).arg(places[i].x()).arg(places[i].y()));
    for (const QRect &place : places)
        QVERIFY2((place.topLeft() - places[0].topLeft()).manhattanLength() <= 2, qPrintable(seenAt.join(u"; ")));
    // Where Alt+Q puts it: over the menu, its middle on the menu's.
    const QPoint off = places[0].center() - frameRect(menu).center();
    QVERIFY2(qAbs(off.x()) <= 4 && qAbs(off.y()) <= 4,
             qPrintable(QStringLiteral("the box's centre is %1, %2 off the menu's").arg(off.x()).arg(off.y())));
}

void TestDesktop::restoredGameScreenKeepsItsFrameOnScreen()
{
    if (wm() == QLatin1String("weston"))
        QSKIP("weston's window manager for X11 windows does not maximise them on request");
    SinglePlayerScreen *s = startSinglePlayer();
    QVERIFY(s);
    QTRY_VERIFY(s->isMaximized());
    const QRect work = QApplication::primaryScreen()->availableGeometry();
    // The frame's maximise button, pressed three times: restored, maximised, restored.
    for (const bool maximised : {false, true, false}) {
        requestToggleMaximise(s);
        QTRY_COMPARE(s->isMaximized(), maximised);
        const QString state = maximised ? QStringLiteral("maximised") : QStringLiteral("restored");
        // Where the window manager and the game leave it, title bar and all.
        QTRY_VERIFY2(work.contains(frameRect(s)), qPrintable(QStringLiteral("%1: the frame at %2, %3, %4 x %5")
                                                                 .arg(state)
                                                                 .arg(frameRect(s).x())
                                                                 .arg(frameRect(s).y())
                                                                 .arg(frameRect(s).width())
                                                                 .arg(frameRect(s).height())));
        QTest::qWait(800);
        const QRect frame = frameRect(s);
        QVERIFY2(work.contains(frame), qPrintable(QStringLiteral("%1, later: the frame at %2, %3, %4 x %5")
                                                      .arg(state)
                                                      .arg(frame.x())
                                                      .arg(frame.y())
                                                      .arg(frame.width())
                                                      .arg(frame.height())));
        QVERIFY(s->frameGeometry().top() < s->geometry().top()); // a title bar above the client area
        shot(QStringLiteral("game-screen-") + state);
    }
    // Still a game: the keys answer.
    if (hasKeyboard()) {
        QTRY_VERIFY(s->isActiveWindow());
        QVERIFY(keys(QString(QChar(u'a' + rightSlotOf(s)))));
        QTRY_COMPARE(textOf(s, "lblCorrect"), QStringLiteral("1"));
    }
}

void TestDesktop::voiceStudioStandsInFrontOfTheMenu()
{
    MenuWindow *menu = startGame();
    QVERIFY(menu);
    VoiceStudioWindow *studio = m_game->app.showVoiceStudio();
    QVERIFY(QTest::qWaitForWindowExposed(studio));
    QTest::qWait(500);
    // Still on a running desktop (weston's window manager would have crashed and taken
    // the X server with it), the studio shown in front of the menu.
    QVERIFY(isViewable(studio) && isViewable(menu));
    if (!windowManagerPlacesWindows())
        QTRY_VERIFY(DesktopWindows::isStackedAbove(studio, menu));
}

void TestDesktop::quitWithAboutMinimised()
{
    MenuWindow *menu = startGame();
    QVERIFY(menu);
    AboutBox *about = m_game->app.showAbout();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    requestMinimise(about);
    m_game->doubles.msg->answer(MsgResult::Yes);
    menu->onQuitClicked();
    QTRY_VERIFY(!m_game->app.menu() && !m_game->app.backdrop());
    // The game still runs for the About box: it is where the player can close it.
    QTest::qWait(800);
    QVERIFY(m_game->app.about());
    QTRY_VERIFY(!about->isMinimized() && isViewable(about));
    shot(QStringLiteral("about-after-quit"));
    if (hasKeyboard()) {
        QTRY_VERIFY(about->isActiveWindow());
        QVERIFY(keys(QStringLiteral("Escape")));
    } else {
        about->close();
    }
    QTRY_VERIFY(!m_game->app.about());
    QTRY_COMPARE(m_game->app.openWindows(), 0);
}

void TestDesktop::aboutClientAreaPlacement()
{
    MenuWindow *menu = startGame();
    QVERIFY(menu);
    AboutBox *about = m_game->app.showAbout();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    if (windowManagerPlacesWindows())
        QSKIP("this compositor places the windows itself");
    // The client area's top-left corner, not the frame's, at 2340, 1935 twips.
    QTRY_COMPARE(clientOrigin(about), QPoint(tw(2340), tw(1935)));
    QVERIFY(about->frameGeometry().top() < about->geometry().top()); // the frame's title bar above it
    shot(QStringLiteral("about"));
}

void TestDesktop::messageBoxTitlesShowWhole()
{
    MenuWindow *menu = startGame();
    QVERIFY(menu);
    const QStringList titles = {QStringLiteral("BLUE TEAM SCORES"),  QStringLiteral("RED TEAM SCORES"),
                                QStringLiteral("WE HAVE A WINNER!"), QStringLiteral("THE END"),
                                QStringLiteral("BLUE TEAM'S TURN"),  QStringLiteral("Incorrect Answer"),
                                QStringLiteral("Quit This Game?"),   QStringLiteral("Confirm Exit")};
    QtMsgBox boxes;
    BoxAnswerer answerer;
    QList<int> widths;
    QStringList shortBoxes;
    answerer.onBox = [&](QMessageBox *box) {
        QTest::qWait(300);
        // Room for the title in a window manager's bold title font, beside three buttons.
        QFont titleFont = box->font();
        titleFont.setBold(true);
        titleFont.setPointSizeF(qMax<qreal>(titleFont.pointSizeF(), 11));
        const int needed = QFontMetrics(titleFont).horizontalAdvance(box->windowTitle()) + 3 * 24;
        if (box->width() < needed)
            shortBoxes.append(QStringLiteral("%1: %2 < %3").arg(box->windowTitle()).arg(box->width()).arg(needed));
        QString name = box->windowTitle().toLower();
        name.replace(QRegularExpression(QStringLiteral("[^a-z]+")), QStringLiteral("-"));
        shot(QStringLiteral("box-") + name, box->frameGeometry().adjusted(-8, -48, 8, 8));
    };
    for (const QString &title : titles) {
        const MsgButtons buttons = title == QLatin1String("WE HAVE A WINNER!") ? MsgButtons::YesNo : MsgButtons::Ok;
        // The shortest texts make the narrowest boxes.
        const QString text = title == QLatin1String("THE END") ? QStringLiteral("GAME OVER") : QStringLiteral("OK?");
        boxes.show({text, title, buttons, MsgIcon::None, MsgResult::Yes});
    }
    QCOMPARE(answerer.titles, titles);
    QVERIFY2(shortBoxes.isEmpty(), qPrintable(shortBoxes.join(QStringLiteral("; "))));
}

void TestDesktop::hoverSoundIsNotRestartedWhilePlaying()
{
    if (!hasKeyboard())
        QSKIP("no keyboard on this desktop");
    SinglePlayerScreen *s = startSinglePlayer();
    QVERIFY(s);
    RecordingSound &sound = *m_game->doubles.sound;
    AnswerLabel *answer = child<AnswerLabel>(s, "lblAnswer1");
    const QPoint bare = X11Desktop::onScreen(s, QPoint(s->width() / 2, s->height() - 10));
    const QPoint onAnswer = X11Desktop::onScreen(answer, QPoint(4, answer->height() / 2));
    auto moveTo = [](QPoint p) {
        return xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
    };
    QVERIFY(moveTo(bare));
    QTRY_VERIFY(!s->question().hoverFlag);
    // Slowly along the answer: the first move arms, the next one starts its sound, and
    // the moves after it leave the sound playing.
    for (int step = 0; step < 8; ++step) {
        QVERIFY(moveTo(onAnswer + QPoint(step * 2, 0)));
        QTest::qWait(60);
    }
    QTRY_COMPARE(sound.played.size(), 1);
    QTest::qWait(200);
    QCOMPARE(sound.played.size(), 1);
    QCOMPARE(answer->foreColor(), QColor(255, 0, 0));
    // Once it has finished, a move over the answer plays it again.
    sound.finishPlaying();
    QVERIFY(moveTo(onAnswer + QPoint(20, 0)));
    QTRY_COMPARE(sound.played.size(), 2);
    QCOMPARE(sound.played[0], sound.played[1]);
}

void TestDesktop::winRateOfExactHalves()
{
    if (!hasKeyboard())
        QSKIP("no keyboard on this desktop");
    SinglePlayerScreen *s = startSinglePlayer();
    QVERIFY(s);
    // 22 right and 17 wrong so far; one more right answer makes 23 of 40: 57.5%.
    m_game->app.singlePlayerGame().resumeCounts(22, 17);
    QVERIFY(keys(QString(QChar(u'a' + rightSlotOf(s)))));
    QTRY_COMPARE(textOf(s, "lblPercentCorrect"), QStringLiteral("Win Rate: 58%"));
}

LUMAREK_TEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
