// SPDX-License-Identifier: GPL-2.0-or-later
// A long game, heard. The game's windows on a desktop (Xvfb and a window manager), keys
// and pointer moves sent through the X server as a child's are, the real sound output on
// a real sound server (PulseAudio or PipeWire, as tests/sound/with_sound_server.sh started
// it), and the server's null sink recorded from its monitor all along. Every sound the
// game asks for must be in the recording, clip by clip, at every spacing a child makes:
// names cut off after 0.1 s and 0.3 s, sounds back to back, pauses of 10 and 30 seconds.
// Then the same with the server stalled for 5 s, and with the server restarted, in the
// middle of a game: sound comes back by itself, and the window answers throughout. Last,
// a child's Practice: after each wrong pick the name of what was picked is heard, then the
// name of the letter asked, each whole.
#include "Heartbeat.h"
#include "ScreenFixture.h"
#include "SinkRecording.h"
#include "TestMain.h"
#include "X11Desktop.h"

#include "app/GameApp.h"
#include "content/Items.h"
#include "platform/FontInstaller.h"
#include "platform/NativeServices.h"
#include "platform/Platform.h"
#include "progress/ProgressStore.h"
#include "screens/MenuWindow.h"
#include "screens/PracticeScreen.h"
#include "screens/SinglePlayerScreen.h"
#include "widgets/AnswerLabel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <functional>
#include <optional>

namespace {
// The real sound output, with a note of every request on the test's clock.
class NotedSound : public SoundOutput {
public:
    struct Request {
        qint64 at = 0;
        QString path;
        QString expected; // the file the event that asked for it should play ("" for silence)
        bool asExpected = true;
    };

    void play(const QString &localPath) override
    {
        Request request{SinkRecording::now(), localPath, localPath, true};
        if (m_expect)
            request.asExpected = m_expect(localPath, &request.expected);
        requests.append(request);
        m_real.play(localPath);
    }
    bool isPlaying() const override { return m_real.isPlaying(); }
    void prepare() override { m_real.prepare(); }
    void forget(const QString &localPath) override { m_real.forget(localPath); }

    // What the next requests must be: told the path, gives the file expected and whether
    // the path is it.
    void expect(std::function<bool(const QString &, QString *)> check) { m_expect = std::move(check); }

    QList<Request> requests;

private:
    LazySoundOutput m_real; // the sound module, as the program loads it
    std::function<bool(const QString &, QString *)> m_expect;
};

bool sameFile(const QString &a, const QString &b)
{
    return QFileInfo(a).fileName().compare(QFileInfo(b).fileName(), Qt::CaseInsensitive) == 0;
}

// The recording goes on this long after the last sound, which is then heard to its end.
constexpr int TailMs = 3000;
// How late a sound may start, against the others, and still count as heard where it was
// asked for: a busy machine's server may start one a little later.
constexpr int LateStartMs = 150;

const QStringList Cheers = {QStringLiteral("Applause.wav"), QStringLiteral("Applause2.wav"),
                            QStringLiteral("Fanfare.wav"), QStringLiteral("YayKids.wav")};

// Steps run one after the other from the event loop, each after the pause the one before
// asked for, so they go on inside a message box's own loop too. A step that is not ready
// (the game has not caught up with the last key) is tried again shortly.
class Script {
public:
    using Ready = std::function<bool()>;
    using Act = std::function<void()>;
    using Pause = std::function<int()>;

