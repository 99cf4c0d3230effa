// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "content/QuizTables.h"
#include "quiz/EntryDraw.h"
#include "quiz/PracticeGame.h"
#include "quiz/SinglePlayerGame.h"
#include "quiz/TeamGame.h"
#include "screens/GameContext.h"
#include "sound/SoundPlayer.h"
#include "sound/VoiceLibrary.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class AboutBox;
class BackdropWindow;
class ChildrenWindow;
class GameScreen;
class ProgressWindow;
class ProgressStore;
class MenuWindow;
class PracticeScreen;
class Platform;
class SinglePlayerScreen;
class SplashWindow;
class TeamScreen;
class VoiceStudioWindow;
class QWidget;

// The game itself: it owns the quiz tables, the games that outlive their windows and
// every window, and decides what shows next when a window asks to go somewhere. Each window is created when it is first
// shown and destroyed when it closes. The game is over when its last window has closed.
class GameApp : public QObject {
    Q_OBJECT
public:
    explicit GameApp(Platform &platform, QObject *parent = nullptr);
    // Closes whatever windows are still open.
    ~GameApp() override;

    // Shows the splash, which brings up the backdrop and the menu in time; then, once
    // the splash is on the screen, runs the rest of the start-up.
    void start(const std::function<void()> &once = {});

    SplashWindow *splash() const;
    BackdropWindow *backdrop() const;
    MenuWindow *menu() const;
    AboutBox *about() const;
    SinglePlayerScreen *singlePlayer() const;
    TeamScreen *teamScreen() const;
    VoiceStudioWindow *voiceStudio() const;

    // Showing a window creates it (running its load) when it does not exist yet.
    SplashWindow *showSplash();
    BackdropWindow *showBackdrop();
    MenuWindow *showMenu();
    AboutBox *showAbout();
    // The voice studio, one at a time, living on its own like the About box.
    VoiceStudioWindow *showVoiceStudio();
    // Who is playing: the children kept in the progress file, and Guest.
    ChildrenWindow *showChildren();
    ChildrenWindow *children() const;
    // What each child knows, and the reports.
    ProgressWindow *showProgressWindow();
    ProgressWindow *progressWindow() const;
    // The child who is playing; 0 for Guest, who keeps nothing.
    qint64 childId() const { return m_childId; }
    void chooseChild(qint64 childId, const QString &name, const QString &picture);
    // The progress file when there is one; started with the first child added.
    ProgressStore *progress();
    ProgressStore *keepProgress();
    // The window the player is at (a game, the menu, the voice studio, the About box, the
    // splash) to the front, as when the game is started again while it runs.
    void bringForward();
    SinglePlayerScreen *showSinglePlayer();
    TeamScreen *showTeamScreen();
    // A chosen child's Practice, in the mode chosen on the menu: a new session starts from
    // their kept answers; nothing for Guest.
    PracticeScreen *showPractice();
    PracticeScreen *practiceScreen() const;

    // The menu's Play: fills the quiz tables for the chosen mode, hides the menu and opens
    // the chosen game screen. Each step that fails is reported and the next one runs.
    void play();
    // The menu's Practice: as Play, for the chosen child's Practice.
    void practise();

    QuizTables &tables() { return m_tables; }
    SoundPlayer &sound() { return m_sound; }
    VoiceLibrary &voices() { return m_voices; }
    SinglePlayerGame &singlePlayerGame() { return m_singlePlayerGame; }
    TeamGame &teamGame() { return m_teamGame; }
    PracticeGame &practiceGame() { return m_practiceGame; }

    // Every window filling the screen (a classroom's projector), or shown at the design's
    // own size; remembered on this computer. F11 switches it from any window.
    void setFullScreen(bool fullScreen);
    // Keeps the language chosen (a code, or none for the system's) on this computer; the
    // game then starts again in it, if it is not the one spoken now.
    void setLanguage(const QString &code);
    bool isFullScreen() const;

    // How many of the game's windows exist.
    int openWindows() const { return m_open; }

signals:
    void allWindowsClosed();
    // The game is to end and start again at once (in another language).
    void restartRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void track(QWidget *window);
    // Opens the progress file when there is one, once the menu is up; a file that had to be
    // put aside is told of in words.
    void openProgress(bool create);
    void recordAnswer(const JudgedAnswer &answer);
    void recordClassGame();
    // Says once, in words, that progress cannot be saved now; the game goes on.
    void tellNotSaving();
    // A window opened from the menu's menu bar (the voice studio, the children, the
    // progress): in front of the menu, and the keys back to the menu once it closes.
    void openedFromMenu(QWidget *window);
    // A chosen child's game screen opens as they left it, and keeps their changes.
    void rememberSettings(GameScreen *screen);
    void showChildOnScreens();
    void leaveGame();
    // Fills the quiz tables for the chosen mode, hides the menu and opens a game screen;
    // each step that fails is reported and the next one runs.
    void leaveMenuFor(const std::function<void()> &showGame);
    // A new session of Practice for the chosen child, from what the progress file keeps.
    void startPracticeSession();
    // Closing the About box or the voice studio gives the keyboard back to the menu they
    // were opened from: some window managers give it back only to ordinary windows, and
    // the menu is a tool window.
    void returnKeysToMenu();
    // The window in the slot, created (and its load run) when there is none.
    template <class Window, class... Args>
    Window *ensure(QPointer<Window> &slot, Args &...args);

    Platform &m_platform;
    QuizTables m_tables;
    EntryDraw m_draw;
    SoundPlayer m_sound;
    VoiceLibrary m_voices;
    GameContext m_context;
    SinglePlayerGame m_singlePlayerGame;
    TeamGame m_teamGame;
    PracticeGame m_practiceGame;

    QPointer<SplashWindow> m_splash;
    QPointer<BackdropWindow> m_backdrop;
    QPointer<MenuWindow> m_menu;
    QPointer<AboutBox> m_about;
    QPointer<SinglePlayerScreen> m_singlePlayer;
    QPointer<TeamScreen> m_team;
    QPointer<PracticeScreen> m_practice;
    QPointer<VoiceStudioWindow> m_studio;
    QPointer<ChildrenWindow> m_childrenWindow;
    QPointer<ProgressWindow> m_progressWindow;
    std::unique_ptr<ProgressStore> m_progress;
    qint64 m_childId = 0;
    QString m_childName;
    QString m_childPicture;
    bool m_toldNotSaving = false;
    int m_open = 0;
};
