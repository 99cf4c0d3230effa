// SPDX-License-Identifier: GPL-2.0-or-later
// The user's settings file, whatever stands at its name: only an ordinary file is read,
// and a new value replaces the name itself, never writing through a link or into a pipe.
#include "TestFiles.h"

#include "platform/SettingsFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestSettingsFile : public QObject {
    Q_OBJECT
private slots:
    void keepsValuesAndTheOtherKeys();
    void whatStandsAtTheName_data();
    void whatStandsAtTheName();
};

void TestSettingsFile::keepsValuesAndTheOtherKeys()
{
    QTemporaryDir home;
    // The lumarek folder does not exist yet, so the first setValue has to create it before the
    // file can be read back below.
    const QString path = home.filePath(QStringLiteral("lumarek/lumarek.conf"));
    SettingsFile settings(path);
    // With no file yet, value returns the default it was given.
    QCOMPARE(settings.value(QStringLiteral("voice/name"), QStringLiteral("none")).toString(), QStringLiteral("none"));
    QVERIFY(settings.setValue(QStringLiteral("voice/name"), QStringLiteral("Savta")));
    // A section is appended by hand beside the stored one, so the next setValue must keep keys it
    // did not write itself.
    QVERIFY(write(path, contentOf(path) + "\n[other]\nkept=yes\n"));
    QVERIFY(settings.setValue(QStringLiteral("voice/name"), QStringLiteral("Saba Moshe")));
    QCOMPARE(settings.value(QStringLiteral("voice/name")).toString(), QStringLiteral("Saba Moshe"));
    QCOMPARE(settings.value(QStringLiteral("other/kept")).toString(), QStringLiteral("yes"));
    // The same value again writes nothing: the file keeps its time.
    const QDateTime written = QFileInfo(path).lastModified();
    // This pause lets a rewrite show up as a later modification time.
    QTest::qWait(20);
    QVERIFY(settings.setValue(QStringLiteral("voice/name"), QStringLiteral("Saba Moshe")));
    QCOMPARE(QFileInfo(path).lastModified(), written);
}

void TestSettingsFile::whatStandsAtTheName_data()
{
    QTest::addColumn<QString>("what");
    // kept says whether setValue succeeds. A link at the name, pointing anywhere, is replaced by a
    // file of its own, and an oversized file is overwritten. A pipe or a folder at the name makes
    // setValue fail and is left in place.
    QTest::addColumn<bool>("kept");
    QTest::newRow("a link to another file") << "link to file" << true;
    QTest::newRow("a dangling link") << "dangling link" << true;
    QTest::newRow("a link to a named pipe") << "link to pipe" << true;
    QTest::newRow("a named pipe") << "pipe" << false;
    QTest::newRow("a folder") << "folder" << false;
    QTest::newRow("a file too large to be settings") << "huge" << true;
}

void TestSettingsFile::whatStandsAtTheName()
{
    QFETCH(QString, what);
    QFETCH(bool, kept);
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("lumarek.conf"));
    const QString other = home.filePath(QStringLiteral("letter-to-grandma.txt"));
    const QByteArray letter = "[General]\nDear grandma,\nthe first line\nand the last line\n";
    const QString pipe = home.filePath(QStringLiteral("pipe"));
    QVERIFY(write(other, letter));
    // A real pipe sits beside the settings file in every row, so that one row can link to it and
    // every row can check it is still a pipe afterwards.
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // For the huge row the value alone is SaneLimit bytes long, so the whole file is larger than
    // the limit.
    if (what == QLatin1String("link to file"))
        QVERIFY(QFile::link(other, path));
    else if (what == QLatin1String("dangling link"))
        QVERIFY(QFile::link(home.filePath(QStringLiteral("gone")), path));
    else if (what == QLatin1String("link to pipe"))
        QVERIFY(QFile::link(pipe, path));
    else if (what == QLatin1String("pipe"))
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (what == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    else if (what == QLatin1String("huge"))
        QVERIFY(write(path, "[voice]\nname=" + QByteArray(SettingsFile::SaneLimit, 'x') + "\n"));

    // Reading never waits on a pipe, and takes nothing but an ordinary file of a sane size.
    SettingsFile settings(path);
    // Opening a pipe for reading could block until a writer comes; the one-second bound catches a
    // read that waits on it.
    QElapsedTimer reading;
    reading.start();
    QCOMPARE(settings.value(QStringLiteral("voice/name"), QStringLiteral("none")).toString(), QStringLiteral("none"));
    QCOMPARE_LT(reading.elapsed(), 1000);

    QString reason;
    // reason is shown by QVERIFY2 when the outcome differs from kept.
    QVERIFY2(settings.setValue(QStringLiteral("voice/name"), QStringLiteral("Savta"), &reason) == kept,
             qPrintable(reason));
    if (kept) {
        // The name now holds a file of its own; what a link pointed to is as it was.
        QVERIFY(reason.isEmpty());
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(settings.value(QStringLiteral("voice/name")).toString(), QStringLiteral("Savta"));
    } else {
        // On failure the reason names the path with native separators.
        QVERIFY2(reason.contains(QDir::toNativeSeparators(path)), qPrintable(reason));
    }
    // Whatever stood at the name, the letter a link pointed to is unchanged, byte for byte.
    QCOMPARE(contentOf(other), letter);
    struct stat info = {};
    // lstat, not stat, so the check looks at the pipe itself rather than anything it leads to.
    QCOMPARE(lstat(QFile::encodeName(pipe).constData(), &info), 0);
    QVERIFY(S_ISFIFO(info.st_mode));
    if (what == QLatin1String("pipe")) {
        // A pipe that stood at the settings name is still a pipe, not replaced by a file.
        QCOMPARE(lstat(QFile::encodeName(path).constData(), &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
    }
    if (what == QLatin1String("folder"))
        QVERIFY(QFileInfo(path).isDir());
}

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settings_file.moc"
