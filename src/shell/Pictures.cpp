#include "shell/Pictures.h"

#include <QIcon>
#include <QImage>
#include <QResource>
#include <QtEndian>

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
    const QImage image(bytes + 12, width, height, width * 4, QImage::Format_RGB32);
    return QPixmap::fromImage(image);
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
