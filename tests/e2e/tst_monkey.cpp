// SPDX-License-Identifier: GPL-2.0-or-later
// A seeded "monkey": thousands of random clicks, pointer moves and key presses over every
// window of the real program in a real X server (menu, both game screens in both modes,
// the font dialogs, message boxes answered at random, the About box). It must never crash
// or hang, and the scores on the screen must always agree with the answers given.
//   LUMAREK_MONKEY_SEED (default 1), LUMAREK_MONKEY_STEPS (default 3000)
#include "ScreenFixture.h"
#include "TestMain.h"

#include "app/GameApp.h"
#include "platform/FontInstaller.h"
#include "platform/Platform.h"
#include "quiz/SinglePlayerGame.h"
#include "screens/AboutBox.h"
#include "screens/MenuWindow.h"
#include "screens/SinglePlayerScreen.h"
#include "screens/TeamScreen.h"
#include "widgets/AnswerLabel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

namespace {
QRandomGenerator rng;

int pick(int n)
{
    return n <= 0 ? 0 : int(rng.bounded(n));
}

// Answers whatever modal window is open, at random, the way a child might.
void answerModal()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal->property("monkeyAnswering").toBool())
        return;
    modal->setProperty("monkeyAnswering", true);
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        const QList<QAbstractButton *> buttons = box->buttons();
        if (!buttons.isEmpty())
            buttons[pick(buttons.size())]->click();
        return;
    }
    if (auto *dialog = qobject_cast<QFontDialog *>(modal)) {
        // Sometimes choose another size (or face), then OK or Cancel.
        const QList<QListView *> lists = dialog->findChildren<QListView *>();
        if (!lists.isEmpty() && pick(2)) {
            QListView *list = lists[pick(lists.size())];
            if (list->model() && list->model()->rowCount() > 0)
                list->setCurrentIndex(list->model()->index(pick(list->model()->rowCount()), 0));
        }
        pick(2) ? dialog->accept() : dialog->reject();
        return;
    }
    modal->close();
}

QList<QWidget *> gameWindows(const GameApp &app)
{
    QList<QWidget *> windows;
    for (QWidget *w : std::initializer_list<QWidget *>{app.menu(), app.singlePlayer(), app.teamScreen(), app.about()})
        if (w && w->isVisible())
            windows.append(w);
    return windows;
}
} // namespace

int monkeySteps()
{
    return qEnvironmentVariableIsSet("LUMAREK_MONKEY_STEPS") ? qEnvironmentVariableIntValue("LUMAREK_MONKEY_STEPS")
                                                             : 3000;
}

class TestMonkey : public QObject {
    Q_OBJECT
public:
    TestMonkey()
    {
        // Qt Test gives each test function five minutes, and a long run takes longer: a
        // step takes about 10 ms here, so allow four times that and a minute to start.
        // A limit set by hand wins.
        if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
            qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(qMax(300'000, monkeySteps() * 40 + 60'000)));
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void monkey();

private:
    void act();
    void checkScores();
    // Starts "the program": a new game on the same machine, as after the players quit.
    void startProgram();
    // The real machine with the test's own fonts folder, the program's fonts, and the game.
    std::optional<RealMachine> m_machine;
    std::optional<GameApp> m_app;
    int m_starts = 0;
    QTimer m_answerer;
    int m_rightAnswers = 0;
    std::array<std::int16_t, 2> m_lastTally{};
    std::array<int, 2> m_lastTeam{};
};

void TestMonkey::initTestCase()
{
    const quint32 seed = qEnvironmentVariableIsSet("LUMAREK_MONKEY_SEED")
                             ? quint32(qEnvironmentVariableIntValue("LUMAREK_MONKEY_SEED"))
                             : 1u;
    rng.seed(seed);
    qInfo("monkey seed %u", seed);
    m_machine.emplace();
    QVERIFY(m_machine->fontsFolder.isValid());
    QCOMPARE(m_machine->fonts.loadedCount(), 2);
    connect(&m_answerer, &QTimer::timeout, this, &answerModal);
    m_answerer.start(20);
}

void TestMonkey::cleanupTestCase()
{
    m_answerer.stop();
    m_app.reset();
    m_machine.reset();
}

void TestMonkey::startProgram()
{
    m_app.reset(); // closes whatever windows are left
    m_app.emplace(m_machine->platform);
    ++m_starts;
    m_app->start();
    QTRY_VERIFY_WITH_TIMEOUT(m_app->menu() && m_app->menu()->isVisible(), 10000);
}

