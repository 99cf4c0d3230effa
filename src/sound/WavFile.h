// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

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

// Recordings of a voice, as the voice studio writes them and a voice may hold them: 16-bit
// PCM, one or two channels, 8,000 to 48,000 Hz, and something the game plays.
namespace Wav {
// A whole WAV file of 16-bit mono PCM samples.
QByteArray encodeMono16(const std::vector<std::int16_t> &samples, int sampleRate);

struct Sound {
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples; // interleaved when there are two channels
};

// The samples of a voice's recording; false for anything else (another format, a cut-off
// or empty file, a file that is no WAV at all).
bool read(const QByteArray &bytes, Sound *sound);
bool readFile(const QString &path, Sound *sound);

// True when a voice may play the file: what read() accepts.
bool isUsableClip(const QString &path);
} // namespace Wav
