// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/GameApp.h"

#include "platform/DesktopWindows.h"
#include "platform/ErrorReport.h"
#include "platform/Language.h"
#include "platform/Platform.h"
#include "platform/SettingsFile.h"
#include "progress/PracticePlan.h"
#include "progress/ProgressStore.h"
#include "screens/AboutBox.h"
#include "screens/BackdropWindow.h"
#include "screens/ChildrenWindow.h"
#include "screens/MenuWindow.h"
#include "screens/PracticeScreen.h"
#include "screens/ProgressWindow.h"
#include "screens/SinglePlayerScreen.h"
#include "screens/SplashWindow.h"
#include "screens/TeamScreen.h"
#include "screens/VoiceStudioWindow.h"
#include "widgets/DesignScale.h"
#include "widgets/LayoutFreeKeys.h"
#include "widgets/WindowPlacement.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTimer>

namespace {
// Long enough for the splash to be on the screen before the rest of the start-up runs,
// and long before its captions show at 2.2 seconds.
constexpr int StartUpDelayMs = 100;

// Where this computer remembers whether the game fills the screen.
const QString FullScreenKey = QStringLiteral("display/full screen");

template <class Window>
Window *bringToFront(Window *window)
{
    // A window the window manager minimised comes back too.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
} // namespace

GameApp::GameApp(Platform &platform, QObject *parent)
    : QObject(parent), m_platform(platform), m_draw(platform.random(), platform.clock(), m_tables),
      m_sound(platform.sound(), platform.random(), platform.files(), m_tables, platform.dataFolder()),
      m_voices(platform.voicesFolder(), platform.settingsFile()), m_context{platform, m_tables, m_draw, m_sound},
      m_singlePlayerGame(m_draw, platform.clock()), m_teamGame(m_draw, platform.clock()),
      m_practiceGame(platform.clock(), platform.random())
{
    // The game speaks with the voice chosen in an earlier run.
    m_sound.setVoiceFolder(m_voices.chosenFolder());
    // Answer keys, mnemonics and shortcuts work whatever keyboard layout is active.
    if (qApp) {
        qApp->installEventFilter(new LayoutFreeKeys(this));
        qApp->installEventFilter(this); // F11, from any window
    }
    // The windows fill the screen as they did when the game was last left.
    DesignScale::setFilling(SettingsFile(platform.settingsFile()).value(FullScreenKey, false).toBool());
    // Every answer a chosen child gives is kept before its feedback shows.
    connect(&m_singlePlayerGame, &QuizGame::answered, this, &GameApp::recordAnswer);
    connect(&m_practiceGame, &PracticeGame::answered, this, &GameApp::recordAnswer);
    connect(&m_teamGame, &QuizGame::answered, this, [this] {
        if (m_teamGame.isOver())
            recordClassGame();
    });
}

GameApp::~GameApp()
{
    const QList<QPointer<QWidget>> windows = {m_practice.data(), m_singlePlayer.data(),   m_team.data(),
                                              m_studio.data(),   m_childrenWindow.data(), m_about.data(),
                                              m_menu.data(),     m_backdrop.data(),       m_splash.data()};
    for (const QPointer<QWidget> &window : windows) {
        if (!window)
            continue;
        disconnect(window, nullptr, this, nullptr);
        delete window.data();
    }
}

VoiceStudioWindow *GameApp::voiceStudio() const
{
    return m_studio;
}

SplashWindow *GameApp::splash() const
{
    return m_splash;
}
BackdropWindow *GameApp::backdrop() const
{
    return m_backdrop;
}
MenuWindow *GameApp::menu() const
{
    return m_menu;
}
AboutBox *GameApp::about() const
{
    return m_about;
}
SinglePlayerScreen *GameApp::singlePlayer() const
{
    return m_singlePlayer;
}
TeamScreen *GameApp::teamScreen() const
{
    return m_team;
}

template <class Window, class... Args>
Window *GameApp::ensure(QPointer<Window> &slot, Args &...args)
{
    if (!slot) {
        auto *window = new Window(args...); // a load that fails throws, and nothing is kept
        slot = window;
        track(window);
    }
    return slot.data();
}

void GameApp::start(const std::function<void()> &once)
{
    showSplash();
    // What the splash does not need is done once it is on the screen.
    QTimer::singleShot(StartUpDelayMs, this, [this, once] {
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

SplashWindow *GameApp::showSplash()
{
    const bool created = !m_splash;
    SplashWindow *splash = ensure(m_splash);
    if (created)
        connect(splash, &SplashWindow::finished, this, [this] {
            showBackdrop();
            showMenu();
        });
    splash->show();
    return splash;
}

BackdropWindow *GameApp::showBackdrop()
{
    BackdropWindow *backdrop = ensure(m_backdrop);
    showFillingScreen(backdrop);
    return backdrop;
}

void GameApp::bringForward()
{
    // A box open over a window (a question, a message) comes with it.
    QWidget *modal = QApplication::activeModalWidget();
    const QList<QWidget *> windows{m_studio,   m_childrenWindow, m_progressWindow, m_about, m_singlePlayer,
                                   m_practice, m_team,           m_menu,           m_splash};
    for (QWidget *window : windows)
        if (window && window->isVisible()) {
            bringToFront(window);
            break;
        }
    if (modal && modal->isVisible())
        bringToFront(modal);
}

MenuWindow *GameApp::showMenu()
{
    const bool created = !m_menu;
    MenuWindow *menu = ensure(m_menu, m_tables, m_platform);
    if (created) {
        if (m_backdrop)
            DesktopWindows::keepInFrontOf(menu, m_backdrop);
        connect(menu, &MenuWindow::playRequested, this, &GameApp::play);
        connect(menu, &MenuWindow::practiceRequested, this, &GameApp::practise);
        connect(menu, &MenuWindow::aboutRequested, this, &GameApp::showAbout);
        connect(menu, &MenuWindow::voicesRequested, this, &GameApp::showVoiceStudio);
        connect(menu, &MenuWindow::childrenRequested, this, &GameApp::showChildren);
        connect(menu, &MenuWindow::progressRequested, this, &GameApp::showProgressWindow);
        connect(menu, &MenuWindow::fullScreenRequested, this, &GameApp::setFullScreen);
        menu->showFullScreenChosen(isFullScreen());
        connect(menu, &MenuWindow::languageRequested, this, &GameApp::setLanguage);
        menu->showLanguageChosen(
            SettingsFile(m_platform.settingsFile()).value(QLatin1String(Language::SettingsKey)).toString());
        menu->showChild(m_childName, m_childPicture);
        // The progress file is opened once the menu is up: start-up does not wait for it.
        QTimer::singleShot(0, this, [this] { openProgress(false); });
        connect(menu, &MenuWindow::quitConfirmed, this, [this] {
            if (m_backdrop)
                m_backdrop->closeForGood();
            // An About box still open keeps the game running: it must be where the
            // player can see it and close it.
            if (m_about)
                bringToFront(m_about.data());
        });
    }
    return bringToFront(menu);
}

AboutBox *GameApp::showAbout()
{
    const bool created = !m_about;
    AboutBox *about = ensure(m_about, m_platform);
    if (created) {
        if (m_backdrop)
            DesktopWindows::keepInFrontOf(about, m_backdrop);
        connect(about, &QObject::destroyed, this, [this] { QTimer::singleShot(0, this, &GameApp::returnKeysToMenu); });
    }
    return bringToFront(about);
}

VoiceStudioWindow *GameApp::showVoiceStudio()
{
    const bool created = !m_studio;
    VoiceStudioWindow *studio = ensure(m_studio, m_platform, m_voices, m_sound);
    if (created)
        openedFromMenu(studio);
    return bringToFront(studio);
}

void GameApp::openedFromMenu(QWidget *window)
{
    // It stands in front of the menu, which some window managers otherwise keep above
    // every ordinary window, and once closed gives the keys back to the menu.
    if (m_menu && m_menu->isVisible())
        DesktopWindows::keepInFrontOf(window, m_menu);
    connect(window, &QObject::destroyed, this, [this] { QTimer::singleShot(0, this, &GameApp::returnKeysToMenu); });
}

ChildrenWindow *GameApp::children() const
{
    return m_childrenWindow;
}

ChildrenWindow *GameApp::showChildren()
{
    const bool created = !m_childrenWindow;
    ChildrenWindow::Progress access{[this] { return progress(); }, [this] { return keepProgress(); }};
    ChildrenWindow *window = ensure(m_childrenWindow, m_platform, access, m_childId);
    if (created) {
        openedFromMenu(window);
        connect(window, &ChildrenWindow::childChosen, this, &GameApp::chooseChild);
    }
    return bringToFront(window);
}

ProgressWindow *GameApp::progressWindow() const
{
    return m_progressWindow;
}

ProgressWindow *GameApp::showProgressWindow()
{
    const bool created = !m_progressWindow;
    ProgressWindow::Store store = [this] { return progress(); };
    ProgressWindow *window = ensure(m_progressWindow, m_platform, store, m_childId);
    if (created)
        openedFromMenu(window);
    else
        window->reload();
    return bringToFront(window);
}

void GameApp::chooseChild(qint64 childId, const QString &name, const QString &picture)
{
    m_childId = childId;
    m_childName = childId ? name : QString();
    m_childPicture = childId ? picture : QString();
    showChildOnScreens();
}

void GameApp::showChildOnScreens()
{
    if (m_menu)
        m_menu->showChild(m_childName, m_childPicture);
    if (m_singlePlayer)
        m_singlePlayer->showChild(m_childName);
    if (m_team)
        m_team->showChild(m_childName);
}

PracticeScreen *GameApp::practiceScreen() const
{
    return m_practice;
}

ProgressStore *GameApp::progress()
{
    if (!m_progress)
        openProgress(false);
    return m_progress.get();
}

ProgressStore *GameApp::keepProgress()
{
    if (!m_progress)
        openProgress(true);
    return m_progress.get();
}

void GameApp::openProgress(bool create)
{
    const QString path = m_platform.progressFile();
    if (m_progress || path.isEmpty() || (!create && !QFileInfo::exists(path)))
        return;
    m_progress = std::make_unique<ProgressStore>(path);
    const ProgressOpening &opening = m_progress->opening();
    if (!opening.message.isEmpty())
        m_platform.msgBox().show(
            {opening.message, QStringLiteral("Lumarek"), MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok});
    if (opening.outcome == ProgressOpening::NotSaving)
        m_toldNotSaving = true;
}

void GameApp::recordAnswer(const JudgedAnswer &answer)
{
    if (m_childId == 0 || !progress())
        return;
    if (!m_progress->recordAnswer(m_childId, answer, m_voices.chosen(), QDateTime::currentDateTimeUtc()))
        tellNotSaving();
}

void GameApp::recordClassGame()
{
    if (m_childId == 0 || !progress())
        return;
    ClassGameRecord game;
    game.playedAt = QDateTime::currentDateTimeUtc();
    game.blueScore = m_teamGame.score(BlueTeam);
    game.redScore = m_teamGame.score(RedTeam);
    game.winner = m_teamGame.winner();
    game.questions = m_teamGame.questionsAsked();
    game.quizMode = m_tables.quizMode;
    if (!m_progress->recordClassGame(game))
        tellNotSaving();
}

void GameApp::tellNotSaving()
{
    if (m_toldNotSaving)
        return;
    m_toldNotSaving = true;
    // The store's words say what is wrong, that the game goes on and that nothing is lost.
    QString text = m_progress ? m_progress->problem() : QString();
    if (text.isEmpty())
        text = tr("Progress cannot be saved now. The game goes on, and nothing saved before is lost.");
    m_platform.msgBox().show({text, QStringLiteral("Lumarek"), MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok});
}

void GameApp::returnKeysToMenu()
{
    if (!m_menu || !m_menu->isVisible() || m_singlePlayer || m_team || m_practice)
        return;
    // Another window the player went on with keeps the keyboard.
    const QWidget *active = QApplication::activeWindow();
    if (active && active != m_backdrop && active != m_menu)
        return;
    bringToFront(m_menu.data());
}

SinglePlayerScreen *GameApp::showSinglePlayer()
{
    const bool created = !m_singlePlayer;
    SinglePlayerScreen *screen = ensure(m_singlePlayer, m_context, m_singlePlayerGame);
    if (created) {
        connect(screen, &GameScreen::leaving, this, &GameApp::leaveGame);
        rememberSettings(screen);
    }
    screen->showChild(m_childName);
    showFillingScreen(screen);
    return screen;
}

TeamScreen *GameApp::showTeamScreen()
{
    const bool created = !m_team;
    TeamScreen *screen = ensure(m_team, m_context, m_teamGame);
    if (created) {
        connect(screen, &GameScreen::leaving, this, &GameApp::leaveGame);
        rememberSettings(screen);
    }
    screen->showChild(m_childName);
    showFillingScreen(screen);
    return screen;
}

void GameApp::rememberSettings(GameScreen *screen)
{
    // Guest's screens start as designed every time, and keep nothing.
    if (m_childId == 0 || !progress())
        return;
    screen->applySettings(ChildSettings::read(*m_progress, m_childId));
    connect(screen, &GameScreen::settingsChanged, this, [this, screen, child = m_childId] {
        if (m_progress && !screen->settings().write(*m_progress, child))
            tellNotSaving();
    });
}

void GameApp::leaveGame()
{
    showMenu();
}

void GameApp::play()
{
    MenuWindow *menu = m_menu;
    if (!menu)
        return;
    leaveMenuFor([this, menu] {
        if (menu->singlePlayerChosen())
            showSinglePlayer();
        else
            showTeamScreen();
    });
}

void GameApp::leaveMenuFor(const std::function<void()> &showGame)
{
    MenuWindow *menu = m_menu;
    const Steps steps = Steps::reporting(m_platform.msgBox(), ReportStyle::Play);
    if (m_tables.quizMode == LettersMode)
        steps([&] { fillLetters(m_tables); });
    else
        steps([&] { fillSyllables(m_tables); });
    steps([&] { menu->hide(); });
    steps(showGame);
    // When the game screen could not be opened, nothing but the disabled backdrop would
    // be left: bring the menu back so the player can try again or quit.
    if (!m_singlePlayer && !m_team && !m_practice)
        menu->show();
}

void GameApp::startPracticeSession()
{
    QList<PastAnswer> past;
    QHash<QString, QStringList> confusions;
    PracticePlan plan;
    if (ProgressStore *kept = progress()) {
        // The child's first tries of the games for one: a team's answers are the class's.
        for (const AnswerRecord &record : kept->answers(m_childId))
            if (record.answer.attempt == 1 && record.answer.game == GameType::SinglePlayer)
                past.append({record.answer.asked, record.answer.right, record.answeredAt.toMSecsSinceEpoch()});
        for (const ConfusionCount &confusion : kept->confusions(m_childId))
            confusions[confusion.asked].append(confusion.chosen);
        plan = PracticePlan::read(*kept, m_childId);
    }
    m_practiceGame.start(m_tables.quizMode, past, confusions, plan.sessionLength,
                         teachingOrder(m_tables.quizMode, plan.letters, plan.vowels));
}

PracticeScreen *GameApp::showPractice()
{
    if (m_childId == 0)
        return nullptr;
    if (!m_practice) {
        startPracticeSession();
        const ChildSettings settings = progress() ? ChildSettings::read(*m_progress, m_childId) : ChildSettings();
        PracticeScreen *screen = ensure(m_practice, m_context, m_practiceGame, m_childName, settings);
        connect(screen, &PracticeScreen::leaving, this, &GameApp::leaveGame);
        connect(screen, &PracticeScreen::againRequested, this, &GameApp::startPracticeSession);
    }
    showFillingScreen(m_practice.data());
    return m_practice;
}

void GameApp::practise()
{
    if (!m_menu || m_childId == 0)
        return;
    leaveMenuFor([this] { showPractice(); });
}

bool GameApp::isFullScreen() const
{
    return DesignScale::isFilling();
}

void GameApp::setFullScreen(bool fullScreen)
{
    DesignScale::setFilling(fullScreen);
    if (m_menu)
        m_menu->showFullScreenChosen(fullScreen);
    // The windows made of layouts fill the screen, or are maximised again, too.
    if (m_practice)
        showFillingScreen(m_practice.data());
    // Not remembered is no reason to stop: the game goes on filling the screen or not.
    SettingsFile(m_platform.settingsFile()).setValue(FullScreenKey, fullScreen);
}

void GameApp::setLanguage(const QString &code)
{
    SettingsFile settings(m_platform.settingsFile());
    QString reason;
    if (!settings.setValue(QLatin1String(Language::SettingsKey), code, &reason)) {
        m_platform.msgBox().show({tr("The language cannot be kept on this computer: %1").arg(reason),
                                  QStringLiteral("Lumarek"), MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok});
        return;
    }
    if (Language::chosen(settings) != Language::current())
        emit restartRequested();
}

bool GameApp::eventFilter(QObject *watched, QEvent *event)
{
    // The key goes to the control with the keys first: taken there, it goes no further.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F11 && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            setFullScreen(!isFullScreen());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
