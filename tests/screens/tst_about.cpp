// SPDX-License-Identifier: GPL-2.0-or-later
#include "ScreenFixture.h"

#include "platform/SystemInfo.h"
#include "screens/AboutBox.h"
#include "screens/MenuWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The machine's own registry (none on Linux), with doubles for everything else.
Platform withSystemRegistry(TestPlatform &doubles)
{
    // Starts from Platform::nativeParts() and overrides the message box, clock, random source,
    // sound, beeper, font picker and launcher with the doubles, so the test can read what was
    // shown or launched; any part not overridden here keeps its native value.
    Platform::Parts parts = Platform::nativeParts();
    parts.msgBox = doubles.msg;
    parts.clock = doubles.clock;
    parts.random = doubles.random;
    parts.sound = doubles.sound;
    parts.beeper = doubles.beeper;
    parts.fontPicker = doubles.fontPicker;
    parts.launcher = doubles.launcher;
    // The fonts folder is a path taken from the doubles' own Platform rather than a double object,
    // so both platforms look for fonts in the same folder.
    parts.fontsFolder = doubles.platform().fontsFolder();
    return Platform(std::move(parts));
}
} // namespace

// Each private slot is one Qt Test case, and QTEST_MAIN runs them in the order declared; a slot
// ending in _data supplies the rows for the slot of the same name.
class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void texts();
    void oneBoxAtATimeAndItOutlivesTheMenu();
    void escapeAndEnterClose_data();
    void escapeAndEnterClose();
    void enterOnSystemInfoRunsIt();
    void noRegistryOnThisSystem();
};

void TestAbout::texts()
{
    TestGame game;
    AboutBox *about = game.app.showAbout();
    QCOMPARE(about->windowTitle(), QStringLiteral("About Lumarek"));
    QCOMPARE(textOf(about, "lblTitle"), QStringLiteral("Lumarek"));
    // The release named by the newest entry of the package's changelog, "lumarek (1.1.0-1) ...".
    QFile changelog(QStringLiteral(LUMAREK_SOURCE_DIR "/debian/changelog"));
    // The path is fixed at build time from LUMAREK_SOURCE_DIR, so this fails if the source tree's
    // packaging changelog is not readable where the tests run.
    QVERIFY(changelog.open(QIODevice::ReadOnly));
    // Only the first line is read, and the pattern is anchored to its start, so only the newest
    // entry counts; for instance "(2.3.10-4)" captures "2.3.10", and the label must then read
    // "Version 2.3.10".
    const QRegularExpressionMatch release =
        QRegularExpression(QStringLiteral("^lumarek \\((\\d+\\.\\d+\\.\\d+)-\\d+\\)"))
            .match(QString::fromUtf8(changelog.readLine()));
    QVERIFY(release.hasMatch());
    QCOMPARE(textOf(about, "lblVersion"), QStringLiteral("Version ") + release.captured(1));
    QCOMPARE(textOf(about, "lblDescription"),
             QStringLiteral("Match the Hebrew letters to their names or the sound they make with vowels.  "
                            "Single or Double Player game using multiple choice selections."));
    QCOMPARE(textOf(about, "Label1"), QStringLiteral("Brightwick Computer Services"));
    // The phone, web and mail labels are checked by fragment only, so their full text can change
    // without failing the test.
    QVERIFY(textOf(about, "Label2").contains(QStringLiteral("555")));
    QVERIFY(textOf(about, "lblWebsite").endsWith(QStringLiteral("example.com")));
    QVERIFY(textOf(about, "lblEmail").endsWith(QStringLiteral("@brightwick.example.com")));
    QVERIFY(!textOf(about, "lblDisclaimer").isEmpty());
    QPushButton *sysInfo = child<QPushButton>(about, "cmdSysInfo");
    QPushButton *ok = child<QPushButton>(about, "cmdOK");
    QVERIFY(sysInfo && ok);
    QCOMPARE(sysInfo->text(), QStringLiteral("&System Info..."));
    // Because OK is the default button, Enter closes the box whenever focus is not on another push
    // button; escapeAndEnterClose depends on this.
    QVERIFY(ok->isDefault());
    QVERIFY(about->windowFlags().testFlag(Qt::Tool)); // kept out of the taskbar
    QCOMPARE(about->size(), QSize(382, 382));
}

