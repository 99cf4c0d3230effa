// A seeded "monkey": thousands of random clicks, pointer moves and key presses over every
// window of the real program in a real X server (menu, both game screens in both modes,
// the font dialogs, message boxes answered at random, the About box). It must never crash
// or hang, and the scores on the screen must always agree with the answers given.
//   LUMAREK_MONKEY_SEED (default 1), LUMAREK_MONKEY_STEPS (default 3000)
#include "TestMain.h"
#include "platform/Platform.h"
#include "screens/AnswerLabel.h"
#include "screens/frmMultiPlayer.h"
#include "screens/frmSinglePlayer.h"
#include "shell/FontFiles.h"
#include "shell/GameApp.h"
#include "shell/frmAbout.h"
#include "shell/frmMenu.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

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

QList<QWidget *> gameWindows()
{
    GameApp &app = GameApp::instance();
    QList<QWidget *> windows;
    for (QWidget *w : std::initializer_list<QWidget *>{reinterpret_cast<QWidget *>(app.menu()),
                                                       reinterpret_cast<QWidget *>(app.singlePlayer()),
                                                       reinterpret_cast<QWidget *>(app.multiPlayer()),
                                                       reinterpret_cast<QWidget *>(app.about())})
        if (w && w->isVisible())
            windows.append(w);
    return windows;
}
} // namespace

class TestMonkey : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void monkey();

private:
    void act();
    void checkScores();
    QTemporaryDir m_fonts;
    QTimer m_answerer;
    int m_rightAnswers = 0;
    std::array<std::int16_t, 2> m_lastTally{};
    std::array<int, 2> m_lastTeam{};
};

void TestMonkey::initTestCase()
{
    const quint32 seed = qEnvironmentVariableIsSet("LUMAREK_MONKEY_SEED")
        ? quint32(qEnvironmentVariableIntValue("LUMAREK_MONKEY_SEED")) : 1u;
    rng.seed(seed);
    qInfo("monkey seed %u", seed);
    platform() = Platform::native();
    platform().fontsFolderPath = m_fonts.path();
    LoadGameFonts();
    connect(&m_answerer, &QTimer::timeout, this, &answerModal);
    m_answerer.start(20);
}

void TestMonkey::cleanupTestCase()
{
    m_answerer.stop();
    GameApp::instance().reset();
    platform() = Platform{};
}

void TestMonkey::checkScores()
{
    GameApp &app = GameApp::instance();
    if (frmSinglePlayer *s = app.singlePlayer()) {
        const auto tally = s->state().Tally;
        QCOMPARE(s->lblCorrect->text(), QString::number(tally[0]));
        QCOMPARE(s->lblWrong->text(), QString::number(tally[1]));
        if (tally[0] + tally[1] > 0)
            QCOMPARE(s->lblPercentCorrect->text(), frmSinglePlayer::winRateText(tally[0], tally[1]));
        // One action judges at most one answer.
        const int moved = (tally[0] - m_lastTally[0]) + (tally[1] - m_lastTally[1]);
        QVERIFY2(moved == 0 || moved == 1 || (tally[0] + tally[1] <= 1), qPrintable(QString::number(moved)));
        m_lastTally = tally;
    } else {
        m_lastTally = {0, 0};
    }
    if (frmMultiPlayer *t = app.multiPlayer()) {
        const std::array<int, 2> shown = {t->lblBlueScore->text().toInt(), t->lblRedScore->text().toInt()};
        for (int team = 0; team < 2; ++team) {
            // A label shows the team's points, or "0" before its first points of a game.
            QVERIFY(shown[team] == t->state().TeamScore[team] || shown[team] == 0);
            QVERIFY(shown[team] <= 22);
        }
        // A right answer scores 1 or 2 for one team; a new game starts both at 0.
        const int gained = (shown[0] + shown[1]) - (m_lastTeam[0] + m_lastTeam[1]);
        QVERIFY2((gained >= 0 && gained <= 2) || (shown[0] == 0 && shown[1] == 0),
                 qPrintable(QStringLiteral("%1 %2 -> %3 %4").arg(m_lastTeam[0]).arg(m_lastTeam[1]).arg(shown[0]).arg(shown[1])));
        m_lastTeam = shown;
    } else {
        m_lastTeam = {0, 0};
    }
}

void TestMonkey::act()
{
    GameApp &app = GameApp::instance();
    if (app.openWindows() == 0 || (!app.menu() && !app.splash())) {
        // The players quit: start the program again.
        GameApp::instance().reset();
        app.start();
        QTRY_VERIFY_WITH_TIMEOUT(app.menu() && app.menu()->isVisible(), 10000);
        return;
    }
    const QList<QWidget *> windows = gameWindows();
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
    else if (app.menu() && window == app.menu() && pick(40) == 0)
        target = app.menu()->menuBar, at = app.menu()->menuBar->actionGeometry(app.menu()->AboutApp0).center();
    switch (pick(10)) {
    case 0: case 1: case 2: case 3:
        // Closing the menu is rare for a child; keep the monkey in the game most of the time.
        if (target.data() == app.menu()
            || (app.menu() && target.data() == static_cast<QWidget *>(app.menu()->cmdQuit) && pick(4)))
            return;
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        break;
    case 4: case 5: case 6: {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        break;
    }
    default: {
        static const char keys[] = "abcdABCDxq 1";
        QWidget *focus = window->focusWidget() ? window->focusWidget() : window;
        if (pick(5) == 0) {
            static const Qt::Key specials[] = {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Up,
                                               Qt::Key_Down};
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
    const int steps = qEnvironmentVariableIsSet("LUMAREK_MONKEY_STEPS") ? qEnvironmentVariableIntValue("LUMAREK_MONKEY_STEPS")
                                                                        : 3000;
    GameApp &app = GameApp::instance();
    app.start();
    QTRY_VERIFY_WITH_TIMEOUT(app.menu() && app.menu()->isVisible(), 10000);
    int sawSingle = 0, sawTeam = 0, sawSounds = 0, sawAbout = 0;
    for (int step = 0; step < steps; ++step) {
        act();
        QCoreApplication::processEvents();
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("failed at step %1").arg(step)));
        checkScores();
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("scores disagree at step %1").arg(step)));
        sawSingle += app.singlePlayer() != nullptr;
        sawTeam += app.multiPlayer() != nullptr;
        sawSounds += app.chart() != nullptr;
        sawAbout += app.about() != nullptr;
    }
    qInfo("steps %d: single-player %d, team %d, sounds mode %d, about %d", steps, sawSingle, sawTeam, sawSounds,
          sawAbout);
    // The monkey got everywhere.
    QVERIFY(sawSingle > 0 && sawTeam > 0 && sawSounds > 0 && sawAbout > 0);
}

LUMAREK_TEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
