// SPDX-License-Identifier: GPL-2.0-or-later
#include "SinkRecording.h"

#include "sound/WavFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <complex>
#include <csignal>

qint64 SinkRecording::now()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool SinkRecording::start()
{
    m_samples.clear();
    m_parec.setProgram(QStringLiteral("parec"));
    // The sound in blocks of a tenth of a second: by default the server hands a recorder
    // its sound two seconds at a time, and what it still holds when the recorder stops, or
    // when the server is stalled, is lost to the recording.
    m_parec.setArguments({QStringLiteral("--device=nullsink.monitor"), QStringLiteral("--raw"),
                          QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(Rate),
                          QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=100")});
    m_parec.setStandardOutputFile(m_dir.filePath(QStringLiteral("monitor.raw")));
    m_parec.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_startedAt = now();
    m_parec.start();
    if (!m_parec.waitForStarted(5000))
        return false;
    // The recording is under way once the first block has come.
    const QFileInfo file(m_dir.filePath(QStringLiteral("monitor.raw")));
    return QTest::qWaitFor([&] { return QFileInfo(file.filePath()).size() > 0; }, 10000);
}

bool SinkRecording::stop()
{
    m_stoppedAt = now();
    if (m_parec.state() != QProcess::NotRunning) {
        // parec writes what it has and ends on SIGINT, as on Ctrl+C.
        ::kill(pid_t(m_parec.processId()), SIGINT);
        if (!m_parec.waitForFinished(5000)) {
            m_parec.kill();
            m_parec.waitForFinished(5000);
        }
    }
    QFile raw(m_dir.filePath(QStringLiteral("monitor.raw")));
    if (!raw.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = raw.readAll();
    const auto *values = reinterpret_cast<const qint16 *>(bytes.constData());
    m_samples.resize(std::size_t(bytes.size() / 2));
    for (std::size_t i = 0; i < m_samples.size(); ++i)
        m_samples[i] = float(values[i]) / 32768.0f;
    return !m_samples.empty();
}

QList<qint64> soundServerProcesses()
{
    QFile pids(qEnvironmentVariable("LUMAREK_SOUND_SERVER_PIDS"));
    QList<qint64> result;
    if (pids.open(QIODevice::ReadOnly))
        for (const QByteArray &line : pids.readAll().split('\n'))
            if (line.trimmed().toLongLong() > 0)
                result.append(line.trimmed().toLongLong());
    return result;
}

bool signalSoundServer(int signal)
{
    const QList<qint64> pids = soundServerProcesses();
    bool sent = !pids.isEmpty();
    for (qint64 pid : pids)
        sent = ::kill(pid_t(pid), signal) == 0 && sent;
    return sent;
}

std::vector<float> clipSamples(const QString &wavPath)
{
    Wav::Sound sound;
    if (!Wav::readFile(wavPath, &sound) || sound.channels != 1 || sound.sampleRate != SinkRecording::Rate)
        return {};
    std::vector<float> samples(sound.samples.size());
    std::transform(sound.samples.begin(), sound.samples.end(), samples.begin(),
                   [](std::int16_t v) { return float(v) / 32768.0f; });
    return samples;
}

qint64 clipOnset(const std::vector<float> &clip)
{
    float peak = 0;
    for (float v : clip)
        peak = std::max(peak, std::abs(v));
    for (std::size_t i = 0; i < clip.size(); ++i)
        if (std::abs(clip[i]) > 0.05f * peak)
            return qint64(i);
    return 0;
}

namespace {
// How the sound's energy spreads over the spectrum, every 5 ms: the logarithm of the energy
// in eight bands from 100 Hz up, in windows of 256 samples. The sound on its way through
// the server is resampled, which shifts its finest detail (the hiss of an "s", the noise of
// applause) by a fraction of a sample and so changes its waveform, but not its spectrum.
constexpr int Window = 256;
constexpr int Hop = 110;
constexpr int Bands = 8;

void fft(std::vector<std::complex<double>> &a)
{
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const double angle = -2 * M_PI / double(length);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += length) {
            std::complex<double> w(1);
            for (std::size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> u = a[i + k];
                const std::complex<double> v = a[i + k + length / 2] * w;
                a[i + k] = u + v;
                a[i + k + length / 2] = u - v;
                w *= step;
            }
        }
    }
}

// Frames one after the other, Bands values each.
std::vector<double> spectrumOf(const float *samples, qint64 count)
{
    static const std::array<int, Bands + 1> edges = [] {
        // Bins of 86 Hz: 100, 300, 600, 1200, 2000, 3000, 4500, 7000 and 11025 Hz.
        std::array<int, Bands + 1> e{};
        const std::array<double, Bands + 1> hz{100, 300, 600, 1200, 2000, 3000, 4500, 7000, 11025};
        for (int i = 0; i <= Bands; ++i)
            e[std::size_t(i)] = int(hz[std::size_t(i)] * Window / SinkRecording::Rate);
        return e;
    }();
    std::vector<double> out;
    std::vector<std::complex<double>> frame(Window);
    for (qint64 start = 0; start + Window <= count; start += Hop) {
        for (int i = 0; i < Window; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2 * M_PI * i / (Window - 1));
            frame[std::size_t(i)] = double(samples[start + i]) * hann;
        }
        fft(frame);
        for (int b = 0; b < Bands; ++b) {
            double sum = 0;
            for (int k = edges[std::size_t(b)]; k < edges[std::size_t(b) + 1]; ++k)
                sum += std::norm(frame[std::size_t(k)]);
            out.push_back(std::log10(sum + 1e-9));
        }
    }
    return out;
}

// Pearson's correlation of two runs of values.
double correlation(const double *a, const double *b, std::size_t count)
{
    double meanA = 0;
    double meanB = 0;
    for (std::size_t i = 0; i < count; ++i) {
        meanA += a[i];
        meanB += b[i];
    }
    meanA /= double(count);
    meanB /= double(count);
    double ab = 0;
    double aa = 0;
    double bb = 0;
    for (std::size_t i = 0; i < count; ++i) {
        ab += (a[i] - meanA) * (b[i] - meanB);
        aa += (a[i] - meanA) * (a[i] - meanA);
        bb += (b[i] - meanB) * (b[i] - meanB);
    }
    return aa < 1e-12 || bb < 1e-12 ? 0 : ab / std::sqrt(aa * bb);
}

double energy(const float *samples, qint64 count)
{
    double sum = 0;
    for (qint64 i = 0; i < count; ++i)
        sum += double(samples[i]) * double(samples[i]);
    return sum;
}
} // namespace

