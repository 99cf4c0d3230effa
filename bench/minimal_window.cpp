// SPDX-License-Identifier: GPL-2.0-or-later
// The floor for start-up measurements: the least a Qt 6 Widgets program does to show a
// window.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(473, 469);
    window.setWindowTitle(QStringLiteral("Floor"));
    window.show();
    return app.exec();
}
