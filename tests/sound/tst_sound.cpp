// SPDX-License-Identifier: GPL-2.0-or-later
#include "TestPlatform.h"
#include "WavFiles.h"

#include "content/QuizTables.h"
#include "sound/SoundPlayer.h"
#include "sound/WavFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {
// The game's sound player over the test's doubles, with quiz tables of its own that start
// empty, as at the start of a run.
struct SoundRig {
    // Declared before player, because members are built in declaration order and player is built
    // from the doubles and tables.
    TestPlatform doubles;
    QuizTables tables;
    // Plays through the doubles' sound, random and file services, reading entries from this rig's
    // tables and files under the data folder.
    SoundPlayer player{doubles.platform().sound(), doubles.platform().random(), doubles.platform().files(), tables,
                       doubles.platform().dataFolder()};
    QString dataFolder() { return doubles.platform().dataFolder(); }
};
} // namespace

class TestSound : public QObject {
    Q_OBJECT
private slots:
    void cheers_data();
    void cheers();
    void cheerOdds();
    void entrySounds_data();
    void entrySounds();
    void fixedPathsAreAppendedAsTheyStand();
    void onlyPlainWholeFramePcmIsPlayable_data();
    void onlyPlainWholeFramePcmIsPlayable();
    void onlyOrdinaryFilesOfASaneSizeAreRead_data();
    void onlyOrdinaryFilesOfASaneSizeAreRead();
};

// Each row queues draws for the random double. A draw is mapped onto 1 to 5 and rounded half to
// even, so 1.5 and 2.5 both give 2 and 3.5 and 4.5 both give 4. With draws 0.9, 0.99, 0.2, the
// first two are thrown back and 0.2 gives Applause2 after three calls.
void TestSound::cheers_data()
{
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("cheer");
    QTest::addColumn<int>("used");
    QTest::newRow("below 0.125") << QList<float>{0.1f} << "\\Sounds\\Applause.wav" << 1;
    QTest::newRow("0.125 is 1.5: rounds to 2") << QList<float>{0.125f} << "\\Sounds\\Applause2.wav" << 1;
    QTest::newRow("0.375 is 2.5: rounds to 2") << QList<float>{0.375f} << "\\Sounds\\Applause2.wav" << 1;
    QTest::newRow("just above 0.375") << QList<float>{0.38f} << "\\Sounds\\Fanfare.wav" << 1;
    QTest::newRow("0.625 is 3.5: rounds to 4") << QList<float>{0.625f} << "\\Sounds\\YayKids.wav" << 1;
    QTest::newRow("0.875 is 4.5: rounds to 4") << QList<float>{0.875f} << "\\Sounds\\YayKids.wav" << 1;
    QTest::newRow("above 0.875 is thrown back") << QList<float>{0.9f, 0.99f, 0.2f} << "\\Sounds\\Applause2.wav" << 3;
}

// Checks the chosen file, how many draws it took, and that the generator was never re-seeded.
void TestSound::cheers()
{
    QFETCH(QList<float>, draws);
    QFETCH(QString, cheer);
    QFETCH(int, used);
    SoundRig rig;
    rig.doubles.random->values.assign(draws.begin(), draws.end());
    QCOMPARE(rig.player.celebrationSound(), cheer);
    QCOMPARE(rig.doubles.random->rndCalls, used);
    QCOMPARE(rig.doubles.random->randomizeCalls, 0); // the cheer does not re-seed
}

// Tallies 70000 picks. Each count must land within n/70 = 1000 of its share: 10000 for Applause
// and 20000 for each of the others.
void TestSound::cheerOdds()
{
    SoundRig rig;
    QMap<QString, int> counts;
    const int n = 70000;
    for (int i = 0; i < n; ++i)
        ++counts[rig.player.celebrationSound()];
    // All four cheers must turn up, and no other file.
    QCOMPARE(counts.size(), 4);
    // Applause comes half as often as each of the other three: 1/7 against 2/7.
    QVERIFY(qAbs(counts.value("\\Sounds\\Applause.wav") - n / 7) < n / 70);
    for (const char *other : {"\\Sounds\\Applause2.wav", "\\Sounds\\Fanfare.wav", "\\Sounds\\YayKids.wav"})
        QVERIFY2(qAbs(counts.value(QString::fromLatin1(other)) - 2 * n / 7) < n / 70, other);
}

