#pragma once

#include "screens/ScreenState.h"

#include <QObject>
#include <QPointer>

#include <functional>

class frmSplash;
class frmBackDrop;
class frmMenu;
class frmAbout;
class frmSinglePlayer;
class frmMultiPlayer;
class frmHebrewSounds;
class QWidget;

// Keeps the game's windows and the state that outlives them. Each window is created
// when it is first shown and destroyed when it closes; the game screens' own variables
// (the team scores among them) live here, in the screen objects, across openings.
// The program ends when its last window has closed.
class GameApp : public QObject {
    Q_OBJECT
public:
    static GameApp &instance();

    // Shows the splash, which brings up the backdrop and the menu in time; then, once
    // the splash is on the screen, runs the rest of the start-up.
    void start(const std::function<void()> &once = {});

    frmSplash *splash() const;
    frmBackDrop *backDrop() const;
    frmMenu *menu() const;
    frmAbout *about() const;
    frmSinglePlayer *singlePlayer() const;
    frmMultiPlayer *multiPlayer() const;
    frmHebrewSounds *chart() const;

    // Showing a window creates it (running its load) when it does not exist yet.
    frmSplash *showSplash();
    frmBackDrop *showBackDrop();
    frmMenu *showMenu();
    frmAbout *showAbout();
    frmSinglePlayer *showSinglePlayer();
    frmMultiPlayer *showMultiPlayer();
    // The syllable chart is loaded without ever being shown.
    frmHebrewSounds *loadChart();
    void unloadChart();

    SinglePlayerState &singlePlayerState() { return m_singleState; }
    TeamState &teamState() { return m_teamState; }

    // How many of the game's windows exist.
    int openWindows() const { return m_open; }

    // Closes every window and forgets all state (for tests).
    void reset();

signals:
    void allWindowsClosed();

private:
    GameApp() = default;
    void track(QWidget *window);
    // The window in the slot, created (and its load run) when there is none.
    template <class Window, class... Args>
    Window *ensure(QPointer<Window> &slot, Args &...args)
    {
        if (!slot) {
            auto *window = new Window(args...); // a load that fails throws, and nothing is kept
            slot = window;
            track(window);
        }
        return slot.data();
    }

    QPointer<frmSplash> m_splash;
    QPointer<frmBackDrop> m_backDrop;
    QPointer<frmMenu> m_menu;
    QPointer<frmAbout> m_about;
    QPointer<frmSinglePlayer> m_single;
    QPointer<frmMultiPlayer> m_multi;
    QPointer<frmHebrewSounds> m_chart;
    SinglePlayerState m_singleState;
    TeamState m_teamState;
    int m_open = 0;
};
