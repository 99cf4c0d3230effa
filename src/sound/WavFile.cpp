// SPDX-License-Identifier: GPL-2.0-or-later
#include "sound/WavFile.h"

#include "platform/RegularFile.h"

#include <QFile>
#include <QtEndian>

#include <functional>
#include <memory>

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

namespace {
// Where a recording's sound lies and in what shape: its format, and the bytes of its
// whole frames. Found from the chunks' headers alone, read through `bytesAt`, so a large
// file need not be read to be judged.
struct WavLayout {
    PcmSound format; // without its samples
    qint64 dataStart = 0;
    qint64 dataBytes = 0;
};

std::optional<WavLayout> findLayout(qint64 size, const std::function<QByteArray(qint64 at, qint64 count)> &bytesAt)
{
    if (size < 12)
        return std::nullopt;
    const QByteArray riff = bytesAt(0, 12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<PcmSound> format;
    qint64 at = 12;
    for (int chunk = 0; chunk < MaxChunks && at + 8 <= size; ++chunk) {
        const QByteArray header = bytesAt(at, 8);
        if (header.size() != 8)
            return std::nullopt;
        const qint64 length = le32(header.constData() + 4);
        const qint64 start = at + 8;
        if (start + length > size)
            return std::nullopt; // a chunk that runs past the end: a cut-off file
        if (header.startsWith("fmt ")) {
            if (format || length < 16)
                return std::nullopt; // a second format, or one too short to read
            const QByteArray body = bytesAt(start, 16);
            if (body.size() != 16)
                return std::nullopt;
            const char *fmt = body.constData();
            const quint32 tag = le16(fmt), channels = le16(fmt + 2), rate = le32(fmt + 4);
            const quint32 blockAlign = le16(fmt + 12), bits = le16(fmt + 14);
            if (tag != 1 || channels < 1 || channels > 2 || rate < 1000 || rate > 384000 || (bits != 8 && bits != 16)
                || blockAlign != channels * bits / 8)
                return std::nullopt;
            format = PcmSound{int(channels), int(rate), int(bits), {}};
        } else if (header.startsWith("data")) {
            if (!format)
                return std::nullopt; // the sound before its format
            const qint64 frames = length / format->bytesPerFrame();
            if (frames < 1)
                return std::nullopt;
            return WavLayout{*format, start, frames * format->bytesPerFrame()};
        }
        at = start + length + (length & 1);
    }
    return std::nullopt;
}
} // namespace

std::optional<PcmSound> parsePlayableWav(const QByteArray &file)
{
    std::optional<WavLayout> layout =
        findLayout(file.size(), [&file](qint64 at, qint64 count) { return file.mid(at, count); });
    if (!layout)
        return std::nullopt;
    layout->format.samples = file.mid(layout->dataStart, layout->dataBytes);
    return layout->format;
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
    // Judged from the headers: the sound itself is not read.
    const std::unique_ptr<QFile> file = RegularFile::open(path);
    if (!file)
        return false;
    const std::optional<WavLayout> layout = findLayout(
        file->size(), [&file](qint64 at, qint64 count) { return file->seek(at) ? file->read(count) : QByteArray(); });
    return layout && isVoiceFormat(layout->format);
}

} // namespace Wav
