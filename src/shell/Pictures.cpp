#include "shell/Pictures.h"

#include <QIcon>

QPixmap logoPicture()
{
    return QPixmap(QStringLiteral(":/pictures/logo.bmp"));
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
