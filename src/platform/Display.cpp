// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/Display.h"

#include <QtGlobal>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#ifdef LUMAREK_HAVE_XCB
#include <xcb/xcb.h>
#endif

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
namespace {
bool isSet(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value;
}

bool startsWith(const char *text, const char *start)
{
    return std::strncmp(text, start, std::strlen(start)) == 0;
}
} // namespace

DisplayCheck::DisplayCheck(int argc, const char *const *argv)
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            platform = argv[i + 1];
    const bool named = platform && *platform;
    // Any window system but X11 and Wayland is taken at its word.
    if (named && !startsWith(platform, "xcb") && !startsWith(platform, "wayland"))
        return;
    const bool x11 = named ? startsWith(platform, "xcb") : !isSet("WAYLAND_DISPLAY");
    if (!x11) {
        m_found = isSet("WAYLAND_DISPLAY");
        return;
    }
    m_found = isSet("DISPLAY");
#ifdef LUMAREK_HAVE_XCB
    for (int attempt = 0; m_found && attempt < 20; ++attempt) {
        if (attempt > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
        if (!xcb_connection_has_error(connection)) {
            m_connection = connection;
            return;
        }
        xcb_disconnect(connection);
    }
    m_found = false;
#endif
}
#else
DisplayCheck::DisplayCheck(int, const char *const *) {}
#endif

DisplayCheck::~DisplayCheck()
{
    release();
}

void DisplayCheck::release()
{
#ifdef LUMAREK_HAVE_XCB
    if (m_connection)
        xcb_disconnect(static_cast<xcb_connection_t *>(m_connection));
#endif
    m_connection = nullptr;
}
