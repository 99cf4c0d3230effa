// SPDX-License-Identifier: GPL-2.0-or-later
// Takes on generated signals: trimming to the speech, fading, levelling to the built-in
// clips' loudness, the file the game keeps, and when a recording stops by itself.
#include "Signals.h"
#include "TestMain.h"

#include "sound/Takes.h"
#include "sound/WavFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Samples = std::vector<std::int16_t>;
// Registers the sample vector with Qt's meta-type system so it can be a QTest data column and pass
// through QFETCH.
Q_DECLARE_METATYPE(Samples)

namespace {
// Converts a sample count to seconds at the signal rate; a count equal to Signals::Rate gives 1.0.
double seconds(std::size_t samples)
{
    return double(samples) / Signals::Rate;
}

// Feeds the recording to a fresh recorder in 10 ms batches until the recorder reports done or the
// samples run out. Returns how many samples the recorder kept at that point, or SIZE_MAX if it
// never stopped. The speech flag is written only when a pointer is given.
std::size_t stopSample(const Samples &recording, bool *heard = nullptr)
{
    Takes::Recorder recorder;
    // Rate / 100 samples is 10 ms, so a stop is only seen at a batch boundary; the test's
    // tolerance allows for this.
    const std::size_t batch = Signals::Rate / 100;
    std::size_t at = 0;
    while (!recorder.done() && at < recording.size()) {
        // The last batch may be shorter than the rest when the length is not a multiple of the
        // batch size.
        const std::size_t n = std::min(batch, recording.size() - at);
        recorder.add(recording.data() + at, n);
        at += n;
    }
    if (heard)
        *heard = recorder.heardSpeech();
    // SIZE_MAX marks "ran out before stopping", which rows with stopsAt -1 expect.
    return recorder.done() ? recorder.samples().size() : SIZE_MAX;
}
} // namespace

class TestTakes : public QObject {
    Q_OBJECT
private slots:
    void cleaning_data();
    void cleaning();
    void nothingToKeep_data();
    void nothingToKeep();
    void theGameAcceptsTheFile();
    void foreignFilesAreRefused_data();
    void foreignFilesAreRefused();
    void stoppingByItself_data();
    void stoppingByItself();
    void theMeterFollowsTheVoice();
};

// Each row holds a take of background noise with a vowel added at a time offset, how long the kept
// speech should be, and whether the loudness must be capped by the peak limit rather than reach
// the target.
void TestTakes::cleaning_data()
{
    QTest::addColumn<Samples>("take");
    QTest::addColumn<double>("speech"); // seconds of the vowel
    QTest::addColumn<bool>("peakLimited");

    std::vector<double> padded = Signals::quiet(2.2, -62);
    Signals::add(padded, Signals::vowel(0.4, -22), 0.8);
    QTest::newRow("quiet before and after") << Signals::pcm(padded) << 0.4 << false;

    std::vector<double> loud = Signals::quiet(1.6, -60);
    // Its peaks reach full scale: brought to the loudness of the built-in clips they
    // would pass the limit.
    Signals::add(loud, Signals::vowel(0.5, -17, true), 0.5);
    QTest::newRow("too loud: peaks limited") << Signals::pcm(loud) << 0.5 << true;

    std::vector<double> soft = Signals::quiet(1.8, -78, 3);
    Signals::add(soft, Signals::vowel(0.35, -46), 0.6);
    QTest::newRow("very soft") << Signals::pcm(soft) << 0.35 << false;

    std::vector<double> clicked = Signals::quiet(2.0, -62, 5);
    Signals::click(clicked, 0.3);
    Signals::add(clicked, Signals::vowel(0.4, -20), 0.7);
    QTest::newRow("a click before the speech") << Signals::pcm(clicked) << 0.4 << false;

    std::vector<double> tail = Signals::quiet(2.0, -62, 7);
    Signals::add(tail, Signals::vowel(0.3, -20), 0.4);
    Signals::click(tail, 1.3);
    QTest::newRow("a tap after the speech") << Signals::pcm(tail) << 0.3 << false;

    std::vector<double> twoWords = Signals::quiet(2.2, -62, 9);
    Signals::add(twoWords, Signals::vowel(0.3, -20), 0.5);
    Signals::add(twoWords, Signals::vowel(0.35, -24), 1.0); // "mem ... sofie"
    // A vowel with no padding leaves nothing to trim, so the whole 0.6 s is expected.
    QTest::newRow("speaking from first to last") << Signals::pcm(Signals::vowel(0.6, -20)) << 0.6 << false;
    // Speech runs from 0.5 s to 1.0 + 0.35 = 1.35 s, so 0.85 s is kept, including the pause
    // between the words.
    QTest::newRow("two words with a pause") << Signals::pcm(twoWords) << 0.85 << false;
}