    void add(const char *what, Act act, Pause pause, Ready ready = {})
    {
        m_steps.append({QString::fromLatin1(what), std::move(ready), std::move(act), std::move(pause)});
    }
    void run()
    {
        m_next = 0;
        m_done = false;
        QTimer::singleShot(0, [this] { step(); });
    }
    bool done() const { return m_done; }
    // A step that failed, or waited in vain for the game, ends the script.
    QString failure() const { return m_failure; }

private:
    struct Step {
        QString what;
        Ready ready;
        Act act;
        Pause pause;
    };
    void step()
    {
        if (m_next >= m_steps.size() || QTest::currentTestFailed()) {
            if (QTest::currentTestFailed())
                end(QStringLiteral("step %1 (%2) failed").arg(m_next).arg(m_steps.at(m_next - 1).what));
            m_done = true;
            return;
        }
        const Step &s = m_steps.at(m_next);
        if (s.ready && !s.ready()) {
            if (!m_waiting.isValid())
                m_waiting.start();
            if (m_waiting.elapsed() > 10000) {
                end(QStringLiteral("step %1 (%2) waited 10 s for the game").arg(m_next).arg(s.what));
                return;
            }
            QTimer::singleShot(10, Qt::PreciseTimer, [this] { step(); });
            return;
        }
        m_waiting.invalidate();
        ++m_next;
        s.act();
        QTimer::singleShot(s.pause ? s.pause() : 0, Qt::PreciseTimer, [this] { step(); });
    }
    void end(const QString &failure)
    {
        m_failure = failure;
        m_done = true;
        // A box left open would hold the test inside its own loop.
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    }
    QList<Step> m_steps;
    qsizetype m_next = 0;
    bool m_done = false;
    QString m_failure;
    QElapsedTimer m_waiting;
};

// What the test found of each sound in a recording.
struct Hearing {
    int asked = 0;      // sounds asked for, silences apart
    int heard = 0;      // found in the recording
    int unexpected = 0; // requests for another file than the event's
    QStringList misses;
    QList<qint64> delays;  // from the request to the sound, against the typical delay
    QList<qint64> askedAt; // of each of them
};
} // namespace

class TestHearing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everySoundOfALongGameIsHeard();
    void soundComesBackAfterTheServerStalls();
    void soundComesBackAfterTheServerRestarts();
    void practiceSaysWhatWasPickedThenWhatWasAsked();

private:
    // The pieces of a child's play, each one step: its sound is noted with what it must be.
    void hover(Script &script, int slot, const Script::Pause &pause);
    void answer(Script &script, bool right, const Script::Pause &pause);
    void closeBox(Script &script, const Script::Pause &pause);
    void nextQuestion(Script &script, const Script::Pause &pause);
    // Plays a script to its end.
    bool play(Script &script, int timeoutMs);
    // Every sound asked for from `first` on (those asked after `notBefore` on the test's
    // clock), looked for in the recording.
    Hearing listen(const SinkRecording &recording, qsizetype first, qsizetype end, qint64 notBefore = 0);
    const std::vector<float> &samplesOf(const QString &path);
    // The pause after the last sound asked for, so the next one comes right at its end.
    Script::Pause backToBack();
    int durationMs(const QString &path);
    static bool key(const QString &names);
    static bool pointerTo(QWidget *widget);
    void reportOn(const char *what, const Hearing &hearing, const SinkRecording &recording);
    void keep(const SinkRecording &recording, const QString &name);

    QTemporaryDir m_home;
    std::shared_ptr<NotedSound> m_sound = std::make_shared<NotedSound>();
    std::optional<Platform> m_platform;
    std::optional<ProgramFonts> m_fonts;
    std::optional<GameApp> m_app;
    SinglePlayerScreen *m_screen = nullptr;
    QHash<QString, std::vector<float>> m_clips;
};

void TestHearing::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(!soundServerProcesses().isEmpty(), "run under tests/sound/with_sound_server.sh");
    Platform::Parts parts = Platform::nativeParts();
    parts.sound = m_sound;
    parts.fontsFolder = m_home.filePath(QStringLiteral("fonts"));
    parts.voicesFolder = m_home.filePath(QStringLiteral("voices"));
    parts.settingsFile = m_home.filePath(QStringLiteral("lumarek.conf"));
    parts.progressFile = m_home.filePath(QStringLiteral("progress.sqlite"));
    m_platform.emplace(parts);
    m_fonts.emplace(m_platform->dataFolder(), m_platform->files());
    m_app.emplace(*m_platform);
    m_platform->sound().prepare();
    m_app->showBackdrop();
    MenuWindow *menu = m_app->showMenu();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    QVERIFY(realClick(child<QPushButton>(menu, "cmdPlay"))); // one player, Letters
    QTRY_VERIFY_WITH_TIMEOUT((m_screen = m_app->singlePlayer()) && m_screen->isActiveWindow(), 10000);
}

bool TestHearing::key(const QString &names)
{
    return X11Desktop::xdotool(QStringList{QStringLiteral("key")} + names.split(QLatin1Char(' ')));
}

