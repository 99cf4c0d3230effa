// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/DesktopWindows.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#ifdef LUMAREK_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

#include <array>
#include <cstdint>

namespace {

#ifdef LUMAREK_HAVE_XCB
// Null when not on X11 or when Qt offers no X11 interface, and every caller then does nothing.
xcb_connection_t *qtConnection()
{
    if (!DesktopWindows::onX11())
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Asks the server for the atom, creating it when missing, and waits for the reply. A failed reply
// gives XCB_ATOM_NONE, and the reply is released with free as xcb requires.
xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

// The Motif window-manager hints: which functions the frame offers and what it draws.
enum : uint32_t {
    // Flag bits saying which of the following fields are filled in; both are set below.
    MwmHintsFunctions = 1,
    MwmHintsDecorations = 2,
    // Function bits: what the frame lets the user do to the window.
    MwmFuncResize = 2,
    MwmFuncMove = 4,
    MwmFuncMinimize = 8,
    MwmFuncMaximize = 16,
    MwmFuncClose = 32,
    // Decoration bits: what the frame draws.
    MwmDecorBorder = 2,
    MwmDecorResizeH = 4,
    MwmDecorTitle = 8,
    MwmDecorMenu = 16,
    MwmDecorMinimize = 32,
    MwmDecorMaximize = 64,
};

// Moving, a border and a title are always offered, and each requested control adds both its
// function bit and its decoration bit. For close plus minimise, functions = 4|32|8 = 44 and
// decorations = 2|8|16|32 = 58.
void writeMotifHints(const QWidget *window, unsigned controls)
{
    xcb_connection_t *c = qtConnection();
    // Without a native window there is nothing to write to yet; the Show filter writes the hints
    // later.
    if (!c || !window->internalWinId())
        return;
    uint32_t functions = MwmFuncMove;
    uint32_t decorations = MwmDecorBorder | MwmDecorTitle;
    if (controls & DesktopWindows::CloseBox) {
        functions |= MwmFuncClose;
        decorations |= MwmDecorMenu;
    }
    if (controls & DesktopWindows::MinimiseButton) {
        functions |= MwmFuncMinimize;
        decorations |= MwmDecorMinimize;
    }
    if (controls & DesktopWindows::MaximiseButton) {
        functions |= MwmFuncMaximize;
        decorations |= MwmDecorMaximize;
    }
    if (controls & DesktopWindows::Resizing) {
        functions |= MwmFuncResize;
        decorations |= MwmDecorResizeH;
    }
    // The five 32-bit fields of the Motif hints: flags, functions, decorations, input mode and
    // status, with the last two left zero.
    const std::array<uint32_t, 5> hints = {MwmHintsFunctions | MwmHintsDecorations, functions, decorations, 0, 0};
    const xcb_atom_t motif = atom(c, "_MOTIF_WM_HINTS");
    // Replace mode overwrites whatever hints Qt had already written; the property's type is the
    // same atom as its name.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->internalWinId()), motif, motif, 32,
                        hints.size(), hints.data());
    // Sends the request at once instead of leaving it in the output buffer.
    xcb_flush(c);
}

// The name the running window manager gives itself: _NET_WM_NAME of the window that
// _NET_SUPPORTING_WM_CHECK on the root window names ("Openbox", "Metacity", "Weston WM").
QByteArray windowManagerName(xcb_connection_t *c, xcb_window_t someWindow)
{
    // Any window reveals the root, which is where the check property lives.
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, someWindow), nullptr);
    if (!tree)
        return {};
    const xcb_window_t root = tree->root;
    std::free(tree);
    xcb_get_property_reply_t *check = xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t wm = XCB_WINDOW_NONE;
    // Only a single 32-bit window id is accepted; anything else means no window manager announced
    // itself, and the name comes back empty.
    if (check && check->format == 32 && xcb_get_property_value_length(check) == 4)
        wm = *static_cast<const xcb_window_t *>(xcb_get_property_value(check));
    std::free(check);
    if (wm == XCB_WINDOW_NONE)
        return {};
    xcb_get_property_reply_t *name = xcb_get_property_reply(
        c, xcb_get_property(c, 0, wm, atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING"), 0, 64), nullptr);
    QByteArray result;
    if (name && name->format == 8)
        result =
            QByteArray(static_cast<const char *>(xcb_get_property_value(name)), xcb_get_property_value_length(name));
    std::free(name);
    return result;
}

// The window's frame: its ancestor that is a child of the root window.
xcb_window_t frameOf(xcb_connection_t *c, xcb_window_t window, xcb_window_t *root)
{
    // Climbs at most 16 parents and returns the window whose parent is the root. An unframed
    // top-level window is its own frame, and a deeper chain gives none.
    for (int depth = 0; window != XCB_WINDOW_NONE && depth < 16; ++depth) {
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
        if (!tree)
            return XCB_WINDOW_NONE;
        const xcb_window_t parent = tree->parent;
        *root = tree->root;
        std::free(tree);
        if (parent == *root)
            return window;
        window = parent;
    }
    return XCB_WINDOW_NONE;
}
#endif

// Writes the hints each time the window is about to show: Qt writes its own when it
// creates the native window, which may happen again.
class ControlsHint : public QObject {
public:
    // Lets allowFullScreen find this object again among the window's children.
    static inline const QString Name = QStringLiteral("controlsHint");

    // As the window's child it is deleted along with the window.
    ControlsHint(QWidget *window, unsigned controls) : QObject(window), m_controls(controls)
    {
        setObjectName(Name);
        window->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
#ifdef LUMAREK_HAVE_XCB
        if (event->type() == QEvent::Show)
            writeMotifHints(static_cast<QWidget *>(watched), controls());
#else
        Q_UNUSED(watched);
        Q_UNUSED(event);
#endif
        // Never consumes an event, so the window still receives its Show.
        return false;
    }
    unsigned controls() const
    {
        // Allowing full screen adds resizing and maximising to whatever controls were offered.
        return m_fullScreen ? m_controls | DesktopWindows::Resizing | DesktopWindows::MaximiseButton : m_controls;
    }
    void setFullScreenAllowed(bool allowed)
    {
        m_fullScreen = allowed;
    }

private:
    unsigned m_controls;
    bool m_fullScreen = false;
};

// Undoes every minimise of the window it is attached to.
class MinimiseUndoer : public QObject {
public:
    explicit MinimiseUndoer(QWidget *window) : QObject(window) { window->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        // The restore is queued rather than done inside the state change that reported the
        // minimise.
        if (event->type() == QEvent::WindowStateChange && window->isMinimized()) {
            QTimer::singleShot(0, window, [window] {
                // Checked again when the timer fires: a window already restored or hidden by then
                // is left as it is.
                if (!window->isMinimized() || !window->isVisible())
                    return;
                // Clears only the minimised bit, so a maximised or full-screen state comes back
                // with the window.
                window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
                window->show();
                window->raise();
                window->activateWindow();
            });
        }
        return false;
    }
};

} // namespace

