#include "platform/Platform.h"
#include "shell/FontFiles.h"
#include "shell/GameApp.h"
#include "shell/Pictures.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumarek"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.7"));
    // The game decides itself when it ends: when its last window has closed, hidden
    // windows (the menu during a game) included.
    QApplication::setQuitOnLastWindowClosed(false);

    GameApp &game = GameApp::instance();
    QObject::connect(&game, &GameApp::allWindowsClosed, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    // The splash first; the machine's services and the Hebrew fonts are ready long
    // before the menu, 4.3 seconds later, needs them.
    game.start([] {
        QApplication::setWindowIcon(programIcon());
        platform() = Platform::native();
        LoadGameFonts();
        // Load the sound libraries while the splash is showing, so the first sound of a
        // game starts at once.
        QTimer::singleShot(0, [] { platform().sound().prepare(); });
    });
    const int result = app.exec();
    // The game keeps nothing between runs, so it ends here, without running the libraries'
    // exit handlers: Qt Multimedia's sound-server connection can abort in its own (a race
    // between two of its threads), which would turn a clean quit into a crash.
    std::fflush(nullptr);
    std::_Exit(result);
}
