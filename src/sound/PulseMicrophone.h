// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/Services.h"

#include <QObject>

#include <memory>

class MicrophoneWorker;
struct MicrophoneShared;

// The microphone through the desktop's sound server (PulseAudio, or PipeWire's PulseAudio
// service), talked to on the sound thread, never the window's: starting, stopping and a
// server that stalls never hold up the window. The server hands over 16-bit mono at the
// rate asked for.
//
// It records from the server's default input, or from the first input there is when the
// default is only the monitor of an output (what a machine without a microphone offers).
// The recording is tied to that device: when it is unplugged the recording is lost at
// once, rather than moved to another input, and so it is when no sound comes (a server
// that stalls): none within 4 s of the start, or none for a second and a half after. Which inputs there are is followed
// as they come and go, so available() is always current and never waits.
class PulseMicrophone : public QObject, public Microphone {
    Q_OBJECT
public:
    PulseMicrophone();
    ~PulseMicrophone() override;
    // True until the server has said it has no input (or there is no server).
    bool available() override;
    bool start(int sampleRate, Receiver receiver, Lost lost) override;
    void stop() override;

    static constexpr int FirstSoundWithinMs = 4000;
    static constexpr int SilentForMs = 1500;

private:
    friend class MicrophoneWorker;
    void deliver();
    void onLost(quint64 recording);

    std::shared_ptr<MicrophoneShared> m_shared;
    MicrophoneWorker *m_worker = nullptr; // lives on the microphone's thread, which deletes it
    Receiver m_receiver;
    Lost m_lost;
    quint64 m_recording = 0; // counts the recordings started
};
