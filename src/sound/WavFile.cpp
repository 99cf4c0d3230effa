// SPDX-License-Identifier: GPL-2.0-or-later
#include "sound/WavFile.h"

#include "platform/RegularFile.h"

#include <QtEndian>

namespace {
void put16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void put32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// A WAV holds a format chunk, a data chunk and perhaps a few notes (a list of tags, a
// cue list); a file that needs more steps than this to reach its sound is not ours.
constexpr int MaxChunks = 64;

quint32 le16(const char *at)
{
    return quint32(quint8(at[0])) | quint32(quint8(at[1])) << 8;
}

quint32 le32(const char *at)
{
    return le16(at) | le16(at + 2) << 16;
}
} // namespace

std::optional<PcmSound> parsePlayableWav(const QByteArray &file)
{
    const qint64 size = file.size();
    if (size < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;
    const char *bytes = file.constData();
    std::optional<PcmSound> format;
    qint64 at = 12;
    for (int chunk = 0; chunk < MaxChunks && at + 8 <= size; ++chunk) {
        const char *header = bytes + at;
        const qint64 length = le32(header + 4);
        const qint64 start = at + 8;
        const bool isData = qstrncmp(header, "data", 4) == 0;
        if (start + length > size)
            return std::nullopt; // a chunk that runs past the end: a cut-off file
        if (qstrncmp(header, "fmt ", 4) == 0) {
            if (format || length < 16)
                return std::nullopt; // a second format, or one too short to read
            const char *fmt = bytes + start;
            const quint32 tag = le16(fmt), channels = le16(fmt + 2), rate = le32(fmt + 4);
            const quint32 blockAlign = le16(fmt + 12), bits = le16(fmt + 14);
            if (tag != 1 || channels < 1 || channels > 2 || rate < 1000 || rate > 384000 || (bits != 8 && bits != 16)
                || blockAlign != channels * bits / 8)
                return std::nullopt;
            format = PcmSound{int(channels), int(rate), int(bits), {}};
        } else if (isData) {
            if (!format)
                return std::nullopt; // the sound before its format
            const qint64 frames = length / format->bytesPerFrame();
            if (frames < 1)
                return std::nullopt;
            format->samples = file.mid(start, frames * format->bytesPerFrame());
            return format;
        }
        at = start + length + (length & 1);
    }
    return std::nullopt;
}

std::optional<PcmSound> readPlayableWav(const QString &path)
{
    const std::optional<QByteArray> file = RegularFile::read(path);
    if (!file)
        return std::nullopt;
    return parsePlayableWav(*file);
}

namespace Wav {
namespace {
bool isVoiceFormat(const PcmSound &sound)
{
    return sound.bitsPerSample == 16 && sound.sampleRate >= 8000 && sound.sampleRate <= 48000;
}

bool toSound(const std::optional<PcmSound> &pcm, Sound *sound)
{
    if (!pcm || !isVoiceFormat(*pcm))
        return false;
    sound->sampleRate = pcm->sampleRate;
    sound->channels = pcm->channels;
    sound->samples.resize(size_t(pcm->samples.size() / 2));
    qFromLittleEndian<qint16>(pcm->samples.constData(), qsizetype(sound->samples.size()), sound->samples.data());
    return true;
}
} // namespace

QByteArray encodeMono16(const std::vector<std::int16_t> &samples, int sampleRate)
{
    const quint32 dataSize = quint32(samples.size() * 2);
    QByteArray out;
    out.reserve(44 + qsizetype(dataSize));
    out.append("RIFF", 4);
    put32(out, 36 + dataSize);
    out.append("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, quint32(sampleRate));
    put32(out, quint32(sampleRate) * 2);
    put16(out, 2);
    put16(out, 16);
    out.append("data", 4);
    put32(out, dataSize);
    if (samples.empty())
        return out;
    const qsizetype at = out.size();
    out.resize(at + qsizetype(dataSize));
    qToLittleEndian<qint16>(samples.data(), qsizetype(samples.size()), out.data() + at);
    return out;
}

bool read(const QByteArray &bytes, Sound *sound)
{
    return toSound(parsePlayableWav(bytes), sound);
}

bool readFile(const QString &path, Sound *sound)
{
    return toSound(readPlayableWav(path), sound);
}

bool isUsableClip(const QString &path)
{
    const std::optional<PcmSound> pcm = readPlayableWav(path);
    return pcm && isVoiceFormat(*pcm);
}

} // namespace Wav
