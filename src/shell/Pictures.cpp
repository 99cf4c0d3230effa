#include "shell/Pictures.h"

#include <QIcon>

QPixmap logoPicture()
{
    return QPixmap(QStringLiteral(":/pictures/logo.png"));
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString file = QStringLiteral(":/pictures/lumarek-%1.png").arg(size);
        const QPixmap pixmap(file);
        if (!pixmap.isNull())
            icon.addPixmap(pixmap);
    }
    return icon;
}

StretchedPicture::StretchedPicture(const QPixmap &picture, QWidget *parent) : QLabel(parent)
{
    setPixmap(picture);
    setScaledContents(true);
}
