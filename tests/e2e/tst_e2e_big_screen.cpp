// SPDX-License-Identifier: GPL-2.0-or-later
// The game on a classroom's big screen, in a real X server with a window manager, at the
// size LUMAREK_SCREEN gives: F11 makes every window fill the screen, its design scaled up
// or down to the screen's limiting dimension and centred, the rest in the surround colour;
// F11 again gives back the design's own size. The design's box is measured from the
// screen's pixels. Played with the keys and the pointer in both sizes; the choice is kept
// for the next start. Screenshots go to shots/<window manager>-<screen>-big-*.png.
#include "ScreenFixture.h"
#include "TestMain.h"
#include "X11Desktop.h"

#include "app/GameApp.h"
#include "platform/FontInstaller.h"
#include "platform/SettingsFile.h"
#include "screens/AboutBox.h"
#include "screens/MenuWindow.h"
#include "screens/SinglePlayerScreen.h"
#include "screens/TeamScreen.h"
#include "widgets/AnswerLabel.h"
#include "widgets/DesignScale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include <optional>

using namespace X11Desktop;

namespace {
QImage shot(const QString &name)
{
    QTest::qWait(300);
    const QImage image = QApplication::primaryScreen()->grabWindow(0).toImage();
    const QString scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                              ? QStringLiteral("-scale") + qEnvironmentVariable("QT_SCALE_FACTOR")
                              : QString();
    image.save(
        QStringLiteral("shots/%1-%2%3-big-%4.png")
            .arg(windowManager(), qEnvironmentVariable("LUMAREK_SCREEN", QStringLiteral("1280x800x24")), scale, name));
    return image;
}

// The box of the design's ground in a part of the screen (logical pixels): the pixels of a
// window's own colour, which the surround around a design never has. The picture is in the
// screen's device pixels.
QRect groundBox(const QImage &image, const QRect &logical)
{
    const qreal ratio = image.devicePixelRatio();
    const QRect within(QPoint(qRound(logical.left() * ratio), qRound(logical.top() * ratio)),
                       QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio)));
    const QRgb ground = QApplication::palette().color(QPalette::Window).rgb();
    int left = within.right() + 1, right = within.left() - 1, top = within.bottom() + 1, bottom = within.top() - 1;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = within.left(); x <= within.right(); ++x)
            if ((line[x] & 0xFFFFFF) == (ground & 0xFFFFFF)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    return QRect(QPoint(qRound(left / ratio), qRound(top / ratio)),
                 QSize(qRound((right - left + 1) / ratio), qRound((bottom - top + 1) / ratio)));
}

// How wide a radio button's indicator shows, in device pixels: the first run of pixels
// unlike the button's ground along its middle.
int indicatorWidth(const QImage &image, const QRadioButton *radio)
{
    const qreal ratio = image.devicePixelRatio();
    const QPoint left = radio->mapToGlobal(QPoint(0, radio->height() / 2));
    const int y = qRound(left.y() * ratio);
    const int from = qRound(left.x() * ratio);
    const int to = qRound((left.x() + radio->width()) * ratio);
    // The ground, where neither the indicator nor the text reaches: the top right corner.
    const QPoint corner = radio->mapToGlobal(QPoint(radio->width() - 1, 0));
    const QRgb ground = image.pixel(qRound(corner.x() * ratio), qRound(corner.y() * ratio));
    int x = from;
    while (x < to && image.pixel(x, y) == ground)
        ++x;
    const int start = x;
    while (x < to && image.pixel(x, y) != ground)
        ++x;
    return x - start;
}
} // namespace

class TestBigScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyWindowFillsTheScreenAndComesBack();

private:
    // The window fills the screen, and its design, measured from the pixels, fills the
    // room's limiting dimension, centred, with every control inside the screen.
    void checkFills(QWidget *window, QWidget *root, const QString &name);

    std::optional<ProgramFonts> m_fonts;
};

void TestBigScreen::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QApplication::setApplicationName(QStringLiteral("Lumarek"));
    QDir().mkpath(QStringLiteral("shots"));
    TestPlatform machine;
    m_fonts.emplace(machine.platform().dataFolder(), machine.platform().files());
    const QScreen *screen = QGuiApplication::primaryScreen();
    qInfo("screen %dx%d", screen->geometry().width(), screen->geometry().height());
}

