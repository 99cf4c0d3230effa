// SPDX-License-Identifier: GPL-2.0-or-later
#include "ScreenFixture.h"

#include "platform/FontInstaller.h"
#include "screens/BackdropWindow.h"
#include "screens/MenuWindow.h"
#include "screens/SplashWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <optional>

namespace {
// Whether a control of the window is shown; a missing control counts as not shown.
bool shown(const QObject *window, const char *name)
{
    // The control is found by object name anywhere among the window's children, not only its
    // direct children.
    const QWidget *w = window->findChild<QWidget *>(QString::fromLatin1(name));
    return w && w->isVisible();
}
} // namespace

class TestSplash : public QObject {
    Q_OBJECT
private slots:
    // The fonts are looked up in the test program's own folder through m_files.
    void initTestCase() { m_fonts.emplace(QCoreApplication::applicationDirPath(), m_files); }
    void cleanupTestCase() { m_fonts.reset(); }

    void splashTimersAndSteps();
    void splashTimelineInRealTime();
    void closingTheSplashEarlyEndsTheProgram();

private:
    // The game's fonts in the program's own font list, as the program has them.
    FileLookup m_files;
    std::optional<ProgramFonts> m_fonts;
};

void TestSplash::splashTimersAndSteps()
{
    TestGame game;
    GameApp &app = game.app;
    // start builds the splash and returns before the rest of the start-up has run.
    app.start();
    SplashWindow *splash = app.splash();
    QVERIFY(splash);
    // The rest of the start-up runs once the splash is on the screen.
    QTRY_VERIFY(splash->findChild<QLabel *>(QStringLiteral("lblPresents"))
                && splash->findChild<QLabel *>(QStringLiteral("lblFileName")));
    QCOMPARE(splash->windowTitle(), QStringLiteral("Brightwick"));
    QVERIFY(splash->windowFlags().testFlag(Qt::Tool)); // kept out of the taskbar
    QVERIFY(!splash->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // The three timers switch, at 2200, 3500 and 4300 ms, to the presents step, the title step and
    // the finish.
    const QList<std::pair<const char *, int>> timers = {{"Timer1", 2200}, {"Timer2", 3500}, {"Timer3", 4300}};
    for (auto [name, interval] : timers) {
        QTimer *timer = child<QTimer>(splash, name);
        QVERIFY(timer);
        QCOMPARE(timer->interval(), interval);
        QVERIFY(timer->isActive());
        QVERIFY(!timer->isSingleShot()); // periodic, never switched off
    }
    QVERIFY(shown(splash, "imgLogo"));
    QVERIFY(!shown(splash, "lblPresents") && !shown(splash, "lblFileName"));
    QVERIFY(!shown(splash, "imgNoSmile") && !shown(splash, "imgSmile"));

    splash->showPresents();
    QVERIFY(shown(splash, "lblPresents") && shown(splash, "imgNoSmile"));
    QVERIFY(!shown(splash, "lblFileName") && !shown(splash, "imgSmile"));

    splash->showTitle();
    QVERIFY(shown(splash, "lblFileName") && shown(splash, "imgSmile"));
    QVERIFY(!shown(splash, "imgNoSmile"));
    QCOMPARE(textOf(splash, "lblFileName"), QStringLiteral("Lumarek!"));
    QCOMPARE(textOf(splash, "lblPresents"), QStringLiteral("Presents"));

    // QPointer turns null when the splash is deleted, which shows whether it really goes.
    QPointer<SplashWindow> guard(splash);
    // finish is called directly instead of waiting for the 4300 ms timer.
    splash->finish();
    QVERIFY(app.backdrop() && app.backdrop()->isVisible());
    QVERIFY(!app.backdrop()->isEnabled());
    QCOMPARE(app.backdrop()->windowTitle(), QStringLiteral("Lumarek"));
    QVERIFY(app.backdrop()->windowState().testFlag(Qt::WindowMaximized));
    QVERIFY(app.menu() && app.menu()->isVisible());
    QVERIFY(!splash->isVisible());
    // The timers are destroyed with the window, so none can tick again.
    QVERIFY(splash->findChildren<QTimer *>().isEmpty());
    // The splash is deleted only after the event loop runs, so this is polled.
    QTRY_VERIFY(guard.isNull());
}

void TestSplash::splashTimelineInRealTime()
{
    TestGame game;
    GameApp &app = game.app;
    QElapsedTimer clock;
    app.start();
    SplashWindow *splash = app.splash();
    clock.start();
    QPointer<SplashWindow> guard(splash);
    // This waits until the given time since start, measured on clock. If that time has already
    // passed, it waits 0 ms.
    auto waitUntil = [&](int ms) { QTest::qWait(qMax<qint64>(0, ms - clock.elapsed())); };
    int presentsShown = 0;
    QTimer *presentsTimer = child<QTimer>(splash, "Timer1");
    QVERIFY(presentsTimer);
    connect(presentsTimer, &QTimer::timeout, this, [&] { ++presentsShown; });

    // 1900 ms falls before Timer1's 2200, 2600 between 2200 and 3500, and 3900 between 3500 and
    // 4300.
    waitUntil(1900);
    QVERIFY(splash->findChild<QLabel *>(QStringLiteral("lblPresents")));
    QVERIFY(!shown(splash, "lblPresents") && !shown(splash, "imgNoSmile"));
    waitUntil(2600);
    QVERIFY(shown(splash, "lblPresents") && shown(splash, "imgNoSmile"));
    QVERIFY(!shown(splash, "lblFileName") && !shown(splash, "imgSmile"));
    waitUntil(3900);
    QVERIFY(shown(splash, "lblFileName") && shown(splash, "imgSmile"));
    QVERIFY(!shown(splash, "imgNoSmile"));
    QVERIFY(!app.menu());
    // The splash must be gone within 3000 ms of 3900, well after Timer3's 4300.
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 3000);
    QVERIFY(app.menu() && app.menu()->isVisible());
    QVERIFY(app.backdrop() && app.backdrop()->isVisible());
    // Nothing repeats once the splash has gone.
    QTest::qWait(4400 - 4300 + 300);
    QCOMPARE(presentsShown, 1);
}

void TestSplash::closingTheSplashEarlyEndsTheProgram()
{
    TestGame game;
    GameApp &app = game.app;
    // The spy counts allWindowsClosed signals from the moment it is made.
    QSignalSpy ended(&app, &GameApp::allWindowsClosed);
    SplashWindow *splash = app.showSplash();
    splash->close();
    QTRY_COMPARE(ended.size(), 1);
    // 4500 ms is past all three timers, so no later step can bring up the menu or the backdrop.
    QTest::qWait(4500);
    QVERIFY(!app.menu());
    QVERIFY(!app.backdrop());
}

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
