// SPDX-License-Identifier: GPL-2.0-or-later
// A voice recorded through the real studio window, with a microphone that is a sound
// server's source speaking a known recording (tests/e2e/with_virtual_microphone.sh), then
// heard in a game on the sound server's null sink; a source that hears only silence; and
// no source at all (LUMAREK_NO_MICROPHONE=1). Saves screenshots into ./shots.
#include "BoxAnswerer.h"
#include "Heartbeat.h"
#include "ScreenFixture.h"
#include "SinkRecording.h"
#include "TestMain.h"

#include "app/GameApp.h"
#include "content/QuizTables.h"
#include "content/SpokenClips.h"
#include "screens/MenuWindow.h"
#include "screens/SinglePlayerScreen.h"
#include "screens/VoiceStudioWindow.h"
#include "sound/Takes.h"
#include "sound/WavFile.h"
#include "widgets/AnswerLabel.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <cmath>
#include <csignal>
#include <cstring>
#include <optional>

namespace {
// Runs pactl with these arguments: what it printed, or nothing when it failed.
std::optional<QString> pactl(const QStringList &arguments)
{
    QProcess run;
    run.start(QStringLiteral("pactl"), arguments);
    if (!run.waitForFinished(10000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(run.readAllStandardOutput()).trimmed();
}

// A microphone plugged in, as tests/e2e/with_virtual_microphone.sh makes the first one: a
// source over the microphone sink's monitor. The module's number, to unplug it, or -1.
int plugMicrophoneIn(const QString &name)
{
    const std::optional<QString> module = pactl(
        {QStringLiteral("load-module"), QStringLiteral("module-remap-source"), QStringLiteral("master=micsink.monitor"),
         QStringLiteral("source_name=") + name, QStringLiteral("source_properties=device.description=") + name});
    bool ok = false;
    const int number = module ? module->toInt(&ok) : -1;
    return ok ? number : -1;
}

// The module that made the source of that name, or -1.
int moduleOf(const QString &source)
{
    const std::optional<QString> list =
        pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("modules")});
    for (const QString &line : list ? list->split(QLatin1Char('\n')) : QStringList()) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() > 2 && fields.at(2).split(QLatin1Char(' ')).contains(QStringLiteral("source_name=") + source))
            return fields.at(0).toInt();
    }
    return -1;
}

bool unplug(int module)
{
    return module >= 0 && pactl({QStringLiteral("unload-module"), QString::number(module)}).has_value();
}

std::vector<std::int16_t> samplesFrom(const QByteArray &bytes)
{
    std::vector<std::int16_t> samples(std::size_t(bytes.size() / 2));
    std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
    return samples;
}

// The loudness of each 10 ms, in dB.
std::vector<double> envelope(const std::vector<std::int16_t> &sound, int rate)
{
    const std::size_t frame = std::size_t(rate) / 100;
    std::vector<double> out;
    for (std::size_t at = 0; at + frame <= sound.size(); at += frame) {
        double sum = 0;
        for (std::size_t i = at; i < at + frame; ++i)
            sum += double(sound[i]) * sound[i];
        out.push_back(10 * std::log10(sum / double(frame) / (32768.0 * 32768.0) + 1e-9));
    }
    return out;
}

// Where a clip sits best in the sound heard, to 10 ms: the place where the shapes of
// their loudness correlate best.
std::size_t roughPlace(const std::vector<double> &heard, const std::vector<double> &clip)
{
    double best = -2;
    std::size_t place = 0;
    for (std::size_t lag = 0; lag + clip.size() <= heard.size(); ++lag) {
        double ma = 0, mb = 0;
        for (std::size_t i = 0; i < clip.size(); ++i)
            ma += heard[lag + i], mb += clip[i];
        ma /= double(clip.size()), mb /= double(clip.size());
        double ab = 0, aa = 0, bb = 0;
        for (std::size_t i = 0; i < clip.size(); ++i) {
            const double a = heard[lag + i] - ma, b = clip[i] - mb;
            ab += a * b, aa += a * a, bb += b * b;
        }
        const double r = ab / std::sqrt(aa * bb + 1e-12);
        if (r > best)
            best = r, place = lag;
    }
    return place;
}

