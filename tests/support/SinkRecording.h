// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <vector>

// What a player hears: the null sink's monitor of the test's sound server, recorded with
// parec from start() to stop() as 16-bit mono samples at 22,050 Hz, the rate of the game's
// recordings. Times are milliseconds on the test's clock (the same for every recording).
class SinkRecording {
public:
    static constexpr int Rate = 22050;

    // The test's clock, which the requests of a session are noted on too.
    static qint64 now();

    // Starts recording, and returns once the recording is under way; false when it is not.
    bool start();
    // Stops and reads what was recorded; false when nothing was.
    bool stop();
    // When start() was called, on the test's clock.
    qint64 startedAt() const { return m_startedAt; }
    const std::vector<float> &samples() const { return m_samples; }
    qint64 millisecondsRecorded() const { return qint64(m_samples.size()) * 1000 / Rate; }
    // From start() to stop(), on the test's clock.
    qint64 millisecondsRecording() const { return m_stoppedAt - m_startedAt; }

private:
    QTemporaryDir m_dir;
    QProcess m_parec;
    qint64 m_startedAt = 0;
    qint64 m_stoppedAt = 0;
    std::vector<float> m_samples;
};

// The processes of the test's sound server (see tests/sound/with_sound_server.sh), to
// stall with SIGSTOP, say; empty without one.
QList<qint64> soundServerProcesses();
// Sends a signal to each of them; false when there is none or one could not be sent.
bool signalSoundServer(int signal);

// A recording of the game's, as samples from -1 to 1 at the recordings' rate; empty when the
// file is not 16-bit mono PCM at that rate.
std::vector<float> clipSamples(const QString &wavPath);

// Where a clip was heard in a recording.
struct HeardClip {
    bool found = false;
    qint64 atSample = -1;   // where the clip's first sample lies in the recording
    double correlation = 0; // of the clip's spectrum with the recording's there, -1 to 1
    double levelRatio = 0;  // the recording's level there against the clip's own
};

// Looks for the beginning of a clip between two places of a recording (samples), comparing
// `compareMs` of its sound from its onset (the first sample that is not near silence) with
// the recording, spectrum to spectrum every 5 ms: the place where the two match best, with
// how well they match. A clip heard is found with a correlation close to 1 and its own
// level; a clip cut off before its sound began, or not played at all, is not. At least
// 12 ms of sound are needed.
HeardClip findClip(const std::vector<float> &recording, const std::vector<float> &clip, qint64 from, qint64 to,
                   int compareMs);

// Every place between the two where the clip is found, as findClip() finds it.
QList<HeardClip> findClipEverywhere(const std::vector<float> &recording, const std::vector<float> &clip, qint64 from,
                                    qint64 to, int compareMs);

// The sample of the clip where its sound begins.
qint64 clipOnset(const std::vector<float> &clip);
