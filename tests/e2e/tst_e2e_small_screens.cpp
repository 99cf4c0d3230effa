// SPDX-License-Identifier: GPL-2.0-or-later
// Every window of the real program on the screen it runs on, in a real X server with a
// window manager: run on a 640 x 480 screen, on a 1280 x 800 screen at a scale factor of
// 2, and at full size. A design that does not fit its screen is scaled down uniformly,
// so every control stays on the screen and the game can be continued and left; a design
// that fits is shown exactly as designed.
#include "BoxAnswerer.h"
#include "ScreenFixture.h"
#include "TestMain.h"

#include "app/GameApp.h"
#include "screens/AboutBox.h"
#include "screens/MenuWindow.h"
#include "screens/SinglePlayerScreen.h"
#include "screens/SplashWindow.h"
#include "screens/TeamScreen.h"
#include "screens/VoiceStudioWindow.h"
#include "widgets/AnswerLabel.h"
#include "widgets/DesignScale.h"
#include "widgets/Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

#include <cmath>
#include <optional>

namespace {
// A control of a window by name, with the place and font size it has in the design.
struct Probe {
    const char *name;
    QRect twips; // in its container
    qreal pointSize;
};

QRect scaledRect(const QRect &r, qreal f)
{
    const auto s = [f](int v) { return int(std::lround(v * f)); };
    return QRect(QPoint(s(r.left()), s(r.top())), QPoint(s(r.left() + r.width()) - 1, s(r.top() + r.height()) - 1));
}

bool near(const QRect &a, const QRect &b)
{
    return std::abs(a.left() - b.left()) <= 1 && std::abs(a.top() - b.top()) <= 1
           && std::abs(a.width() - b.width()) <= 1 && std::abs(a.height() - b.height()) <= 1;
}

} // namespace

class TestSmallScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyWindowFitsItsScreen();
    void theGameCanBeContinuedAndLeftWithThePointer();
    void theVoiceStudioFitsItsScreen();

private:
    // Checks one window on the screen: its frame inside the screen's work area, every
    // control inside the window, and the design at the scale it needs, no more.
    void checkFits(QWidget *window, QWidget *root, QSize designTwips, const QList<Probe> &probes);
    std::optional<RealMachine> m_machine;
    std::optional<GameApp> m_app;
};

void TestSmallScreens::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const QScreen *screen = QGuiApplication::primaryScreen();
    qInfo("screen %dx%d logical pixels, scale %.2f", screen->geometry().width(), screen->geometry().height(),
          screen->devicePixelRatio());
    m_machine.emplace();
    m_app.emplace(m_machine->platform);
}

void TestSmallScreens::cleanupTestCase()
{
    m_app.reset();
    m_machine.reset();
}

void TestSmallScreens::checkFits(QWidget *window, QWidget *root, QSize designTwips, const QList<Probe> &probes)
{
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // At a scale factor of 2 the window manager's frame, in device pixels, may round to
    // one logical pixel more. The frame and placement settle after the window shows, later
    // on a busy machine.
    const QRect area = window->screen()->availableGeometry();
    const int rounding = window->devicePixelRatio() > 1 ? 1 : 0;
    QTest::qWait(300);
    const QPointer<QWidget> alive(window); // the splash closes itself after a while
    const auto frameFits = [&] {
        return alive && area.adjusted(-rounding, -rounding, rounding, rounding).contains(window->frameGeometry());
    };
    const auto frameText = [&] {
        if (!alive)
            return QStringLiteral("the window closed before its frame settled");
        const QRect f = window->frameGeometry();
        const QRect c = window->geometry();
        return QStringLiteral("%1: frame %2,%3 %4x%5 (client %6,%7 %8x%9) outside the work area %10x%11")
            .arg(window->objectName())
            .arg(f.x())
            .arg(f.y())
            .arg(f.width())
            .arg(f.height())
            .arg(c.x())
            .arg(c.y())
            .arg(c.width())
            .arg(c.height())
            .arg(area.width())
            .arg(area.height());
    };
    QTRY_VERIFY2_WITH_TIMEOUT(frameFits(), qPrintable(frameText()), 3000);
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (control->isWindow() || !control->isVisible() || qobject_cast<QMenuBar *>(control)
            || !(qobject_cast<QAbstractButton *>(control) || qobject_cast<QGroupBox *>(control)
                 || qobject_cast<QLabel *>(control)))
            continue;
        const QRect inWindow(control->mapTo(window, QPoint(0, 0)), control->size());
        QVERIFY2(window->rect().contains(inWindow),
                 qPrintable(window->objectName() + QStringLiteral(": ") + control->objectName() + " cut off"));
    }
    // The scale: 1 when the design fits the room it gets, else the largest that fits.
    const qreal factor = DesignScale::factorOf(window);
    const QSize design = twSize(designTwips);
    const QSize room = window->isWindow() && window->minimumSize() == window->maximumSize()
                           ? area.size() - (window->frameGeometry().size() - root->size())
                           : root->size();
    const bool fits = design.width() <= room.width() && design.height() <= room.height();
    qInfo("%s: design %dx%d, room %dx%d, scale %.3f", qPrintable(window->objectName()), design.width(), design.height(),
          room.width(), room.height(), factor);
    if (fits) {
        QCOMPARE(factor, 1.0);
    } else {
        QVERIFY(factor < 1.0);
        // As large as fits: one side of the scaled design meets the room.
        QVERIFY(qAbs(design.width() * factor - room.width()) <= 2
                || qAbs(design.height() * factor - room.height()) <= 2);
    }
    // Positions, sizes and fonts scaled together.
    for (const Probe &probe : probes) {
        auto *control = window->findChild<QWidget *>(QString::fromLatin1(probe.name));
        QVERIFY2(control, probe.name);
        const QRect expected = scaledRect(twRect(probe.twips), factor);
        QVERIFY2(fits ? control->geometry() == twRect(probe.twips) : near(control->geometry(), expected),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5, expected %6,%7 %8x%9")
                                .arg(QLatin1String(probe.name))
                                .arg(control->x())
                                .arg(control->y())
                                .arg(control->width())
                                .arg(control->height())
                                .arg(expected.x())
                                .arg(expected.y())
                                .arg(expected.width())
                                .arg(expected.height())));
        QVERIFY2(qAbs(control->font().pointSizeF() - probe.pointSize * factor) < 0.01, probe.name);
    }
}

