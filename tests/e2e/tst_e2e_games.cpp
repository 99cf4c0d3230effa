// The real program's windows in a real X server: the splash, the menu, and a few
// questions of each game played with the keyboard, with the real modal message boxes
// answered by the test as a player would. Saves screenshots into ./shots.
#include "TestMain.h"
#include "BoxAnswerer.h"
#include "ScreenFixture.h"

#include "platform/NativeServices.h"
#include "platform/Platform.h"
#include "screens/AnswerLabel.h"
#include "screens/frmMultiPlayer.h"
#include "screens/frmSinglePlayer.h"
#include "shell/FacePicture.h"
#include "shell/FontFiles.h"
#include "shell/frmSplash.h"
#include "shell/GameApp.h"
#include "shell/frmMenu.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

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
    void typeKey(QWidget *w, char key);
    QTemporaryDir m_fonts;
    frmMenu *m_menu = nullptr;
};

void TestEndToEnd::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    platform() = Platform::native();
    platform().fontsFolderPath = m_fonts.path();
    LoadGameFonts();
    QDir().mkpath(QStringLiteral("shots"));
}

void TestEndToEnd::cleanupTestCase()
{
    GameApp::instance().reset();
    platform() = Platform{};
}

void TestEndToEnd::shot(const QString &name)
{
    QTest::qWait(300);
    QApplication::primaryScreen()->grabWindow(0).save(QStringLiteral("shots/%1.png").arg(name));
}

void TestEndToEnd::typeKey(QWidget *w, char key)
{
    QTest::keyClick(w, key);
}

void TestEndToEnd::splashThenMenu()
{
    GameApp &app = GameApp::instance();
    app.start();
    QVERIFY(app.splash());
    QVERIFY(QTest::qWaitForWindowExposed(app.splash()));
    QTRY_VERIFY_WITH_TIMEOUT(app.menu() && app.menu()->isVisible(), 8000);
    QTRY_VERIFY(!app.splash());
    m_menu = app.menu();
    QVERIFY(QTest::qWaitForWindowExposed(m_menu));
    // The fonts were copied into the (test's own) fonts folder when the menu loaded.
    QVERIFY(QFile::exists(m_fonts.filePath(QStringLiteral("Vilnad__.ttf"))));
    QVERIFY(QFile::exists(m_fonts.filePath(QStringLiteral("Ksavyadd.ttf"))));
    shot(QStringLiteral("e2e-menu"));
}

void TestEndToEnd::singlePlayerGame()
{
    GameApp &app = GameApp::instance();
    BoxAnswerer boxes;
    QTest::keyClick(m_menu->cmdPlay, Qt::Key_Return);
    frmSinglePlayer *s = app.singlePlayer();
    QVERIFY(s);
    QVERIFY(QTest::qWaitForWindowExposed(s));
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    int right = 0, wrong = 0;
    for (int q = 0; q < 4; ++q) {
        // A wrong try first: a real "Incorrect" box, answered with OK.
        typeKey(s->cmdMenu, char('a' + wrongSlotOf(s)));
        ++wrong;
        QTRY_COMPARE(boxes.titles.size(), wrong);
        QTRY_VERIFY(s->isActiveWindow()); // the box has gone and the game has the keyboard again
        if (q == 0)
            shot(QStringLiteral("e2e-single-wrong"));
        typeKey(s->cmdMenu, char('a' + rightSlotOf(s)));
        ++right;
        QVERIFY(s->imgCorrect->isVisible());
        QCOMPARE(s->focusWidget(), static_cast<QWidget *>(s->cmdNewQuestion));
        if (q == 0)
            shot(QStringLiteral("e2e-single-right"));
        QTest::keyClick(s->cmdNewQuestion, Qt::Key_Space);
        s->cmdMenu->setFocus();
    }
    QCOMPARE(s->lblCorrect->text(), QString::number(right));
    QCOMPARE(s->lblWrong->text(), QString::number(wrong));
    QCOMPARE(s->lblPercentCorrect->text(), QStringLiteral("Win Rate: 50%"));
    QCOMPARE(boxes.titles, QStringList(wrong, QStringLiteral("Incorrect Answer")));
    // Menu asks first; Yes goes back to the menu.
    boxes.queue(QMessageBox::Yes);
    QTest::keyClick(s->cmdMenu, Qt::Key_Space);
    QTRY_VERIFY(!app.singlePlayer());
    QCOMPARE(boxes.titles.last(), QStringLiteral("Quit This Game?"));
    QTRY_VERIFY(m_menu->isVisible());
}

void TestEndToEnd::teamGameToASteal()
{
    GameApp &app = GameApp::instance();
    BoxAnswerer boxes;
    QTest::mouseClick(m_menu->optMultiPlayers, Qt::LeftButton, {}, QPoint(8, m_menu->optMultiPlayers->height() / 2));
    QVERIFY(m_menu->optMultiPlayers->isChecked());
    QTest::keyClick(m_menu->cmdPlay, Qt::Key_Return);
    frmMultiPlayer *s = app.multiPlayer();
    QVERIFY(s);
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("BLUE TEAM'S TURN")});
    QVERIFY(QTest::qWaitForWindowExposed(s));
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    typeKey(s->cmdMenu, char('a' + rightSlotOf(s))); // blue: +2
    QTRY_COMPARE(boxes.titles.size(), 2);
    QTRY_VERIFY(s->isActiveWindow());
    typeKey(s->cmdMenu, char('a' + wrongSlotOf(s))); // red misses its own question
    QTRY_COMPARE(boxes.titles.size(), 3);
    QTRY_VERIFY(s->isActiveWindow());
    shot(QStringLiteral("e2e-team-steal"));
    typeKey(s->cmdMenu, char('a' + rightSlotOf(s))); // blue steals for 1
    QTRY_COMPARE(boxes.titles.size(), 4);
    QCOMPARE(boxes.texts.mid(1), QStringList({QStringLiteral("BLUE TEAM scores 2 points!"),
                                             QStringLiteral("Incorrect.  The BLUE TEAM gets a chance to steal."),
                                             QStringLiteral("BLUE TEAM scores 1 point!")}));
    QCOMPARE(s->lblBlueScore->text(), QStringLiteral("3"));
    QCOMPARE(s->lblRedScore->text(), QStringLiteral("0"));
    shot(QStringLiteral("e2e-team"));
    boxes.queue(QMessageBox::Yes);
    s->close();
    QTRY_VERIFY(!app.multiPlayer());
    QTRY_VERIFY(m_menu->isVisible());
}

LUMAREK_TEST_MAIN(TestEndToEnd)
#include "tst_e2e_games.moc"
