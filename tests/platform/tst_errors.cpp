// SPDX-License-Identifier: GPL-2.0-or-later
#include "TestPlatform.h"

#include "platform/DesktopWindows.h"
#include "platform/ErrorReport.h"
#include "platform/FileLookup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestErrors : public QObject {
    Q_OBJECT
private slots:
    void reportTexts_data();
    void reportTexts();
    void stepsResumeWithTheNextStep();
    void filesIgnoreLetterCase();
    void oneRuleForNamesThatDifferOnlyInCase_data();
    void oneRuleForNamesThatDifferOnlyInCase();
    void fileExistsOnlyForOrdinaryFiles();
    void platformOnWaylandDesktops_data();
    void platformOnWaylandDesktops();
};

void TestErrors::reportTexts_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("text");
    const QString contact =
        QStringLiteral("  If this problem persists, please contact Brightwick Computer Services at (555) 555-0142.");
    QTest::newRow("standard overflow") << 6 << int(ReportStyle::Standard) << QStringLiteral("6  Overflow") + contact;
    QTest::newRow("standard 380") << 380 << int(ReportStyle::Standard)
                                  << QStringLiteral("380  Invalid property value") + contact;
    QTest::newRow("play: no spaces after the number")
        << 53 << int(ReportStyle::Play) << QStringLiteral("53File not found") + contact;
}

void TestErrors::reportTexts()
{
    QFETCH(int, number);
    QFETCH(int, style);
    QFETCH(QString, text);
    TestPlatform doubles;
    showErrorReport(doubles.platform().msgBox(), GameError(number), static_cast<ReportStyle>(style));
    QCOMPARE(doubles.msg->shown.size(), 1);
    const MsgRequest &r = doubles.msg->shown[0];
    QCOMPARE(r.text, text);
    QCOMPARE(r.title, QStringLiteral("Lumarek"));
    QCOMPARE(r.icon, MsgIcon::Critical);
    QCOMPARE(r.buttons, MsgButtons::Ok);
}

void TestErrors::stepsResumeWithTheNextStep()
{
    TestPlatform doubles;
    QStringList ran;
    const Steps steps = Steps::reporting(doubles.platform().msgBox());
    steps([&] { ran << "1"; });
    steps([&] {
        raiseError(GameError::Overflow);
        ran << "never";
    });
    steps([&] { ran << "3"; });
    steps([&] { throw std::runtime_error("unexpected"); });
    steps([&] { ran << "5"; });
    QCOMPARE(ran, QStringList({"1", "3", "5"}));
    QCOMPARE(doubles.msg->shown.size(), 2);
    QVERIFY(doubles.msg->shown[0].text.startsWith(QStringLiteral("6  Overflow")));
    QVERIFY(doubles.msg->shown[1].text.startsWith(QStringLiteral("5  Invalid procedure call")));

    doubles.msg->clear();
    Steps::silent()([&] { raiseError(GameError::FileNotFound); });
    QVERIFY(doubles.msg->shown.isEmpty());
}

