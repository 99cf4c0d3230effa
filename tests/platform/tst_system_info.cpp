// SPDX-License-Identifier: GPL-2.0-or-later
#include "TestPlatform.h"

#include "platform/SystemInfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// These are the two key paths filled in the registry double: the first holds a PATH value, and the
// second holds the folder value that is tried after it.
const QByteArray PathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const QByteArray LocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
// These are the registry type codes as the double stores them: plain text, text to expand, and a
// 32-bit number.
constexpr std::uint32_t RegSz = 1, RegExpandSz = 2, RegDword = 4;

// Gives the string's bytes in the local 8-bit encoding, ending in the zero that registry text
// normally carries unless withZero is false.
QByteArray text(const QString &s, bool withZero = true)
{
    QByteArray b = s.toLocal8Bit();
    if (withZero)
        b.append('\0');
    return b;
}

} // namespace

class TestSystemInfo : public QObject {
    Q_OBJECT
private slots:
    void getKeyValue_data();
    void getKeyValue();
    void startSysInfo_data();
    void startSysInfo();
};

void TestSystemInfo::getKeyValue_data()
{
    // The rows fix how getKeyValue turns raw bytes into keyVal. A single trailing zero is dropped,
    // and a number becomes its decimal text. Any other type returns true but leaves keyVal as it
    // came in. Data over 1024 bytes counts as missing.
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
    // 1023 characters plus the zero make exactly 1024 bytes, the largest value that is taken.
    QTest::newRow("exactly 1024 bytes") << RegSz << QByteArray(1023, 'x') + '\0' << true << QString(1023, 'x');
    // 1025 bytes with no zero is one byte over the limit, so the call fails and keyVal is emptied.
    QTest::newRow("longer than 1024 bytes counts as missing") << RegSz << QByteArray(1025, 'x') << false << "";
}

void TestSystemInfo::getKeyValue()
{
    QFETCH(std::uint32_t, type);
    QFETCH(QByteArray, data);
    QFETCH(bool, found);
    QFETCH(QString, value);
    TestPlatform doubles;
    doubles.registry->keys[PathKey]["PATH"] = {type, data};
    // keyVal starts non-empty, so each row shows whether the call overwrote it, emptied it or kept
    // it.
    QString keyVal = QStringLiteral("incoming");
    QCOMPARE(::getKeyValue(*doubles.registry, Registry::HKeyLocalMachine, QString::fromLatin1(PathKey),
                           QStringLiteral("PATH"), keyVal),
             found);
    QCOMPARE(keyVal, value);
    // Opened for reading only, and always closed again.
    QCOMPARE(doubles.registry->lastAccess, Registry::KeyRead);
    QCOMPARE(doubles.registry->closeCount, doubles.registry->openCount);

    QString missing = QStringLiteral("incoming");
    // A key that does not exist gives false, and the out value is emptied rather than left as it
    // came.
    QVERIFY(!::getKeyValue(*doubles.registry, Registry::HKeyLocalMachine, QStringLiteral("SOFTWARE\\Nothing"),
                           QStringLiteral("PATH"), missing));
    QCOMPARE(missing, QString());
}

void TestSystemInfo::startSysInfo_data()
{
    // started is the program the launcher should be asked to start. When it is empty, only the
    // unavailable message should show.
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("started"); // relative to the test's folder, or empty
    QTest::newRow("PATH names a program that starts") << "path"
                                                      << "tools/info.exe";
    // A found PATH ends the search even when its program is missing or, as in path-expand, its
    // value is empty. Only a PATH counted as missing, as in path-long, leads on to the folder.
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

void TestSystemInfo::startSysInfo()
{
    QFETCH(QString, situation);
    QFETCH(QString, started);
    TestPlatform doubles;
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("tools")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("msinfo")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("empty")));
    // Both candidate programs exist as empty files, so only what the registry holds decides which
    // one, if any, is started.
    for (const char *f : {"tools/info.exe", "msinfo/MSINFO32.EXE"}) {
        QFile file(dir.filePath(QString::fromLatin1(f)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    auto &keys = doubles.registry->keys;
    // By default the second key names a folder that holds the program. The rows below override it
    // or clear all keys.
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
    // In these rows the first key must exist without its value, to show that a missing value leads
    // on to the second key.
    if (situation == QLatin1String("location") || situation == QLatin1String("location-empty"))
        keys[PathKey]; // the key exists, without a PATH value

    ::startSysInfo(doubles.platform());
    // When nothing starts, exactly one message box is asked for, with an OK button and no icon.
    // When a program starts, no message is shown at all.
    if (started.isEmpty()) {
        QVERIFY(doubles.launcher->started.isEmpty());
        const MsgRequest unavailable{QStringLiteral("System Information Is Unavailable At This Time"),
                                     QStringLiteral("Lumarek"), MsgButtons::Ok, MsgIcon::None, MsgResult::Ok};
        QCOMPARE(doubles.msg->shown, QList<MsgRequest>{unavailable});
    } else {
        QCOMPARE(doubles.launcher->started, QStringList{dir.filePath(started)});
        QVERIFY(doubles.msg->shown.isEmpty());
    }
    // attempted records tries that failed too, so one entry shows the second key was not tried
    // after the failed start.
    if (situation == QLatin1String("path-missing"))
        QCOMPARE(doubles.launcher->attempted.size(), 1);
}

QTEST_GUILESS_MAIN(TestSystemInfo)
#include "tst_system_info.moc"
