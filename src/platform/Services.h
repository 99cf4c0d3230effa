// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>

class QWidget;

// The system's clocks: the timer that seeds the random generator (seconds since midnight,
// with fractions, like the timer of the classic run-time libraries), a steady count of
// milliseconds that measures how long a child takes over a question, and the calendar's
// time (milliseconds since 1970, UTC) that spaces a child's practice over days.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double timer() = 0;
    virtual std::int64_t milliseconds() = 0;
    virtual std::int64_t sinceEpoch() = 0;
};

// The run-time pseudo-random generator: re-seeded from a timer reading, then giving
// values 0 <= r < 1 in single precision.
class Random {
public:
    virtual ~Random() = default;
    virtual void randomize(double seed) = 0;
    virtual float rnd() = 0;
};

// Plays one sound file at a time, without waiting; a new request stops the sound that
// is playing. A file that cannot be played gives silence and no message.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void play(const QString &localPath) = 0;
    // True while a sound started by play() is still sounding. Cheap, and called from the
    // user-interface thread.
    virtual bool isPlaying() const = 0;
    // Gets ready to play without delay; playing does this itself when needed.
    virtual void prepare() {}
    // Drops what is kept of a file that has changed on disk (a recording replaced in a
    // voice), so that the next play reads it anew.
    virtual void forget(const QString &localPath) { (void)localPath; }
};

// Records from the machine's microphone: 16-bit mono samples at the rate asked for, handed
// to the receiver in batches on the user-interface thread as they come in. Nothing here
// waits on the sound server.
class Microphone {
public:
    using Receiver = std::function<void(const std::int16_t *samples, std::size_t count)>;
    // Told, on the user-interface thread, when a recording ends without stop(): the
    // microphone was unplugged, or it sends no sound any more.
    using Lost = std::function<void()>;
    virtual ~Microphone() = default;
    // False when the machine is known to have no device to record from; cheap.
    virtual bool available() = 0;
    // Starts recording; false when it cannot start at all. Batches go to the receiver
    // until stop() or until the microphone is lost; stopping from inside the receiver is
    // allowed.
    virtual bool start(int sampleRate, Receiver receiver, Lost lost) = 0;
    virtual void stop() = 0;
};

// The platform's simple beep.
class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

// A modal font picker preset with a face, bold, italic and a size; it gives back the size
// chosen, or the preset size when the player cancels.
struct FontChoice {
    QString name;
    bool bold = false;
    bool italic = false;
    float size = 0;
};

class FontPicker {
public:
    virtual ~FontPicker() = default;
    virtual float showFont(const FontChoice &preset, QWidget *parent) = 0;
};

// Asks the user for a file to read or to write, modally; an empty path when they cancel.
// The filter is in Qt's form: "Spreadsheets (*.csv)".
class FilePicker {
public:
    virtual ~FilePicker() = default;
    virtual QString openFile(QWidget *parent, const QString &title, const QString &filter) = 0;
    // Offers the suggested path; asks before replacing a file.
    virtual QString saveFile(QWidget *parent, const QString &title, const QString &suggested,
                             const QString &filter) = 0;
};

// The fonts the system keeps for every user, as the system's font list knows them (the
// fonts of an installed package, say), apart from any copies in the user's own folders.
class SystemFonts {
public:
    virtual ~SystemFonts() = default;
    virtual bool holdsFace(const QString &face) = 0;
};

// Read access to a registry of keys and values, as the Windows registry behaves.
// Results are 0 on success and a non-zero error code otherwise.
class Registry {
public:
    using Key = std::uintptr_t;
    static constexpr std::uint32_t HKeyLocalMachine = 0x80000002u;
    static constexpr std::uint32_t KeyRead = 0x20019u;
    static constexpr long ErrorFileNotFound = 2;
    static constexpr long ErrorAccessDenied = 5;
    static constexpr long ErrorMoreData = 234;

    virtual ~Registry() = default;
    virtual long openKey(std::uint32_t root, const QByteArray &keyName, std::uint32_t access, Key *key) = 0;
    // Reads a value into the buffer (at most its size); gives the value's type and length.
    virtual long queryValue(Key key, const QByteArray &valueName, std::uint32_t *type, QByteArray *buffer,
                            std::uint32_t *length) = 0;
    virtual long closeKey(Key key) = 0;
};

// Starts another program by its path, with no shell in between, and does not wait.
class Launcher {
public:
    virtual ~Launcher() = default;
    virtual bool start(const QString &program) = 0;
};
