#include "ScreenFixture.h"

#include "content/SyllableChart.h"
#include "screens/AnswerLabel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

void fillTablesFor(std::int16_t mode)
{
    QuizTables &t = modConstants();
    if (mode == SoundsMode) {
        FillTablesFromChart(t);
    } else {
        LetterFill(t);
    }
    t.QuizMode = mode;
}

int rightSlotOf(GameScreen *screen)
{
    const QuestionState &q = screen->question();
    for (int slot = 0; slot < 4; ++slot)
        if (q.OptionEntry[slot] == q.QuestionEntry)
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
    QMouseEvent move(QEvent::MouseMove, local, widget->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}
