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
const QByteArray PathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const QByteArray LocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr std::uint32_t RegSz = 1, RegExpandSz = 2, RegDword = 4;

QByteArray text(const QString &s, bool withZero = true)
{
    QByteArray b = s.toLocal8Bit();
    if (withZero)
        b.append('\0');
    return b;
}

// The machine's own registry (none on Linux), with doubles for everything else.
Platform withSystemRegistry(TestPlatform &doubles)
{
    Platform::Parts parts = Platform::nativeParts();
    parts.msgBox = doubles.msg;
    parts.clock = doubles.clock;
    parts.random = doubles.random;
    parts.sound = doubles.sound;
    parts.beeper = doubles.beeper;
    parts.fontPicker = doubles.fontPicker;
    parts.launcher = doubles.launcher;
    parts.fontsFolder = doubles.platform().fontsFolder();
    return Platform(std::move(parts));
}
} // namespace

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void texts();
    void oneBoxAtATimeAndItOutlivesTheMenu();
    void escapeAndEnterClose_data();
    void escapeAndEnterClose();
    void enterOnSystemInfoRunsIt();
    void getKeyValue_data();
    void getKeyValue();
    void startSysInfo_data();
    void startSysInfo();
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
    QVERIFY(changelog.open(QIODevice::ReadOnly));
    const QRegularExpressionMatch release =
        QRegularExpression(QStringLiteral("^lumarek \\((\\d+\\.\\d+\\.\\d+)-\\d+\\)"))
            .match(QString::fromUtf8(changelog.readLine()));
    QVERIFY(release.hasMatch());
    QCOMPARE(textOf(about, "lblVersion"), QStringLiteral("Version ") + release.captured(1));
    QCOMPARE(textOf(about, "lblDescription"),
             QStringLiteral("Match the Hebrew letters to their names or the sound they make with vowels.  "
                            "Single or Double Player game using multiple choice selections."));
    QCOMPARE(textOf(about, "Label1"), QStringLiteral("Brightwick Computer Services"));
    QVERIFY(textOf(about, "Label2").contains(QStringLiteral("555")));
    QVERIFY(textOf(about, "lblWebsite").endsWith(QStringLiteral("example.com")));
    QVERIFY(textOf(about, "lblEmail").endsWith(QStringLiteral("@brightwick.example.com")));
    QVERIFY(!textOf(about, "lblDisclaimer").isEmpty());
    QPushButton *sysInfo = child<QPushButton>(about, "cmdSysInfo");
    QPushButton *ok = child<QPushButton>(about, "cmdOK");
    QVERIFY(sysInfo && ok);
    QCOMPARE(sysInfo->text(), QStringLiteral("&System Info..."));
    QVERIFY(ok->isDefault());
    QVERIFY(about->windowFlags().testFlag(Qt::Tool)); // kept out of the taskbar
    QCOMPARE(about->size(), QSize(382, 382));
}

void TestAbout::oneBoxAtATimeAndItOutlivesTheMenu()
{
    TestGame game;
    GameApp &app = game.app;
    QSignalSpy ended(&app, &GameApp::allWindowsClosed);
    app.showBackdrop();
    MenuWindow *menu = app.showMenu();
    QAction *aboutItem = child<QAction>(menu, "AboutApp0");
    QVERIFY(aboutItem);
    aboutItem->trigger();
    AboutBox *about = app.about();
    QVERIFY(about);
    aboutItem->trigger();
    QCOMPARE(app.about(), about);
    // Quitting the menu leaves the About box open, and the program running.
    game.doubles.msg->answer(MsgResult::Yes);
    menu->close();
    QTRY_VERIFY(!app.menu() && !app.backdrop());
    QVERIFY(about->isVisible());
    QCOMPARE(ended.size(), 0);
    QTest::mouseClick(child<QPushButton>(about, "cmdOK"), Qt::LeftButton);
    QTRY_VERIFY(!app.about());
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
    QApplication::setActiveWindow(about);
    QTest::keyClick(about, Qt::Key(key));
    QTRY_VERIFY(!game.app.about());
    QVERIFY(game.doubles.launcher->attempted.isEmpty());
}

void TestAbout::enterOnSystemInfoRunsIt()
{
    TestGame game;
    AboutBox *about = game.app.showAbout();
    QApplication::setActiveWindow(about);
    auto *sysInfo = child<QPushButton>(about, "cmdSysInfo");
    sysInfo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(sysInfo, Qt::Key_Return);
    QCOMPARE(game.doubles.msg->titles(), QStringList{QStringLiteral("Lumarek")});
    QVERIFY(game.app.about());
    // Back on OK, Enter closes the box.
    child<QPushButton>(about, "cmdOK")->setFocus(Qt::BacktabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!game.app.about());
}

