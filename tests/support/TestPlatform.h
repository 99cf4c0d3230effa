// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/FontInstaller.h"
#include "platform/GameError.h"
#include "platform/Platform.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Message boxes answered by the test. Every request is recorded; answers come from a
// queue (OK boxes need none; a Yes/No box with nothing queued is answered Yes). A queued
// failure makes the box raise an error instead, as a box that could not be shown.
class ScriptedMsgBox : public MsgBox {
public:
    MsgResult show(const MsgRequest &request) override;

    void answer(MsgResult result) { m_answers.push_back(result); }
    void failNext(int errorNumber = GameError::InvalidProcedureCall) { m_failures.push_back(errorNumber); }
    // Runs while the box is "open", e.g. to check what the screen shows meanwhile.
    std::function<void(const MsgRequest &)> onShow;

    QList<MsgRequest> shown;
    QStringList titles() const;
    void clear() { shown.clear(); }

private:
    std::deque<MsgResult> m_answers;
    std::deque<int> m_failures;
};

class FixedClock : public Clock {
public:
    double timer() override { return reading; }
    std::int64_t milliseconds() override { return steady; }
    std::int64_t sinceEpoch() override { return calendar; }
    double reading = 43200.0;
    std::int64_t steady = 0;
    std::int64_t calendar = 1796000000000; // a day in December 2026
};

// Gives queued values first, then those of the game's own generator.
class ScriptedRandom : public Random {
public:
    void randomize(double seed) override;
    float rnd() override;

    std::deque<float> values;
    int randomizeCalls = 0;
    int rndCalls = 0;

private:
    std::unique_ptr<Random> m_fallback;
};

// Records what is played. A sound goes on sounding until the test ends it (or another
// request replaces it); a request for no file stops the sound and plays nothing.
class RecordingSound : public SoundOutput {
public:
    void play(const QString &localPath) override
    {
        played.append(localPath);
        sounding = !localPath.isEmpty();
    }
    bool isPlaying() const override { return sounding; }
    void finishPlaying() { sounding = false; }
    void forget(const QString &localPath) override { forgotten.append(localPath); }
    QStringList played;
    QStringList forgotten;
    bool sounding = false;
};

// A microphone that hands over the samples the test gives it, in batches of 10 ms, as the
// event loop runs (as a real one would); or none at all, or one that cannot be opened.
class ScriptedMicrophone : public Microphone {
public:
    bool available() override { return present; }
    bool start(int sampleRate, Receiver receiver, Lost lost) override;
    void stop() override;
    // Unplugged in the middle of a recording: the recording is told it is lost.
    void unplug();

    bool present = true;
    bool opens = true;
    std::vector<std::int16_t> sound; // what it hears; quiet once that is over
    int intervalMs = 0;              // between batches: 10 for as fast as a real one
    int starts = 0;
    int stops = 0;
    bool listening() const { return bool(m_receiver); }

private:
    void deliver();
    Receiver m_receiver;
    Lost m_lost;
    std::size_t m_at = 0;
    int m_rate = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

class CountingBeeper : public Beeper {
public:
    void beep() override { ++beeps; }
    int beeps = 0;
};

// A font picker that returns a chosen size, or the preset size when "cancelled".
class ScriptedFontPicker : public FontPicker {
public:
    float showFont(const FontChoice &preset, QWidget *parent) override;
    std::optional<float> chooseSize; // nothing: the player cancels
    QList<FontChoice> presets;
};

// A file picker that gives back the paths a test puts in, in turn, or nothing ("cancelled")
// once they run out; it keeps what it was asked.
class ScriptedFilePicker : public FilePicker {
public:
    QString openFile(QWidget *parent, const QString &title, const QString &filter) override;
    QString saveFile(QWidget *parent, const QString &title, const QString &suggested, const QString &filter) override;
    QStringList paths;
    QStringList suggested; // what each save offered
    int asked = 0;
};

// A registry that behaves as the Windows calls do: keys, typed values, a buffer size.
class FakeRegistry : public Registry {
public:
    struct Value {
        std::uint32_t type;
        QByteArray data;
    };
    long openKey(std::uint32_t root, const QByteArray &keyName, std::uint32_t access, Key *key) override;
    long queryValue(Key key, const QByteArray &valueName, std::uint32_t *type, QByteArray *buffer,
                    std::uint32_t *length) override;
    long closeKey(Key key) override;

    QMap<QByteArray, QMap<QByteArray, Value>> keys; // key name -> value name -> value
    std::uint32_t lastAccess = 0;
    int openCount = 0;
    int closeCount = 0;

private:
    QList<QByteArray> m_handles;
};

// The system's fonts as the test sets them: none unless the test lists a face.
class ListedSystemFonts : public SystemFonts {
public:
    bool holdsFace(const QString &face) override { return faces.contains(face); }
    QStringList faces;
};

class RecordingLauncher : public Launcher {
public:
    bool start(const QString &program) override;
    QStringList started;
    QStringList attempted;
    bool succeeds = true; // only programs that exist start, unless this is false
};

// The machine as a test sees it: doubles for everything a person or a device would have
// to answer, real folders. The program folder is the build's (where the Sounds folder and
// the fonts are) unless another is given, and the data folder is found from it as the
// game finds it; the fonts folder is a fresh, empty folder of the test's own unless
// another is given.
class TestPlatform {
public:
    explicit TestPlatform(const QString &programFolder = QString(), const QString &fontsFolder = QString());

    Platform &platform() { return *m_platform; }
    // The parts this platform is made of, for a test that builds another platform from
    // them with a part or a folder of its own.
    Platform::Parts parts(const QString &programFolder = QString(), const QString &fontsFolder = QString());
    operator Platform &() { return *m_platform; }

    std::shared_ptr<ScriptedMsgBox> msg = std::make_shared<ScriptedMsgBox>();
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>();
    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
    std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
    std::shared_ptr<CountingBeeper> beeper = std::make_shared<CountingBeeper>();
    std::shared_ptr<ScriptedFontPicker> fontPicker = std::make_shared<ScriptedFontPicker>();
    std::shared_ptr<ScriptedFilePicker> filePicker = std::make_shared<ScriptedFilePicker>();
    std::shared_ptr<FakeRegistry> registry = std::make_shared<FakeRegistry>();
    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
    std::shared_ptr<ListedSystemFonts> systemFonts = std::make_shared<ListedSystemFonts>();
    std::shared_ptr<ScriptedMicrophone> microphone = std::make_shared<ScriptedMicrophone>();
    QTemporaryDir fontsFolder;
    // The voices and the settings file, in a fresh folder of the test's own.
    QTemporaryDir userFolder;
    QString voicesFolder() const { return userFolder.filePath(QStringLiteral("voices")); }
    QString settingsFile() const { return userFolder.filePath(QStringLiteral("lumarek.conf")); }
    QString progressFile() const { return userFolder.filePath(QStringLiteral("progress.sqlite")); }

private:
    std::unique_ptr<Platform> m_platform;
};

// Copies what ships beside the program (the Sounds folder and the two fonts) from the
// build's program folder into another folder, to be damaged there by the test.
void copyProgramFiles(const QString &to);

// The real machine's services, for tests in real windows: only the fonts folder, the voices
// and the settings file lie in a fresh folder of the test's own, and the game's two fonts
// are loaded as the program loads them.
struct RealMachine {
    RealMachine();
    QTemporaryDir fontsFolder;
    QTemporaryDir userFolder;
    Platform platform;
    ProgramFonts fonts;
};
