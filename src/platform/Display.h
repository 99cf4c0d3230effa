// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QtGlobal>

// Whether the program can show its windows, found before Qt starts: without a display Qt
// can only abort. A display is one named by DISPLAY or WAYLAND_DISPLAY, unless another
// window system is asked for by name (QT_QPA_PLATFORM or -platform, e.g. "offscreen").
//
// On X11 the check also holds a connection to the X server open until release(), once
// Qt has its own: an X server whose last client has left resets itself and refuses
// connections for a moment (an X server started for the game alone, with no window
// manager, does so between two starts), and Qt aborts when its connection is refused.
// A refused connection is tried again for about a second.
class DisplayCheck {
public:
    DisplayCheck(int argc, const char *const *argv);
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck &) = delete;
    DisplayCheck &operator=(const DisplayCheck &) = delete;

    bool found() const { return m_found; }
    // Lets go of the held connection.
    void release();

private:
    bool m_found = true;
    void *m_connection = nullptr;
};

// The one line the program prints when there is no display. It is printed before Qt starts,
// with no translator installed: it is only marked, so that a translation can be looked up.
inline constexpr const char *NoDisplayMessage =
    QT_TRANSLATE_NOOP("DisplayCheck", "Lumarek needs a graphical desktop, and no display was found.\n");
