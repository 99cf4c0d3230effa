// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <cstdint>

// What a test asks of the X server and its window manager directly, as a desktop would:
// the hints on a window, the real position of its client area, the input focus, and the
// requests a taskbar or a frame's buttons send. Only on the X11 platform.
namespace X11Desktop {

// The Motif hints a window carries: flags, functions, decorations (empty when none).
QList<std::uint32_t> motifHints(const QWidget *window);
// Bits of the Motif hints' functions.
enum : std::uint32_t { FuncResize = 2, FuncMove = 4, FuncMinimize = 8, FuncMaximize = 16, FuncClose = 32 };

// The top-left corner of the window's client area on the screen, as the X server has it.
QPoint clientOrigin(const QWidget *window);
// Where a point of a widget is on the screen now, in the X server's device pixels, counted
// from its window's place as the server has it: a window manager may still be moving a
// window that Qt believes is elsewhere.
QPoint onScreen(const QWidget *widget, QPoint local);
// The window's frame on the screen as the player sees it, title bar and borders included:
// the client area as the X server has it, grown by the frame the window manager says it
// draws (nothing when it draws none).
QRect frameRect(const QWidget *window);
// True when the window is mapped and shows (not minimised, not hidden).
bool isViewable(const QWidget *window);
// True when the X input focus is on the window or inside it.
bool hasInputFocus(const QWidget *window);

// What a frame's close box and maximise button and a taskbar's minimise send.
void requestClose(const QWidget *window);
void requestUnmaximise(const QWidget *window);
// The maximise button of a frame: maximised when it is not, restored when it is.
void requestToggleMaximise(const QWidget *window);
void requestMinimise(const QWidget *window);

// Runs xdotool with these arguments (real pointer and keys through the X server) and
// waits for it; true when it succeeded.
bool xdotool(const QStringList &arguments);
// Presses keys as a player does, 60 ms apart: "alt+c", "Return F11".
bool keys(const QString &keys);
// The window is active, and has the X input focus, once the window manager gives it.
bool activeWithKeys(QWidget *window);
// The window manager the test runs under (LUMAREK_WM), openbox when none is named.
QString windowManager();

} // namespace X11Desktop
