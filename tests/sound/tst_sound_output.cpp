// SPDX-License-Identifier: GPL-2.0-or-later
#include "SinkRecording.h"
#include "TestMain.h"
#include "WavFiles.h"
#include "platform/NativeServices.h"
#include "sound/PulseSoundOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <csignal>
#include <sys/stat.h>

// The real sound output. Run with a sound server whose only output is a null sink, or,
// with LUMAREK_EXPECT_NO_AUDIO=1, on a machine with no audio device at all.
class TestSoundOutput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void playableFilesPlayAndEnd_data();
    void playableFilesPlayAndEnd();
    void aNewSoundCutsTheOneThatPlays();
    void unplayableFilesGiveSilence_data();
    void unplayableFilesGiveSilence();
    void aStalledServerNeverHoldsUpTheCaller();
    void anUnplayableFileStopsTheSoundBefore();
    void theModuleLoadsOnFirstUse();

private:
    QString sound(const char *name) const;
    QString made(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    bool m_noDevice = false;
    QTemporaryDir m_dir;
};

namespace {
// The game's sound streams on the server, as the server itself lists them, and those of
// them that are not paused (a stream that is not paused keeps the sound card awake).
struct Streams {
    int all = -1;
    int running = -1;
};
Streams streamsOnServer()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
    if (!pactl.waitForFinished(5000))
        return {};
    const QByteArray listing = pactl.readAllStandardOutput();
    return {int(listing.count("Sink Input #")), int(listing.count("Corked: no"))};
}

// The level of a stretch of a recording.
double rmsOf(const std::vector<float> &samples, qint64 from, qint64 count)
{
    double sum = 0;
    qint64 n = 0;
    for (qint64 i = std::max<qint64>(0, from); i < std::min<qint64>(qint64(samples.size()), from + count); ++i, ++n)
        sum += double(samples[std::size_t(i)]) * double(samples[std::size_t(i)]);
    return n ? std::sqrt(sum / double(n)) : -1;
}

WavLayout stereo(int dataBytes)
{
    WavLayout layout;
    layout.channels = 2;
    layout.dataBytes = dataBytes;
    return layout;
}
} // namespace

QString TestSoundOutput::sound(const char *name) const
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Sounds/") + QString::fromLatin1(name);
}

void TestSoundOutput::initTestCase()
{
    m_noDevice = qEnvironmentVariableIntValue("LUMAREK_EXPECT_NO_AUDIO") == 1;
    // The sound server is there, or not, as the run promised.
    QProcess info;
    info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    QVERIFY(info.waitForFinished(10000));
    QCOMPARE(info.exitStatus() != QProcess::NormalExit || info.exitCode() != 0, m_noDevice);
    QVERIFY(QFile::exists(sound("Bah.wav")));
    QVERIFY(writeBytes(made("Empty.wav"), {}));
    QVERIFY(
        writeBytes(made("Corrupt.wav"), QByteArray("RIFF\x10\x00\x00\x00WAVEfmt garbage that is no sound at all", 44)));
    QVERIFY(writeBytes(made("UnderAFrame.wav"), wavBytes(stereo(2))));
    QVERIFY(writeBytes(made("PartialLastFrame.wav"), wavBytes(stereo(44101))));
    WavLayout layout;
    layout.format = 3;
    layout.bits = 32;
    QVERIFY(writeBytes(made("Float.wav"), wavBytes(layout)));
    layout = {};
    layout.format = 0xFFFE;
    QVERIFY(writeBytes(made("Extensible.wav"), wavBytes(layout)));
    layout = {};
    layout.formatChunks = 2;
    QVERIFY(writeBytes(made("FormatTwice.wav"), wavBytes(layout)));
    layout = {};
    layout.channels = 2;
    layout.bits = 8;
    QVERIFY(writeBytes(made("Stereo8.wav"), wavBytes(layout)));
    QCOMPARE(::mkfifo(QFile::encodeName(made("Pipe.wav")).constData(), 0600), 0);
}

void TestSoundOutput::playableFilesPlayAndEnd_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("a shipped syllable") << sound("Bah.wav");
    QTest::newRow("stereo 8-bit") << made("Stereo8.wav");
    QTest::newRow("a partial last frame, dropped") << made("PartialLastFrame.wav");
}

