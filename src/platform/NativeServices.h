#pragma once

#include "platform/Services.h"

#include <QHash>

#include <cstdint>
#include <memory>

class QSoundEffect;

// Seconds since midnight from the system clock.
class SystemClock : public Clock {
public:
    double timer() override;
};

// The game's generator. Re-seeding mixes the timer reading into the running state
// instead of replacing it, so draws taken within one tick of the timer still differ.
class MixingRandom : public Random {
public:
    explicit MixingRandom(std::uint64_t state = 0x853c49e6748fea9bULL) : m_state(state) {}
    void randomize(double seed) override;
    float rnd() override;

private:
    std::uint64_t m_state;
};

// True when the file is a WAV that can be played: a RIFF/WAVE file with a PCM format and
// a data chunk that holds sound and lies within the file.
bool isPlayableWav(const QString &path);

// Sound through QSoundEffect (WAV). Each file is loaded once and kept, so the second
// play of a letter's name starts at once. Never waits on a load. A missing or damaged
// file is never handed to QSoundEffect at all: a file it cannot decode would stay
// "loading" for ever, and deleting such an effect blocks.
class QtSoundOutput : public SoundOutput {
public:
    QtSoundOutput();
    ~QtSoundOutput() override;
    void play(const QString &localPath) override;

    // What is playing now, for tests and measurements.
    bool isPlaying() const;
    QString currentFile() const;
    QSoundEffect *currentEffect() const { return m_current; }

private:
    QHash<QString, QSoundEffect *> m_effects; // null for a file found unplayable
    QSoundEffect *m_current = nullptr;
};

class QtBeeper : public Beeper {
public:
    void beep() override;
};

class QtFontPicker : public FontPicker {
public:
    float showFont(const FontChoice &preset, QWidget *parent) override;
};

// Where there is no registry (Linux, macOS) every key is missing.
class NoRegistry : public Registry {
public:
    long openKey(std::uint32_t, const QByteArray &, std::uint32_t, Key *) override
    {
        return ErrorFileNotFound;
    }
    long queryValue(Key, const QByteArray &, std::uint32_t *, QByteArray *, std::uint32_t *) override
    {
        return ErrorFileNotFound;
    }
    long closeKey(Key) override { return 0; }
};

std::unique_ptr<Registry> makeSystemRegistry();

class DetachedLauncher : public Launcher {
public:
    bool start(const QString &program) override;
};