void TestBigScreen::checkFills(QWidget *window, QWidget *root, const QString &name)
{
    QVERIFY(window);
    const QRect screen = window->screen()->geometry();
    const auto where = [&] {
        const QRect f = frameRect(window);
        return QStringLiteral("%1 does not fill the screen: %2 at %3,%4 %5x%6")
            .arg(name, window->isFullScreen() ? QStringLiteral("full screen") : QStringLiteral("not full screen"))
            .arg(f.x())
            .arg(f.y())
            .arg(f.width())
            .arg(f.height());
    };
    // The frame as the X server has it, in device pixels: Qt may keep the frame it last knew
    // for a while.
    const qreal ratio = window->devicePixelRatio();
    const QRect screenInDevice(QPoint(qRound(screen.x() * ratio), qRound(screen.y() * ratio)),
                               QSize(qRound(screen.width() * ratio), qRound(screen.height() * ratio)));
    QTRY_VERIFY2_WITH_TIMEOUT(window->isFullScreen() && frameRect(window) == screenInDevice, qPrintable(where()), 5000);
    const QImage image = shot(name);
    const QRect room(root->mapToGlobal(QPoint(0, 0)), root->size());
    const QRect box = groundBox(image, room);
    const auto *scale = window->findChild<DesignScale *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(scale);
    const QRect design = scale->designRect().translated(room.topLeft());
    const QString measured = QStringLiteral("%1: the design's ground at %2,%3 %4x%5, the design at %6,%7 %8x%9 in "
                                            "%10x%11")
                                 .arg(name)
                                 .arg(box.x())
                                 .arg(box.y())
                                 .arg(box.width())
                                 .arg(box.height())
                                 .arg(design.x())
                                 .arg(design.y())
                                 .arg(design.width())
                                 .arg(design.height())
                                 .arg(room.width())
                                 .arg(room.height());
    qInfo("%s", qPrintable(measured));
    // What shows is where the design is said to be, within a few pixels (a control at the
    // very edge may cover the ground there).
    QVERIFY2(std::abs(box.left() - design.left()) <= 4 && std::abs(box.right() - design.right()) <= 4
                 && std::abs(box.top() - design.top()) <= 4 && std::abs(box.bottom() - design.bottom()) <= 4,
             qPrintable(measured));
    // It fills at least 95% of the screen's limiting dimension, and is centred in its room.
    const double filled = std::max(double(box.width()) / screen.width(), double(box.height()) / screen.height());
    QVERIFY2(filled >= 0.95, qPrintable(measured));
    QVERIFY2(std::abs((box.left() - room.left()) - (room.right() - box.right())) <= 4
                 && std::abs((box.top() - room.top()) - (room.bottom() - box.bottom())) <= 4,
             qPrintable(measured));
    // A radio button's indicator grows with its text, never smaller than the style's own.
    const int styled = QApplication::style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
    for (const QRadioButton *radio : root->findChildren<QRadioButton *>()) {
        if (!radio->isVisible())
            continue;
        const double expected = styled * std::max(1.0, scale->factor()) * ratio;
        const int shown = indicatorWidth(image, radio);
        QVERIFY2(std::abs(shown - expected) <= expected * 0.15 + 1,
                 qPrintable(QStringLiteral("%1: %2's indicator is %3 pixels wide, not %4")
                                .arg(name, radio->objectName())
                                .arg(shown)
                                .arg(expected)));
    }
    // Nothing is cut: every control that shows lies on the screen.
    for (QWidget *control : root->findChildren<QWidget *>()) {
        if (control->isWindow() || !control->isVisible()
            || !(qobject_cast<QAbstractButton *>(control) || qobject_cast<QGroupBox *>(control)
                 || qobject_cast<QLabel *>(control)))
            continue;
        const QRect onScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
        QVERIFY2(screen.contains(onScreen), qPrintable(name + QStringLiteral(": ") + control->objectName()));
    }
}