void TestSoundOutput::playableFilesPlayAndEnd()
{
    QFETCH(QString, file);
    PulseSoundOutput out;
    out.play(file);
    if (m_noDevice) {
        QTRY_VERIFY_WITH_TIMEOUT(!out.isPlaying(), 3000); // silent, and nothing fails
        QVERIFY(out.currentFile().isEmpty());
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(out.currentFile(), file, 3000);
    QCOMPARE(streamsOnServer().running, 1);
    // A short sound ends by itself; a while later its stream is paused, so the sound card
    // may sleep, and stays, ready for the next sound.
    QTRY_VERIFY_WITH_TIMEOUT(!out.isPlaying(), 5000);
    QVERIFY(out.currentFile().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(streamsOnServer().running, 0, PulseSoundOutput::PauseAfterMs + 3000);
    QCOMPARE(streamsOnServer().all, 1);
}

void TestSoundOutput::aNewSoundCutsTheOneThatPlays()
{
    if (m_noDevice)
        QSKIP("nothing plays without an audio device");
    SinkRecording recording;
    QVERIFY(recording.start());
    PulseSoundOutput out;
    out.play(sound("Applause.wav"));
    QTRY_COMPARE_WITH_TIMEOUT(out.currentFile(), sound("Applause.wav"), 3000);
    QTest::qWait(500);
    out.play(sound("Tzee.wav"));
    QTRY_COMPARE_WITH_TIMEOUT(out.currentFile(), sound("Tzee.wav"), 3000);
    QCOMPARE(streamsOnServer().all, 1); // one stream carries every sound
    QTest::qWait(5000);
    QVERIFY(recording.stop());
    // The syllable is heard whole, the cheer before it for the half second before it was
    // asked for, and nothing after it: the rest of the cheer is never played.
    const std::vector<float> &heard = recording.samples();
    const qint64 perMs = SinkRecording::Rate / 1000;
    const std::vector<float> tzee = clipSamples(sound("Tzee.wav"));
    const HeardClip syllable = findClip(heard, tzee, 0, qint64(heard.size()), 300);
    QVERIFY2(syllable.found, qPrintable(QString::number(syllable.correlation)));
    const HeardClip cheer = findClip(heard, clipSamples(sound("Applause.wav")), syllable.atSample - 700 * perMs,
                                     syllable.atSample - 300 * perMs, 250);
    QVERIFY2(cheer.found, qPrintable(QString::number(cheer.correlation)));
    QCOMPARE_LT(rmsOf(heard, syllable.atSample + qint64(tzee.size()) + 100 * perMs, 1500 * perMs), 0.002);
}

void TestSoundOutput::unplayableFilesGiveSilence_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("missing") << made("Missing.wav");
    QTest::newRow("empty") << made("Empty.wav");
    QTest::newRow("corrupt") << made("Corrupt.wav");
    QTest::newRow("less than one frame") << made("UnderAFrame.wav");
    QTest::newRow("float") << made("Float.wav");
    QTest::newRow("extensible") << made("Extensible.wav");
    QTest::newRow("the format twice") << made("FormatTwice.wav");
    QTest::newRow("a named pipe") << made("Pipe.wav");
    QTest::newRow("not a sound") << sound("DancingSmiley.gif");
    QTest::newRow("a folder") << QCoreApplication::applicationDirPath();
}

void TestSoundOutput::unplayableFilesGiveSilence()
{
    QFETCH(QString, file);
    PulseSoundOutput out;
    if (!m_noDevice) {
        out.play(sound("Fanfare.wav"));
        QTRY_COMPARE_WITH_TIMEOUT(out.currentFile(), sound("Fanfare.wav"), 3000);
    }
    out.play(file);
    // Silence (anUnplayableFileStopsTheSoundBefore hears it).
    QTRY_VERIFY_WITH_TIMEOUT(!out.isPlaying(), 3000);
    QVERIFY(out.currentFile().isEmpty());
    // The game goes on: the next good sound plays.
    out.play(sound("Bah.wav"));
    if (!m_noDevice)
        QTRY_COMPARE_WITH_TIMEOUT(out.currentFile(), sound("Bah.wav"), 3000);
}

void TestSoundOutput::aStalledServerNeverHoldsUpTheCaller()
{
    if (m_noDevice)
        QSKIP("no sound server to stall");
    PulseSoundOutput out;
    out.play(sound("Applause.wav"));
    QTRY_COMPARE_WITH_TIMEOUT(out.currentFile(), sound("Applause.wav"), 3000);

    SinkRecording recording;
    QVERIFY(recording.start());
    QVERIFY(signalSoundServer(SIGSTOP));
    auto resume = qScopeGuard([] { signalSoundServer(SIGCONT); });
    QElapsedTimer held;
    held.start();
    const char *files[] = {"Bah.wav", "Fanfare.wav", "Buzzer.wav", "Tzee.wav"};
    for (int i = 0; i < 40; ++i) {
        out.play(sound(files[i % 4]));
        out.isPlaying();
        out.currentFile();
    }
    // Stuck for good before the sound ran on a thread of its own; now never held up.
    QVERIFY2(held.elapsed() < 2000, qPrintable(QString::number(held.elapsed())));
    QTRY_COMPARE_WITH_TIMEOUT(out.currentFile(), sound("Tzee.wav"), 3000);
    QTest::qWait(1000);

    QVERIFY(signalSoundServer(SIGCONT));
    resume.dismiss();
    // The latest request is the one that plays as the server comes back. How much of it is
    // heard is the sink's doing (a null sink renders the time it missed in one go, and the
    // monitor with it), so what is heard next is a sound asked for once the server is back.
    QTRY_COMPARE_WITH_TIMEOUT(out.currentFile(), sound("Tzee.wav"), 3000);
    QTest::qWait(1000);
    QVERIFY(recording.stop());
    // Not the whole queue: the sounds asked for in between are never heard.
    const std::vector<float> &heard = recording.samples();
    const qint64 all = qint64(heard.size());
    for (const char *queued : {"Fanfare.wav", "Buzzer.wav"})
        QVERIFY2(!findClip(heard, clipSamples(sound(queued)), 0, all, 300).found, queued);
    // And the next sound is heard whole (in a recording of its own: how a sound server's
    // monitor carries the time it was stopped is its own affair).
    SinkRecording after;
    QVERIFY(after.start());
    out.play(sound("Aleph.wav"));
    QTest::qWait(3000);
    QVERIFY(after.stop());
    const HeardClip aleph =
        findClip(after.samples(), clipSamples(sound("Aleph.wav")), 0, qint64(after.samples().size()), 300);
    QVERIFY2(aleph.found,
             qPrintable(QStringLiteral("best match %1 at level %2").arg(aleph.correlation).arg(aleph.levelRatio)));
}

void TestSoundOutput::anUnplayableFileStopsTheSoundBefore()
{
    if (m_noDevice)
        QSKIP("nothing plays without an audio device");
    SinkRecording recording;
    QVERIFY(recording.start());
    PulseSoundOutput out;
    out.play(sound("Fanfare.wav"));
    QTRY_COMPARE_WITH_TIMEOUT(out.currentFile(), sound("Fanfare.wav"), 3000);
    QTest::qWait(300);
    out.play(made("Corrupt.wav"));
    QTest::qWait(5000);
    QVERIFY(recording.stop());
    // 0.3 s of the fanfare, then silence where the rest of it would have been.
    const std::vector<float> &heard = recording.samples();
    const qint64 perMs = SinkRecording::Rate / 1000;
    const HeardClip fanfare = findClip(heard, clipSamples(sound("Fanfare.wav")), 0, qint64(heard.size()), 250);
    QVERIFY(fanfare.found);
    QCOMPARE_LT(rmsOf(heard, fanfare.atSample + 500 * perMs, 1500 * perMs), 0.002);
}

void TestSoundOutput::theModuleLoadsOnFirstUse()
{
    LazySoundOutput lazy;
    QVERIFY(!lazy.isLoaded());
    lazy.play(sound("Bah.wav"));
    QVERIFY(lazy.isLoaded());
    // Without the module beside the program the game is silent and goes on.
    LazySoundOutput none(m_dir.path());
    none.prepare();
    QVERIFY(!none.isLoaded());
    none.play(sound("Bah.wav"));
}

LUMAREK_TEST_MAIN(TestSoundOutput)
#include "tst_sound_output.moc"
