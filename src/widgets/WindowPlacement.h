// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QSize>

class QWidget;

// Places a window centred on the screen it will show on.
void centreOnScreen(QWidget *window);
// Sizes a window to fill the screen's work area, and asks for it maximised; full screen
// while every window fills the screen.
void showFillingScreen(QWidget *window);
// A window the player may maximise and restore with its frame's button: each time it comes
// back from maximised (or minimised, or full screen), its whole frame, title bar included,
// is kept inside its screen's work area. A window manager that gives it back the size it
// had before it was first maximised (the whole work area, for a window shown filling the
// screen) leaves the title bar above the top of the screen: the window is then given its
// normal size (smaller where the work area is), centred.
void keepFrameOnScreenWhenRestored(QWidget *window, QSize normalSize);
