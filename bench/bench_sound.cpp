// SPDX-License-Identifier: GPL-2.0-or-later
// How long from asking for a sound to the sound playing, through the game's real sound
// output: the first play of a file (read and checked on demand) and a warm replay of a
// file already loaded, as when a child hovers over the same answer again. "Playing" is
// when the sound thread has the sound's stream started on the server.
// Run under a sound server, e.g. tests/sound/with_pulseaudio.sh build/bench_sound
#include "sound/PulseSoundOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {
double waitUntilPlaying(PulseSoundOutput &out, const QString &file)
{
    QElapsedTimer t;
    t.start();
    out.play(file);
    while (out.currentFile() != file) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (t.elapsed() > 3000)
            return -1;
    }
    return t.nsecsElapsed() / 1e6;
}

void report(const char *what, QList<double> ms)
{
    std::sort(ms.begin(), ms.end());
    if (ms.isEmpty()) {
        std::printf("%-28s no samples\n", what);
        return;
    }
    std::printf("%-28s n=%3lld  median %7.2f ms  min %7.2f ms  max %7.2f ms\n", what, qsizetype(ms.size()),
                ms[ms.size() / 2], ms.front(), ms.back());
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QDir sounds(QCoreApplication::applicationDirPath() + QStringLiteral("/Sounds"));
    const QStringList files = sounds.entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name);
    PulseSoundOutput out;
    QList<double> first, warm;
    int failed = 0;
    for (const QString &name : files.mid(0, 40)) {
        const double ms = waitUntilPlaying(out, sounds.filePath(name));
        ms < 0 ? ++failed : (first.append(ms), 0);
    }
    for (int round = 0; round < 3; ++round) {
        for (const QString &name : files.mid(0, 40)) {
            const double ms = waitUntilPlaying(out, sounds.filePath(name));
            ms < 0 ? ++failed : (warm.append(ms), 0);
        }
    }
    std::printf("Sound request to playing (one stream on the sound server, %s)\n",
                qEnvironmentVariableIsSet("PULSE_SERVER") || qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")
                    ? "sound server"
                    : "default output");
    report("first play of a file", first);
    report("warm replay", warm);
    if (failed)
        std::printf("%d requests never started playing within 3 s\n", failed);
    std::fflush(nullptr);
    std::_Exit(failed ? 1 : 0); // the sound libraries' exit handlers can abort
}