// How closely the sound heard is the clip itself, sample for sample: the best correlation
// of the two waves near the clip's rough place; near 1 for the same recording, near 0 for
// another one.
double sameSound(const std::vector<std::int16_t> &heard, const std::vector<std::int16_t> &clip, int rate)
{
    if (heard.size() <= clip.size())
        return 0;
    const std::size_t frame = std::size_t(rate) / 100;
    const std::size_t rough = roughPlace(envelope(heard, rate), envelope(clip, rate)) * frame;
    double best = 0;
    for (std::size_t lag = rough > 2 * frame ? rough - 2 * frame : 0;
         lag <= rough + 2 * frame && lag + clip.size() <= heard.size(); ++lag) {
        double ab = 0, aa = 0, bb = 0;
        for (std::size_t i = 0; i < clip.size(); ++i) {
            const double a = heard[lag + i], b = clip[i];
            ab += a * b, aa += a * a, bb += b * b;
        }
        best = std::max(best, ab / std::sqrt(aa * bb + 1e-12));
    }
    return best;
}

// Seconds from the first to the last 5 ms that stand within 40 dB of the loudest.
double soundingSpan(const std::vector<std::int16_t> &sound, int rate)
{
    const std::size_t frame = std::size_t(rate) / 200;
    std::vector<double> levels;
    for (std::size_t at = 0; at + frame <= sound.size(); at += frame) {
        double sum = 0;
        for (std::size_t i = at; i < at + frame; ++i)
            sum += double(sound[i]) * sound[i];
        levels.push_back(10 * std::log10(sum / double(frame) + 1e-9));
    }
    const double loudest = *std::max_element(levels.begin(), levels.end());
    std::size_t first = levels.size(), last = 0;
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i] > loudest - 40)
            first = std::min(first, i), last = i;
    return double(last + 1 - first) * double(frame) / rate;
}
} // namespace

class TestVoiceEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void recordAVoiceAndHearItInAGame();
    void aSilentSource();
    void aWholeVoiceInOneGo();
    void aMicrophoneUnpluggedAndPluggedBack();
    void recordingWhileTheServerIsStalled();
    void noSourceAtAll();

private:
    void shot(const QString &name);
    VoiceStudioWindow *openStudio();
    VoiceStudioWindow *openStudioAt(int clip);
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    bool sayTheWord(VoiceStudioWindow *studio);

    bool m_noSource = false;
    std::optional<RealMachine> m_machine;
    std::optional<GameApp> m_app;
    QProcess m_listener; // what the null sink plays, as the player hears it
    QByteArray m_heard;
};

void TestVoiceEndToEnd::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    m_noSource = qEnvironmentVariableIntValue("LUMAREK_NO_MICROPHONE") == 1;
    m_machine.emplace();
    m_app.emplace(m_machine->platform);
    QDir().mkpath(QStringLiteral("shots"));
    // The sound server tells what inputs it has a moment after the microphone is first asked.
    QTRY_COMPARE(m_machine->platform.microphone().available(), !m_noSource);
    if (m_noSource)
        return;
    QVERIFY(QFile::exists(qEnvironmentVariable("LUMAREK_TEST_RECORDING")));
    // The first sound reaches a recording of the monitor about 2 s after it starts.
    connect(&m_listener, &QProcess::readyReadStandardOutput, this,
            [this] { m_heard += m_listener.readAllStandardOutput(); });
    m_listener.start(QStringLiteral("parec"),
                     {QStringLiteral("-d"), QStringLiteral("nullsink.monitor"), QStringLiteral("--raw"),
                      QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"), QStringLiteral("--rate=22050"),
                      QStringLiteral("--latency-msec=20")});
    QVERIFY(m_listener.waitForStarted());
}

void TestVoiceEndToEnd::cleanupTestCase()
{
    if (m_listener.state() != QProcess::NotRunning) {
        m_listener.kill();
        m_listener.waitForFinished();
    }
    m_app.reset();
    m_machine.reset();
}

void TestVoiceEndToEnd::shot(const QString &name)
{
    QTest::qWait(300);
    QApplication::primaryScreen()->grabWindow(0).save(QStringLiteral("shots/%1.png").arg(name));
}