void TestTakes::cleaning()
{
    QFETCH(Samples, take);
    QFETCH(double, speech);
    QFETCH(bool, peakLimited);

    const Takes::Cleaned cleaned = Takes::clean(take);
    QVERIFY(cleaned.heard);
    const Samples &out = cleaned.samples;
    // Trimmed to the speech and its 10 ms of quiet either side, give or take its soft ends.
    QVERIFY2(std::abs(seconds(out.size()) - speech - 0.02) < 0.05, qPrintable(QString::number(seconds(out.size()))));
    // The margin samples at both ends must be exact zeros, not just quiet.
    const std::size_t margin = Signals::Rate / 100;
    for (std::size_t i = 0; i < margin; ++i) {
        QCOMPARE(out[i], std::int16_t(0));
        QCOMPARE(out[out.size() - 1 - i], std::int16_t(0));
    }
    // Faded in and out: the first and last sounding samples are soft.
    QVERIFY(std::abs(out[margin]) < 2000);
    QVERIFY(std::abs(out[out.size() - margin - 1]) < 2000);

    const Takes::Levels levels = Takes::measure(out);
    const double peakDb = Takes::toDb(levels.peak), rmsDb = Takes::toDb(levels.loudestRms);
    // The peak never goes above the limit, allowing 0.01 dB of rounding.
    QVERIFY2(peakDb <= Takes::PeakLimitDb + 0.01, qPrintable(QString::number(peakDb)));
    // When the peak limits the gain, the peak sits just under the limit and the loudest RMS stays
    // more than 0.5 dB short of the target. Otherwise the RMS lands within 0.3 dB of the target.
    if (peakLimited) {
        QVERIFY2(peakDb > Takes::PeakLimitDb - 0.1, qPrintable(QString::number(peakDb)));
        QVERIFY2(rmsDb < Takes::TargetRmsDb - 0.5, qPrintable(QString::number(rmsDb)));
    } else {
        QVERIFY2(std::abs(rmsDb - Takes::TargetRmsDb) < 0.3, qPrintable(QString::number(rmsDb)));
    }
}

// Rows in which clean must report no speech and return no samples, including empty input and a
// vowel whose level is far below the noise.
void TestTakes::nothingToKeep_data()
{
    QTest::addColumn<Samples>("take");
    QTest::newRow("a quiet room") << Signals::pcm(Signals::quiet(4.0, -58));
    // All-zero samples, as long as four seconds at the signal rate.
    QTest::newRow("digital silence") << Samples(Signals::samples(4.0), 0);
    std::vector<double> clickOnly = Signals::quiet(2.0, -60);
    Signals::click(clickOnly, 1.0);
    QTest::newRow("a click alone") << Signals::pcm(clickOnly);
    QTest::newRow("nothing at all") << Samples();
    // A voice far below the room's noise is not heard either.
    std::vector<double> drowned = Signals::quiet(2.0, -44);
    Signals::add(drowned, Signals::vowel(0.4, -62), 0.7);
    QTest::newRow("drowned in noise") << Signals::pcm(drowned);
}

void TestTakes::nothingToKeep()
{
    QFETCH(Samples, take);
    const Takes::Cleaned cleaned = Takes::clean(take);
    QVERIFY(!cleaned.heard);
    QVERIFY(cleaned.samples.empty());
}

// The cleaned take is encoded at the takes' rate and written to disk, then checked by the sound
// output's reader and by both voice readers. The size check requires a bare 44-byte header plus 2
// bytes per mono sample, with no extra chunks.
void TestTakes::theGameAcceptsTheFile()
{
    std::vector<double> take = Signals::quiet(1.5, -60);
    Signals::add(take, Signals::vowel(0.4, -20), 0.5);
    const Takes::Cleaned cleaned = Takes::clean(Signals::pcm(take));
    const QByteArray wav = Wav::encodeMono16(cleaned.samples, Takes::SampleRate);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Bah.wav"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(wav);
    file.close();
    // The sound output's own check, and a voice's.
    QVERIFY(readPlayableWav(path).has_value());
    QVERIFY(Wav::isUsableClip(path));
    Wav::Sound sound;
    QVERIFY(Wav::readFile(path, &sound));
    QCOMPARE(sound.sampleRate, 22050);
    QCOMPARE(sound.channels, 1);
    QVERIFY(sound.samples == cleaned.samples);
    // For example, 10,000 samples must give exactly 20,044 bytes.
    QCOMPARE(wav.size(), qsizetype(44 + 2 * cleaned.samples.size()));
}

// Rows change a valid file at fixed offsets of the standard 44-byte header: the format code at 20,
// the sample rate at 24 to 27 (little-endian), and the bits per sample at 34.
void TestTakes::foreignFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const Samples tone = Signals::pcm(Signals::vowel(0.2, -20));
    const QByteArray good = Wav::encodeMono16(tone, 22050);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("this is no recording\n");
    // Half the file keeps the header but holds less data than the header declares.
    QTest::newRow("cut off") << good.left(good.size() / 2);
    QTest::newRow("no sound in it") << Wav::encodeMono16({}, 22050);
    QByteArray floats = good;
    floats[20] = 3; // IEEE float samples
    QTest::newRow("another sample format") << floats;
    QByteArray eightBit = good;
    eightBit[34] = 8;
    QTest::newRow("8-bit") << eightBit;
    QByteArray fast = good;
    fast[24] = char(0x00), fast[25] = char(0x77), fast[26] = char(0x01); // 96,000 Hz
    QTest::newRow("an odd rate") << fast;
    QByteArray mp3("ID3\x04\x00\x00\x00\x00\x00\x00", 10);
    // A 10-byte ID3 tag header replaces the RIFF start, while the rest of the valid file stays
    // unchanged.
    QTest::newRow("an MP3 by another name") << mp3 + good.mid(10);
}

