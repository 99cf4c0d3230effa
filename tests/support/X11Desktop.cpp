// SPDX-License-Identifier: GPL-2.0-or-later
#include "X11Desktop.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {
// Null when Qt is not running on X11; onScreen checks for that.
xcb_connection_t *connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The window Qt made for the widget on the X server; 0 when it has none yet.
xcb_window_t idOf(const QWidget *window)
{
    return static_cast<xcb_window_t>(window->internalWinId());
}

xcb_atom_t atom(const char *name)
{
    xcb_connection_t *c = connection();
    // The 0 asks for the atom to be created when the name is unknown, so NONE comes back only when
    // the request itself fails.
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

xcb_window_t rootOf(xcb_window_t window)
{
    xcb_connection_t *c = connection();
    // The root of the window's screen, at the cost of a round trip to the server; NONE when the
    // query fails.
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
    const xcb_window_t root = tree ? tree->root : xcb_window_t(XCB_WINDOW_NONE);
    std::free(tree);
    return root;
}

// A client message to the root window, as EWMH asks of pagers and taskbars.
void sendToRoot(xcb_window_t window, const char *type, std::uint32_t d0, std::uint32_t d1 = 0, std::uint32_t d2 = 0,
                std::uint32_t d3 = 0)
{
    xcb_connection_t *c = connection();
    xcb_client_message_event_t event;
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(type);
    event.data.data32[0] = d0;
    event.data.data32[1] = d1;
    event.data.data32[2] = d2;
    event.data.data32[3] = d3;
    // The root is the target because the window manager listens for substructure redirect there;
    // the flush sends the request at once, since no reply is awaited that would push it out.
    xcb_send_event(c, 0, rootOf(window), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(c);
}
} // namespace

namespace X11Desktop {

QList<std::uint32_t> motifHints(const QWidget *window)
{
    xcb_connection_t *c = connection();
    const xcb_atom_t motif = atom("_MOTIF_WM_HINTS");
    // At most five 32-bit values; the length comes back in bytes, hence the division by 4. Empty
    // when the property is missing or not 32-bit.
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, idOf(window), motif, motif, 0, 5), nullptr);
    QList<std::uint32_t> hints;
    if (reply && reply->format == 32) {
        const auto *values = static_cast<const std::uint32_t *>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
            hints.append(values[i]);
    }
    std::free(reply);
    return hints;
}

QPoint clientOrigin(const QWidget *window)
{
    xcb_connection_t *c = connection();
    // Asked of the server rather than of Qt, so the result is where the client area really lies on
    // the root, in X pixels; -1,-1 when the query fails.
    xcb_translate_coordinates_reply_t *reply = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, idOf(window), rootOf(idOf(window)), 0, 0), nullptr);
    const QPoint origin = reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint(-1, -1);
    std::free(reply);
    return origin;
}

// Widget points are logical and X pixels are not, so both branches scale by the device pixel
// ratio: with ratio 2, the point 10,5 of a window whose client origin is 100,50 gives 120,60.
QPoint onScreen(const QWidget *widget, QPoint local)
{
    if (!connection()) // not on X11: Qt's own idea is all there is
        return (QPointF(widget->mapToGlobal(local)) * widget->devicePixelRatio()).toPoint();
    const QWidget *window = widget->window();
    const QPointF inWindow = QPointF(widget->mapTo(window, local)) * widget->devicePixelRatio();
    return clientOrigin(window) + inWindow.toPoint();
}

QRect frameRect(const QWidget *window)
{
    // The frame as drawn, which the window manager tells in _NET_FRAME_EXTENTS (left,
    // right, top, bottom): its own window may be larger, with borders that are not seen.
    xcb_connection_t *c = connection();
    const xcb_atom_t extentsAtom = atom("_NET_FRAME_EXTENTS");
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, idOf(window), extentsAtom, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    // Missing or malformed extents leave all four at 0, and the result is then the client area
    // alone.
    std::uint32_t extents[4] = {0, 0, 0, 0};
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16)
        std::memcpy(extents, xcb_get_property_value(reply), sizeof extents);
    std::free(reply);
    xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, idOf(window)), nullptr);
    if (!geometry)
        return QRect();
    const QRect client(clientOrigin(window), QSize(geometry->width, geometry->height));
    std::free(geometry);
    // QMargins takes left, top, right, bottom, so the property's order is rearranged: extents 1,
    // 1, 20, 1 turn a 200×100 client at 50,80 into 202×121 at 49,60.
    return client.marginsAdded(QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3])));
}

bool isViewable(const QWidget *window)
{
    xcb_connection_t *c = connection();
    xcb_get_window_attributes_reply_t *reply =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, idOf(window)), nullptr);
    // Viewable means the window and all its ancestors are mapped, so an unmapped window reads
    // false.
    const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return viewable;
}

bool hasInputFocus(const QWidget *window)
{
    xcb_connection_t *c = connection();
    xcb_get_input_focus_reply_t *focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    xcb_window_t w = focus ? focus->focus : xcb_window_t(XCB_WINDOW_NONE);
    std::free(focus);
    // The focus may be on a window inside the client (Qt's own), never above the frame.
    for (int depth = 0; w != XCB_WINDOW_NONE && depth < 16; ++depth) {
        if (w == idOf(window))
            return true;
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
        if (!tree)
            return false;
        const xcb_window_t parent = tree->parent;
        const bool atRoot = parent == tree->root;
        std::free(tree);
        if (atRoot)
            return false;
        w = parent;
    }
    return false;
}

void requestClose(const QWidget *window)
{
    // Only a request to the window manager: the window closes if the manager acts on it, and the
    // test must wait to see that.
    sendToRoot(idOf(window), "_NET_CLOSE_WINDOW", XCB_CURRENT_TIME, 2);
}

void requestUnmaximise(const QWidget *window)
{
    const std::uint32_t remove = 0;
    // Both maximised states are named in one message, so height and width change together.
    sendToRoot(idOf(window), "_NET_WM_STATE", remove, atom("_NET_WM_STATE_MAXIMIZED_VERT"),
               atom("_NET_WM_STATE_MAXIMIZED_HORZ"), 2);
}

void requestToggleMaximise(const QWidget *window)
{
    const std::uint32_t toggle = 2;
    sendToRoot(idOf(window), "_NET_WM_STATE", toggle, atom("_NET_WM_STATE_MAXIMIZED_VERT"),
               atom("_NET_WM_STATE_MAXIMIZED_HORZ"), 2);
}

void requestMinimise(const QWidget *window)
{
    const std::uint32_t iconic = 3;
    sendToRoot(idOf(window), "WM_CHANGE_STATE", iconic);
}

// Waits up to 10 s; a timeout, a crash, a non-zero exit or xdotool failing to start all return
// false.
bool xdotool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    return tool.waitForFinished(10000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

bool keys(const QString &keys)
{
    // Keys are given space-separated, so "alt+F4 Return" becomes two key arguments, typed 60 ms
    // apart.
    return xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")}
                   + keys.split(QLatin1Char(' ')));
}

bool activeWithKeys(QWidget *window)
{
    // Typed keys go to the X input focus, which can lag behind Qt's idea of the active window, so
    // both are waited for.
    return window && QTest::qWaitForWindowActive(window) && QTest::qWaitFor([window] { return hasInputFocus(window); });
}

QString windowManager()
{
    // The window manager the tests run under, from LUMAREK_WM; openbox when the variable is unset.
    return qEnvironmentVariable("LUMAREK_WM", QStringLiteral("openbox"));
}

} // namespace X11Desktop
