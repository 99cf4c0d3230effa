// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// Generated sound for the tests of takes: a room's quiet, a voiced vowel, a click. Levels
// are in dB relative to full scale; the noise is the same on every run.
namespace Signals {
constexpr int Rate = 22050;

inline std::size_t samples(double seconds)
{
    return std::size_t(std::lround(seconds * Rate));
}

// Quiet with a little hiss at the level given (RMS).
inline std::vector<double> quiet(double seconds, double levelDb, std::uint32_t seed = 1)
{
    std::vector<double> out(samples(seconds));
    const double amplitude = std::pow(10.0, levelDb / 20.0) * std::sqrt(3.0); // uniform noise
    for (double &v : out) {
        seed = seed * 1664525u + 1013904223u;
        v = amplitude * (double(seed >> 8) / double(1u << 24) * 2.0 - 1.0);
    }
    return out;
}

// A vowel sung at 140 Hz, with 20 ms to rise and 40 ms to fall, whose loudest part has the
// RMS given. `peaky` makes its harmonics line up, as a pressed voice close to the
// microphone does: its peaks stand far above its RMS.
inline std::vector<double> vowel(double seconds, double levelDb, bool peaky = false)
{
    std::vector<double> out(samples(seconds));
    const int harmonics = peaky ? 24 : 8;
    double power = 0;
    for (int h = 1; h <= harmonics; ++h) {
        const double a = peaky ? 1.0 : 1.0 / h;
        power += a * a / 2;
    }
    const double scale = std::pow(10.0, levelDb / 20.0) / std::sqrt(power);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / Rate;
        double v = 0;
        for (int h = 1; h <= harmonics; ++h)
            v +=
                (peaky ? 1.0 : 1.0 / h) * (peaky ? std::cos(2 * M_PI * 140 * h * t) : std::sin(2 * M_PI * 140 * h * t));
        const double envelope = std::min({1.0, t / 0.02, (seconds - t) / 0.04});
        out[i] = scale * v * envelope;
    }
    return out;
}

inline void add(std::vector<double> &into, const std::vector<double> &sound, double atSeconds)
{
    const std::size_t at = samples(atSeconds);
    if (into.size() < at + sound.size())
        into.resize(at + sound.size(), 0.0);
    for (std::size_t i = 0; i < sound.size(); ++i)
        into[at + i] += sound[i];
}

// A sharp click: three samples near full scale.
inline void click(std::vector<double> &into, double atSeconds)
{
    const std::size_t at = samples(atSeconds);
    for (std::size_t i = 0; i < 3 && at + i < into.size(); ++i)
        into[at + i] += i == 1 ? -0.9 : 0.9;
}

// As a 16-bit recording: clipped at full scale like a real one.
inline std::vector<std::int16_t> pcm(const std::vector<double> &sound)
{
    std::vector<std::int16_t> out(sound.size());
    for (std::size_t i = 0; i < sound.size(); ++i)
        out[i] = std::int16_t(std::lround(std::clamp(sound[i], -1.0, 32767.0 / 32768.0) * 32768.0));
    return out;
}
} // namespace Signals
