// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/GameLanguage.h"
#include "platform/DesktopWindows.h"
#include "platform/Display.h"
#include "platform/FontInstaller.h"
#include "platform/Language.h"
#include "platform/Platform.h"
#include "platform/QuitSignals.h"
#include "platform/SettingsFile.h"
#include "platform/SingleInstance.h"
#include "platform/Version.h"
#include "widgets/Pictures.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <unistd.h>

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral("Lumarek"));
    // The desktop matches the windows to the launcher: on Wayland by this name, on X11 by
    // the windows' class, "Lumarek" (the launcher's StartupWMClass).
    QGuiApplication::setDesktopFileName(QStringLiteral("com.example.brightwick.Lumarek"));
    QApplication::setApplicationVersion(QString::fromLatin1(Version::Text));
    // --help and --version need no display: they are answered before any window system.
    if (CommandLine::asksForText(argc, argv)) {
        const QCoreApplication textOnly(argc, argv);
        CommandLine::process(textOnly);
    }
    DesktopWindows::preferX11OnWayland();
    // Without a display Qt can only abort: say why instead.
    DisplayCheck display(argc, argv);
    if (!display.found()) {
        std::fputs(NoDisplayMessage, stderr);
        return 1;
    }
    QApplication app(argc, argv);
    display.release();
    CommandLine::process(app);
    // The game decides itself when it ends: when its last window has closed, hidden
    // windows (the menu during a game) included.
    QApplication::setQuitOnLastWindowClosed(false);

    // A second start (another click on the launcher) brings the running game forward.
    std::optional<SingleInstance> single(std::in_place);
    if (!single->lead()) {
        const QString running =
            QCoreApplication::translate("main", "Lumarek is already running: its window is brought to the front.");
        std::fprintf(stdout, "%s\n", qPrintable(running));
        return 0;
    }

    Platform platform(Platform::nativeParts());
    // The game's words in the language chosen on this computer, or the system's, before any
    // window is made.
    speakLanguage(Language::chosen(SettingsFile(platform.settingsFile())));
    std::optional<GameApp> gameApp(std::in_place, platform);
    GameApp &game = *gameApp;
    std::optional<ProgramFonts> fonts;
    QObject::connect(&game, &GameApp::allWindowsClosed, &app, &QApplication::quit, Qt::QueuedConnection);
    // Asked to end by the session or a terminal: as after Quit.
    QObject::connect(&*single, &SingleInstance::anotherStarted, &game, &GameApp::bringForward);
    bool restart = false;
    QObject::connect(&game, &GameApp::restartRequested, &app, [&restart] {
        restart = true;
        QApplication::exit(0);
    });
    const QuitSignals quitSignals;
    QObject::connect(&quitSignals, &QuitSignals::received, &app, [] { QApplication::exit(0); });
    // The splash first; the icon and the Hebrew fonts are ready long before the menu,
    // 4.3 seconds later, needs them.
    game.start([&] {
        QApplication::setWindowIcon(programIcon());
        fonts.emplace(platform.dataFolder(), platform.files());
        // Load the sound libraries while the splash is showing, so the first sound of a
        // game starts at once.
        QTimer::singleShot(0, &game, [&platform] { platform.sound().prepare(); });
    });
    const int result = QApplication::exec();
    // The windows go, and with them what they keep in temporary folders (the voice studio's
    // takes). Then the game ends at once, without the libraries' exit handlers: the sound
    // and microphone threads are never waited for, and nothing is left for them to do.
    gameApp.reset();
    std::fflush(nullptr);
    if (restart) {
        // Started again as it was started, in the language now chosen: the running game
        // gives up its place first.
        single.reset();
        execv("/proc/self/exe", argv);
        std::perror("Lumarek cannot start again");
    }
    std::_Exit(result);
}
