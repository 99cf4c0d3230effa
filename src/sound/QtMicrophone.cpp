// SPDX-License-Identifier: GPL-2.0-or-later
#include "sound/QtMicrophone.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QMediaDevices>

#include <algorithm>
#include <cmath>

QtMicrophone::QtMicrophone() = default;

QtMicrophone::~QtMicrophone()
{
    stop();
}

// Only checks that Qt lists some audio input, not that the default one can be opened.
bool QtMicrophone::available()
{
    return !QMediaDevices::audioInputs().isEmpty();
}

bool QtMicrophone::start(int sampleRate, Receiver receiver)
{
    // A second start first drops the earlier source and receiver.
    stop();
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull())
        return false;
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    // If the device refuses 16-bit mono at the rate asked, its own format is taken and deliver
    // converts it.
    if (!device.isFormatSupported(format))
        format = device.preferredFormat();
    // A preferred format with no known sample type, no channel or no rate cannot be converted, so
    // the start fails.
    if (format.sampleFormat() == QAudioFormat::Unknown || format.channelCount() < 1 || format.sampleRate() <= 0)
        return false;
    m_format = format;
    // The rate asked is kept apart from m_format, which may hold the device's rate, so deliver can
    // compare the two.
    m_rate = sampleRate;
    // The resampling state starts fresh, so a new recording never mixes with the last samples of
    // the one before.
    m_position = 0;
    m_previous = 0;
    m_receiver = std::move(receiver);
    m_source = new QAudioSource(device, format, this);
    // Small batches: the level meter moves and the recording stops without delay.
    m_source->setBufferSize(format.bytesForDuration(40000));
    m_io = m_source->start();
    // On failure, stop releases the half-built source and the receiver.
    if (!m_io || m_source->error() != QAudio::NoError) {
        stop();
        return false;
    }
    connect(m_io, &QIODevice::readyRead, this, &QtMicrophone::readAvailable);
    return true;
}

void QtMicrophone::stop()
{
    // Cleared first: deliver checks m_receiver, so no batch reaches the old receiver once stop has
    // begun.
    m_receiver = nullptr;
    if (m_source) {
        if (m_io)
            disconnect(m_io, nullptr, this, nullptr);
        m_source->stop();
        // It may be stopped from within its own batch: it goes once that has returned.
        m_source->deleteLater();
    }
    m_source = nullptr;
    m_io = nullptr;
}

void QtMicrophone::readAvailable()
{
    if (!m_io)
        return;
    deliver(m_io->readAll());
}

void QtMicrophone::deliver(const QByteArray &bytes)
{
    const int frameBytes = m_format.bytesPerFrame();
    // Only whole frames are used, so a batch shorter than one frame delivers nothing.
    if (!m_receiver || frameBytes <= 0 || bytes.size() < frameBytes)
        return;
    const qsizetype frames = bytes.size() / frameBytes;
    const bool asIs = m_format.sampleFormat() == QAudioFormat::Int16 && m_format.channelCount() == 1
                      && m_format.sampleRate() == m_rate;
    // m_out is reused from batch to batch, so the pointer the receiver gets holds only until the
    // next batch.
    m_out.clear();
    if (asIs) {
        const auto *samples = reinterpret_cast<const std::int16_t *>(bytes.constData());
        m_out.assign(samples, samples + frames);
    } else {
        // One channel, as floats -1..1, then to the rate wanted by straight-line steps.
        std::vector<float> mono(static_cast<std::size_t>(frames));
        const int channels = m_format.channelCount();
        for (qsizetype f = 0; f < frames; ++f) {
            float sum = 0;
            for (int c = 0; c < channels; ++c)
                sum += m_format.normalizedSampleValue(bytes.constData() + f * frameBytes
                                                      + qsizetype(c) * m_format.bytesPerSample());
            mono[size_t(f)] = sum / float(channels);
        }
        // Input frames per output sample: a 48000 Hz device with 16000 wanted gives 3, so a
        // 960-frame batch yields outputs at 0, 3 … 957, 320 samples, and m_position ends at 960.
        const double step = double(m_format.sampleRate()) / double(m_rate);
        // Input sample -1 is the last of the batch before.
        while (m_position < double(frames) - 1) {
            const auto at = qsizetype(std::floor(m_position));
            // After a batch, m_position can lie between -1 and 0; the output then falls between
            // the last sample of the batch before and the first of this one.
            const float a = at < 0 ? m_previous : mono[size_t(at)];
            const float b = mono[size_t(at + 1)];
            const double t = m_position - double(at);
            const double v = std::clamp(a + (b - a) * t, -1.0, 1.0);
            // The value is clamped to -1..1 first, so scaling by 32767 never leaves the 16-bit
            // range.
            m_out.push_back(std::int16_t(std::lround(v * 32767.0)));
            m_position += step;
        }
        // Moves the position so that it counts from the first frame of the next batch: 960 - 960
        // leaves 0 in the example above.
        m_position -= double(frames);
        m_previous = mono.back();
    }
    // The receiver may stop the recording, and so drop itself, while it runs.
    const Receiver receiver = m_receiver;
    // A copy is called, because a receiver that calls stop clears m_receiver while it still runs;
    // a batch shorter than one step gives no samples.
    if (!m_out.empty())
        receiver(m_out.data(), m_out.size());
}
