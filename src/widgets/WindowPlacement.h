// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

class QWidget;

// Places a window centred on the screen it will show on.
void centreOnScreen(QWidget *window);
// Sizes a window to fill the screen's work area, and asks for it maximised.
void showFillingScreen(QWidget *window);