void TestSmallScreens::everyWindowFitsItsScreen()
{
    GameApp &app = *m_app;
    BoxAnswerer boxes;
    app.start();
    QTRY_VERIFY_WITH_TIMEOUT(app.splash() && app.splash()->isVisible(), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(app.splash()->findChild<QLabel *>(QStringLiteral("lblPresents")) != nullptr, 3000);
    checkFits(
        app.splash(), app.splash(), {7095, 7035},
        {{"Frame1", {120, 120, 6855, 6735}, QFont().pointSizeF()}, {"lblPresents", {120, 4680, 6615, 735}, 14.25}});
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(app.menu() && app.menu()->isVisible(), 8000);
    MenuWindow *menu = app.menu();
    checkFits(menu, child<QWidget>(menu, "client"), {6030, 6180},
              {{"cmdPlay", {4680, 120, 1215, 495}, 9.75}, {"optSounds", {600, 1200, 2415, 375}, 12}});

    AboutBox *about = app.showAbout();
    checkFits(about, about, {5730, 5730},
              {{"cmdOK", {4245, 4545, 1260, 345}, 8.25}, {"Label1", {139, 2520, 5415, 375}, 14.25}});
    about->close();

    QTest::keyClick(child<QPushButton>(menu, "cmdPlay"), Qt::Key_Return);
    SinglePlayerScreen *single = app.singlePlayer();
    checkFits(single, single, {10320, 6360},
              {{"cmdNewQuestion", {8400, 4920, 1695, 495}, 12},
               {"cmdMenu", {8400, 5640, 1695, 495}, 12},
               {"Frame1", {8400, 1440, 1695, 1215}, 12}});
    boxes.queue(QMessageBox::Yes);
    single->close();
    QTRY_VERIFY(!app.singlePlayer());

    QTRY_VERIFY(menu->isVisible());
    child<QRadioButton>(menu, "optMultiPlayers")->setChecked(true);
    QTest::keyClick(child<QPushButton>(menu, "cmdPlay"), Qt::Key_Return);
    TeamScreen *team = app.teamScreen();
    checkFits(team, team, {9510, 5955},
              {{"cmdNewGame", {7560, 4680, 1695, 495}, 12}, {"cmdMenu", {7560, 5280, 1695, 495}, 12}});
    boxes.queue(QMessageBox::Yes);
    team->close();
    QTRY_VERIFY(!app.teamScreen());
    child<QRadioButton>(menu, "optSinglePlayer")->setChecked(true);
}

void TestSmallScreens::theGameCanBeContinuedAndLeftWithThePointer()
{
    GameApp &app = *m_app;
    BoxAnswerer boxes;
    MenuWindow *menu = app.menu();
    QTRY_VERIFY(menu && menu->isVisible());
    QTRY_VERIFY(menu->isActiveWindow()); // back in front, where the pointer can reach it
    QTest::qWait(300);
    QVERIFY(realClick(child<QPushButton>(menu, "cmdPlay")));
    QTRY_VERIFY(app.singlePlayer());
    SinglePlayerScreen *s = app.singlePlayer();
    QVERIFY(QTest::qWaitForWindowExposed(s));
    QTest::qWait(300);
    for (int q = 0; q < 2; ++q) {
        QVERIFY(realClick(child<AnswerLabel>(s, qPrintable(QStringLiteral("lblAnswer%1").arg(rightSlotOf(s))))));
        QTRY_COMPARE(textOf(s, "lblCorrect"), QString::number(q + 1));
        QPushButton *next = child<QPushButton>(s, "cmdNewQuestion");
        QTRY_VERIFY(next->isEnabled());
        QVERIFY(realClick(next)); // Next Question, within reach
        QTRY_VERIFY(!next->isEnabled());
    }
    boxes.queue(QMessageBox::Yes);
    QVERIFY(realClick(child<QPushButton>(s, "cmdMenu"))); // and Menu
    QTRY_VERIFY(!app.singlePlayer());
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Quit This Game?")});
}

// The voice studio is laid out rather than designed to a size: on any of these screens its
// frame lies inside the work area and every control shows whole, at least as large as it
// needs to be read and used, and none is hidden under another.
void TestSmallScreens::theVoiceStudioFitsItsScreen()
{
    VoiceStudioWindow *studio = m_app->showVoiceStudio();
    QVERIFY(studio);
    QVERIFY(QTest::qWaitForWindowExposed(studio));
    QTest::qWait(300);
    const QRect area = studio->screen()->availableGeometry();
    const int rounding = studio->devicePixelRatio() > 1 ? 1 : 0;
    QTRY_VERIFY2_WITH_TIMEOUT(area.adjusted(-rounding, -rounding, rounding, rounding).contains(studio->frameGeometry()),
                              qPrintable(QStringLiteral("frame %1,%2 %3x%4 outside the work area %5x%6")
                                             .arg(studio->frameGeometry().x())
                                             .arg(studio->frameGeometry().y())
                                             .arg(studio->frameGeometry().width())
                                             .arg(studio->frameGeometry().height())
                                             .arg(area.width())
                                             .arg(area.height())),
                              3000);
    // For a look: shots/studio-SCREEN-SCALE.png.
    QDir().mkpath(QStringLiteral("shots"));
    QApplication::primaryScreen()->grabWindow(0).save(
        QStringLiteral("shots/studio-%1-%2.png")
            .arg(qEnvironmentVariable("LUMAREK_SCREEN", QStringLiteral("1280x800")),
                 qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"))));
    QList<QPair<QWidget *, QRect>> shown;
    for (QWidget *control : studio->findChildren<QWidget *>()) {
        if (!control->isVisible() || control->parentWidget() != studio
            || !(qobject_cast<QAbstractButton *>(control) || qobject_cast<QLabel *>(control)
                 || qobject_cast<QLineEdit *>(control) || qobject_cast<QComboBox *>(control)
                 || qobject_cast<QProgressBar *>(control) || qobject_cast<QTableWidget *>(control)))
            continue;
        const QString name = control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                                             : control->objectName();
        const QRect inWindow(control->mapTo(studio, QPoint(0, 0)), control->size());
        QVERIFY2(studio->rect().contains(inWindow), qPrintable(name + QStringLiteral(" cut off")));
        const QSize needed = control->minimumSizeHint();
        QVERIFY2(control->width() >= needed.width() && control->height() >= needed.height(),
                 qPrintable(QStringLiteral("%1 squeezed to %2x%3 (needs %4x%5)")
                                .arg(name)
                                .arg(control->width())
                                .arg(control->height())
                                .arg(needed.width())
                                .arg(needed.height())));
        if (auto *label = qobject_cast<QLabel *>(control); label && label->wordWrap() && !label->text().isEmpty())
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                     qPrintable(name + QStringLiteral(": its text runs past its bottom")));
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            QVERIFY2(button->sizeHint().width() <= button->width(),
                     qPrintable(name + QStringLiteral(": its caption is cut")));
        for (const auto &[other, rect] : std::as_const(shown))
            QVERIFY2(!rect.intersects(inWindow), qPrintable(name + QStringLiteral(" overlaps ") + other->objectName()));
        shown.append({control, inWindow});
    }
    // At least five rows of clips to choose from.
    auto *clips = child<QTableWidget>(studio, "lstClips");
    QVERIFY2(clips->viewport()->height() >= 5 * clips->rowHeight(0),
             qPrintable(QStringLiteral("%1 px for the clips").arg(clips->viewport()->height())));
    studio->close();
    QTRY_VERIFY(!m_app->voiceStudio());
}

LUMAREK_TEST_MAIN(TestSmallScreens)
#include "tst_e2e_small_screens.moc"