namespace {
// How well the clip matches each place (every 5 ms) from `from` on; the places and the level
// of the recording against the clip's there are worked out by the caller.
struct Match {
    qint64 onset = 0;
    qint64 length = 0;
    qint64 from = 0;
    std::vector<double> correlations;
};

Match matchEverywhere(const std::vector<float> &recording, const std::vector<float> &clip, qint64 from, qint64 to,
                      int compareMs)
{
    Match match;
    match.onset = clipOnset(clip);
    match.length = std::min<qint64>(qint64(compareMs) * SinkRecording::Rate / 1000, qint64(clip.size()) - match.onset);
    // The clip's first sample lies at p; its sound is compared from p + onset.
    match.from = std::max<qint64>(from, -match.onset);
    to = std::min<qint64>(to, qint64(recording.size()) - match.onset - match.length);
    if (match.length < Window || to < match.from)
        return match;
    const std::vector<double> wanted = spectrumOf(clip.data() + match.onset, match.length);
    const std::vector<double> range =
        spectrumOf(recording.data() + match.from + match.onset, to - match.from + match.length);
    for (std::size_t i = 0; i + wanted.size() <= range.size(); i += Bands)
        match.correlations.push_back(correlation(range.data() + i, wanted.data(), wanted.size()));
    return match;
}

HeardClip heardAt(const Match &match, std::size_t index, const std::vector<float> &recording,
                  const std::vector<float> &clip)
{
    HeardClip heard;
    heard.atSample = match.from + qint64(index) * Hop;
    heard.correlation = match.correlations.at(index);
    heard.levelRatio = std::sqrt(energy(recording.data() + heard.atSample + match.onset, match.length)
                                 / energy(clip.data() + match.onset, match.length));
    heard.found = heard.correlation > 0.8 && heard.levelRatio > 0.5 && heard.levelRatio < 2.0;
    return heard;
}
} // namespace

HeardClip findClip(const std::vector<float> &recording, const std::vector<float> &clip, qint64 from, qint64 to,
                   int compareMs)
{
    const Match match = matchEverywhere(recording, clip, from, to, compareMs);
    if (match.correlations.empty())
        return {};
    const auto best = std::max_element(match.correlations.begin(), match.correlations.end());
    return heardAt(match, std::size_t(best - match.correlations.begin()), recording, clip);
}

QList<HeardClip> findClipEverywhere(const std::vector<float> &recording, const std::vector<float> &clip, qint64 from,
                                    qint64 to, int compareMs)
{
    const Match match = matchEverywhere(recording, clip, from, to, compareMs);
    QList<HeardClip> found;
    const std::vector<double> &c = match.correlations;
    for (std::size_t i = 0; i < c.size(); ++i) {
        // The best place of each stretch where the clip is found.
        if ((i > 0 && c[i - 1] >= c[i]) || (i + 1 < c.size() && c[i + 1] > c[i]))
            continue;
        const HeardClip heard = heardAt(match, i, recording, clip);
        if (heard.found)
            found.append(heard);
    }
    return found;
}
