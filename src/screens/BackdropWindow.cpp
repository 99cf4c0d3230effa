// SPDX-License-Identifier: GPL-2.0-or-later
#include "screens/BackdropWindow.h"

#include "platform/DesktopWindows.h"
#include "widgets/Twips.h"
#include "widgets/WindowPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>

#include <algorithm>

// It takes no focus from the window system, and its frame shows only the title hint.
BackdropWindow::BackdropWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("frmBackDrop"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Lumarek"));
    resize(twSize({4680, 3195}));
    // Disabled, it ignores mouse and keyboard input.
    setEnabled(false);
    // No control box: the frame offers nothing but its title.
    DesktopWindows::offerOnly(this, DesktopWindows::NoControls);
    // Each stackingChanged from the watch runs keepBehind.
    m_watch = new StackingWatch(this);
    connect(m_watch, &StackingWatch::stackingChanged, this, &BackdropWindow::keepBehind);
}

void BackdropWindow::closeForGood()
{
    // The flag must be set before close, since closeEvent ignores every close request made without
    // it, the window manager's included.
    m_closing = true;
    close();
}

void BackdropWindow::closeEvent(QCloseEvent *event)
{
    if (m_closing)
        event->accept();
    else
        event->ignore();
}

void BackdropWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // Its restored size never shows: a window manager that brings it down to it is
    // answered by filling the screen again.
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
        // Deferred to the next turn of the event loop and checked again there, as the state may
        // have changed or the window been hidden meanwhile.
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
                showFillingScreen(this);
        });
    }
}

QList<QWidget *> BackdropWindow::windowsBehind() const
{
    QList<QWidget *> behind;
    // A hidden backdrop hides nothing, so the list is empty.
    if (!isVisible())
        return behind;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        // The backdrop itself, hidden and minimised windows, popups, tooltips and the desktop are
        // never counted.
        if (window == this || !window->isVisible() || window->isMinimized() || type == Qt::Popup || type == Qt::ToolTip
            || type == Qt::Desktop)
            continue;
        if (DesktopWindows::isStackedAbove(this, window))
            behind.append(window);
    }
    // a sorts before b when b stands above it, which puts the bottom window first.
    std::sort(behind.begin(), behind.end(),
              [](QWidget *a, QWidget *b) { return DesktopWindows::isStackedAbove(b, a); });
    return behind;
}

void BackdropWindow::keepBehind()
{
    const QList<QWidget *> behind = windowsBehind();
    if (behind.isEmpty())
        return;
    // In the order they stood, so that the window that was in front stays in front.
    for (QWidget *window : behind)
        window->raise();
    // Focus moves only when no window, or the backdrop itself, is active; it then goes to the
    // topmost of the windows raised.
    QWidget *active = QApplication::activeWindow();
    if (!active || active == this)
        behind.last()->activateWindow();
}