bool TestHearing::pointerTo(QWidget *widget)
{
    // Onto the middle of the widget, then a little further: the game hears the pointer move
    // over it, as it does under a child's hand.
    const QPoint at = X11Desktop::onScreen(widget, widget->rect().center());
    const int x = at.x();
    const int y = at.y();
    return X11Desktop::xdotool({QStringLiteral("mousemove"), QString::number(x), QString::number(y),
                                QStringLiteral("mousemove"), QString::number(x + 3), QString::number(y + 2)});
}

const std::vector<float> &TestHearing::samplesOf(const QString &path)
{
    auto found = m_clips.find(path);
    if (found == m_clips.end())
        found = m_clips.insert(path, clipSamples(path));
    return *found;
}

int TestHearing::durationMs(const QString &path)
{
    return int(qint64(samplesOf(path).size()) * 1000 / SinkRecording::Rate);
}

Script::Pause TestHearing::backToBack()
{
    return [this] {
        const QString last = m_sound->requests.isEmpty() ? QString() : m_sound->requests.constLast().path;
        return last.isEmpty() ? 300 : durationMs(last) + 30;
    };
}

void TestHearing::hover(Script &script, int slot, const Script::Pause &pause)
{
    script.add(
        "a name, hovered",
        [this, slot] {
            const Int16 entry = m_screen->question().optionEntry[slot];
            const QString sound = m_app->tables().entrySound.at(entry);
            m_sound->expect([sound](const QString &path, QString *expected) {
                *expected = sound.isEmpty()
                                ? QString()
                                : QFileInfo(QString(sound).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
                return expected->isEmpty() ? path.isEmpty() : sameFile(path, *expected);
            });
            QVERIFY(pointerTo(child<AnswerLabel>(m_screen, qPrintable(QStringLiteral("lblAnswer%1").arg(slot)))));
        },
        pause, [this] { return m_screen->isActiveWindow(); });
}

void TestHearing::answer(Script &script, bool right, const Script::Pause &pause)
{
    script.add(
        right ? "the right answer" : "a wrong answer",
        [this, right] {
            const int slot = right ? rightSlotOf(m_screen) : wrongSlotOf(m_screen);
            m_sound->expect([right](const QString &path, QString *expected) {
                if (!right) {
                    *expected = QStringLiteral("peeeooop.wav");
                    return sameFile(path, *expected);
                }
                *expected = QFileInfo(path).fileName();
                return std::any_of(Cheers.begin(), Cheers.end(), [&](const QString &c) { return sameFile(path, c); });
            });
            QVERIFY(key(QString(QLatin1Char(char('a' + slot)))));
        },
        pause,
        [this] { return m_screen->isActiveWindow() && child<AnswerLabel>(m_screen, "lblAnswer0")->isEnabled(); });
}

void TestHearing::closeBox(Script &script, const Script::Pause &pause)
{
    // Once the box "Incorrect Answer" shows and has the keyboard.
    script.add(
        "the box closed", [] { QVERIFY(key(QStringLiteral("Return"))); }, pause,
        [] {
            QWidget *box = QApplication::activeModalWidget();
            return box && QApplication::activeWindow() == box;
        });
}

void TestHearing::nextQuestion(Script &script, const Script::Pause &pause)
{
    script.add(
        "Next Question", [] { QVERIFY(key(QStringLiteral("Return"))); }, pause,
        [this] { return child<QPushButton>(m_screen, "cmdNewQuestion")->hasFocus(); });
    script.add(
        "the next question shown", [] {}, [] { return 0; },
        [this] { return child<AnswerLabel>(m_screen, "lblAnswer0")->isEnabled(); });
}

bool TestHearing::play(Script &script, int timeoutMs)
{
    script.run();
    const bool ended = QTest::qWaitFor([&] { return script.done(); }, timeoutMs);
    if (!script.failure().isEmpty())
        qWarning("%s", qPrintable(script.failure()));
    return ended && script.failure().isEmpty();
}

Hearing TestHearing::listen(const SinkRecording &recording, qsizetype first, qsizetype end, qint64 notBefore)
{
    Hearing hearing;
    const QList<NotedSound::Request> &requests = m_sound->requests;
    const qint64 perMs = SinkRecording::Rate / 1000;
    // The sounds to look for: where they should begin (on the recording's clock, before
    // the delay to the server and the recorder) and for how long they are heard, until the
    // next request cuts them off or to their end.
    struct Sound {
        QString path;
        qint64 asked = 0; // sample
        qint64 heardMs = 0;
        int compareMs = 0;
        bool cutOff = false; // by the next request, before its end
    };
    QList<Sound> sounds;
    for (qsizetype i = first; i < end; ++i) {
        const NotedSound::Request &r = requests.at(i);
        if (!r.asExpected) {
            ++hearing.unexpected;
            hearing.misses
                << QStringLiteral("asked for %1 instead of %2").arg(QFileInfo(r.path).fileName(), r.expected);
        }
        if (r.path.isEmpty() || r.at < notBefore)
            continue;
        const qint64 next = i + 1 < requests.size() ? requests.at(i + 1).at : std::numeric_limits<qint64>::max();
        const std::vector<float> &clip = samplesOf(r.path);
        Sound sound{r.path, (r.at - recording.startedAt()) * perMs,
                    std::min<qint64>(qint64(clip.size()) / perMs, next - r.at), 0,
                    next - r.at < qint64(clip.size()) / perMs};
        // Up to 0.4 s of it: the claps of applause tell one place from another only over
        // a stretch of them.
        sound.compareMs = int(std::min<qint64>(400, sound.heardMs - 30 - clipOnset(clip) / perMs));
        sounds.append(sound);
    }
    hearing.asked = int(sounds.size());
    const auto look = [&](const Sound &sound, qint64 from, qint64 to) {
        if (sound.compareMs < 20)
            return HeardClip{};
        HeardClip found = findClip(recording.samples(), samplesOf(sound.path), from, to, sound.compareMs);
        // A sound that starts late on a busy server (by up to LateStartMs) and is cut off by
        // the next one is heard for that much less: what is then heard is compared.
        const int heardIfLate = sound.compareMs - LateStartMs;
        if (!found.found && sound.cutOff && heardIfLate >= 100)
            found = findClip(recording.samples(), samplesOf(sound.path), from, to, heardIfLate);
        return found;
    };
    const auto expectedAt = [&](const Sound &sound, qint64 delay) {
        return std::pair{sound.asked + delay - 100 * perMs, sound.asked + delay + 400 * perMs};
    };

    // The delay from a request to its sound in the recording: the recording begins a
    // little after it was started, by an amount the test cannot know, and a server that
    // was stalled may leave out of it the seconds it stood still. It is the delay that
    // puts a sound where it is found and the most of the six sounds after it within 0.1 s
    // of where they are found (the same clip may be heard several times). A sound heard
    // late, as a server's first may be, does not set it.
    std::optional<qint64> typical;
    for (qsizetype c = 0; c < sounds.size() && !typical; ++c) {
        const Sound &sound = sounds.at(c);
        const QList<HeardClip> places =
            sound.compareMs >= 20
                ? findClipEverywhere(recording.samples(), samplesOf(sound.path), sound.asked - 8000 * perMs,
                                     sound.asked + 3000 * perMs, sound.compareMs)
                : QList<HeardClip>{};
        const qsizetype others = std::min<qsizetype>(6, sounds.size() - c - 1);
        int mostFound = -1;
        for (const HeardClip &place : places) {
            const qint64 candidate = place.atSample - sound.asked;
            int found = 0;
            for (qsizetype k = c + 1; k <= c + others; ++k) {
                const qint64 at = sounds.at(k).asked + candidate;
                found += look(sounds.at(k), at - 100 * perMs, at + 100 * perMs).found ? 1 : 0;
            }
            if (found > mostFound && 2 * found >= others) {
                mostFound = found;
                typical = candidate;
            }
        }
    }
    if (!typical) {
        hearing.misses << QStringLiteral("no sound found where the sounds after it were found too");
        return hearing;
    }
    const qint64 firstDelay = *typical;
    qint64 lastFound = std::numeric_limits<qint64>::min() / 2;
    // Each sound is looked for where the delays of the last few sounds found put it (from
    // 0.1 s before to 0.4 s after), so that one sound found in the wrong place does not
    // lead the search astray.
    QList<qint64> recent{firstDelay};
    for (qsizetype i = 0; i < sounds.size(); ++i) {
        const Sound &sound = sounds.at(i);
        QList<qint64> sorted = recent;
        std::sort(sorted.begin(), sorted.end());
        auto [from, to] = expectedAt(sound, sorted.at(sorted.size() / 2));
        // The same clip asked for again is looked for after the one before.
        if (i > 0 && sounds.at(i - 1).path == sound.path)
            from = std::max(from, lastFound + 10 * perMs);
        const HeardClip found = look(sound, from, to);
        if (!found.found) {
            hearing.misses << QStringLiteral("%1 asked at %2 ms (for %3 ms): best match %4 at level %5")
                                  .arg(QFileInfo(sound.path).fileName())
                                  .arg(sound.asked / perMs)
                                  .arg(sound.heardMs)
                                  .arg(found.correlation, 0, 'f', 2)
                                  .arg(found.levelRatio, 0, 'f', 2);
            continue;
        }
        ++hearing.heard;
        hearing.delays.append((found.atSample - sound.asked - firstDelay) / perMs);
        hearing.askedAt.append(sound.asked / perMs);
        if (qEnvironmentVariableIsSet("LUMAREK_HEARING_VERBOSE"))
            qInfo("  %s asked at %lld ms: %lld ms later than is typical", qPrintable(QFileInfo(sound.path).fileName()),
                  sound.asked / perMs, hearing.delays.constLast());
        recent.append(found.atSample - sound.asked);
        if (recent.size() > 5)
            recent.removeFirst();
        lastFound = found.atSample;
    }
    return hearing;
}

void TestHearing::keep(const SinkRecording &recording, const QString &name)
{
    // For a look afterwards: the recording, and each request on the recording's clock.
    const QString base = QStringLiteral("hearing-%1-%2").arg(qEnvironmentVariable("LUMAREK_SOUND_SERVER_KIND"), name);
    QFile raw(base + QStringLiteral(".raw"));
    if (raw.open(QIODevice::WriteOnly)) {
        std::vector<qint16> samples(recording.samples().size());
        std::transform(recording.samples().begin(), recording.samples().end(), samples.begin(),
                       [](float v) { return qint16(std::lround(v * 32767.0f)); });
        raw.write(reinterpret_cast<const char *>(samples.data()), qint64(samples.size() * sizeof(qint16)));
    }
    QFile list(base + QStringLiteral(".tsv"));
    if (list.open(QIODevice::WriteOnly | QIODevice::Text))
        for (const NotedSound::Request &r : std::as_const(m_sound->requests))
            list.write(QStringLiteral("%1\t%2\n").arg(r.at - recording.startedAt()).arg(r.path).toUtf8());
}

void TestHearing::reportOn(const char *what, const Hearing &hearing, const SinkRecording &recording)
{
    // The null sink's clock runs a little apart from the test's (a few parts in a
    // thousand): the delays are told after a straight line through them is taken away.
    const qsizetype n = hearing.delays.size();
    double slope = 0;
    double intercept = 0;
    if (n >= 2) {
        double sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (qsizetype i = 0; i < n; ++i) {
            const double x = double(hearing.askedAt.at(i));
            const double y = double(hearing.delays.at(i));
            sx += x;
            sy += y;
            sxx += x * x;
            sxy += x * y;
        }
        const double d = double(n) * sxx - sx * sx;
        slope = d > 0 ? (double(n) * sxy - sx * sy) / d : 0;
        intercept = (sy - slope * sx) / double(n);
    }
    QList<double> spread;
    for (qsizetype i = 0; i < n; ++i)
        spread.append(double(hearing.delays.at(i)) - (intercept + slope * double(hearing.askedAt.at(i))));
    std::sort(spread.begin(), spread.end());
    qInfo("%s (%s): %d of %d sounds heard in %lld ms recorded over %lld ms; the recorder's clock %+.0f ppm apart; "
          "each sound's delay within %.0f..%+.0f ms of the others'",
          what, qPrintable(qEnvironmentVariable("LUMAREK_SOUND_SERVER_KIND")), hearing.heard, hearing.asked,
          recording.millisecondsRecorded(), recording.millisecondsRecording(), slope * 1e6,
          spread.isEmpty() ? 0.0 : spread.constFirst(), spread.isEmpty() ? 0.0 : spread.constLast());
    for (const QString &miss : hearing.misses)
        qInfo("  %s", qPrintable(miss));
}

void TestHearing::everySoundOfALongGameIsHeard()
{
    // The spacings a child makes: a name cut off by the next after 0.1 s and after 0.3 s,
    // one right after the other, and longer gaps.
    const QList<Script::Pause> spacing = {
        [] { return 100; }, [] { return 300; },  backToBack(),       [] { return 600; },
        [] { return 100; }, [] { return 1200; }, [] { return 300; }, backToBack(),
    };
    int used = 0;
    const auto nextSpacing = [&] { return spacing.at(used++ % spacing.size()); };
    Script script;
    const auto rounds = [&](int count, int firstRound) {
        for (int round = firstRound; round < firstRound + count; ++round) {
            for (int slot = 0; slot < 4; ++slot)
                hover(script, (slot + round) % 4, nextSpacing());
            answer(script, false, [] { return 150; });
            closeBox(script, nextSpacing());
            answer(script, true, [] { return 50; });
            // The cheer is cut off by the next question's first name, or heard to its end.
            nextQuestion(script, round % 3 == 2 ? backToBack() : nextSpacing());
            if (round == 5)
                script.add(
                    "a pause of 10 s", [] {}, [] { return 10000; });
            if (round == 10)
                script.add(
                    "a pause of 30 s", [] {}, [] { return 30000; });
        }
    };
    rounds(14, 0);
    // Then syllables: back to the menu, Sounds, Play.
    script.add(
        "Menu", [] { QVERIFY(key(QStringLiteral("alt+m"))); }, [] { return 0; });
    script.add(
        "leaving confirmed", [] { QVERIFY(key(QStringLiteral("Return"))); }, [] { return 0; },
        [] {
            // The question shows and has the keyboard: a key pressed before would go to the
            // game screen.
            QWidget *box = QApplication::activeModalWidget();
            return box && QApplication::activeWindow() == box;
        });
    script.add(
        "Sounds, and Play", [] { QVERIFY(key(QStringLiteral("alt+s Return"))); }, [] { return 0; },
        [this] { return m_app->menu() && m_app->menu()->isActiveWindow(); });
    script.add(
        "the Sounds game shown", [] {}, [] { return 300; },
        [this] { return (m_screen = m_app->singlePlayer()) && m_screen->isActiveWindow(); });
    rounds(12, 14);

    SinkRecording recording;
    QVERIFY(recording.start());
    const qsizetype first = m_sound->requests.size();
    QVERIFY(play(script, 600000));
    QTest::qWait(TailMs); // the last sound has been played and recorded
    QVERIFY(recording.stop());

    const Hearing hearing = listen(recording, first, m_sound->requests.size());
    reportOn("a long game", hearing, recording);
    if (hearing.heard != hearing.asked)
        keep(recording, QStringLiteral("long-game"));
    QVERIFY2(hearing.asked >= 150, qPrintable(QString::number(hearing.asked)));
    QCOMPARE(hearing.unexpected, 0);
    QCOMPARE(hearing.heard, hearing.asked);
}

void TestHearing::soundComesBackAfterTheServerStalls()
{
    Script before, during, after;
    for (int i = 0; i < 8; ++i)
        hover(before, i % 4, [] { return 400; });
    for (int i = 0; i < 6; ++i)
        hover(during, i % 4, [] { return 300; });
    answer(during, false, [] { return 300; });
    closeBox(during, [] { return 300; });
    answer(during, true, [] { return 300; });
    nextQuestion(during, [] { return 300; });
    for (int i = 0; i < 12; ++i)
        hover(after, i % 4, [] { return 450; });

    SinkRecording beforeRecording;
    QVERIFY(beforeRecording.start());
    const qsizetype first = m_sound->requests.size();
    QVERIFY(play(before, 60000));
    QTest::qWait(TailMs); // the last name has been said and recorded
    QVERIFY(beforeRecording.stop());
    const qsizetype beforeEnd = m_sound->requests.size();
    QVERIFY(signalSoundServer(SIGSTOP));
    const qint64 stoppedAt = SinkRecording::now();
    std::optional<Heartbeat> heartbeat(std::in_place);
    QVERIFY(play(during, 60000));
    QTest::qWait(int(std::max<qint64>(0, 5000 - (SinkRecording::now() - stoppedAt))));
    const qint64 longestGap = heartbeat->longestGapMs();
    heartbeat.reset();
    QVERIFY(signalSoundServer(SIGCONT));
    // A recording of its own from here: the sink's monitor does not carry the time the server
    // was stopped the same way on every server, so one recording could not be lined up.
    QTest::qWait(500);
    SinkRecording afterRecording;
    QVERIFY(afterRecording.start());
    const qsizetype afterFirst = m_sound->requests.size();
    QVERIFY(play(after, 60000));
    QTest::qWait(TailMs);
    QVERIFY(afterRecording.stop());

    qInfo("with the server stopped, the window went at most %lld ms without handling its events", longestGap);
    QVERIFY2(longestGap < 250, qPrintable(QString::number(longestGap)));
    // Before the stall, and once the server is back: every sound.
    const Hearing early = listen(beforeRecording, first, beforeEnd);
    const Hearing late = listen(afterRecording, afterFirst, m_sound->requests.size());
    reportOn("before the server stalls", early, beforeRecording);
    reportOn("once the server is back", late, afterRecording);
    if (early.heard != early.asked)
        keep(beforeRecording, QStringLiteral("before-stall"));
    if (late.heard != late.asked)
        keep(afterRecording, QStringLiteral("after-stall"));
    QCOMPARE(early.heard, early.asked);
    QVERIFY(late.asked >= 12);
    QCOMPARE(late.heard, late.asked);
}

void TestHearing::soundComesBackAfterTheServerRestarts()
{
    Script before, after;
    for (int i = 0; i < 8; ++i)
        hover(before, i % 4, [] { return 400; });
    for (int i = 0; i < 16; ++i)
        hover(after, i % 4, [] { return 450; });

    SinkRecording beforeRecording;
    QVERIFY(beforeRecording.start());
    const qsizetype first = m_sound->requests.size();
    QVERIFY(play(before, 60000));
    QTest::qWait(TailMs);
    QVERIFY(beforeRecording.stop());
    const Hearing early = listen(beforeRecording, first, m_sound->requests.size());

    // The server goes and comes back while the child goes on playing.
    QProcess restart;
    restart.setProcessChannelMode(QProcess::ForwardedChannels);
    restart.start(qEnvironmentVariable("LUMAREK_SOUND_SERVER_CONTROL"), {QStringLiteral("restart")});
    QVERIFY(restart.waitForStarted());
    std::optional<Heartbeat> heartbeat(std::in_place);
    int hovers = 0;
    while (restart.state() != QProcess::NotRunning) {
        Script one;
        hover(one, hovers++ % 4, [] { return 300; });
        QVERIFY(play(one, 10000));
    }
    const qint64 backAt = SinkRecording::now();
    const qint64 longestGap = heartbeat->longestGapMs();
    heartbeat.reset();
    QCOMPARE(restart.exitCode(), 0);

    SinkRecording afterRecording;
    QVERIFY(afterRecording.start());
    const qsizetype afterFirst = m_sound->requests.size();
    QVERIFY(play(after, 60000));
    QTest::qWait(TailMs);
    QVERIFY(afterRecording.stop());

    qInfo("while the server restarted, the window went at most %lld ms without handling its events", longestGap);
    QVERIFY2(longestGap < 250, qPrintable(QString::number(longestGap)));
    // Sound must be back within 2 s of the server; every later sound is heard.
    const Hearing late = listen(afterRecording, afterFirst, m_sound->requests.size(), backAt + 2000);
    reportOn("before the server restarts", early, beforeRecording);
    reportOn("once the server has restarted", late, afterRecording);
    if (early.heard != early.asked)
        keep(beforeRecording, QStringLiteral("before-restart"));
    if (late.heard != late.asked)
        keep(afterRecording, QStringLiteral("after-restart"));
    QCOMPARE(early.heard, early.asked);
    QVERIFY(late.asked >= 10);
    QCOMPARE(late.heard, late.asked);
}

void TestHearing::practiceSaysWhatWasPickedThenWhatWasAsked()
{
    // From the game to the menu, where a chosen child finds Practice; the question asked on
    // leaving is answered from the event loop, which goes on inside the box.
    Script leaving;
    leaving.add(
        "Menu", [] { QVERIFY(key(QStringLiteral("alt+m"))); }, [] { return 0; },
        [this] { return m_app->singlePlayer() && m_app->singlePlayer()->isActiveWindow(); });
    leaving.add(
        "leaving confirmed", [] { QVERIFY(key(QStringLiteral("Return"))); }, [] { return 0; },
        [] {
            QWidget *box = QApplication::activeModalWidget();
            return box && QApplication::activeWindow() == box;
        });
    leaving.add(
        "the menu shown", [] {}, [] { return 0; },
        [this] { return !m_app->singlePlayer() && m_app->menu() && m_app->menu()->isActiveWindow(); });
    QVERIFY(play(leaving, 20000));
    ProgressStore *store = m_app->keepProgress();
    QVERIFY(store);
    const qint64 noa = store->addChild(QStringLiteral("Noa"), QStringLiteral("sun"));
    m_app->chooseChild(noa, QStringLiteral("Noa"), QStringLiteral("sun"));
    // Letters: the long game left the menu at Sounds.
    QVERIFY(key(QStringLiteral("alt+l")));
    QTRY_COMPARE(m_app->tables().quizMode, LettersMode);
    QVERIFY(realClick(child<QPushButton>(m_app->menu(), "cmdPractice")));
    PracticeScreen *practice = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((practice = m_app->practiceScreen()) && practice->isActiveWindow(), 10000);
    // The pointer rests off the answers: only the keys answer.
    QVERIFY(X11Desktop::xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("300")}));

    const auto clipOf = [this](const ContentItem *item) {
        return QFileInfo(QString(m_app->tables().entrySound.at(item->letterEntry))
                             .replace(QLatin1Char('\\'), QLatin1Char('/')))
            .fileName();
    };
    Script script;
    for (int i = 0; i < 8; ++i) {
        script.add(
            "a wrong pick",
            [this, practice, clipOf] {
                const PracticeQuestion &q = practice->game().question();
                const int slot = (q.rightSlot + 1) % 4;
                // The name of what was picked, then of the letter asked.
                QStringList names{clipOf(q.options[size_t(slot)]), clipOf(q.asked)};
                m_sound->expect([names](const QString &path, QString *expected) mutable {
                    *expected = names.isEmpty() ? QStringLiteral("nothing more") : names.takeFirst();
                    return sameFile(path, *expected);
                });
                QVERIFY(key(QString(QLatin1Char(char('a' + slot)))));
            },
            // Both names to their ends, and a little more.
            [this, practice, clipOf] {
                const PracticeQuestion &q = practice->game().question();
                const auto local = [this](const QString &clip) {
                    return m_platform->files().localPath(m_platform->dataFolder() + QStringLiteral("\\Sounds\\")
                                                         + clip);
                };
                return durationMs(local(clipOf(q.options[size_t((q.rightSlot + 1) % 4)])))
                       + durationMs(local(clipOf(q.asked))) + 600;
            },
            [practice] { return practice->isActiveWindow() && !child<QPushButton>(practice, "cmdNext")->isEnabled(); });
        script.add(
            "the right answer",
            [this, practice] {
                m_sound->expect([](const QString &path, QString *expected) {
                    *expected = QFileInfo(path).fileName();
                    return std::any_of(Cheers.begin(), Cheers.end(),
                                       [&](const QString &c) { return sameFile(path, c); });
                });
                QVERIFY(key(QString(QLatin1Char(char('a' + practice->game().question().rightSlot)))));
            },
            i % 2 ? backToBack() : Script::Pause([] { return 700; }));
        script.add(
            "the next question", [] { QVERIFY(key(QStringLiteral("Return"))); }, [] { return 200; },
            [practice] { return child<QPushButton>(practice, "cmdNext")->isEnabled(); });
    }

    SinkRecording recording;
    QVERIFY(recording.start());
    const qsizetype first = m_sound->requests.size();
    QVERIFY(play(script, 120000));
    QTest::qWait(TailMs);
    QVERIFY(recording.stop());
    const Hearing hearing = listen(recording, first, m_sound->requests.size());
    reportOn("Practice", hearing, recording);
    if (hearing.heard != hearing.asked)
        keep(recording, QStringLiteral("practice"));
    // Two names and a cheer for each question.
    QCOMPARE(hearing.asked, 24);
    QCOMPARE(hearing.unexpected, 0);
    QCOMPARE(hearing.heard, hearing.asked);
}

LUMAREK_TEST_MAIN(TestHearing)
#include "tst_e2e_hearing.moc"
