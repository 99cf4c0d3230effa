// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "TestPlatform.h"

#include "app/GameApp.h"
#include "content/QuizTables.h"
#include "screens/GameScreen.h"

#include <QTest>

class QWidget;

// The game as the program runs it, on the test's doubles: the platform, and the
// application object that owns the tables, the state and the windows.
struct TestGame {
    explicit TestGame(const QString &programFolder = QString(), const QString &fontsFolder = QString())
        : doubles(programFolder, fontsFolder), app(doubles.platform())
    {}
    TestPlatform doubles;
    GameApp app;
};

// Fills the quiz tables for a mode as Play would, without the menu.
void fillTablesFor(QuizTables &tables, std::int16_t mode);

// The slot holding the right answer, and one holding a wrong one.
int rightSlotOf(GameScreen *screen);
int wrongSlotOf(GameScreen *screen);

// Sends a key typed on a control (e.g. "a" on the Menu button).
void typeOn(QWidget *control, char key);

// Moves the pointer over a widget, as the window system would report it.
void movePointerOver(QWidget *widget);

// A real click of the X server's pointer (xdotool) on the middle of a control, as a
// player's: it reaches the game through the window system. False when xdotool failed.
bool realClick(QWidget *control);

// The control of a window by its design name (its objectName); the test fails when it is
// missing or of another kind.
template <class T>
T *child(const QObject *window, const char *name)
{
    T *found = window ? window->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    if (!found)
        QTest::qFail(qPrintable(QStringLiteral("no control named %1").arg(QLatin1String(name))), __FILE__, __LINE__);
    return found;
}

// The text of a label found by name.
QString textOf(const QObject *window, const char *name);
