// SPDX-License-Identifier: GPL-2.0-or-later
#include "widgets/Pictures.h"

#include <QIcon>
#include <QImage>
#include <QResource>
#include <QtEndian>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

QPixmap logoPicture()
{
    // Raw pixels built into the program ("LRGB", width, height, then the rows), shown
    // without decoding: the splash has it on the screen at once.
    const QResource raw(QStringLiteral(":/pictures/logo.rgb32"));
    const auto *bytes = raw.data();
    if (!raw.isValid() || raw.compressionAlgorithm() != QResource::NoCompression || raw.size() < 12)
        return QPixmap();
    const quint32 magic = qFromLittleEndian<quint32>(bytes);
    const int width = int(qFromLittleEndian<quint32>(bytes + 4));
    const int height = int(qFromLittleEndian<quint32>(bytes + 8));
    if (magic != 0x4247524CU || width <= 0 || height <= 0 || raw.size() != 12 + qint64(width) * height * 4)
        return QPixmap();
    const QImage image(bytes + 12, width, height, qsizetype(width) * 4, QImage::Format_RGB32);
    return QPixmap::fromImage(image);
}

void releaseLogoMemory()
{
#ifdef Q_OS_LINUX
    const QResource raw(QStringLiteral(":/pictures/logo.rgb32"));
    if (!raw.isValid() || raw.compressionAlgorithm() != QResource::NoCompression)
        return;
    // Only whole pages inside the picture; they are read in again from the program file
    // whenever they are touched.
    const auto page = static_cast<quintptr>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<quintptr>(raw.data());
    const quintptr skip = (page - start % page) % page;
    const quintptr whole = (quintptr(raw.size()) - qMin(skip, quintptr(raw.size()))) / page * page;
    if (whole > 0)
        madvise(const_cast<uchar *>(raw.data()) + skip, whole, MADV_DONTNEED);
#endif
}

QIcon programIcon()
{
    // Each size is read only when a window asks for it.
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/pictures/lumarek-%1.png").arg(size), QSize(size, size));
    return icon;
}

StretchedPicture::StretchedPicture(const QPixmap &picture, QWidget *parent) : QLabel(parent)
{
    setPixmap(picture);
    setScaledContents(true);
}