void TestErrors::filesIgnoreLetterCase()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Sounds")));
    for (const char *name : {"Sounds/Oh.wav", "Sounds/Goh.wav"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    FileLookup files;
    const QString oh = dir.filePath(QStringLiteral("Sounds/Oh.wav"));
    QCOMPARE(files.localPath(dir.path() + QStringLiteral("\\Sounds\\Oh.Wav")), oh);
    QCOMPARE(files.localPath(dir.path() + QStringLiteral("\\sounds\\Goh.wav")),
             dir.filePath(QStringLiteral("Sounds/Goh.wav")));
    QCOMPARE(files.localPath(dir.path() + QStringLiteral("\\SOUNDS\\OH.WAV")), oh);
    // Remembered once found: renaming the file does not send the game looking again...
    QVERIFY(QFile::rename(oh, dir.filePath(QStringLiteral("Sounds/oh.wav"))));
    QCOMPARE(files.localPath(dir.path() + QStringLiteral("\\Sounds\\Oh.Wav")), oh);
    // ...but a fresh look-up (a new run of the game) finds the file under its new name...
    FileLookup fresh;
    QCOMPARE(fresh.localPath(dir.path() + QStringLiteral("\\Sounds\\Oh.Wav")),
             dir.filePath(QStringLiteral("Sounds/oh.wav")));
    // ...and a path that matches nothing comes back with only its separators changed.
    QCOMPARE(fresh.localPath(dir.path() + QStringLiteral("\\Sounds\\Missing.wav")),
             dir.path() + QStringLiteral("/Sounds/Missing.wav"));
}

void TestErrors::oneRuleForNamesThatDifferOnlyInCase_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("found");
    const QStringList two{"bah.wav", "BAH.wav"};
    QTest::newRow("the very name first") << two << "bah.wav"
                                         << "bah.wav";
    QTest::newRow("else the first by name") << two << "Bah.wav"
                                            << "BAH.wav";
    QTest::newRow("whatever the case asked") << two << "bAH.WAV"
                                             << "BAH.wav";
    QTest::newRow("a folder counts as an entry") << QStringList{"voice/"} << "VOICE"
                                                 << "voice";
    QTest::newRow("nothing alike") << two << "Boh.wav" << QString();
}

// The game's every case-insensitive look-up (its own files, a voice's clips, a voice's
// name) finds the same entry for the same name.
void TestErrors::oneRuleForNamesThatDifferOnlyInCase()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, asked);
    QFETCH(QString, found);
    QTemporaryDir dir;
    for (const QString &entry : entries) {
        if (entry.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir(dir.path()).mkdir(entry.chopped(1)));
            continue;
        }
        QFile f(dir.filePath(entry));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QCOMPARE(entryIgnoringCase(dir.path(), asked), found);
    FileLookup files;
    QCOMPARE(files.localPath(dir.filePath(asked)), dir.filePath(found.isEmpty() ? asked : found));
}

void TestErrors::fileExistsOnlyForOrdinaryFiles()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Folder.ttf")));
    for (const char *name : {"Plain.ttf", ".Hidden.ttf"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    FileLookup files;
    QVERIFY(files.fileExists(dir.filePath(QStringLiteral("Plain.ttf"))));
    QVERIFY(files.fileExists(dir.path() + QStringLiteral("\\PLAIN.TTF")));
    QVERIFY(!files.fileExists(dir.filePath(QStringLiteral("Folder.ttf"))));
    QVERIFY(!files.fileExists(dir.filePath(QStringLiteral(".Hidden.ttf"))));
    QVERIFY(!files.fileExists(dir.filePath(QStringLiteral("Nothing.ttf"))));
    QVERIFY(!files.fileExists(QStringLiteral("/no/such/drive/Plain.ttf")));
    QVERIFY(!files.fileExists(QString()));
}

QTEST_GUILESS_MAIN(TestErrors)
void TestErrors::platformOnWaylandDesktops_data()
{
    QTest::addColumn<QByteArray>("qpa");
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("x11");
    QTest::addColumn<QByteArray>("chosen");
    QTest::newRow("X11 desktop: Qt's choice")
        << QByteArray() << QByteArray("x11") << QByteArray() << QByteArray(":0") << QByteArray();
    QTest::newRow("Wayland with XWayland: X11")
        << QByteArray() << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":1") << QByteArray("xcb");
    QTest::newRow("Wayland session, default socket, XWayland: X11")
        << QByteArray() << QByteArray("wayland") << QByteArray() << QByteArray(":1") << QByteArray("xcb");
    QTest::newRow("pure Wayland: Qt's choice")
        << QByteArray() << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray() << QByteArray();
    QTest::newRow("the user's choice is kept") << QByteArray("wayland") << QByteArray("wayland")
                                               << QByteArray("wayland-0") << QByteArray(":1") << QByteArray("wayland");
}

void TestErrors::platformOnWaylandDesktops()
{
    QFETCH(QByteArray, qpa);
    QFETCH(QByteArray, session);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, x11);
    QFETCH(QByteArray, chosen);
    QCOMPARE(DesktopWindows::platformToPrefer({qpa, session, wayland, x11}), chosen);
}

#include "tst_errors.moc"