void TestMonkey::checkScores()
{
    GameApp &app = *m_app;
    if (SinglePlayerScreen *s = app.singlePlayer()) {
        const std::array<Int16, 2> tally = {s->game().rightCount(), s->game().wrongCount()};
        QCOMPARE(textOf(s, "lblCorrect"), QString::number(tally[0]));
        QCOMPARE(textOf(s, "lblWrong"), QString::number(tally[1]));
        if (tally[0] + tally[1] > 0)
            QCOMPARE(textOf(s, "lblPercentCorrect"), winRateText(tally[0], tally[1]));
        // One action judges at most one answer.
        const int moved = (tally[0] - m_lastTally[0]) + (tally[1] - m_lastTally[1]);
        QVERIFY2(moved == 0 || moved == 1 || (tally[0] + tally[1] <= 1), qPrintable(QString::number(moved)));
        m_lastTally = tally;
    } else {
        m_lastTally = {0, 0};
    }
    if (TeamScreen *t = app.teamScreen()) {
        const std::array<int, 2> shown = {textOf(t, "lblBlueScore").toInt(), textOf(t, "lblRedScore").toInt()};
        for (int team = 0; team < 2; ++team) {
            QCOMPARE(shown[team], int(t->game().score(Team(team))));
            QVERIFY(shown[team] <= 22);
        }
        // A right answer scores 1 or 2 for one team; a new game starts both at 0.
        const int gained = (shown[0] + shown[1]) - (m_lastTeam[0] + m_lastTeam[1]);
        QVERIFY2(
            (gained >= 0 && gained <= 2) || (shown[0] == 0 && shown[1] == 0),
            qPrintable(
                QStringLiteral("%1 %2 -> %3 %4").arg(m_lastTeam[0]).arg(m_lastTeam[1]).arg(shown[0]).arg(shown[1])));
        m_lastTeam = shown;
    } else {
        m_lastTeam = {0, 0};
    }
}

void TestMonkey::act()
{
    if (m_app->openWindows() == 0 || (!m_app->menu() && !m_app->splash())) {
        // The players quit: start the program again.
        startProgram();
        return;
    }
    GameApp &app = *m_app;
    const QList<QWidget *> windows = gameWindows(app);
    if (windows.isEmpty()) {
        QTest::qWait(50);
        return;
    }
    QWidget *window = windows[pick(windows.size())];
    QList<QWidget *> targets = window->findChildren<QWidget *>();
    targets.append(window);
    targets.erase(std::remove_if(targets.begin(), targets.end(),
                                 [](QWidget *w) { return !w->isVisible() || w->width() <= 0 || w->height() <= 0; }),
                  targets.end());
    // Favour what a child aims at: the answers and the buttons.
    if (pick(2)) {
        QList<QWidget *> aimed;
        for (QWidget *w : targets)
            if (qobject_cast<AnswerLabel *>(w) || qobject_cast<QAbstractButton *>(w))
                aimed.append(w);
        if (!aimed.isEmpty())
            targets = aimed;
    }
    QPointer<QWidget> target = targets[pick(targets.size())];
    QPoint at(pick(target->width()), pick(target->height()));
    if (auto *bar = qobject_cast<QMenuBar *>(target.data()); bar && !bar->actions().isEmpty())
        at = bar->actionGeometry(bar->actions()[pick(bar->actions().size())]).center(); // its commands
    else if (app.menu() && window == app.menu() && pick(40) == 0) {
        auto *menuBar = child<QMenuBar>(app.menu(), "menuBar");
        auto *about = child<QAction>(app.menu(), "AboutApp0");
        if (!menuBar || !about)
            return;
        target = menuBar, at = menuBar->actionGeometry(about).center();
    }
    switch (pick(10)) {
    case 0:
    case 1:
    case 2:
    case 3:
        // Closing the menu is rare for a child; keep the monkey in the game most of the time.
        if (target.data() == app.menu()
            || (app.menu() && target.data() == static_cast<QWidget *>(child<QPushButton>(app.menu(), "cmdQuit"))
                && pick(4)))
            return;
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        break;
    case 4:
    case 5:
    case 6: {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        break;
    }
    default: {
        static const char keys[] = "abcdABCDxq 1";
        QWidget *focus = window->focusWidget() ? window->focusWidget() : window;
        if (pick(5) == 0) {
            static const Qt::Key specials[] = {Qt::Key_Tab,    Qt::Key_Return, Qt::Key_Space,
                                               Qt::Key_Escape, Qt::Key_Up,     Qt::Key_Down};
            QTest::keyClick(focus, specials[pick(6)]);
        } else {
            QTest::keyClick(focus, keys[pick(int(sizeof keys) - 1)]);
        }
        break;
    }
    }
}

void TestMonkey::monkey()
{
    const int steps = monkeySteps();
    startProgram();
    if (QTest::currentTestFailed())
        return;
    int sawSingle = 0, sawTeam = 0, sawSounds = 0, sawAbout = 0;
    for (int step = 0; step < steps; ++step) {
        act();
        QCoreApplication::processEvents();
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("failed at step %1").arg(step)));
        checkScores();
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("scores disagree at step %1").arg(step)));
        // The game may have been started again: look at the one running now.
        GameApp &app = *m_app;
        sawSingle += app.singlePlayer() != nullptr;
        sawTeam += app.teamScreen() != nullptr;
        sawSounds += (app.singlePlayer() || app.teamScreen()) && app.tables().quizMode == SoundsMode;
        sawAbout += app.about() != nullptr;
    }
    qInfo("steps %d: single-player %d, team %d, sounds mode %d, about %d, program starts %d", steps, sawSingle, sawTeam,
          sawSounds, sawAbout, m_starts);
    // The monkey got everywhere.
    QVERIFY(sawSingle > 0 && sawTeam > 0 && sawSounds > 0 && sawAbout > 0);
}

LUMAREK_TEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
