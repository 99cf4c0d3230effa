#include "sound/WavFile.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cstring>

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

quint16 get16(const char *at)
{
    return qFromLittleEndian<quint16>(at);
}

quint32 get32(const char *at)
{
    return qFromLittleEndian<quint32>(at);
}

struct Layout {
    int sampleRate = 0;
    int channels = 0;
    qint64 dataAt = 0;
    qint64 dataSize = 0;
};

// Walks the chunks of a RIFF/WAVE header. `size` is the whole file's size; `head` holds its
// first bytes (the whole file, or enough for the chunks before the sound).
bool parse(const QByteArray &head, qint64 size, Layout *layout)
{
    if (head.size() < 12 || std::memcmp(head.constData(), "RIFF", 4) != 0
        || std::memcmp(head.constData() + 8, "WAVE", 4) != 0)
        return false;
    bool formatOk = false;
    qint64 at = 12;
    while (at + 8 <= head.size()) {
        const char *chunk = head.constData() + at;
        const qint64 chunkSize = get32(chunk + 4);
        const qint64 body = at + 8;
        if (body + chunkSize > size)
            return false; // a chunk that runs past the end: a cut-off file
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (chunkSize < 16 || body + 16 > head.size())
                return false;
            const char *fmt = head.constData() + body;
            const int format = get16(fmt), channels = get16(fmt + 2), bits = get16(fmt + 14);
            const qint64 rate = get32(fmt + 4);
            formatOk = format == 1 && (channels == 1 || channels == 2) && bits == 16 && rate >= 8000 && rate <= 48000;
            layout->sampleRate = int(rate);
            layout->channels = channels;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            layout->dataAt = body;
            layout->dataSize = chunkSize - chunkSize % (2 * qint64(qMax(layout->channels, 1)));
            return formatOk && layout->dataSize > 0;
        }
        at = body + chunkSize + (chunkSize & 1);
    }
    return false;
}
} // namespace

namespace Wav {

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
    Layout layout;
    if (!parse(bytes, bytes.size(), &layout))
        return false;
    sound->sampleRate = layout.sampleRate;
    sound->channels = layout.channels;
    sound->samples.resize(size_t(layout.dataSize / 2));
    qFromLittleEndian<qint16>(bytes.constData() + layout.dataAt, qsizetype(sound->samples.size()),
                              sound->samples.data());
    return true;
}

bool readFile(const QString &path, Sound *sound)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return read(file.readAll(), sound);
}

bool isUsableClip(const QString &path)
{
    if (!QFileInfo(path).isFile()) // a folder, a pipe or a device is no recording
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The chunks before the sound are small; 4 KiB holds them in any file the game writes
    // or a sound editor would.
    Layout layout;
    return parse(file.read(4096), file.size(), &layout);
}

} // namespace Wav
