// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/Services.h"

#include <QString>

#include <cstdint>
#include <memory>

// Seconds since midnight from the system clock.
class SystemClock : public Clock {
public:
    double timer() override;
    std::int64_t milliseconds() override;
    std::int64_t sinceEpoch() override;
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

// Sound through the game's sound module, loaded on first use (or when the game prepares
// it), so that starting the program does not wait for the sound libraries. Without the
// module the game is silent, and goes on all the same.
class LazySoundOutput : public SoundOutput {
public:
    // The module is looked for in the given folder, by default beside the program and then
    // in the installed game's library folder.
    explicit LazySoundOutput(QString moduleFolder = QString());
    ~LazySoundOutput() override;
    void play(const QString &localPath) override;
    bool isPlaying() const override;
    void prepare() override;
    void forget(const QString &localPath) override;
    bool isLoaded() const { return m_output != nullptr; }

private:
    QString m_folder;
    SoundOutput *m_output = nullptr;
    bool m_tried = false;
};

// The microphone through the same sound module, loaded on first use. Without the module
// there is no microphone.
class LazyMicrophone : public Microphone {
public:
    explicit LazyMicrophone(QString moduleFolder = QString());
    ~LazyMicrophone() override;
    bool available() override;
    bool start(int sampleRate, Receiver receiver, Lost lost) override;
    void stop() override;

private:
    Microphone *load();
    QString m_folder;
    Microphone *m_microphone = nullptr;
    bool m_tried = false;
};

class QtBeeper : public Beeper {
public:
    void beep() override;
};

class QtFontPicker : public FontPicker {
public:
    float showFont(const FontChoice &preset, QWidget *parent) override;
};

class QtFilePicker : public FilePicker {
public:
    QString openFile(QWidget *parent, const QString &title, const QString &filter) override;
    QString saveFile(QWidget *parent, const QString &title, const QString &suggested, const QString &filter) override;
};

// Where there is no registry (Linux, macOS) every key is missing.
class NoRegistry : public Registry {
public:
    long openKey(std::uint32_t, const QByteArray &, std::uint32_t, Key *) override { return ErrorFileNotFound; }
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
