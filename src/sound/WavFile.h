#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The sound of a WAV file in the one shape the sound output hands over: plain PCM, 8 or
// 16 bits, mono or stereo, whole frames only.
struct PcmSound {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    QByteArray samples; // whole frames, at least one

    int bytesPerFrame() const { return channels * bitsPerSample / 8; }
};

// Reads a recording. Anything but a RIFF/WAVE file of an ordinary size (see RegularFile)
// holding one PCM format chunk (format 1, 8 or 16 bits, one or two channels, a block
// align of channels x bytes per sample) and, after it, a data chunk of at least one whole
// frame inside the file gives nothing: float, extensible and compressed formats, a second
// format chunk, a cut-off data chunk, a file of endless tiny chunks. A partial last frame
// is dropped.
std::optional<PcmSound> readPlayableWav(const QString &path);
std::optional<PcmSound> parsePlayableWav(const QByteArray &file);
