#include "TestMain.h"
#include "platform/NativeServices.h"
#include "sound/QtSoundOutput.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>

// The real sound output. Run with a sound server whose only output is a null sink, or,
// with LUMAREK_EXPECT_NO_AUDIO=1, on a machine with no audio device at all.
class TestSoundOutput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void aValidFilePlays();
    void aNewSoundCutsTheOneThatPlays();
    void unplayableFilesGiveSilence_data();
    void unplayableFilesGiveSilence();
    void theModuleLoadsOnFirstUse();

private:
    QString sound(const char *name) const;
    bool m_noDevice = false;
    QTemporaryDir m_dir;
};

QString TestSoundOutput::sound(const char *name) const
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Sounds/") + QString::fromLatin1(name);
}

void TestSoundOutput::initTestCase()
{
    m_noDevice = qEnvironmentVariableIntValue("LUMAREK_EXPECT_NO_AUDIO") == 1;
    QCOMPARE(QMediaDevices::audioOutputs().isEmpty(), m_noDevice);
    QVERIFY(QFile::exists(sound("Bah.wav")));
    QFile empty(m_dir.filePath(QStringLiteral("Empty.wav")));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile corrupt(m_dir.filePath(QStringLiteral("Corrupt.wav")));
    QVERIFY(corrupt.open(QIODevice::WriteOnly));
    corrupt.write("RIFF\x10\x00\x00\x00WAVEfmt garbage that is no sound at all", 44);
    corrupt.close();
}

void TestSoundOutput::aValidFilePlays()
{
    QtSoundOutput out;
    QElapsedTimer t;
    t.start();
    out.play(sound("Bah.wav"));
    QVERIFY(t.elapsed() < 200); // never waits for the sound
    if (m_noDevice) {
        QTest::qWait(500); // silent, and nothing fails
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(out.isPlaying(), 3000);
    QCOMPARE(out.currentFile(), sound("Bah.wav"));
    // A short syllable ends by itself.
    QTRY_VERIFY_WITH_TIMEOUT(!out.isPlaying(), 3000);
}

void TestSoundOutput::aNewSoundCutsTheOneThatPlays()
{
    if (m_noDevice)
        QSKIP("nothing plays without an audio device");
    QtSoundOutput out;
    out.play(sound("Applause.wav"));
    QTRY_VERIFY_WITH_TIMEOUT(out.isPlaying(), 3000);
    QSoundEffect *cheer = out.currentEffect();
    out.play(sound("Tzee.wav"));
    QVERIFY(!cheer->isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(out.isPlaying(), 3000);
    QCOMPARE(out.currentFile(), sound("Tzee.wav"));
    QVERIFY(!cheer->isPlaying());
}

void TestSoundOutput::unplayableFilesGiveSilence_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("missing") << m_dir.filePath(QStringLiteral("Missing.wav"));
    QTest::newRow("empty") << m_dir.filePath(QStringLiteral("Empty.wav"));
    QTest::newRow("corrupt") << m_dir.filePath(QStringLiteral("Corrupt.wav"));
    QTest::newRow("not a sound") << sound("DancingSmiley.gif");
    QTest::newRow("a folder") << QCoreApplication::applicationDirPath();
}

void TestSoundOutput::unplayableFilesGiveSilence()
{
    QFETCH(QString, file);
    QtSoundOutput out;
    if (!m_noDevice) {
        out.play(sound("Fanfare.wav"));
        QTRY_VERIFY_WITH_TIMEOUT(out.isPlaying(), 3000);
    }
    QElapsedTimer t;
    t.start();
    out.play(file);
    QVERIFY(t.elapsed() < 200);
    QTest::qWait(600);
    QVERIFY(!out.isPlaying()); // silence, and what played before has stopped
    QVERIFY(!out.currentEffect() || out.currentEffect()->status() != QSoundEffect::Loading);
    // The game goes on: the next good sound plays.
    out.play(sound("Bah.wav"));
    if (!m_noDevice)
        QTRY_VERIFY_WITH_TIMEOUT(out.isPlaying(), 3000);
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
