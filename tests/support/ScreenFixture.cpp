// SPDX-License-Identifier: GPL-2.0-or-later
#include "ScreenFixture.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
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
    // The X server counts in device pixels.
    const QPointF at = QPointF(control->mapToGlobal(control->rect().center())) * control->devicePixelRatio();
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(qRound(at.x())),
                              QString::number(qRound(at.y())), QStringLiteral("click"), QStringLiteral("1")})
           == 0;
}
