// SPDX-License-Identifier: GPL-2.0-or-later
// The real program's windows in a real X server: the splash, the menu, and a few
// questions of each game played with the keyboard, with the real modal message boxes
// answered by the test as a player would. Saves screenshots into ./shots.
#include "BoxAnswerer.h"
#include "ScreenFixture.h"
#include "TestMain.h"

#include "app/GameApp.h"
#include "platform/FontInstaller.h"
#include "platform/Platform.h"
#include "screens/MenuWindow.h"
#include "screens/SinglePlayerScreen.h"
#include "screens/SplashWindow.h"
#include "screens/TeamScreen.h"
#include "widgets/FacePicture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

class TestEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void splashThenMenu();
    void singlePlayerGame();
    void teamGameToASteal();

private:
    void shot(const QString &name);
    // Weston's headless backend has no keyboard: there no window gets the keyboard back
    // when a box closes.
    static bool hasKeyboard()
    {
        const QByteArray desktop = qgetenv("LUMAREK_WM");
        return desktop != "weston" && desktop != "wayland";
    }
    void typeKey(QWidget *w, char key);
    // The real machine, but with the test's own fonts folder; the program's fonts loaded
    // as the program loads them; and the game.
    std::optional<RealMachine> m_machine;
    std::optional<GameApp> m_app;
    QPointer<MenuWindow> m_menu;
};

void TestEndToEnd::initTestCase()
{
    // X11, also through XWayland; on a Wayland desktop run as pure Wayland, Qt's own.
    QCOMPARE(QGuiApplication::platformName(),
             qgetenv("LUMAREK_WM") == "wayland" ? QStringLiteral("wayland") : QStringLiteral("xcb"));
    m_machine.emplace();
    QVERIFY(m_machine->fontsFolder.isValid());
    QCOMPARE(m_machine->fonts.loadedCount(), 2);
    m_app.emplace(m_machine->platform);
    QDir().mkpath(QStringLiteral("shots"));
}

void TestEndToEnd::cleanupTestCase()
{
    m_app.reset();
    m_machine.reset();
}

void TestEndToEnd::shot(const QString &name)
{
    QTest::qWait(300);
    // Wayland lets no program read the screen; X11 does.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const QString desktop = qEnvironmentVariable("LUMAREK_WM", QStringLiteral("openbox"));
    const QString suffix = desktop == QLatin1String("openbox") ? QString() : QLatin1Char('-') + desktop;
    QApplication::primaryScreen()->grabWindow(0).save(QStringLiteral("shots/%1%2.png").arg(name, suffix));
}

void TestEndToEnd::typeKey(QWidget *w, char key)
{
    QTest::keyClick(w, key);
}

void TestEndToEnd::splashThenMenu()
{
    GameApp &app = *m_app;
    app.start();
    QVERIFY(app.splash());
    QVERIFY(QTest::qWaitForWindowExposed(app.splash()));
    QTRY_VERIFY_WITH_TIMEOUT(app.menu() && app.menu()->isVisible(), 8000);
    QTRY_VERIFY(!app.splash());
    m_menu = app.menu();
    QVERIFY(QTest::qWaitForWindowExposed(m_menu));
    // The fonts were copied into the (test's own) fonts folder when the menu loaded.
    QVERIFY(QFile::exists(m_machine->fontsFolder.filePath(QStringLiteral("Vilnad__.ttf"))));
    QVERIFY(QFile::exists(m_machine->fontsFolder.filePath(QStringLiteral("Ksavyadd.ttf"))));
    shot(QStringLiteral("e2e-menu"));
}

