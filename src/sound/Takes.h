// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A take is one recording of a clip, as the voice studio hears it from the microphone:
// 16-bit mono samples at the rate of the game's recordings. Here is everything the game
// does to a take without an audio editor: telling speech from the room's quiet, stopping a
// recording by itself, and trimming, fading and levelling a kept take so that it sounds as
// the built-in clips do.
namespace Takes {
constexpr int SampleRate = 22050;
// The built-in clips' level: their loudest 50 ms have this RMS, and no sample passes the peak.
constexpr double TargetRmsDb = -14.0;
constexpr double PeakLimitDb = -1.5;
// Quiet kept before and after the speech, as in the built-in clips.
constexpr int MarginMs = 10;
// A recording stops by itself after this much quiet following speech, and at the longest.
constexpr int QuietStopMs = 800;
constexpr int LongestMs = 4000;

// Level in dB relative to full scale of an RMS or a peak given as a fraction of full scale.
double toDb(double fraction);

// The loudest 50 ms (its RMS, as a fraction of full scale) and the highest sample.
struct Levels {
    double loudestRms = 0;
    double peak = 0;
};
Levels measure(const std::vector<std::int16_t> &samples, int sampleRate = SampleRate);

struct Cleaned {
    bool heard = false; // false: nothing above the room's quiet, nothing to keep
    std::vector<std::int16_t> samples;
};

// Trims a take to its speech (clicks, taps and noises apart from the speech are left out),
// keeps 10 ms of quiet at either end, fades it in and out, and sets its level to the built-in
// clips': loudest 50 ms at -14 dBFS RMS, lowered as far as needed to keep every sample at
// or below -1.5 dBFS.
Cleaned clean(const std::vector<std::int16_t> &take, int sampleRate = SampleRate);

// Listens to a recording as it comes in: decides when it stops by itself (0.8 s of quiet
// after speech, or 4 s) and gives the level for the meter.
class Recorder {
public:
    explicit Recorder(int sampleRate = SampleRate);
    void add(const std::int16_t *samples, std::size_t count);

    bool heardSpeech() const { return m_speech; }
    // True once the recording should stop by itself.
    bool done() const;
    // The level of the last 50 ms, 0 (-60 dBFS and below) to 1 (full scale).
    double meter() const;
    const std::vector<std::int16_t> &samples() const { return m_samples; }

private:
    void closeFrame();

    int m_rate;
    std::size_t m_frameLength;
    std::vector<std::int16_t> m_samples;
    double m_frameEnergy = 0;
    std::size_t m_frameFill = 0;
    double m_floor = -1;        // the quietest frame so far (mean square)
    int m_loudRun = 0;          // frames in a row above the speech threshold
    std::size_t m_quietRun = 0; // frames in a row below it, once speech was heard
    bool m_speech = false;
};
} // namespace Takes
