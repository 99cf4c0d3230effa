// SPDX-License-Identifier: GPL-2.0-or-later
// Where the game finds its files, in the build tree and in an install, and how it tells
// fonts that the system keeps for everyone from copies in the user's own folders.
#include "platform/FontInstaller.h"
#include "platform/Platform.h"
#include "platform/SystemFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestInstall : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void dataFolder_data();
    void dataFolder();
    void systemFonts_data();
    void systemFonts();

private:
    QTemporaryDir m_fontsRoot;
};

void TestInstall::dataFolder_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("expected");
    QTest::newRow("build tree: Sounds beside the program") << QStringList{"bin/Sounds/"} << "bin";
    QTest::newRow("beside the program in another letter case") << QStringList{"bin/SOUNDS/"} << "bin";
    QTest::newRow("install: share/lumarek") << QStringList{"share/lumarek/Sounds/"} << "share/lumarek";
    QTest::newRow("beside the program comes first") << QStringList{"bin/Sounds/", "share/lumarek/Sounds/"} << "bin";
    QTest::newRow("nothing anywhere: the program folder") << QStringList{"share/other/"} << "bin";
}

void TestInstall::dataFolder()
{
    QFETCH(QStringList, files);
    QFETCH(QString, expected);
    QTemporaryDir prefix;
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    for (const QString &f : files) {
        if (f.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir(prefix.path()).mkpath(f));
        } else {
            QFile file(prefix.filePath(f));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
    QCOMPARE(findDataFolder(prefix.filePath(QStringLiteral("bin"))), prefix.filePath(expected));
}

// fontconfig with a configuration of the test's own: a system fonts folder holding the
// printed-letter font, and the script-letter font only in the user's home and in the
// user's fonts folder (which lies outside the home here, as $XDG_DATA_HOME may).
void TestInstall::initTestCase()
{
    QVERIFY(m_fontsRoot.isValid());
    const QDir root(m_fontsRoot.path());
    for (const char *folder : {"system", "home/.fonts", "data/fonts", "cache"})
        QVERIFY(root.mkpath(QString::fromLatin1(folder)));
    const QString shipped = QCoreApplication::applicationDirPath();
    QVERIFY(
        QFile::copy(shipped + QStringLiteral("/Vilnad__.ttf"), root.filePath(QStringLiteral("system/Vilnad__.ttf"))));
    for (const char *user : {"home/.fonts/Ksavyadd.ttf", "data/fonts/Ksavyadd.ttf"})
        QVERIFY(QFile::copy(shipped + QStringLiteral("/Ksavyadd.ttf"), root.filePath(QString::fromLatin1(user))));
    QFile config(root.filePath(QStringLiteral("fonts.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n"
                                "  <dir>%1/system</dir>\n  <dir>%1/home/.fonts</dir>\n  <dir>%1/data/fonts</dir>\n"
                                "  <cachedir>%1/cache</cachedir>\n</fontconfig>\n")
                     .arg(root.path())
                     .toUtf8());
    config.close();
    // Read when fontconfig first loads, which nothing in this program has done yet.
    qputenv("FONTCONFIG_FILE", QFile::encodeName(config.fileName()));
    qputenv("HOME", QFile::encodeName(root.filePath(QStringLiteral("home"))));
}

void TestInstall::systemFonts_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<bool>("held");
    QTest::newRow("in the system's fonts folder") << FontFiles::PrintFace << true;
    QTest::newRow("the family name in another letter case") << QStringLiteral("vilnad") << true;
    QTest::newRow("only in the user's home and fonts folder") << FontFiles::ScriptFace << false;
    QTest::newRow("nowhere") << QStringLiteral("Frank Ruehl CLM") << false;
}

void TestInstall::systemFonts()
{
    QFETCH(QString, face);
    QFETCH(bool, held);
    FontconfigSystemFonts fonts(m_fontsRoot.filePath(QStringLiteral("data/fonts")));
    QCOMPARE(fonts.holdsFace(face), held);
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
