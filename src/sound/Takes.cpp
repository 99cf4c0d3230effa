// SPDX-License-Identifier: GPL-2.0-or-later
#include "sound/Takes.h"

#include <algorithm>
#include <cmath>

namespace Takes {
namespace {
constexpr double FullScale = 32768.0;
// Speech stands this far above the room's quiet, and at least at this level (a quiet room
// and a soft voice still give a take).
constexpr double SpeechAboveFloorDb = 15.0;
constexpr double SpeechAtLeastDb = -54.0;
// The soft start and end of a word (a breathy "h", a fading vowel) reach down to here.
constexpr double EdgeAboveFloorDb = 6.0;
constexpr double QuietestDb = -96.0;
// Until the recording has shown its room to be quieter, a room is taken to be this quiet,
// so that a word spoken at once is heard as speech.
constexpr double AssumedRoomDb = -50.0;

double meanSquareToDb(double meanSquare)
{
    return 10.0 * std::log10(std::max(meanSquare, 1e-12));
}

double speechThresholdDb(double floorDb)
{
    return std::max(floorDb + SpeechAboveFloorDb, SpeechAtLeastDb);
}

std::size_t samplesIn(int ms, int sampleRate)
{
    return std::size_t(sampleRate) * std::size_t(ms) / 1000;
}

// A quarter of a sine: a fade that starts and ends without a corner.
double fadeGain(std::size_t at, std::size_t length)
{
    return std::sin(M_PI / 2 * (double(at) + 0.5) / double(length));
}

struct Run {
    std::size_t first = 0; // frames
    std::size_t last = 0;
    std::size_t active = 0; // frames above the threshold within
};

// Runs of frames above the threshold, with lone clicks left out: a burst of at most two
// frames with 50 ms of quiet on either side is no speech.
std::vector<Run> speechRuns(const std::vector<bool> &loud, std::size_t clickFrames, std::size_t clickGap)
{
    std::vector<Run> runs;
    for (std::size_t i = 0; i < loud.size(); ++i) {
        if (!loud[i])
            continue;
        std::size_t j = i;
        while (j + 1 < loud.size() && loud[j + 1])
            ++j;
        runs.push_back({i, j, j - i + 1});
        i = j;
    }
    std::vector<Run> kept;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const std::size_t gapBefore = k == 0 ? SIZE_MAX : runs[k].first - runs[k - 1].last - 1;
        const std::size_t gapAfter = k + 1 == runs.size() ? SIZE_MAX : runs[k + 1].first - runs[k].last - 1;
        if (runs[k].active <= clickFrames && gapBefore >= clickGap && gapAfter >= clickGap)
            continue;
        kept.push_back(runs[k]);
    }
    return kept;
}
} // namespace

double toDb(double fraction)
{
    return 20.0 * std::log10(std::max(fraction, 1e-10));
}

Levels measure(const std::vector<std::int16_t> &samples, int sampleRate)
{
    Levels levels;
    if (samples.empty())
        return levels;
    const std::size_t window = std::min(samples.size(), std::max<std::size_t>(1, samplesIn(50, sampleRate)));
    double sum = 0, loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double v = samples[i] / FullScale;
        levels.peak = std::max(levels.peak, std::abs(v));
        sum += v * v;
        if (i >= window) {
            const double old = samples[i - window] / FullScale;
            sum -= old * old;
        }
        if (i + 1 >= window)
            loudest = std::max(loudest, sum);
    }
    levels.loudestRms = std::sqrt(std::max(loudest, 0.0) / double(window));
    return levels;
}

