// SPDX-License-Identifier: GPL-2.0-or-later
#include "WavFiles.h"

#include <QFile>

namespace {
// Little-endian, as RIFF stores its numbers; only the low 16 bits of v are written.
void put16(QByteArray &b, quint32 v)
{
    b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
}

void put32(QByteArray &b, quint32 v)
{
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// Id, size, body, then a pad byte after an odd-sized body, which the size does not count. A
// claimed size replaces the body's in the header, so the header can disagree with its data.
QByteArray chunk(const char *id, const QByteArray &body, qint64 claimed = -1)
{
    QByteArray b(id, 4);
    put32(b, quint32(claimed < 0 ? body.size() : claimed));
    b += body;
    if (body.size() & 1)
        b.append('\0');
    return b;
}
} // namespace

QByteArray wavBytes(const WavLayout &layout)
{
    QByteArray fmt;
    put16(fmt, layout.format);
    put16(fmt, layout.channels);
    put32(fmt, layout.rate);
    // Worked out as channels × bits / 8 unless given, e.g. 2 for mono 16-bit; the byte rate is
    // rate × align, 44,100 for the defaults, so a given blockAlign changes both fields.
    const int align = layout.blockAlign >= 0 ? layout.blockAlign : layout.channels * layout.bits / 8;
    put32(fmt, layout.rate * quint32(align));
    put16(fmt, quint16(align));
    put16(fmt, layout.bits);
    // A square wave at 441 Hz, so that the sound can be heard where it plays.
    QByteArray data(layout.dataBytes, '\0');
    // The byte value switches every 50 bytes, which is 25 mono 16-bit samples, so one period is 50
    // samples: 22,050 / 50 = 441 Hz.
    for (int i = 0; i < data.size(); ++i)
        data[i] = char((i / 50) % 2 ? 0x20 : 0xE0);
    QByteArray body("WAVE");
    for (int i = 0; i < layout.chunksBefore; ++i)
        body += chunk("note", {});
    const QByteArray dataChunk = chunk("data", data, layout.claimedDataBytes);
    if (layout.dataFirst)
        body += dataChunk;
    for (int i = 0; i < layout.formatChunks; ++i)
        body += chunk("fmt ", fmt);
    if (!layout.dataFirst)
        body += dataChunk;
    QByteArray file("RIFF");
    // The RIFF size counts everything after itself, from WAVE to the end of the last chunk.
    put32(file, quint32(body.size()));
    return file + body;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}