namespace DesktopWindows {

void neverStayMinimised(QWidget *window)
{
    new MinimiseUndoer(window);
}

// An explicit platform choice always wins. Otherwise a Wayland session (either variable) that also
// has an X display gets "xcb", and anything else gets an empty result, which leaves Qt's default.
// For example, session "wayland" with a non-empty DISPLAY gives "xcb".
QByteArray platformToPrefer(const DesktopEnvironment &environment)
{
    if (!environment.qpaPlatform.isEmpty())
        return environment.qpaPlatform;
    const bool wayland = !environment.waylandDisplay.isEmpty() || environment.sessionType == "wayland";
    if (wayland && !environment.x11Display.isEmpty())
        return QByteArrayLiteral("xcb");
    return {};
}

void preferX11OnWayland()
{
    const QByteArray platform = platformToPrefer(
        {qgetenv("QT_QPA_PLATFORM"), qgetenv("XDG_SESSION_TYPE"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY")});
    // Writes the variable only when there is something to prefer; Qt reads it when the application
    // object is created, so this has to run before then.
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

void offerOnly(QWidget *window, unsigned controls)
{
    // The hint object is installed whether or not the window is visible, so each later Show
    // rewrites the hints.
    new ControlsHint(window, controls);
    // A window that is already showing gets no further Show event, so its hints are written now.
    if (window->isVisible()) {
#ifdef LUMAREK_HAVE_XCB
        writeMotifHints(window, controls);
#endif
    }
}

void allowFullScreen(QWidget *window, bool allowed)
{
    // Found by its name: it is a plain QObject to Qt's casts.
    auto *hint =
        static_cast<ControlsHint *>(window->findChild<QObject *>(ControlsHint::Name, Qt::FindDirectChildrenOnly));
    // A window never passed to offerOnly has no hint object, and the call changes nothing.
    if (!hint)
        return;
    hint->setFullScreenAllowed(allowed);
#ifdef LUMAREK_HAVE_XCB
    if (window->isVisible())
        writeMotifHints(window, hint->controls());
#endif
}

bool keepInFrontOf(QWidget *window, QWidget *behind)
{
    window->winId(); // the native window, so that it has a handle to set
    behind->winId();
#ifdef LUMAREK_HAVE_XCB
    // On X11, when the window behind is a Tool window, one window manager recognised by its name
    // makes the call return false before any transient parent is set.
    if (xcb_connection_t *c = qtConnection(); c && behind->windowType() == Qt::Tool) {
        const QByteArray wm = windowManagerName(c, static_cast<xcb_window_t>(behind->internalWinId()));
        if (wm.startsWith("Weston"))
            return false;
    }
#endif
    QWindow *handle = window->windowHandle();
    if (!handle)
        return false;
    // Makes behind the transient parent of window, which asks the window manager to keep window
    // above it.
    handle->setTransientParent(behind->windowHandle());
    return true;
}

bool isStackedAbove(const QWidget *upper, const QWidget *lower)
{
#ifdef LUMAREK_HAVE_XCB
    xcb_connection_t *c = qtConnection();
    // Windows without native handles cannot be compared, so the answer is false.
    if (!c || !upper->internalWinId() || !lower->internalWinId())
        return false;
    xcb_window_t root = XCB_WINDOW_NONE;
    // Both calls write the same root; the second overwrites the first.
    const xcb_window_t upperFrame = frameOf(c, static_cast<xcb_window_t>(upper->internalWinId()), &root);
    const xcb_window_t lowerFrame = frameOf(c, static_cast<xcb_window_t>(lower->internalWinId()), &root);
    // A missing frame, or both widgets sharing one frame, gives false.
    if (upperFrame == XCB_WINDOW_NONE || lowerFrame == XCB_WINDOW_NONE || upperFrame == lowerFrame)
        return false;
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree)
        return false;
    // The root's children come bottom to top.
    const xcb_window_t *children = xcb_query_tree_children(tree);
    int upperAt = -1, lowerAt = -1;
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        if (children[i] == upperFrame)
            upperAt = i;
        if (children[i] == lowerFrame)
            lowerAt = i;
    }
    std::free(tree);
    // A higher index stands higher in the stack. With children [A, upper, lower], upperAt is 1 and
    // lowerAt is 2, so the result is false.
    return upperAt >= 0 && lowerAt >= 0 && upperAt > lowerAt;
#else
    Q_UNUSED(upper);
    Q_UNUSED(lower);
    return false;
#endif
}

} // namespace DesktopWindows

// Owns a separate display connection and the two atoms it watches; destroying it disconnects.
struct StackingWatch::Connection {
#ifdef LUMAREK_HAVE_XCB
    xcb_connection_t *xcb = nullptr;
    xcb_atom_t activeWindow = XCB_ATOM_NONE;
    xcb_atom_t clientListStacking = XCB_ATOM_NONE;
    ~Connection()
    {
        if (xcb)
            xcb_disconnect(xcb);
    }
#endif
};

StackingWatch::StackingWatch(QObject *parent) : QObject(parent)
{
#ifdef LUMAREK_HAVE_XCB
    // Off X11 no connection and no notifier are made, so stackingChanged is never emitted.
    if (!DesktopWindows::onX11())
        return;
    // A connection of its own to the same display: the events it asks for (every change
    // among the root window's children) never reach the game's windows.
    auto connection = std::make_unique<Connection>();
    int screenNumber = 0;
    // A null display name takes the DISPLAY variable, and screenNumber receives that display's
    // default screen.
    connection->xcb = xcb_connect(nullptr, &screenNumber);
    // On failure the connection goes out of scope here, which disconnects it.
    if (xcb_connection_has_error(connection->xcb))
        return;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection->xcb));
    // Steps the iterator forward to the default screen; if there are fewer screens, nothing is
    // watched.
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!screens.rem)
        return;
    const xcb_window_t root = screens.data->root;
    // Substructure events report maps, unmaps, moves and reparents of the root's children;
    // property events report changes to the root's properties.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection->xcb, root, XCB_CW_EVENT_MASK, &mask);
    connection->activeWindow = atom(connection->xcb, "_NET_ACTIVE_WINDOW");
    connection->clientListStacking = atom(connection->xcb, "_NET_CLIENT_LIST_STACKING");
    xcb_flush(connection->xcb);
    m_connection = std::move(connection);
    // Fires whenever the connection's socket has data to read.
    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(m_connection->xcb), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &StackingWatch::readEvents);
    // Events read in while the atoms were looked up wait in the connection's queue.
    readEvents();