void TestVoiceEndToEnd::key(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

// The teacher says the word into the microphone while the studio records: true once the
// recording has stopped by itself with a take waiting.
bool TestVoiceEndToEnd::sayTheWord(VoiceStudioWindow *studio)
{
    QProcess teacher;
    teacher.start(QStringLiteral("paplay"),
                  {QStringLiteral("--device=micsink"), qEnvironmentVariable("LUMAREK_TEST_RECORDING")});
    if (!teacher.waitForStarted())
        return false;
    const bool stopped = QTest::qWaitFor([studio] { return !studio->isRecording(); }, 8000);
    teacher.kill();
    teacher.waitForFinished();
    return stopped && studio->hasTake();
}

// The studio from the menu, with the keys: Alt+V.
VoiceStudioWindow *TestVoiceEndToEnd::openStudio()
{
    MenuWindow *menu = m_app->showMenu();
    if (!QTest::qWaitForWindowActive(menu))
        return nullptr;
    QTest::keyClick(menu, Qt::Key_V, Qt::AltModifier);
    for (int waited = 0; !m_app->voiceStudio() && waited < 3000; waited += 50)
        QTest::qWait(50);
    VoiceStudioWindow *studio = m_app->voiceStudio();
    // The window system makes it the active window a moment after it shows.
    for (int waited = 0; studio && QApplication::activeWindow() != studio && waited < 3000; waited += 50)
        QTest::qWait(50);
    return studio && QApplication::activeWindow() == studio ? studio : nullptr;
}

// The studio, with the list of clips at this clip and the keyboard.
VoiceStudioWindow *TestVoiceEndToEnd::openStudioAt(int clip)
{
    VoiceStudioWindow *studio = openStudio();
    if (!studio)
        return nullptr;
    auto *clips = child<QTableWidget>(studio, "lstClips");
    clips->setFocus();
    clips->setCurrentCell(clip, 1);
    return studio;
}

void TestVoiceEndToEnd::recordAVoiceAndHearItInAGame()
{
    if (m_noSource)
        QSKIP("no source in this run");
    GameApp &app = *m_app;
    // A Letters game for one player, as the menu starts it; the clip to record is the one
    // of its first answer.
    MenuWindow *menu = app.showMenu();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    QTest::keyClick(child<QPushButton>(menu, "cmdPlay"), Qt::Key_Return);
    QPointer<SinglePlayerScreen> game = app.singlePlayer();
    QVERIFY(game);
    QVERIFY(QTest::qWaitForWindowExposed(game));
    const int clip = spokenClipIndex(app.tables().entrySound[game->question().optionEntry[0]]);
    QVERIFY(clip >= 0);
    const SpokenClip &recorded = spokenClips().at(clip);

    // The studio, reached from the menu as a teacher does (the game goes on behind it).
    VoiceStudioWindow *studio = app.showVoiceStudio();
    QVERIFY(QTest::qWaitForWindowActive(studio));
    key(Qt::Key_A, Qt::AltModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Our class"));
    QSignalSpy made(child<QPushButton>(studio, "cmdNewVoice"), &QPushButton::clicked);
    key(Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(made.count(), 1);
    auto *clips = child<QTableWidget>(studio, "lstClips");
    clips->setCurrentCell(clip, 1);
    QCOMPARE(QApplication::focusWidget(), clips);

    // R, and the teacher speaks; the recording stops by itself when the word is over.
    key(Qt::Key_R);
    QVERIFY(studio->isRecording());
    QProcess teacher;
    teacher.start(QStringLiteral("paplay"),
                  {QStringLiteral("--device=micsink"), qEnvironmentVariable("LUMAREK_TEST_RECORDING")});
    QVERIFY(teacher.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(child<QProgressBar>(studio, "barLevel")->value() > 30, 4000);
    shot(QStringLiteral("e2e-voice-recording"));
    QTRY_VERIFY_WITH_TIMEOUT(!studio->isRecording(), 8000);
    teacher.kill();
    teacher.waitForFinished();
    QVERIFY2(studio->hasTake(), qPrintable(textOf(studio, "lblStatus")));
    shot(QStringLiteral("e2e-voice-take"));
    key(Qt::Key_Return);
    QCOMPARE(textOf(studio, "lblCount"), QStringLiteral("1 of 170 recorded"));

    // The saved file: the game's format, trimmed to the word, at the built-in clips' level.
    const QString saved = m_machine->userFolder.filePath(QStringLiteral("voices/Our class/")) + recorded.file;
    Wav::Sound take, word;
    QVERIFY(Wav::readFile(saved, &take));
    QCOMPARE(take.sampleRate, 22050);
    QCOMPARE(take.channels, 1);
    QVERIFY(Wav::readFile(qEnvironmentVariable("LUMAREK_TEST_WORD"), &word));
    const double length = double(take.samples.size()) / 22050;
    const double spoken = soundingSpan(word.samples, word.sampleRate);
    QVERIFY2(std::abs(length - spoken - 0.02) < 0.12, qPrintable(QStringLiteral("%1 %2").arg(length).arg(spoken)));
    const Takes::Levels levels = Takes::measure(take.samples);
    QVERIFY2(std::abs(Takes::toDb(levels.loudestRms) - Takes::TargetRmsDb) < 0.5,
             qPrintable(QString::number(Takes::toDb(levels.loudestRms))));
    QVERIFY(Takes::toDb(levels.peak) <= Takes::PeakLimitDb + 0.01);

    // Back to the game: hovering over the first answer speaks it in the new voice.
    key(Qt::Key_Escape);
    QTRY_VERIFY(!app.voiceStudio());
    QVERIFY(game);
    game->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(game));
    QTest::qWait(1500); // the take heard in the studio has long ended
    // What is heard from half a second before the pointer comes: the name is heard within
    // a few hundredths of a second, sooner than the recorder hands its sound over.
    const qsizetype mark = m_heard.size() & ~qsizetype(1); // on a whole sample
    QTest::qWait(500);
    auto *answer = child<AnswerLabel>(game, "lblAnswer0");
    movePointerOver(game);
    movePointerOver(answer);
    movePointerOver(answer);
    Wav::Sound builtIn;
    QVERIFY(
        Wav::readFile(QCoreApplication::applicationDirPath() + QStringLiteral("/Sounds/") + recorded.file, &builtIn));
    // Listened to until the name has been heard (a busy machine hands the recording over
    // later), for at most 8 s.
    double voiceMatch = 0;
    double builtInMatch = 0;
    const auto listen = [&] {
        const QByteArray heardBytes = m_heard.mid(mark);
        std::vector<std::int16_t> heard(std::size_t(heardBytes.size() / 2));
        std::memcpy(heard.data(), heardBytes.constData(), heard.size() * 2);
        voiceMatch = sameSound(heard, take.samples, 22050);
        builtInMatch = sameSound(heard, builtIn.samples, 22050);
        return voiceMatch > 0.8;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(
        listen(), qPrintable(QStringLiteral("voice %1, built-in %2").arg(voiceMatch).arg(builtInMatch)), 8000);
    QTest::qWait(1000); // and a second more, in which the built-in one must not follow
    listen();
    qInfo("the sound heard matches the voice's recording %.2f, the built-in one %.2f", voiceMatch, builtInMatch);
    QVERIFY2(voiceMatch > 0.8 && builtInMatch < 0.5,
             qPrintable(QStringLiteral("voice %1, built-in %2").arg(voiceMatch).arg(builtInMatch)));

    BoxAnswerer boxes;
    boxes.queue(QMessageBox::Yes);
    QTest::keyClick(child<QPushButton>(game, "cmdMenu"), Qt::Key_Space);
    QTRY_VERIFY(!app.singlePlayer());
}

void TestVoiceEndToEnd::aSilentSource()
{
    if (m_noSource)
        QSKIP("no source in this run");
    VoiceStudioWindow *studio = openStudioAt(5);
    QVERIFY(studio);
    QCOMPARE(textOf(studio, "lblCount"), QStringLiteral("1 of 170 recorded")); // the voice chosen before
    key(Qt::Key_R);
    QVERIFY(studio->isRecording());
    // Nothing is said: at 4 s it stops, and nothing is kept.
    QTRY_VERIFY_WITH_TIMEOUT(!studio->isRecording(), 7000);
    QCOMPARE(textOf(studio, "lblStatus"), VoiceStudioWindow::NothingHeard);
    QVERIFY(!studio->hasTake());
    QCOMPARE(textOf(studio, "lblCount"), QStringLiteral("1 of 170 recorded"));
    shot(QStringLiteral("e2e-voice-nothing-heard"));
    key(Qt::Key_Escape);
    QTRY_VERIFY(!m_app->voiceStudio());
}

// Thirty clips in a row with R, the word, Enter, after the mouse has been round the studio
// first (a clicked button once took Enter for itself, and the take was lost); then the
// voice is heard in a game.
void TestVoiceEndToEnd::aWholeVoiceInOneGo()
{
    if (m_noSource)
        QSKIP("no source in this run");
    VoiceStudioWindow *studio = openStudio();
    QVERIFY(studio);
    // With the mouse: a name, New voice, a clip, Play, Record and Record again.
    auto *clips = child<QTableWidget>(studio, "lstClips");
    auto *name = child<QLineEdit>(studio, "txtVoiceName");
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier); // the chosen voice's name, typed over
    QTest::keyClicks(name, QStringLiteral("Thirty"));
    QTest::mouseClick(child<QPushButton>(studio, "cmdNewVoice"), Qt::LeftButton);
    QTRY_COMPARE(m_app->voices().chosen(), QStringLiteral("Thirty"));
    QTest::mouseClick(clips->viewport(), Qt::LeftButton, {}, clips->visualItemRect(clips->item(3, 1)).center());
    QCOMPARE(clips->currentRow(), 3);
    QTest::mouseClick(child<QPushButton>(studio, "cmdPlayClip"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(studio, "cmdRecord"), Qt::LeftButton);
    QVERIFY(studio->isRecording());
    QTest::mouseClick(child<QPushButton>(studio, "cmdRecord"), Qt::LeftButton);
    QVERIFY(!studio->isRecording());
    QTest::mouseClick(clips->viewport(), Qt::LeftButton, {}, clips->visualItemRect(clips->item(0, 1)).center());
    QCOMPARE(clips->currentRow(), 0);

    // Then the keys alone, thirty times.
    constexpr int Clips = 30;
    QElapsedTimer took;
    took.start();
    for (int clip = 0; clip < Clips; ++clip) {
        QCOMPARE(clips->currentRow(), clip);
        key(Qt::Key_R);
        QVERIFY2(studio->isRecording(), qPrintable(textOf(studio, "lblStatus")));
        QVERIFY2(sayTheWord(studio),
                 qPrintable(QStringLiteral("clip %1: %2").arg(clip).arg(textOf(studio, "lblStatus"))));
        key(Qt::Key_Return);
        QVERIFY(!studio->hasTake());
        QCOMPARE(textOf(studio, "lblCount"), QStringLiteral("%1 of 170 recorded").arg(clip + 1));
    }
    qInfo("%d clips recorded and kept in %lld s", Clips, took.elapsed() / 1000);
    const QString folder = m_machine->userFolder.filePath(QStringLiteral("voices/Thirty/"));
    for (int clip = 0; clip < Clips; ++clip)
        QVERIFY2(Wav::isUsableClip(folder + spokenClips().at(clip).file), qPrintable(spokenClips().at(clip).file));
    key(Qt::Key_Escape);
    QTRY_VERIFY(!m_app->voiceStudio());

    // A Letters game: each answer of the first question whose name is among the thirty is
    // heard in the new voice. The pointer waits in a corner, away from where the answers
    // will show (one under it would speak as the game opens).
    QCursor::setPos(QApplication::primaryScreen(), QPoint(0, 0));
    MenuWindow *menu = m_app->showMenu();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    QTest::keyClick(child<QPushButton>(menu, "cmdPlay"), Qt::Key_Return);
    QPointer<SinglePlayerScreen> game = m_app->singlePlayer();
    QVERIFY(game);
    QVERIFY(QTest::qWaitForWindowActive(game));
    int heardInTheVoice = 0;
    for (int slot = 0; slot < 4; ++slot) {
        const int clip = spokenClipIndex(m_app->tables().entrySound[game->question().optionEntry[slot]]);
        if (clip < 0 || clip >= Clips)
            continue;
        Wav::Sound take;
        QVERIFY(Wav::readFile(folder + spokenClips().at(clip).file, &take));
        // Off the answers until the sound before has ended, then onto this one.
        movePointerOver(game);
        QTest::qWait(1500);
        // What is heard from half a second before the pointer comes: the server may have
        // handed the recorder its output a little ahead.
        const qsizetype mark = m_heard.size() & ~qsizetype(1); // on a whole sample
        QTest::qWait(500);
        auto *answer = child<AnswerLabel>(game, qPrintable(QStringLiteral("lblAnswer%1").arg(slot)));
        movePointerOver(answer);
        movePointerOver(answer);
        Wav::Sound builtIn;
        QVERIFY(Wav::readFile(QCoreApplication::applicationDirPath() + QStringLiteral("/Sounds/")
                                  + spokenClips().at(clip).file,
                              &builtIn));
        // Listened to until the name has been heard, for at most 8 s.
        double match = 0;
        if (!QTest::qWaitFor(
                [&] { return (match = sameSound(samplesFrom(m_heard.mid(mark)), take.samples, 22050)) > 0.8; }, 8000)) {
            // Kept for a look: what was heard, and the take.
            QFile heard(QStringLiteral("shots/heard-%1.raw").arg(spokenClips().at(clip).name));
            if (heard.open(QIODevice::WriteOnly))
                heard.write(m_heard.mid(mark));
            QDir().mkpath(QStringLiteral("shots/thirty"));
            for (const QString &f : QDir(folder).entryList(QDir::Files))
                QFile::copy(folder + f, QStringLiteral("shots/thirty/") + f);
            QFAIL(qPrintable(QStringLiteral("%1 heard, matching the take %2, the built-in clip %3")
                                 .arg(spokenClips().at(clip).name)
                                 .arg(match)
                                 .arg(sameSound(samplesFrom(m_heard.mid(mark)), builtIn.samples, 22050))));
        }
        ++heardInTheVoice;
    }
    qInfo("%d answers of the first question heard in the new voice", heardInTheVoice);
    QVERIFY(heardInTheVoice > 0);
    BoxAnswerer boxes;
    boxes.queue(QMessageBox::Yes);
    QTest::keyClick(child<QPushButton>(game, "cmdMenu"), Qt::Key_Space);
    QTRY_VERIFY(!m_app->singlePlayer());
}

void TestVoiceEndToEnd::aMicrophoneUnpluggedAndPluggedBack()
{
    if (m_noSource)
        QSKIP("no source in this run");
    VoiceStudioWindow *studio = openStudioAt(7);
    QVERIFY(studio);

    // Unplugged while recording, with another input there: the recording stops at once and
    // says why, rather than going on from the other input.
    const int other = plugMicrophoneIn(QStringLiteral("othermic"));
    QVERIFY(other >= 0);
    auto unplugOther = qScopeGuard([other] { unplug(other); });
    key(Qt::Key_R);
    QVERIFY(studio->isRecording());
    QTest::qWait(500); // the microphone is well under way
    QElapsedTimer unplugged;
    unplugged.start();
    QVERIFY(unplug(moduleOf(QStringLiteral("virtualmic"))));
    QTRY_VERIFY_WITH_TIMEOUT(!studio->isRecording(), 2000);
    qInfo("with another input there, the recording stopped %lld ms after the microphone was unplugged",
          unplugged.elapsed());
    QVERIFY(unplugged.elapsed() < 1000);
    QCOMPARE(textOf(studio, "lblStatus"), VoiceStudioWindow::MicrophoneGone);
    QVERIFY(!studio->hasTake());
    QVERIFY(m_machine->platform.microphone().available());

    // The other one unplugged too, while recording from it: no input is left.
    key(Qt::Key_R);
    QVERIFY(studio->isRecording());
    QTest::qWait(500);
    unplugged.restart();
    unplugOther.dismiss();
    QVERIFY(unplug(other));
    QTRY_VERIFY_WITH_TIMEOUT(!studio->isRecording(), 2000);
    qInfo("with no other input, the recording stopped %lld ms after the microphone was unplugged", unplugged.elapsed());
    QVERIFY(unplugged.elapsed() < 1000);
    QCOMPARE(textOf(studio, "lblStatus"), VoiceStudioWindow::MicrophoneGone);
    shot(QStringLiteral("e2e-voice-microphone-gone"));
    QTRY_VERIFY(!m_machine->platform.microphone().available());
    key(Qt::Key_R);
    QVERIFY(!studio->isRecording());
    QCOMPARE(textOf(studio, "lblStatus"), VoiceStudioWindow::NoMicrophone);

    // Plugged in again: the studio says so by itself, and it records.
    QVERIFY(plugMicrophoneIn(QStringLiteral("virtualmic")) >= 0);
    QTRY_COMPARE_WITH_TIMEOUT(textOf(studio, "lblStatus"), VoiceStudioWindow::MicrophoneBack, 3000);
    key(Qt::Key_R);
    QVERIFY(studio->isRecording());
    QVERIFY2(sayTheWord(studio), qPrintable(textOf(studio, "lblStatus")));
    key(Qt::Key_T);
    QVERIFY(!studio->hasTake());
    key(Qt::Key_Escape);
    QTRY_VERIFY(!m_app->voiceStudio());
}

void TestVoiceEndToEnd::recordingWhileTheServerIsStalled()
{
    if (m_noSource)
        QSKIP("no source in this run");
    VoiceStudioWindow *studio = openStudioAt(9);
    QVERIFY(studio);
    // The server stops answering; R, and the window goes on answering all along. With no
    // sound coming, the recording gives up and says so.
    QVERIFY(signalSoundServer(SIGSTOP));
    auto resume = qScopeGuard([] { signalSoundServer(SIGCONT); });
    {
        const Heartbeat heartbeat;
        key(Qt::Key_R);
        QVERIFY(studio->isRecording());
        QTRY_VERIFY_WITH_TIMEOUT(!studio->isRecording(), 6000);
        QCOMPARE(textOf(studio, "lblStatus"), VoiceStudioWindow::MicrophoneGone);
        key(Qt::Key_R);
        QTest::qWait(500);
        key(Qt::Key_R);
        qInfo("the window went at most %lld ms without handling its events", heartbeat.longestGapMs());
        QVERIFY(heartbeat.longestGapMs() < 100);
    }
    QVERIFY(!studio->isRecording());
    // Once the server is back, recording works again.
    QVERIFY(signalSoundServer(SIGCONT));
    QTest::qWait(1000);
    key(Qt::Key_R);
    QVERIFY2(studio->isRecording(), qPrintable(textOf(studio, "lblStatus")));
    QVERIFY2(sayTheWord(studio), qPrintable(textOf(studio, "lblStatus")));
    key(Qt::Key_T);
    key(Qt::Key_Escape);
    QTRY_VERIFY(!m_app->voiceStudio());
}

void TestVoiceEndToEnd::noSourceAtAll()
{
    if (!m_noSource)
        QSKIP("a source in this run");
    VoiceStudioWindow *studio = openStudio();
    QVERIFY(studio);
    QCOMPARE(textOf(studio, "lblStatus"), VoiceStudioWindow::NoMicrophone);
    key(Qt::Key_R);
    QVERIFY(!studio->isRecording());
    shot(QStringLiteral("e2e-voice-no-microphone"));
    // Voices are still made and chosen.
    key(Qt::Key_A, Qt::AltModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Sephardi"));
    QSignalSpy made(child<QPushButton>(studio, "cmdNewVoice"), &QPushButton::clicked);
    key(Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(made.count(), 1);
    QCOMPARE(m_app->voices().chosen(), QStringLiteral("Sephardi"));
    key(Qt::Key_Escape);
    QTRY_VERIFY(!m_app->voiceStudio());
}

LUMAREK_TEST_MAIN(TestVoiceEndToEnd)
#include "tst_e2e_voice.moc"
