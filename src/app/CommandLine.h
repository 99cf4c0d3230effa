// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

class QCoreApplication;

// The game's command line: --help and --version, nothing else. The game itself takes no
// arguments.
namespace CommandLine {
// True when the arguments ask for help or the version, which are printed without opening
// a window, so with no display at all.
bool asksForText(int argc, char *argv[]);

// Prints the help or the version and ends the program, or ends it with a message on an
// option it does not know; returns when the game is to start. Options of Qt's own
// (-platform, -style, ...) are taken out by QApplication before this sees them.
void process(const QCoreApplication &app);
} // namespace CommandLine
