// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/DesktopWindows.h"

#include <QTest>

class TestDesktopWindows : public QObject {
    Q_OBJECT
private slots:
    void platformOnWaylandDesktops_data();
    void platformOnWaylandDesktops();
};

// Columns follow the order of platformToPrefer's argument: the requested Qt platform, then three
// values describing the session. chosen is the platform to force, where an empty value means Qt's
// own choice stands.
void TestDesktopWindows::platformOnWaylandDesktops_data()
{
    QTest::addColumn<QByteArray>("qpa");
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("x11");
    QTest::addColumn<QByteArray>("chosen");
    QTest::newRow("X11 desktop: Qt's choice")
        << QByteArray() << QByteArray("x11") << QByteArray() << QByteArray(":0") << QByteArray();
    // In a Wayland session with an X11 display, xcb (Qt's X11 platform plugin) is forced.
    QTest::newRow("Wayland with XWayland: X11")
        << QByteArray() << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":1") << QByteArray("xcb");
    // An empty Wayland socket name in a Wayland session still counts as Wayland.
    QTest::newRow("Wayland session, default socket, XWayland: X11")
        << QByteArray() << QByteArray("wayland") << QByteArray() << QByteArray(":1") << QByteArray("xcb");
    // Without an X11 display there is nothing to fall back to, so nothing is forced.
    QTest::newRow("pure Wayland: Qt's choice")
        << QByteArray() << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray() << QByteArray();
    // A platform already requested is returned unchanged, even where xcb would otherwise be
    // chosen.
    QTest::newRow("the user's choice is kept") << QByteArray("wayland") << QByteArray("wayland")
                                               << QByteArray("wayland-0") << QByteArray(":1") << QByteArray("wayland");
}

void TestDesktopWindows::platformOnWaylandDesktops()
{
    QFETCH(QByteArray, qpa);
    QFETCH(QByteArray, session);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, x11);
    QFETCH(QByteArray, chosen);
    QCOMPARE(DesktopWindows::platformToPrefer({qpa, session, wayland, x11}), chosen);
}

QTEST_GUILESS_MAIN(TestDesktopWindows)
#include "tst_desktop_windows.moc"
