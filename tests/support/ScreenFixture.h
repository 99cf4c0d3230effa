#pragma once

#include "TestPlatform.h"

#include "content/QuizTables.h"
#include "screens/GameScreen.h"

class QWidget;

// Fills the quiz tables for a mode as Play would, without the menu.
void fillTablesFor(std::int16_t mode);

// The slot holding the right answer, and one holding a wrong one.
int rightSlotOf(GameScreen *screen);
int wrongSlotOf(GameScreen *screen);

// Sends a key typed on a control (e.g. "a" on the Menu button).
void typeOn(QWidget *control, char key);

// Moves the pointer over a widget, as the window system would report it.
void movePointerOver(QWidget *widget);