#endif
}

StackingWatch::~StackingWatch() = default;

void StackingWatch::readEvents()
{
#ifdef LUMAREK_HAVE_XCB
    xcb_connection_t *c = m_connection->xcb;
    bool changed = false;
    // Drains every event already queued without blocking.
    while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
        // Masking off the top bit strips the sent-event flag, so events sent by other clients
        // match as well.
        switch (event->response_type & 0x7f) {
        case XCB_CONFIGURE_NOTIFY:
        case XCB_MAP_NOTIFY:
        case XCB_UNMAP_NOTIFY:
        case XCB_REPARENT_NOTIFY: changed = true; break;
        case XCB_PROPERTY_NOTIFY: {
            const auto *property = reinterpret_cast<xcb_property_notify_event_t *>(event);
            // Only the active-window and stacking-list properties of the root count as changes;
            // other properties are ignored.
            if (property->atom == m_connection->activeWindow || property->atom == m_connection->clientListStacking)
                changed = true;
            break;
        }
        default: break;
        }
        std::free(event);
    }
    // A broken connection would keep the socket readable, so the notifier is switched off for
    // good.
    if (xcb_connection_has_error(c)) {
        m_notifier->setEnabled(false);
        return;
    }
    // Folds many changes into one signal: m_pending stays set until the queued emit runs, so
    // further reads in the meantime add nothing.
    if (changed && !m_pending) {
        m_pending = true;
        QTimer::singleShot(0, this, [this] {
            m_pending = false;
            emit stackingChanged();
        });
    }
#endif
}
