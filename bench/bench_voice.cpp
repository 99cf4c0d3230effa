// SPDX-License-Identifier: GPL-2.0-or-later
// The voice studio's two waits, measured through the real parts:
// - from the record key to capturing: the key R pressed in the real studio window until the
//   first sound from the real microphone (a sound server's source) has reached it;
// - from the stop to the take being playable: trimming, levelling and writing a 2 s take,
//   as the studio does when a recording stops.
// Run under a sound server with a source, e.g.
//   tests/sound/with_pulseaudio.sh tests/e2e/with_virtual_microphone.sh build/bench_voice
#include "Signals.h"

#include "content/QuizTables.h"
#include "content/SpokenClips.h"
#include "platform/NativeServices.h"
#include "platform/Platform.h"
#include "screens/VoiceStudioWindow.h"
#include "sound/SoundPlayer.h"
#include "sound/Takes.h"
#include "sound/VoiceLibrary.h"
#include "sound/WavFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {
// The real microphone, with the moment its first sound arrives noted.
class TimedMicrophone : public Microphone {
public:
    bool available() override { return m_real.available(); }
    bool start(int sampleRate, Receiver receiver, Lost lost) override
    {
        firstSound = -1;
        return m_real.start(
            sampleRate,
            [this, receiver](const std::int16_t *samples, std::size_t count) {
                if (firstSound < 0)
                    firstSound = clock.nsecsElapsed() / 1e6;
                receiver(samples, count);
            },
            std::move(lost));
    }
    void stop() override { m_real.stop(); }

    QElapsedTimer clock;
    double firstSound = -1;

private:
    LazyMicrophone m_real;
};

void report(const char *what, QList<double> ms)
{
    std::sort(ms.begin(), ms.end());
    if (ms.isEmpty()) {
        std::printf("%-44s no samples\n", what);
        return;
    }
    std::printf("%-44s n=%3lld  median %7.2f ms  min %7.2f ms  max %7.2f ms\n", what, qsizetype(ms.size()),
                ms[ms.size() / 2], ms.front(), ms.back());
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir home;
    Platform::Parts parts = Platform::nativeParts();
    auto microphone = std::make_shared<TimedMicrophone>();
    parts.microphone = microphone;
    parts.voicesFolder = home.filePath(QStringLiteral("voices"));
    parts.settingsFile = home.filePath(QStringLiteral("lumarek.conf"));
    Platform platform(std::move(parts));
    QuizTables tables;
    SoundPlayer sound(platform.sound(), platform.random(), platform.files(), tables, platform.programFolder());
    VoiceLibrary voices(platform.voicesFolder(), platform.settingsFile());
    QString reason;
    voices.create(QStringLiteral("Bench"), &reason);
    voices.choose(QStringLiteral("Bench"));

    QList<double> toCapture;
    if (microphone->available()) {
        auto *studio = new VoiceStudioWindow(platform, voices, sound);
        studio->show();
        if (!QTest::qWaitForWindowExposed(studio))
            return 1;
        auto *clips = studio->findChild<QTableWidget *>(QStringLiteral("lstClips"));
        for (int round = 0; round < 25; ++round) {
            clips->setFocus();
            microphone->clock.start();
            QTest::keyClick(clips, Qt::Key_R);
            while (microphone->firstSound < 0 && microphone->clock.elapsed() < 3000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            if (microphone->firstSound >= 0)
                toCapture.append(microphone->firstSound);
            QTest::keyClick(clips, Qt::Key_R); // stop: nothing was said, nothing kept
            QTest::qWait(30);
        }
        delete studio;
    }

    // A 2 s take: a word in the middle of a quiet room.
    std::vector<double> take = Signals::quiet(2.0, -60);
    Signals::add(take, Signals::vowel(0.6, -24), 0.5);
    const std::vector<std::int16_t> samples = Signals::pcm(take);
    QList<double> toPlayable;
    for (int round = 0; round < 50; ++round) {
        QElapsedTimer t;
        t.start();
        const Takes::Cleaned cleaned = Takes::clean(samples, Takes::SampleRate);
        QFile file(home.filePath(QStringLiteral("take-%1.wav").arg(round)));
        if (!cleaned.heard || !file.open(QIODevice::WriteOnly)
            || file.write(Wav::encodeMono16(cleaned.samples, Takes::SampleRate)) < 0)
            return 1;
        file.close();
        toPlayable.append(t.nsecsElapsed() / 1e6);
    }

    // A voice of every clip, each a long recording (9.9 MB, most of it a hole in the file,
    // which reads as fast as the page cache can): opening the studio marks them all.
    QList<double> toOpenLarge;
    voices.create(QStringLiteral("Large"), &reason);
    voices.choose(QStringLiteral("Large"));
    const QString large = home.filePath(QStringLiteral("voices/Large/"));
    constexpr qint64 ClipBytes = 9900 * 1000;
    for (const SpokenClip &clip : spokenClips()) {
        QFile file(large + clip.file);
        QByteArray header = Wav::encodeMono16({}, Takes::SampleRate);
        const quint32 dataBytes = quint32(ClipBytes - header.size());
        header[4] = char((dataBytes + 36) & 0xff), header[5] = char(((dataBytes + 36) >> 8) & 0xff);
        header[6] = char(((dataBytes + 36) >> 16) & 0xff), header[7] = char((dataBytes + 36) >> 24);
        header[40] = char(dataBytes & 0xff), header[41] = char((dataBytes >> 8) & 0xff);
        header[42] = char((dataBytes >> 16) & 0xff), header[43] = char(dataBytes >> 24);
        if (!file.open(QIODevice::WriteOnly) || file.write(header) != header.size() || !file.resize(ClipBytes))
            return 1;
    }
    for (int round = 0; round < 10; ++round) {
        QElapsedTimer t;
        t.start();
        auto *studio = new VoiceStudioWindow(platform, voices, sound);
        toOpenLarge.append(t.nsecsElapsed() / 1e6);
        if (round == 0
            && studio->findChild<QLabel *>(QStringLiteral("lblCount"))->text()
                   != QStringLiteral("%1 of %1 recorded").arg(spokenClips().size()))
            return 1;
        delete studio;
    }

    std::printf("Voice studio (%s)\n",
                microphone->available() ? "microphone through the sound server" : "no microphone");
    report("record key to capturing", toCapture);
    report("stop to playable, 2 s take (trim, level, write)", toPlayable);
    report("studio made, a voice of 170 clips of 9.9 MB", toOpenLarge);
    std::fflush(nullptr);
    std::_Exit(0); // the sound libraries' exit handlers can abort
}
