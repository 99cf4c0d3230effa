// SPDX-License-Identifier: GPL-2.0-or-later
#include "widgets/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
QScreen *screenOf(QWidget *window)
{
    QScreen *screen = window->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}
} // namespace

void centreOnScreen(QWidget *window)
{
    QScreen *screen = screenOf(window);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    if (!window->isVisible())
        frame.setSize(window->size());
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

void showFillingScreen(QWidget *window)
{
    // Without a window manager "maximised" is only a hint, so fill the work area too.
    if (QScreen *screen = screenOf(window))
        window->setGeometry(screen->availableGeometry());
    window->showMaximized();
}