void TestTakes::foreignFilesAreRefused()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Bah.wav"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // The file check and the in-memory read must both refuse the same bytes.
    QVERIFY(!Wav::isUsableClip(path));
    Wav::Sound sound;
    QVERIFY(!Wav::read(bytes, &sound));
}

// Each expected stop is the vowel's start plus its length plus 0.8 s of quiet. For the first row
// that is 0.6 + 0.5 + 0.8 = 1.9 s. Rows with no speech, or with speech that never pauses, stop at
// the 4 s cap.
void TestTakes::stoppingByItself_data()
{
    QTest::addColumn<Samples>("recording");
    QTest::addColumn<double>("stopsAt"); // seconds; -1: does not stop before the sound ends
    QTest::addColumn<bool>("speech");

    std::vector<double> word = Signals::quiet(4.5, -60);
    Signals::add(word, Signals::vowel(0.5, -22), 0.6);
    QTest::newRow("0.8 s of quiet after the word") << Signals::pcm(word) << 0.6 + 0.5 + 0.8 << true;

    std::vector<double> pause = Signals::quiet(4.5, -60, 2);
    Signals::add(pause, Signals::vowel(0.3, -22), 0.3);
    // The 0.6 s gap between the vowels is shorter than the 0.8 s of quiet needed, so the stop
    // comes after the second vowel: 1.2 + 0.3 + 0.8 = 2.3 s.
    Signals::add(pause, Signals::vowel(0.3, -22), 1.2); // a pause of 0.6 s goes on
    QTest::newRow("a pause within the word goes on") << Signals::pcm(pause) << 1.2 + 0.3 + 0.8 << true;

    QTest::newRow("quiet: at 4 s") << Signals::pcm(Signals::quiet(5.0, -60)) << 4.0 << false;

    QTest::newRow("speaking on: at 4 s") << Signals::pcm(Signals::vowel(5.0, -20)) << 4.0 << true;

    std::vector<double> clicked = Signals::quiet(5.0, -60, 4);
    Signals::click(clicked, 0.4);
    QTest::newRow("a click is no speech") << Signals::pcm(clicked) << 4.0 << false;

    std::vector<double> cut = Signals::quiet(1.5, -60, 6);
    Signals::add(cut, Signals::vowel(0.4, -22), 0.5);
    // The word ends at 0.9 s and would stop at 1.7 s, but the recording is only 1.5 s long.
    QTest::newRow("not before the quiet is long enough") << Signals::pcm(cut) << -1.0 << true;
}

void TestTakes::stoppingByItself()
{
    QFETCH(Samples, recording);
    QFETCH(double, stopsAt);
    QFETCH(bool, speech);
    bool heard = false;
    const std::size_t stop = stopSample(recording, &heard);
    QCOMPARE(heard, speech);
    if (stopsAt < 0) {
        QCOMPARE(stop, SIZE_MAX);
        return;
    }
    QVERIFY(stop != SIZE_MAX);
    // Within the 10 ms batches and the vowel's fading end.
    QVERIFY2(std::abs(seconds(stop) - stopsAt) < 0.06, qPrintable(QString::number(seconds(stop))));
    // No recording runs past 4 s, whatever it holds.
    QVERIFY(seconds(stop) <= 4.0);
}

// The meter reads 0 before any input and maps levels from -60 to 0 dBFS linearly onto 0 to 1. Only
// half of each vowel is fed, so each reading is taken while the voice is still sounding.
void TestTakes::theMeterFollowsTheVoice()
{
    Takes::Recorder recorder;
    QCOMPARE(recorder.meter(), 0.0);
    const Samples quiet = Signals::pcm(Signals::quiet(0.3, -70));
    recorder.add(quiet.data(), quiet.size());
    QVERIFY(recorder.meter() < 0.01);
    const Samples voice = Signals::pcm(Signals::vowel(0.3, -12));
    recorder.add(voice.data(), voice.size() / 2);
    // -12 dBFS on a scale from -60 to 0.
    QVERIFY2(std::abs(recorder.meter() - 0.8) < 0.05, qPrintable(QString::number(recorder.meter())));
    const Samples softer = Signals::pcm(Signals::vowel(0.3, -36));
    recorder.add(softer.data(), softer.size() / 2);
    // At -36 dBFS the meter reads (60 - 36) / 60 = 0.4, which shows it falls as well as rises.
    QVERIFY2(std::abs(recorder.meter() - 0.4) < 0.05, qPrintable(QString::number(recorder.meter())));
}

LUMAREK_TEST_MAIN(TestTakes)
#include "tst_takes.moc"
