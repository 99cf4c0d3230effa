#include "app/GameApp.h"
#include "platform/Display.h"
#include "platform/FontInstaller.h"
#include "platform/Platform.h"
#include "platform/Version.h"
#include "widgets/Pictures.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <optional>

int main(int argc, char *argv[])
{
    // Without a display Qt can only abort: say why instead.
    DisplayCheck display(argc, argv);
    if (!display.found()) {
        std::fputs(NoDisplayMessage, stderr);
        return 1;
    }
    QApplication app(argc, argv);
    display.release();
    QApplication::setApplicationName(QStringLiteral("Lumarek"));
    QApplication::setApplicationVersion(QString::fromLatin1(Version::Text));
    // The game decides itself when it ends: when its last window has closed, hidden
    // windows (the menu during a game) included.
    QApplication::setQuitOnLastWindowClosed(false);

    Platform platform(Platform::nativeParts());
    GameApp game(platform);
    std::optional<ProgramFonts> fonts;
    QObject::connect(&game, &GameApp::allWindowsClosed, &app, &QApplication::quit, Qt::QueuedConnection);
    // The splash first; the icon and the Hebrew fonts are ready long before the menu,
    // 4.3 seconds later, needs them.
    game.start([&] {
        QApplication::setWindowIcon(programIcon());
        fonts.emplace(platform.programFolder(), platform.files());
        // Load the sound libraries while the splash is showing, so the first sound of a
        // game starts at once.
        QTimer::singleShot(0, &game, [&platform] { platform.sound().prepare(); });
    });
    const int result = QApplication::exec();
    // The game keeps nothing between runs, so it ends here, without running the libraries'
    // exit handlers: Qt Multimedia's sound-server connection can abort in its own (a race
    // between two of its threads), which would turn a clean quit into a crash.
    std::fflush(nullptr);
    std::_Exit(result);
}