Cleaned clean(const std::vector<std::int16_t> &take, int sampleRate)
{
    Cleaned result;
    const std::size_t frame = std::max<std::size_t>(1, samplesIn(5, sampleRate));
    const std::size_t frames = take.size() / frame;
    if (frames == 0)
        return result;

    std::vector<double> energy(frames);
    for (std::size_t f = 0; f < frames; ++f) {
        double sum = 0;
        for (std::size_t i = f * frame; i < (f + 1) * frame; ++i) {
            const double v = take[i] / FullScale;
            sum += v * v;
        }
        energy[f] = meanSquareToDb(sum / double(frame));
    }
    // The room's quiet: the level that a tenth of the take stays under, unless that is
    // speech itself (a take stopped while still speaking).
    std::vector<double> sorted = energy;
    std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(frames / 10), sorted.end());
    const double floorDb = std::clamp(sorted[frames / 10], QuietestDb, AssumedRoomDb);
    const double threshold = speechThresholdDb(floorDb);
    const double edge = std::max(floorDb + EdgeAboveFloorDb, threshold - 24.0);

    std::vector<bool> loud(frames);
    for (std::size_t f = 0; f < frames; ++f)
        loud[f] = energy[f] > threshold;
    const std::vector<Run> runs = speechRuns(loud, 2, 10);

    // Runs less than 350 ms apart belong together (the stops within a word, the pause in
    // "mem sofie"); a group with less than 40 ms of sound is a tap or a noise, not speech.
    std::vector<Run> groups;
    for (const Run &run : runs) {
        if (!groups.empty() && run.first - groups.back().last - 1 < 70) {
            groups.back().last = run.last;
            groups.back().active += run.active;
        } else {
            groups.push_back(run);
        }
    }
    std::size_t first = SIZE_MAX, last = 0;
    for (const Run &group : groups) {
        if (group.active < 8)
            continue;
        first = std::min(first, group.first);
        last = std::max(last, group.last);
    }
    if (first == SIZE_MAX)
        return result; // nothing above the room's quiet
    result.heard = true;

    // Take in the soft start and end of the word.
    for (int n = 0; n < 12 && first > 0 && energy[first - 1] > edge; ++n)
        --first;
    for (int n = 0; n < 20 && last + 1 < frames && energy[last + 1] > edge; ++n)
        ++last;

    const std::size_t begin = first * frame, end = (last + 1) * frame;
    std::vector<double> speech(take.begin() + std::ptrdiff_t(begin), take.begin() + std::ptrdiff_t(end));
    const std::size_t fadeIn = std::min(speech.size(), samplesIn(5, sampleRate));
    const std::size_t fadeOut = std::min(speech.size(), samplesIn(20, sampleRate));
    for (std::size_t i = 0; i < fadeIn; ++i)
        speech[i] *= fadeGain(i, fadeIn);
    for (std::size_t i = 0; i < fadeOut; ++i)
        speech[speech.size() - 1 - i] *= fadeGain(i, fadeOut);

    // Level: the loudest 50 ms to the target, unless that would lift a peak past the limit.
    const std::size_t window = std::min(speech.size(), std::max<std::size_t>(1, samplesIn(50, sampleRate)));
    double sum = 0, loudest = 0, peak = 0;
    for (std::size_t i = 0; i < speech.size(); ++i) {
        peak = std::max(peak, std::abs(speech[i]));
        sum += speech[i] * speech[i];
        if (i >= window)
            sum -= speech[i - window] * speech[i - window];
        if (i + 1 >= window)
            loudest = std::max(loudest, sum);
    }
    const double rms = std::sqrt(std::max(loudest, 0.0) / double(window));
    const double limit = std::floor(FullScale * std::pow(10.0, PeakLimitDb / 20.0));
    double gain = FullScale * std::pow(10.0, TargetRmsDb / 20.0) / std::max(rms, 1e-9);
    if (peak * gain > limit)
        gain = limit / peak;

    const std::size_t margin = samplesIn(MarginMs, sampleRate);
    result.samples.assign(margin, 0);
    result.samples.reserve(speech.size() + 2 * margin);
    for (double v : speech)
        result.samples.push_back(std::int16_t(std::clamp(std::round(v * gain), -limit, limit)));
    result.samples.insert(result.samples.end(), margin, 0);
    return result;
}

Recorder::Recorder(int sampleRate)
    : m_rate(sampleRate), m_frameLength(std::max<std::size_t>(1, samplesIn(10, sampleRate)))
{
    m_samples.reserve(samplesIn(LongestMs, sampleRate) + m_frameLength);
}

void Recorder::add(const std::int16_t *samples, std::size_t count)
{
    const std::size_t longest = samplesIn(LongestMs, m_rate);
    for (std::size_t i = 0; i < count && m_samples.size() < longest; ++i) {
        m_samples.push_back(samples[i]);
        const double v = samples[i] / FullScale;
        m_frameEnergy += v * v;
        if (++m_frameFill == m_frameLength)
            closeFrame();
    }
}

void Recorder::closeFrame()
{
    const double meanSquare = m_frameEnergy / double(m_frameLength);
    m_frameEnergy = 0;
    m_frameFill = 0;
    if (m_floor < 0)
        m_floor = std::pow(10.0, AssumedRoomDb / 10.0);
    m_floor = std::min(m_floor, meanSquare);
    const double threshold = speechThresholdDb(std::max(meanSquareToDb(m_floor), QuietestDb));
    if (meanSquareToDb(meanSquare) > threshold) {
        // Speech is 30 ms of sound in a row: a click is not.
        if (++m_loudRun >= 3)
            m_speech = true;
        m_quietRun = 0;
    } else {
        m_loudRun = 0;
        if (m_speech)
            ++m_quietRun;
    }
}

bool Recorder::done() const
{
    return m_samples.size() >= samplesIn(LongestMs, m_rate)
           || (m_speech && m_quietRun * m_frameLength >= samplesIn(QuietStopMs, m_rate));
}

double Recorder::meter() const
{
    const std::size_t window = std::min(m_samples.size(), samplesIn(50, m_rate));
    if (window == 0)
        return 0;
    double sum = 0;
    for (std::size_t i = m_samples.size() - window; i < m_samples.size(); ++i) {
        const double v = m_samples[i] / FullScale;
        sum += v * v;
    }
    return std::clamp((meanSquareToDb(sum / double(window)) + 60.0) / 60.0, 0.0, 1.0);
}
} // namespace Takes