void TestEndToEnd::singlePlayerGame()
{
    GameApp &app = *m_app;
    QVERIFY(m_menu);
    BoxAnswerer boxes;
    QTest::keyClick(child<QPushButton>(m_menu, "cmdPlay"), Qt::Key_Return);
    SinglePlayerScreen *s = app.singlePlayer();
    QVERIFY(s);
    QVERIFY(QTest::qWaitForWindowExposed(s));
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    QPushButton *menuButton = child<QPushButton>(s, "cmdMenu");
    QPushButton *nextQuestion = child<QPushButton>(s, "cmdNewQuestion");
    FacePicture *correctFace = child<FacePicture>(s, "imgCorrect");
    QVERIFY(menuButton && nextQuestion && correctFace);
    int right = 0, wrong = 0;
    for (int q = 0; q < 4; ++q) {
        // A wrong try first: a real "Incorrect" box, answered with OK.
        typeKey(menuButton, char('a' + wrongSlotOf(s)));
        ++wrong;
        QTRY_COMPARE(boxes.titles.size(), wrong);
        QTRY_VERIFY(s->isActiveWindow() || !hasKeyboard()); // the box has gone and the game has the keyboard again
        if (q == 0)
            shot(QStringLiteral("e2e-single-wrong"));
        typeKey(menuButton, char('a' + rightSlotOf(s)));
        ++right;
        QVERIFY(correctFace->isVisible());
        QCOMPARE(s->focusWidget(), static_cast<QWidget *>(nextQuestion));
        if (q == 0)
            shot(QStringLiteral("e2e-single-right"));
        QTest::keyClick(nextQuestion, Qt::Key_Space);
        menuButton->setFocus();
    }
    QCOMPARE(textOf(s, "lblCorrect"), QString::number(right));
    QCOMPARE(textOf(s, "lblWrong"), QString::number(wrong));
    QCOMPARE(textOf(s, "lblPercentCorrect"), QStringLiteral("Win Rate: 50%"));
    QCOMPARE(boxes.titles, QStringList(wrong, QStringLiteral("Incorrect Answer")));
    // Menu asks first; Yes goes back to the menu.
    boxes.queue(QMessageBox::Yes);
    QTest::keyClick(menuButton, Qt::Key_Space);
    QTRY_VERIFY(!app.singlePlayer());
    QCOMPARE(boxes.titles.last(), QStringLiteral("Quit This Game?"));
    QTRY_VERIFY(m_menu->isVisible());
}

void TestEndToEnd::teamGameToASteal()
{
    GameApp &app = *m_app;
    QVERIFY(m_menu);
    BoxAnswerer boxes;
    QRadioButton *multiPlayers = child<QRadioButton>(m_menu, "optMultiPlayers");
    QVERIFY(multiPlayers);
    QTest::mouseClick(multiPlayers, Qt::LeftButton, {}, QPoint(8, multiPlayers->height() / 2));
    QVERIFY(multiPlayers->isChecked());
    QTest::keyClick(child<QPushButton>(m_menu, "cmdPlay"), Qt::Key_Return);
    TeamScreen *s = app.teamScreen();
    QVERIFY(s);
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("BLUE TEAM'S TURN")});
    QVERIFY(QTest::qWaitForWindowExposed(s));
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    QPushButton *menuButton = child<QPushButton>(s, "cmdMenu");
    QVERIFY(menuButton);
    typeKey(menuButton, char('a' + rightSlotOf(s))); // blue: +2
    QTRY_COMPARE(boxes.titles.size(), 2);
    QTRY_VERIFY(s->isActiveWindow() || !hasKeyboard());
    typeKey(menuButton, char('a' + wrongSlotOf(s))); // red misses its own question
    QTRY_COMPARE(boxes.titles.size(), 3);
    QTRY_VERIFY(s->isActiveWindow() || !hasKeyboard());
    shot(QStringLiteral("e2e-team-steal"));
    typeKey(menuButton, char('a' + rightSlotOf(s))); // blue steals for 1
    QTRY_COMPARE(boxes.titles.size(), 4);
    QCOMPARE(boxes.texts.mid(1), QStringList({QStringLiteral("BLUE TEAM scores 2 points!"),
                                              QStringLiteral("Incorrect.  The BLUE TEAM gets a chance to steal."),
                                              QStringLiteral("BLUE TEAM scores 1 point!")}));
    QCOMPARE(textOf(s, "lblBlueScore"), QStringLiteral("3"));
    QCOMPARE(textOf(s, "lblRedScore"), QStringLiteral("0"));
    shot(QStringLiteral("e2e-team"));
    boxes.queue(QMessageBox::Yes);
    s->close();
    QTRY_VERIFY(!app.teamScreen());
    QTRY_VERIFY(m_menu->isVisible());
}

LUMAREK_TEST_MAIN(TestEndToEnd)
#include "tst_e2e_games.moc"
