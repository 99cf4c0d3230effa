// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// WAV files built byte by byte: well formed, or damaged in one chosen way.
struct WavLayout {
    quint16 format = 1; // 1 PCM, 3 float, 0xFFFE extensible
    quint16 channels = 1;
    quint32 rate = 22050;
    quint16 bits = 16;
    int blockAlign = -1;          // -1: channels x bytes per sample
    int dataBytes = 22050;        // half a second of mono 16-bit sound at 22,050 Hz
    qint64 claimedDataBytes = -1; // what the data chunk's header says; -1: dataBytes
    int formatChunks = 1;         // 2: the format given twice
    bool dataFirst = false;       // the sound before its format
    int chunksBefore = 0;         // empty note chunks before the format
};

QByteArray wavBytes(const WavLayout &layout = {});
// Writes the bytes to a new file; false when it cannot.
bool writeBytes(const QString &path, const QByteArray &bytes);
