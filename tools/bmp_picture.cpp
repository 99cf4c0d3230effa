// Build step: turns a picture into an uncompressed BMP, which the program decodes in about
// half the time of a PNG. Used for the logo that the splash shows while the game starts.
//   bmp_picture IN.png OUT.bmp
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bmp_picture IN OUT.bmp\n");
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull() || !image.convertToFormat(QImage::Format_RGB888).save(QString::fromLocal8Bit(argv[2]), "BMP"))
        return 1;
    return 0;
}
