// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/Display.h"

#include <QtGlobal>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#ifdef LUMAREK_HAVE_XCB
#include <xcb/xcb.h>
#endif

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
namespace {
// An empty variable counts as unset, so "DISPLAY=" names no display.
bool isSet(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value;
}

bool startsWith(const char *text, const char *start)
{
    // Only the length of `start` is compared, so a platform with options such as "xcb:someoption"
    // still counts as "xcb".
    return std::strncmp(text, start, std::strlen(start)) == 0;
}

// A Wayland compositor answers on its socket: WAYLAND_DISPLAY, a path or a name in the
// runtime folder. A name left behind by a compositor that has gone would make Qt abort.
bool waylandAnswers()
{
    const char *name = std::getenv("WAYLAND_DISPLAY");
    if (!name || !*name)
        return false;
    std::string path = name;
    // A bare name such as "wayland-0" lives in XDG_RUNTIME_DIR; without that folder there is
    // nowhere to look, so no answer.
    if (name[0] != '/') {
        const char *runtime = std::getenv("XDG_RUNTIME_DIR");
        if (!runtime || !*runtime)
            return false;
        path = std::string(runtime) + '/' + name;
    }
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // The path must fit with its terminating NUL; a longer one counts as not answering rather than
    // being cut short.
    if (path.size() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // The connection succeeds only while something listens on the socket; a leftover socket file
    // is refused.
    const bool answered = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
    ::close(fd);
    return answered;
}
} // namespace

DisplayCheck::DisplayCheck(int argc, const char *const *argv)
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    // i + 1 < argc skips a trailing "-platform" with no value; when given twice, the last one
    // wins.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            platform = argv[i + 1];
    const bool named = platform && *platform;
    // Any window system but X11 and Wayland is taken at its word.
    if (named && !startsWith(platform, "xcb") && !startsWith(platform, "wayland"))
        return;
    // With no platform named, X11 is assumed unless WAYLAND_DISPLAY is set.
    const bool x11 = named ? startsWith(platform, "xcb") : !isSet("WAYLAND_DISPLAY");
    if (!x11) {
        m_found = waylandAnswers();
        return;
    }
    m_found = isSet("DISPLAY");
#ifdef LUMAREK_HAVE_XCB
    // At most 20 tries, with a 50 ms pause before each after the first: 19 pauses, about 0.95 s.
    // Skipped when DISPLAY is unset.
    for (int attempt = 0; m_found && attempt < 20; ++attempt) {
        if (attempt > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
        if (!xcb_connection_has_error(connection)) {
            m_connection = connection;
            return;
        }
        // A connection that failed must still be disconnected to free it.
        xcb_disconnect(connection);
    }
    m_found = false;
#endif
}
#else
// Elsewhere nothing is checked and m_found keeps its default, true.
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
    // Nulling makes a second release, such as the destructor's after an explicit one, do nothing.
    m_connection = nullptr;
}
