// SPDX-License-Identifier: GPL-2.0-or-later
#include "ScreenFixture.h"

#include "X11Desktop.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

void fillTablesFor(QuizTables &tables, std::int16_t mode)
{
    if (mode == SoundsMode)
        fillSyllables(tables);
    else
        fillLetters(tables);
    tables.quizMode = mode;
}

int rightSlotOf(GameScreen *screen)
{
    const QuestionState &q = screen->question();
    for (int slot = 0; slot < 4; ++slot)
        if (q.optionEntry[slot] == q.questionEntry)
            return slot;
    return -1;
}

int wrongSlotOf(GameScreen *screen)
{
    return (rightSlotOf(screen) + 1) % 4;
}

void typeOn(QWidget *control, char key)
{
    QTest::keyClick(control, key);
}

void movePointerOver(QWidget *widget)
{
    const QPointF local(2, 2);
    QMouseEvent move(QEvent::MouseMove, local, widget->mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

QString textOf(const QObject *window, const char *name)
{
    const QLabel *label = child<QLabel>(window, name);
    return label ? label->text() : QString();
}

bool realClick(QWidget *control)
{
    // Laid out as the player sees it: a tab or a text changed a moment ago may move the
    // control once the layout has run.
    QCoreApplication::processEvents();
    const QPoint at = X11Desktop::onScreen(control, control->rect().center());
    // The server takes the move and the click in turn. (Waiting for the move with --sync
    // never ends when the pointer is there already.)
    return X11Desktop::xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                                QStringLiteral("click"), QStringLiteral("1")});
}
