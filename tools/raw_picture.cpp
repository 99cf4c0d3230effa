// SPDX-License-Identifier: GPL-2.0-or-later
// Build step: turns a picture into raw 32-bit pixels with a small header ("LRGB", width,
// height), which the program shows straight from its own memory without decoding. Used for
// the logo that the splash shows while the game starts.
//   raw_picture IN.png OUT.rgb32
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QtEndian>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: raw_picture IN OUT.rgb32\n");
        return 2;
    }
    const QImage image = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (image.isNull() || !out.open(QIODevice::WriteOnly))
        return 1;
    const quint32 header[3] = {qToLittleEndian<quint32>(0x4247524CU), qToLittleEndian<quint32>(image.width()),
                               qToLittleEndian<quint32>(image.height())};
    out.write(reinterpret_cast<const char *>(header), sizeof header);
    for (int y = 0; y < image.height(); ++y)
        out.write(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4);
    return out.error() == QFileDevice::NoError ? 0 : 1;
}