// Rows give an entry number and the file it must resolve to in the Sounds folder, whatever
// spelling or case the tables use for it; silent letters resolve to no file.
void TestSound::entrySounds_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("file"); // as found in the program's Sounds folder, or empty
    QTest::newRow("Goh, stored as sounds\\Goh.wav") << 169 << "Sounds/Goh.wav";
    QTest::newRow("Goh, stored regularly") << 156 << "Sounds/Goh.wav";
    QTest::newRow("Oh, stored as Oh.Wav") << 162 << "Sounds/Oh.wav";
    QTest::newRow("voo, stored lower case") << 50 << "Sounds/Voo.wav";
    QTest::newRow("silent aleph plays nothing") << 92 << "";
    QTest::newRow("silent ayin plays nothing") << 214 << "";
}

// Even a silent entry makes exactly one play call, handing over an empty path.
void TestSound::entrySounds()
{
    QFETCH(int, entry);
    QFETCH(QString, file);
    SoundRig rig;
    fillSyllables(rig.tables);
    rig.player.playEntry(Int16(entry));
    QCOMPARE(rig.doubles.sound->played.size(), 1);
    // Expected paths use forward slashes under the data folder.
    const QString expected = file.isEmpty() ? QString() : rig.dataFolder() + QLatin1Char('/') + file;
    QCOMPARE(rig.doubles.sound->played[0], expected);
}

// Backslash paths joined to the data folder are played with forward slashes, and a file that does
// not exist is still handed over.
void TestSound::fixedPathsAreAppendedAsTheyStand()
{
    SoundRig rig;
    rig.player.playFile(rig.dataFolder() + FeedbackPaths::Buzzer);
    rig.player.playFile(rig.dataFolder() + QStringLiteral("\\Sounds\\NoSuchSound.wav"));
    QCOMPARE(rig.doubles.sound->played, QStringList({rig.dataFolder() + QStringLiteral("/Sounds/Buzzer.wav"),
                                                     rig.dataFolder() + QStringLiteral("/Sounds/NoSuchSound.wav")}));
}

// Each row builds a WAV from a default layout with one change. samples is the byte count the
// parser must return, or -1 where it must refuse the file.
void TestSound::onlyPlainWholeFramePcmIsPlayable_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("samples"); // bytes of sound handed over; -1: silence
    // Applies one change to a default WavLayout and turns the layout into file bytes.
    const auto wav = [](auto change) {
        WavLayout layout;
        change(layout);
        return wavBytes(layout);
    };
    QTest::newRow("mono 16-bit") << wavBytes() << 22050;
    QTest::newRow("stereo 8-bit") << wav([](WavLayout &w) { w.channels = 2, w.bits = 8; }) << 22050;
    QTest::newRow("a few notes before the format") << wav([](WavLayout &w) { w.chunksBefore = 3; }) << 22050;
    // Stereo 16-bit frames are 4 bytes, so 403 data bytes hold 100 whole frames: 400 bytes are
    // kept and the last 3 are dropped.
    QTest::newRow("a partial last frame is dropped")
        << wav([](WavLayout &w) { w.channels = 2, w.dataBytes = 4 * 100 + 3; }) << 400;
    QTest::newRow("exactly one frame") << wav([](WavLayout &w) { w.channels = 2, w.dataBytes = 4; }) << 4;
    // The file that froze the game for good: 46 bytes, stereo 16-bit, 2 bytes of sound.
    const QByteArray underAFrame = wav([](WavLayout &w) { w.channels = 2, w.dataBytes = 2; });
    // The 44 bytes of headers plus 2 bytes of sound make 46, so the row really holds less than one
    // 4-byte frame.
    QCOMPARE(underAFrame.size(), 46);
    QTest::newRow("less than one frame") << underAFrame << -1;
    QTest::newRow("no sound at all") << wav([](WavLayout &w) { w.dataBytes = 0; }) << -1;
    QTest::newRow("float") << wav([](WavLayout &w) { w.format = 3, w.bits = 32; }) << -1;
    QTest::newRow("extensible") << wav([](WavLayout &w) { w.format = 0xFFFE; }) << -1;
    QTest::newRow("compressed (ADPCM)") << wav([](WavLayout &w) { w.format = 2; }) << -1;
    QTest::newRow("24-bit") << wav([](WavLayout &w) { w.bits = 24; }) << -1;
    QTest::newRow("three channels") << wav([](WavLayout &w) { w.channels = 3; }) << -1;
    QTest::newRow("block align not a frame") << wav([](WavLayout &w) { w.blockAlign = 3; }) << -1;
    QTest::newRow("the format twice") << wav([](WavLayout &w) { w.formatChunks = 2; }) << -1;
    QTest::newRow("the sound before its format") << wav([](WavLayout &w) { w.dataFirst = true; }) << -1;
    QTest::newRow("no format") << wav([](WavLayout &w) { w.formatChunks = 0; }) << -1;
    // A claimed length past the file's end must be refused, not cut short.
    QTest::newRow("data running past the end") << wav([](WavLayout &w) { w.claimedDataBytes = 100000; }) << -1;
    QTest::newRow("cut off in a header") << wavBytes().left(40) << -1;
    // 100000 chunks ahead of the format must be refused, so the parser cannot be walked through a
    // file of any length.
    QTest::newRow("endless tiny chunks before the format") << wav([](WavLayout &w) { w.chunksBefore = 100000; }) << -1;
    QTest::newRow("not RIFF") << QByteArray("RIFX") + wavBytes().mid(4) << -1;
    QTest::newRow("empty") << QByteArray() << -1;
}