void TestAbout::oneBoxAtATimeAndItOutlivesTheMenu()
{
    TestGame game;
    GameApp &app = game.app;
    // The spy counts allWindowsClosed, which the steps below expect only after the last window,
    // the About box, has gone.
    QSignalSpy ended(&app, &GameApp::allWindowsClosed);
    app.showBackdrop();
    MenuWindow *menu = app.showMenu();
    QAction *aboutItem = child<QAction>(menu, "AboutApp0");
    QVERIFY(aboutItem);
    aboutItem->trigger();
    AboutBox *about = app.about();
    QVERIFY(about);
    // A second trigger while the box is open must return the same box, not open another.
    aboutItem->trigger();
    QCOMPARE(app.about(), about);
    // Quitting the menu leaves the About box open, and the program running.
    game.doubles.msg->answer(MsgResult::Yes);
    menu->close();
    // QTRY_VERIFY polls the event loop, because the menu and backdrop are expected to go only
    // after a later turn of the event loop rather than within close().
    QTRY_VERIFY(!app.menu() && !app.backdrop());
    QVERIFY(about->isVisible());
    QCOMPARE(ended.size(), 0);
    QTest::mouseClick(child<QPushButton>(about, "cmdOK"), Qt::LeftButton);
    QTRY_VERIFY(!app.about());
    // The signal must fire exactly once, and only after the About box closes.
    QTRY_COMPARE(ended.size(), 1);
}

void TestAbout::escapeAndEnterClose_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("Enter") << int(Qt::Key_Return);
}

void TestAbout::escapeAndEnterClose()
{
    QFETCH(int, key);
    TestGame game;
    AboutBox *about = game.app.showAbout();
    // Key events reach the dialog's default and escape handling only when it is the active window.
    QApplication::setActiveWindow(about);
    QTest::keyClick(about, Qt::Key(key));
    QTRY_VERIFY(!game.app.about());
    // An empty launcher list proves that neither key ran System Info.
    QVERIFY(game.doubles.launcher->attempted.isEmpty());
}

void TestAbout::enterOnSystemInfoRunsIt()
{
    TestGame game;
    AboutBox *about = game.app.showAbout();
    QApplication::setActiveWindow(about);
    auto *sysInfo = child<QPushButton>(about, "cmdSysInfo");
    // Giving the button focus makes it take Enter instead of the default OK button.
    sysInfo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(sysInfo, Qt::Key_Return);
    // System Info reports through one message titled with the program's name, and the box stays
    // open afterwards.
    QCOMPARE(game.doubles.msg->titles(), QStringList{QStringLiteral("Lumarek")});
    QVERIFY(game.app.about());
    // Back on OK, Enter closes the box.
    child<QPushButton>(about, "cmdOK")->setFocus(Qt::BacktabFocusReason);
    // Sending Enter to whatever widget holds focus checks that focus really moved to OK.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!game.app.about());
}

void TestAbout::noRegistryOnThisSystem()
{
    TestPlatform doubles;
    Platform machine = withSystemRegistry(doubles);
#ifndef Q_OS_WIN
    GameApp app(machine);
    AboutBox *about = app.showAbout();
    QTest::mouseClick(child<QPushButton>(about, "cmdSysInfo"), Qt::LeftButton);
    QCOMPARE(doubles.msg->shown.size(), 1);
    QCOMPARE(doubles.msg->shown[0].text, QStringLiteral("System Information Is Unavailable At This Time"));
    // The missing-registry message replaces any attempt to launch a system tool.
    QVERIFY(doubles.launcher->attempted.isEmpty());
#endif
}

// QTEST_MAIN creates the QApplication and runs every slot; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