void TestAbout::getKeyValue_data()
{
    QTest::addColumn<std::uint32_t>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("value");
    QTest::newRow("text with its closing zero")
        << RegSz << text("C:\\Tools\\Info.exe") << true << "C:\\Tools\\Info.exe";
    QTest::newRow("text without it is taken whole") << RegSz << text("C:\\Tools", false) << true << "C:\\Tools";
    QTest::newRow("only one zero is dropped")
        << RegSz << QByteArray("ab\0\0", 4) << true << QString::fromLatin1("ab\0", 3);
    QTest::newRow("a number") << RegDword << QByteArray("\x2A\x01\x00\x00", 4) << true << "298";
    QTest::newRow("another type keeps the text it came with") << RegExpandSz << text("%x%") << true << "incoming";
    QTest::newRow("exactly 1024 bytes") << RegSz << QByteArray(1023, 'x') + '\0' << true << QString(1023, 'x');
    QTest::newRow("longer than 1024 bytes counts as missing") << RegSz << QByteArray(1025, 'x') << false << "";
}

void TestAbout::getKeyValue()
{
    QFETCH(std::uint32_t, type);
    QFETCH(QByteArray, data);
    QFETCH(bool, found);
    QFETCH(QString, value);
    TestPlatform doubles;
    doubles.registry->keys[PathKey]["PATH"] = {type, data};
    QString keyVal = QStringLiteral("incoming");
    QCOMPARE(::getKeyValue(*doubles.registry, Registry::HKeyLocalMachine, QString::fromLatin1(PathKey),
                           QStringLiteral("PATH"), keyVal),
             found);
    QCOMPARE(keyVal, value);
    // Opened for reading only, and always closed again.
    QCOMPARE(doubles.registry->lastAccess, Registry::KeyRead);
    QCOMPARE(doubles.registry->closeCount, doubles.registry->openCount);

    QString missing = QStringLiteral("incoming");
    QVERIFY(!::getKeyValue(*doubles.registry, Registry::HKeyLocalMachine, QStringLiteral("SOFTWARE\\Nothing"),
                           QStringLiteral("PATH"), missing));
    QCOMPARE(missing, QString());
}

void TestAbout::startSysInfo_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("started"); // relative to the test's folder, or empty
    QTest::newRow("PATH names a program that starts") << "path"
                                                      << "tools/info.exe";
    QTest::newRow("PATH names a missing program: the second key is not tried") << "path-missing"
                                                                               << "";
    QTest::newRow("no PATH, a MSINFO folder that holds MSINFO32.EXE") << "location"
                                                                      << "msinfo/MSINFO32.EXE";
    QTest::newRow("a MSINFO folder without MSINFO32.EXE") << "location-empty"
                                                          << "";
    QTest::newRow("PATH of another type: found but empty") << "path-expand"
                                                           << "";
    QTest::newRow("PATH longer than 1024 bytes counts as missing") << "path-long"
                                                                   << "msinfo/MSINFO32.EXE";
    QTest::newRow("neither value") << "none"
                                   << "";
}

void TestAbout::startSysInfo()
{
    QFETCH(QString, situation);
    QFETCH(QString, started);
    TestPlatform doubles;
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("tools")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("msinfo")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("empty")));
    for (const char *f : {"tools/info.exe", "msinfo/MSINFO32.EXE"}) {
        QFile file(dir.filePath(QString::fromLatin1(f)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    auto &keys = doubles.registry->keys;
    keys[LocationKey]["MSINFO"] = {RegSz, text(dir.filePath(QStringLiteral("msinfo")))};
    if (situation == QLatin1String("path"))
        keys[PathKey]["PATH"] = {RegSz, text(dir.filePath(QStringLiteral("tools/info.exe")))};
    else if (situation == QLatin1String("path-missing"))
        keys[PathKey]["PATH"] = {RegSz, text(dir.filePath(QStringLiteral("tools/gone.exe")))};
    else if (situation == QLatin1String("path-expand"))
        keys[PathKey]["PATH"] = {RegExpandSz, text(dir.filePath(QStringLiteral("tools/info.exe")))};
    else if (situation == QLatin1String("path-long"))
        keys[PathKey]["PATH"] = {RegSz, QByteArray(1500, 'x')};
    else if (situation == QLatin1String("location-empty"))
        keys[LocationKey]["MSINFO"] = {RegSz, text(dir.filePath(QStringLiteral("empty")))};
    else if (situation == QLatin1String("none"))
        keys.clear();
    if (situation == QLatin1String("location") || situation == QLatin1String("location-empty"))
        keys[PathKey]; // the key exists, without a PATH value

    ::startSysInfo(doubles.platform());
    if (started.isEmpty()) {
        QVERIFY(doubles.launcher->started.isEmpty());
        const MsgRequest unavailable{QStringLiteral("System Information Is Unavailable At This Time"),
                                     QStringLiteral("Lumarek"), MsgButtons::Ok, MsgIcon::None, MsgResult::Ok};
        QCOMPARE(doubles.msg->shown, QList<MsgRequest>{unavailable});
    } else {
        QCOMPARE(doubles.launcher->started, QStringList{dir.filePath(started)});
        QVERIFY(doubles.msg->shown.isEmpty());
    }
    if (situation == QLatin1String("path-missing"))
        QCOMPARE(doubles.launcher->attempted.size(), 1);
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
    QVERIFY(doubles.launcher->attempted.isEmpty());
#endif
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
