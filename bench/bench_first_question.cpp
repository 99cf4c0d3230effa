// SPDX-License-Identifier: GPL-2.0-or-later
// The menu's Play to the first question on the screen: the quiz tables filled, the game
// screen made (its controls, fonts and design scale), shown and its first question built,
// as the real program does it (the native platform, the sound output stubbed out so that
// no sound server is needed). Prints the median over many Plays, in Letters and in Sounds.
// Run: QT_QPA_PLATFORM=offscreen build/bench_first_question
#include "app/GameApp.h"
#include "platform/FontInstaller.h"
#include "platform/Platform.h"
#include "screens/MenuWindow.h"
#include "screens/SinglePlayerScreen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {
class Silence : public SoundOutput {
public:
    void play(const QString &) override {}
    bool isPlaying() const override { return false; }
};

void report(const char *what, QList<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-36s n=%3lld  median %7.2f ms  min %7.2f ms  max %7.2f ms\n", what, qsizetype(ms.size()),
                ms[ms.size() / 2], ms.front(), ms.back());
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir home;
    Platform::Parts parts = Platform::nativeParts();
    parts.sound = std::make_shared<Silence>();
    parts.fontsFolder = home.filePath(QStringLiteral("fonts"));
    parts.voicesFolder = home.filePath(QStringLiteral("voices"));
    parts.settingsFile = home.filePath(QStringLiteral("lumarek.conf"));
    Platform platform(std::move(parts));
    const ProgramFonts fonts(platform.dataFolder(), platform.files());
    GameApp app(platform);
    MenuWindow *menu = app.showMenu();
    for (const char *mode : {"optLetters", "optSounds"}) {
        menu->findChild<QRadioButton *>(QString::fromLatin1(mode))->setChecked(true);
        QList<double> ms;
        for (int round = 0; round < 41; ++round) {
            QElapsedTimer clock;
            clock.start();
            app.play();
            QCoreApplication::processEvents();
            if (!app.singlePlayer())
                return 1;
            ms.append(double(clock.nsecsElapsed()) / 1e6);
            delete app.singlePlayer();
            menu->show();
            QCoreApplication::processEvents();
        }
        ms.removeFirst(); // the first Play reads the content file
        report(qstrcmp(mode, "optLetters") == 0 ? "Play to the first question, Letters" : "... Sounds", ms);
    }
    return 0;
}
