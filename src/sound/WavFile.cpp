#include "sound/WavFile.h"

#include "platform/RegularFile.h"

namespace {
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