// A parsed sound must be the file's own bytes, starting after the "data" tag and its 4-byte
// length.
void TestSound::onlyPlainWholeFramePcmIsPlayable()
{
    QFETCH(QByteArray, file);
    QFETCH(int, samples);
    const std::optional<PcmSound> sound = parsePlayableWav(file);
    QCOMPARE(sound.has_value(), samples >= 0);
    if (sound) {
        QCOMPARE(sound->samples.size(), samples);
        QCOMPARE(sound->samples, file.mid(file.indexOf("data") + 8, samples)); // the file's own bytes
    }
    // The voice studio judges a file from its headers without reading the sound: the same
    // verdict for every layout, for the recordings a voice may hold (16-bit).
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("clip.wav"));
    QVERIFY(writeBytes(path, file));
    // isUsableClip reads from disk, so each layout is written out first; it must accept exactly
    // what the parser accepts at 16 bits.
    QCOMPARE(Wav::isUsableClip(path), sound.has_value() && sound->bitsPerSample == 16);
}

// Rows name the kind of path to set up and whether it should play: links to real files are
// followed, while other special files and oversized files are refused.
void TestSound::onlyOrdinaryFilesOfASaneSizeAreRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("playable");
    QTest::newRow("an ordinary file") << "file" << true;
    QTest::newRow("a link to one") << "link" << true;
    QTest::newRow("a link to nowhere") << "dangling" << false;
    QTest::newRow("a named pipe: never waited on") << "pipe" << false;
    QTest::newRow("a folder") << "folder" << false;
    QTest::newRow("a device") << "device" << false;
    QTest::newRow("over 10 MB") << "huge" << false;
    QTest::newRow("a shipped recording") << "shipped" << true;
}

// Each kind is set up at Bah.wav in a fresh temporary folder, except file, device and shipped,
// which point to other paths.
void TestSound::onlyOrdinaryFilesOfASaneSizeAreRead()
{
    QFETCH(QString, kind);
    QFETCH(bool, playable);
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.wav"));
    QVERIFY(writeBytes(good, wavBytes()));
    QString path = dir.filePath(QStringLiteral("Bah.wav"));
    if (kind == QLatin1String("file"))
        path = good;
    else if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(good, path));
    else if (kind == QLatin1String("dangling"))
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone.wav")), path));
    else if (kind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Bah.wav")));
    else if (kind == QLatin1String("device"))
        path = QStringLiteral("/dev/zero");
    else if (kind == QLatin1String("shipped"))
        path = QCoreApplication::applicationDirPath() + QStringLiteral("/Sounds/Bah.wav");
    else if (kind == QLatin1String("huge")) {
        // A well-formed file whose sound goes on for 11 MB (sparse: it takes no room).
        WavLayout layout;
        layout.claimedDataBytes = 11 * 1024 * 1024;
        layout.dataBytes = 0;
        QVERIFY(writeBytes(path, wavBytes(layout)));
        // Extends the file to its claimed length; 44 header bytes plus 11 MB goes past the 10 MB
        // limit the row names.
        QVERIFY(QFile::resize(path, 44 + layout.claimedDataBytes));
    }
    // readPlayableWav and isUsableClip must agree for every kind of path.
    QCOMPARE(readPlayableWav(path).has_value(), playable);
    // The voice studio's mark, judged from the headers alone, says the same.
    QCOMPARE(Wav::isUsableClip(path), playable);
}

// Runs without a GUI application, since these tests build no widgets.
QTEST_GUILESS_MAIN(TestSound)
#include "tst_sound.moc"
