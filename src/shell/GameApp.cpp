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

void GameApp::start(const std::function<void()> &once)
{
    showSplash();
    // What the splash does not need is done once it is on the screen.
    QTimer::singleShot(0, this, [this, once] {
        if (once)
            once();
        if (m_splash)
            m_splash->createCaptions();
    });
}

void GameApp::track(QWidget *window)
{
    ++m_open;
    connect(window, &QObject::destroyed, this, [this] {
        if (--m_open == 0)
            emit allWindowsClosed();
    });
}

frmSplash *GameApp::showSplash()
{
    if (!m_splash) {
        m_splash = new frmSplash;
        track(m_splash);
    }
    m_splash->show();
    return m_splash;
}

frmBackDrop *GameApp::showBackDrop()
{
    if (!m_backDrop) {
        m_backDrop = new frmBackDrop;
        track(m_backDrop);
    }
    showFillingScreen(m_backDrop);
    return m_backDrop;
}

frmMenu *GameApp::showMenu()
{
    if (!m_menu) {
        m_menu = new frmMenu;
        track(m_menu);
    }
    m_menu->show();
    m_menu->raise();
    m_menu->activateWindow();
    return m_menu;
}

frmAbout *GameApp::showAbout()
{
    if (!m_about) {
        m_about = new frmAbout;
        track(m_about);
    }
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
    return m_about;
}

frmSinglePlayer *GameApp::showSinglePlayer()
{
    if (!m_single) {
        auto *screen = new frmSinglePlayer(m_singleState); // its load may fail and throw
        m_single = screen;
        track(screen);
    }
    showFillingScreen(m_single);
    return m_single;
}

frmMultiPlayer *GameApp::showMultiPlayer()
{
    if (!m_multi) {
        auto *screen = new frmMultiPlayer(m_teamState);
        m_multi = screen;
        track(screen);
    }
    showFillingScreen(m_multi);
    return m_multi;
}

frmHebrewSounds *GameApp::loadChart()
{
    if (!m_chart) {
        m_chart = new frmHebrewSounds;
        track(m_chart);
    }
    return m_chart;
}

void GameApp::unloadChart()
{
    if (m_chart)
        delete m_chart.data();
}

void GameApp::reset()
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_single, m_multi, m_chart, m_about, m_menu,
                                                        m_backDrop, m_splash})
        delete w;
    m_singleState = {};
    m_teamState = {};
}
