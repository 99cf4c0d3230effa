/*
 * Keeps one application object that creates each game window on first use, counts the windows that
 * exist and emits allWindowsClosed when that count falls back to zero. Windows sit in QPointer
 * slots, which become null by themselves once their window is destroyed, so the getters return
 * null for a closed window. ensure builds a missing window and hands it to track, whose destroyed
 * handler keeps the count. The two state members stay here across windows and are handed to the
 * game screens when they are built. start shows the splash first and defers the caller's start-up
 * work until after it.
 */
#include "shell/GameApp.h"

#include <QTimer>

#include "content/frmHebrewSounds.h"
#include "screens/frmMultiPlayer.h"
#include "screens/frmSinglePlayer.h"
#include "shell/WindowPlacement.h"
#include "shell/frmAbout.h"
#include "shell/frmBackDrop.h"
#include "shell/frmMenu.h"
#include "shell/frmSplash.h"

GameApp &GameApp::instance()
{
    // A function-local static is built on the first call and then reused; the private constructor
    // leaves this as the only way to get a GameApp.
    static GameApp app;
    return app;
}

frmSplash *GameApp::splash() const
{
    return m_splash;
}

frmBackDrop *GameApp::backDrop() const
{
    return m_backDrop;
}

frmMenu *GameApp::menu() const
{
    return m_menu;
}

frmAbout *GameApp::about() const
{
    return m_about;
}

frmSinglePlayer *GameApp::singlePlayer() const
{
    return m_single;
}

frmMultiPlayer *GameApp::multiPlayer() const
{
    return m_multi;
}

frmHebrewSounds *GameApp::chart() const
{
    return m_chart;
}

namespace {
// Long enough for the splash to be on the screen before the rest of the start-up runs,
// and long before its captions show at 2.2 seconds.
constexpr int StartUpDelayMs = 100;
} // namespace

void GameApp::start(const std::function<void()> &once)
{
    showSplash();
    // What the splash does not need is done once it is on the screen.
    QTimer::singleShot(StartUpDelayMs, this, [this, once] {
        if (once)
            once();
        // The splash may already have been closed when the timer fires, which leaves the QPointer
        // null.
        if (m_splash)
            m_splash->createCaptions();
    });
}

void GameApp::track(QWidget *window)
{
    // Example: splash, backdrop and menu give a count of 3. When the splash closes it drops to 2,
    // and only when the backdrop and menu are gone too does it reach 0 and emit the signal.
    ++m_open;
    connect(window, &QObject::destroyed, this, [this] {
        if (--m_open == 0)
            emit allWindowsClosed();
    });
}

frmSplash *GameApp::showSplash()
{
    frmSplash *splash = ensure(m_splash);
    splash->show();
    return splash;
}

frmBackDrop *GameApp::showBackDrop()
{
    frmBackDrop *backDrop = ensure(m_backDrop);
    showFillingScreen(backDrop);
    return backDrop;
}

namespace {
template <class Window>
Window *bringToFront(Window *window)
{
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
} // namespace

frmMenu *GameApp::showMenu()
{
    // An existing menu is raised and activated again instead of a second one being made.
    return bringToFront(ensure(m_menu));
}

frmAbout *GameApp::showAbout()
{
    return bringToFront(ensure(m_about));
}

frmSinglePlayer *GameApp::showSinglePlayer()
{
    // The state member is handed to the constructor only when a new screen is built; a screen that
    // already exists is returned as it is.
    frmSinglePlayer *screen = ensure(m_single, m_singleState);
    showFillingScreen(screen);
    return screen;
}

frmMultiPlayer *GameApp::showMultiPlayer()
{
    frmMultiPlayer *screen = ensure(m_multi, m_teamState);
    showFillingScreen(screen);
    return screen;
}

frmHebrewSounds *GameApp::loadChart()
{
    return ensure(m_chart);
}

void GameApp::unloadChart()
{
    // Deleting fires destroyed, which clears m_chart and lowers the open-window count through
    // track's handler.
    if (m_chart)
        delete m_chart.data();
}

void GameApp::reset()
{
    // Deleting a null pointer does nothing, so closed windows are skipped. Each deletion lowers
    // the count, so allWindowsClosed can be emitted during the reset.
    for (QWidget *w : std::initializer_list<QWidget *>{m_single, m_multi, m_chart, m_about, m_menu,
                                                        m_backDrop, m_splash})
        delete w;
    // The states are cleared only after every window is gone, so the next screens start from empty
    // state.
    m_singleState = {};
    m_teamState = {};
}
