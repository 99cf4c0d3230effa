// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <memory>

class QWidget;

// What the game asks of the desktop's window manager, in the ways window managers
// honour: which controls a window's frame may offer, which window another stays in front
// of, and where the windows stand in the stacking order. On X11 these are the Motif hints,
// WM_TRANSIENT_FOR and the X stacking order; elsewhere (Wayland, the offscreen platform)
// only what Qt itself can ask for is asked, and the stacking order is not known.
namespace DesktopWindows {

// True when the windows are X11 windows (also through XWayland).
bool onX11();

// The controls a window's frame may offer: a close box, a minimise and a maximise button.
// Moving is always allowed; resizing only when asked for.
enum Control : unsigned { NoControls = 0, CloseBox = 1, MinimiseButton = 2, MaximiseButton = 4, Resizing = 8 };

// Asks the window manager to offer only these controls on the window, each time it
// shows. Qt asks for every control of a window that has none of its own buttons (the
// splash); this asks for none.
void offerOnly(QWidget *window, unsigned controls);
// A window offered only some controls may still be made to fill the screen: window managers
// refuse that to a window that may not be resized or maximised, so while it is allowed
// both are offered too.
void allowFullScreen(QWidget *window, bool allowed);

// The window stays in front of another (a transient window on X11; a child window on
// Wayland). Takes effect the next time the window shows. False when it is not asked for:
// weston's window manager for X11 windows ends, and the whole desktop with it, when a
// window is kept in front of a tool window, so there such a window is left on its own.
bool keepInFrontOf(QWidget *window, QWidget *behind);

// True when the frame of window `upper` is above the frame of `lower` in the X stacking
// order; false when either is not on the screen or the order cannot be known.
bool isStackedAbove(const QWidget *upper, const QWidget *lower);

// A window kept out of the taskbar has nowhere to come back from: when the window manager
// minimises it all the same, it is shown again at once.
void neverStayMinimised(QWidget *window);

// The Qt platform to ask for, given the environment: on a Wayland desktop that also runs
// XWayland, X11 ("xcb"), where windows can be placed and kept in order; otherwise nothing
// (Qt's own choice). A platform the user asked for is kept.
struct DesktopEnvironment {
    QByteArray qpaPlatform;    // QT_QPA_PLATFORM
    QByteArray sessionType;    // XDG_SESSION_TYPE
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray x11Display;     // DISPLAY
};
QByteArray platformToPrefer(const DesktopEnvironment &environment);
// Sets QT_QPA_PLATFORM as platformToPrefer says; call before the application is made.
void preferX11OnWayland();

} // namespace DesktopWindows

// Tells when the X stacking order or the active window may have changed: a window raised,
// lowered, shown or hidden by anyone, the window manager included. Watches through a
// connection of its own, so the game's windows see nothing of it. Never fires where the
// order cannot be watched.
class StackingWatch : public QObject {
    Q_OBJECT
public:
    explicit StackingWatch(QObject *parent = nullptr);
    ~StackingWatch() override;

signals:
    // Several changes close together give one signal, after they are done.
    void stackingChanged();

private:
    void readEvents();

    struct Connection;
    std::unique_ptr<Connection> m_connection;
    QSocketNotifier *m_notifier = nullptr;
    bool m_pending = false;
};
