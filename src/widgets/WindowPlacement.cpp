// SPDX-License-Identifier: GPL-2.0-or-later
#include "widgets/WindowPlacement.h"

#include "widgets/DesignScale.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace {
// Falls back to the primary screen when the widget reports no screen of its own, so callers get a
// screen to measure against.
QScreen *screenOf(QWidget *window)
{
    QScreen *screen = window->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

// Only the maximised, minimised and full-screen flags count; a state of just Qt::WindowActive, or
// no flags at all, is normal.
bool isNormal(Qt::WindowStates state)
{
    return !(state & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

// The window manager tells of the state and of the restored place and frame in separate
// steps, each in its own time: after a restore the frame is looked at for a while.
constexpr int RestoreWatchMs = 100;
// With checks 100 ms apart, 20 checks watch the frame for about two seconds after each restore.
constexpr int RestoreWatchChecks = 20;

// Parented to the window, so it is deleted with it and needs no other owner. It filters the
// window's own events and runs check() once at once and then on each tick of m_watch.
class RestoredFrameKeeper : public QObject {
public:
    RestoredFrameKeeper(QWidget *window, QSize normalSize) : QObject(window), m_window(window), m_normal(normalSize)
    {
        window->installEventFilter(this);
        m_watch.setInterval(RestoreWatchMs);
        connect(&m_watch, &QTimer::timeout, this, &RestoredFrameKeeper::check);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::WindowStateChange) {
            const auto *change = static_cast<QWindowStateChangeEvent *>(event);
            // A restore is a change from a state that is not normal to one that is; it restarts
            // the count. Going into any non-normal state stops the watch. A change between two
            // normal states leaves it as it is.
            if (isNormal(m_window->windowState()) && !isNormal(change->oldState())) {
                m_checks = 0;
                m_watch.start();
                // A zero-delay shot checks as soon as this event has been handled, before the
                // timer's first tick 100 ms later.
                QTimer::singleShot(0, this, &RestoredFrameKeeper::check);
            } else if (!isNormal(m_window->windowState())) {
                m_watch.stop();
            }
        }
        // Never swallows the event: the window still gets its own state change.
        return QObject::eventFilter(watched, event);
    }

private:
    void check()
    {
        // The count only rises while the window is shown and normal, because the || stops at the
        // first true condition. Returning while the frame fits keeps the timer running, so a later
        // move by the window manager is still caught.
        if (!m_window->isVisible() || !isNormal(m_window->windowState()) || ++m_checks > RestoreWatchChecks) {
            m_watch.stop();
            return;
        }
        const QRect area = screenOf(m_window)->availableGeometry();
        const QRect frame = m_window->frameGeometry();
        if (area.contains(frame))
            return;
        const QRect client = m_window->geometry();
        // How far the frame reaches past the client area on each side, such as the height of the
        // title bar at the top.
        const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                               frame.bottom() - client.bottom());
        // The client may use only this much if its frame is to stay in the work area. For example,
        // a 1920x1040 area with a 30-pixel title bar and 1-pixel borders leaves a room 1918 wide
        // and 1009 high; a normal size of 1024x768 fits unchanged and is centred in it.
        const QRect room = area.marginsRemoved(margins);
        QRect placed(QPoint(), m_normal.boundedTo(room.size()));
        placed.moveCenter(room.center());
        // setGeometry places the client area, so the frame around it lands inside the area.
        m_window->setGeometry(placed);
    }

    QWidget *m_window;
    QSize m_normal;
    QTimer m_watch;
    int m_checks = 0;
};
} // namespace

// A hidden window's frame is taken to be its client size before it is centred, so the window is
// moved without waiting for it to be shown.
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
    // Clears minimised and sets maximised together with full screen, so the window fills the
    // screen whatever state it was in.
    if (DesignScale::isFilling()) {
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized
                               | Qt::WindowFullScreen);
        window->show();
        return;
    }
    // Without a window manager "maximised" is only a hint, so fill the work area too.
    if (QScreen *screen = screenOf(window))
        window->setGeometry(screen->availableGeometry());
    // Drops full screen, so showMaximized leaves the window maximised only.
    window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
    window->showMaximized();
}

void keepFrameOnScreenWhenRestored(QWidget *window, QSize normalSize)
{
    // The window owns the keeper through its QObject parent, so the pointer need not be kept.
    new RestoredFrameKeeper(window, normalSize);
}
