// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/Services.h"

#include <QString>

#include <memory>

class SoundWorker;
struct SoundRequests;

// Sound through the desktop's sound server (PulseAudio, or PipeWire's PulseAudio
// service), on the sound thread: the game's window never waits on the server, whatever
// it does (a server that stalls or vanishes only silences the game, and a server that
// comes back is used again within a second). A request replaces any request the sound
// thread has not taken yet, so a server that comes back plays the latest sound, not a
// queue of them.
//
// One stream stays connected for the whole run and carries every sound: a new sound
// throws away what the server still holds of the one before and starts at once. The
// stream asks the server for the same short buffer every time, so nothing shrinks or
// drifts over a long session, and a stream paused while nothing plays keeps the server's
// output ready without holding the sound card awake. Each recording is read once,
// checked (see readPlayableWav) and kept (up to 32 MB in all), so a letter's name plays
// at once the second time; a file that cannot be played gives silence.
class PulseSoundOutput : public SoundOutput {
public:
    PulseSoundOutput();
    ~PulseSoundOutput() override;
    void play(const QString &localPath) override;
    // Connects to the sound server ahead of the first sound, without waiting for it.
    void prepare() override;
    // The recording at this path changed on disk: it is read anew the next time.
    void forget(const QString &localPath) override;

    // Cheap and safe from any thread: what the sound thread last said. True from a
    // request until the sound thread has found the file unplayable, found no server, or
    // the server has played the sound to its end.
    bool isPlaying() const override;
    // The file now playing, or empty.
    QString currentFile() const;

    // How long a stream stays ready after its last sound before it is paused.
    static constexpr int PauseAfterMs = 5000;
    // The delay the stream asks for, from a sound handed over to the server to its
    // first samples heard.
    static constexpr int LatencyMs = 80;

private:
    std::shared_ptr<SoundRequests> m_requests;
    SoundWorker *m_worker = nullptr; // lives on the sound thread, which deletes it
};
