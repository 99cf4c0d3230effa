// SPDX-License-Identifier: GPL-2.0-or-later
#include "TestMain.h"
#include "WavFiles.h"
#include "platform/NativeServices.h"
#include "sound/QtSoundOutput.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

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
    void theModuleLoadsOnFirstUse();

private:
    QString sound(const char *name) const;
    QString made(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    bool m_noDevice = false;
    QTemporaryDir m_dir;
};

namespace {
// The sound streams the server is playing now, as the server itself lists them.
int streamsOnServer()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"),
                {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
    if (!pactl.waitForFinished(5000))
        return -1;
    return int(pactl.readAllStandardOutput().count('\n'));
}

// The test's own sound server (see with_pulseaudio.sh), by the process number it wrote.
pid_t soundServer()
{
    QFile pidFile(qEnvironmentVariable("PULSE_RUNTIME_PATH") + QStringLiteral("/pid"));
    if (!pidFile.open(QIODevice::ReadOnly))
        return 0;
    return pid_t(pidFile.readAll().trimmed().toInt());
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
    QCOMPARE(QMediaDevices::audioOutputs().isEmpty(), m_noDevice);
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
    QtSoundOutput out;
    out.play(file);
    if (m_noDevice) {
        QTRY_VERIFY_WITH_TIMEOUT(!out.isPlaying(), 3000); // silent, and nothing fails
        QVERIFY(out.currentFile().isEmpty());
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(out.currentFile(), file, 3000);
    QCOMPARE(streamsOnServer(), 1);
    // A short sound ends by itself, and its stream is let go soon after.
    QTRY_VERIFY_WITH_TIMEOUT(!out.isPlaying(), 5000);
    QVERIFY(out.currentFile().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(streamsOnServer(), 0, 6000);
}

void TestSoundOutput::aNewSoundCutsTheOneThatPlays()
{
    if (m_noDevice)
        QSKIP("nothing plays without an audio device");
    QtSoundOutput out;
    out.play(sound("Applause.wav"));
    QTRY_COMPARE_WITH_TIMEOUT(out.currentFile(), sound("Applause.wav"), 3000);
    out.play(sound("Tzee.wav"));
    QTRY_COMPARE_WITH_TIMEOUT(out.currentFile(), sound("Tzee.wav"), 3000);
    QCOMPARE(streamsOnServer(), 1); // the cheer's stream is gone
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
    QtSoundOutput out;
    if (!m_noDevice) {
        out.play(sound("Fanfare.wav"));
        QTRY_COMPARE_WITH_TIMEOUT(out.currentFile(), sound("Fanfare.wav"), 3000);
    }
    out.play(file);
    // Silence, and what played before has stopped.
    QTRY_VERIFY_WITH_TIMEOUT(!out.isPlaying(), 3000);
    QVERIFY(out.currentFile().isEmpty());
    if (!m_noDevice)
        QTRY_COMPARE_WITH_TIMEOUT(streamsOnServer(), 0, 3000);
    // The game goes on: the next good sound plays.
    out.play(sound("Bah.wav"));
    if (!m_noDevice)
        QTRY_COMPARE_WITH_TIMEOUT(out.currentFile(), sound("Bah.wav"), 3000);
}

void TestSoundOutput::aStalledServerNeverHoldsUpTheCaller()
{
    if (m_noDevice)
        QSKIP("no sound server to stall");
    const pid_t server = soundServer();
    QVERIFY(server > 0);
    QtSoundOutput out;
    out.play(sound("Applause.wav"));
    QTRY_COMPARE_WITH_TIMEOUT(out.currentFile(), sound("Applause.wav"), 3000);

    QCOMPARE(::kill(server, SIGSTOP), 0);
    auto resume = qScopeGuard([server] { ::kill(server, SIGCONT); });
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
    QTest::qWait(1000);
    QVERIFY(out.currentFile() != sound("Tzee.wav")); // the sound side is waiting on the server

    QCOMPARE(::kill(server, SIGCONT), 0);
    resume.dismiss();
    // Once the server is back the latest request plays, not the whole queue.
    QTRY_COMPARE_WITH_TIMEOUT(out.currentFile(), sound("Tzee.wav"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(streamsOnServer(), 1, 3000);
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
