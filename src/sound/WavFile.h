#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// WAV files as the game's recordings are kept: 16-bit PCM.
namespace Wav {
// A whole WAV file of 16-bit mono PCM samples.
QByteArray encodeMono16(const std::vector<std::int16_t> &samples, int sampleRate);

struct Sound {
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples; // interleaved when there are two channels
};

// Reads a 16-bit PCM WAV file with one or two channels at 8,000 to 48,000 Hz whose sound
// lies whole within the file. Anything else (another format, a cut-off or empty file, a
// file that is no WAV at all) gives false.
bool read(const QByteArray &bytes, Sound *sound);
bool readFile(const QString &path, Sound *sound);

// True when a voice may play the file: what read() accepts, with at least one sample.
// Only the header and the chunk sizes are looked at, not the sound.
bool isUsableClip(const QString &path);
} // namespace Wav