void TestBigScreen::everyWindowFillsTheScreenAndComesBack()
{
    TestGame game;
    GameApp &app = game.app;
    app.showBackdrop();
    MenuWindow *menu = app.showMenu();
    QVERIFY(activeWithKeys(menu));
    QVERIFY(!app.isFullScreen());
    const QSize designed = menu->size();
    shot(QStringLiteral("menu-designed"));

    // F11 from the menu: it fills the screen, and so does every window opened after.
    QVERIFY(keys(QStringLiteral("F11")));
    QTRY_VERIFY(app.isFullScreen());
    checkFills(menu, child<QWidget>(menu, "client"), QStringLiteral("menu"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(child<QAction>(menu, "mnuFullScreen")->isChecked());
    QVERIFY(SettingsFile(game.doubles.settingsFile()).value(QStringLiteral("display/full screen")).toBool());

    // One player, by the keys: Play; then the answers by the pointer.
    QVERIFY(activeWithKeys(menu));
    QVERIFY(keys(QStringLiteral("Return")));
    QTRY_VERIFY(app.singlePlayer());
    SinglePlayerScreen *s = app.singlePlayer();
    QVERIFY(activeWithKeys(s));
    checkFills(s, s, QStringLiteral("single-player"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(realClick(child<AnswerLabel>(s, QByteArray("lblAnswer").append(char('0' + rightSlotOf(s))).constData())));
    QTRY_COMPARE(s->game().rightCount(), Int16(1));
    shot(QStringLiteral("single-player-right"));
    QVERIFY(realClick(child<QPushButton>(s, "cmdMenu")));
    QTRY_VERIFY(!app.singlePlayer());
    QVERIFY(activeWithKeys(menu));

    // The teams, by the keys alone.
    QVERIFY(keys(QStringLiteral("alt+2")));
    QTRY_VERIFY(child<QRadioButton>(menu, "optMultiPlayers")->isChecked());
    QVERIFY(keys(QStringLiteral("Return")));
    QTRY_VERIFY(app.teamScreen());
    TeamScreen *t = app.teamScreen();
    QVERIFY(activeWithKeys(t));
    checkFills(t, t, QStringLiteral("team"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(keys(QString(QChar(u'a' + rightSlotOf(t)))));
    QTRY_COMPARE(app.teamGame().score(BlueTeam), 2);
    // F11 in the game: its own size again, maximised as before.
    QVERIFY(keys(QStringLiteral("F11")));
    QTRY_VERIFY(!app.isFullScreen() && !t->isFullScreen());
    QTRY_COMPARE(DesignScale::factorOf(t), 1.0);
    shot(QStringLiteral("team-designed"));
    QVERIFY(keys(QStringLiteral("F11")));
    QTRY_VERIFY(t->isFullScreen());
    QVERIFY(keys(QStringLiteral("alt+m")));
    QTRY_VERIFY(!app.teamScreen());
    QVERIFY(activeWithKeys(menu));

    // The About box.
    AboutBox *about = app.showAbout();
    QVERIFY(activeWithKeys(about));
    checkFills(about, about, QStringLiteral("about"));
    if (QTest::currentTestFailed())
        return;
    requestClose(about);
    QTRY_VERIFY(!app.about());

    // Back to the design's size: the menu as it was, in the middle of the screen.
    QVERIFY(activeWithKeys(menu));
    QVERIFY(keys(QStringLiteral("F11")));
    QTRY_VERIFY(!menu->isFullScreen());
    QTRY_COMPARE(menu->size(), designed);
    QVERIFY(!child<QAction>(menu, "mnuFullScreen")->isChecked());
    const QRect area = menu->screen()->availableGeometry();
    QTRY_VERIFY(std::abs(menu->frameGeometry().center().x() - area.center().x()) <= 2);
    shot(QStringLiteral("menu-back"));
    QVERIFY(!SettingsFile(game.doubles.settingsFile()).value(QStringLiteral("display/full screen")).toBool());
    // The other windows at their own size again.
    about = app.showAbout();
    QVERIFY(activeWithKeys(about));
    QVERIFY(!about->isFullScreen());
    QCOMPARE(DesignScale::factorOf(about), 1.0);
    shot(QStringLiteral("about-designed"));
    requestClose(about);
    QTRY_VERIFY(!app.about());
    QVERIFY(activeWithKeys(menu));
    QVERIFY(keys(QStringLiteral("alt+1")));
    QTRY_VERIFY(child<QRadioButton>(menu, "optSinglePlayer")->isChecked());
    QVERIFY(keys(QStringLiteral("Return")));
    QTRY_VERIFY(app.singlePlayer());
    QVERIFY(activeWithKeys(app.singlePlayer()));
    QVERIFY(!app.singlePlayer()->isFullScreen());
    QCOMPARE(DesignScale::factorOf(app.singlePlayer()), 1.0);
    shot(QStringLiteral("single-player-designed"));
    requestClose(app.singlePlayer());
    QTRY_VERIFY(!app.singlePlayer());

    // The choice is kept: a game started with the full screen chosen starts filling it.
    QVERIFY(SettingsFile(game.doubles.settingsFile()).setValue(QStringLiteral("display/full screen"), true));
    {
        GameApp again(game.doubles.platform());
        QVERIFY(again.isFullScreen());
    }
    DesignScale::setFilling(false);
}

LUMAREK_TEST_MAIN(TestBigScreen)
#include "tst_e2e_big_screen.moc"
