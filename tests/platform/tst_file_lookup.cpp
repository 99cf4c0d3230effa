// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/FileLookup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestFileLookup : public QObject {
    Q_OBJECT
private slots:
    void filesIgnoreLetterCase();
    void oneRuleForNamesThatDifferOnlyInCase_data();
    void oneRuleForNamesThatDifferOnlyInCase();
    void fileExistsOnlyForOrdinaryFiles();
};

// localPath takes a backslash-separated path, matches each part against the disk regardless of
// letter case, and returns the path as it really is there.
void TestFileLookup::filesIgnoreLetterCase()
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

void TestFileLookup::oneRuleForNamesThatDifferOnlyInCase_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("found");
    // The two entries differ only in case. In code-point order "BAH.wav" sorts first, since 'B' is
    // 0x42 and 'b' is 0x62.
    const QStringList two{"bah.wav", "BAH.wav"};
    QTest::newRow("the very name first") << two << "bah.wav"
                                         << "bah.wav";
    QTest::newRow("else the first by name") << two << "Bah.wav"
                                            << "BAH.wav";
    QTest::newRow("whatever the case asked") << two << "bAH.WAV"
                                             << "BAH.wav";
    // A trailing slash marks an entry to create as a folder; it is found under its plain name.
    QTest::newRow("a folder counts as an entry") << QStringList{"voice/"} << "VOICE"
                                                 << "voice";
    // When nothing matches, entryIgnoringCase returns a null string.
    QTest::newRow("nothing alike") << two << "Boh.wav" << QString();
}

// The game's every case-insensitive look-up (its own files, a voice's clips, a voice's
// name) finds the same entry for the same name.
void TestFileLookup::oneRuleForNamesThatDifferOnlyInCase()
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
    // localPath must pick the same entry. With no match it returns the asked path unchanged.
    QCOMPARE(files.localPath(dir.filePath(asked)), dir.filePath(found.isEmpty() ? asked : found));
}

// fileExists matches case-insensitively and accepts backslashes, like localPath. It is true only
// for a visible ordinary file: a folder, a dot-file, a missing file, a path under a folder that
// does not exist, and an empty path all give false.
void TestFileLookup::fileExistsOnlyForOrdinaryFiles()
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

QTEST_GUILESS_MAIN(TestFileLookup)
#include "tst_file_lookup.moc"
