#include "ScreenFixture.h"
#include "TestPlatform.h"

#include "app/GameApp.h"
#include "content/QuizTables.h"
#include "content/SyllableChart.h"
#include "platform/FontInstaller.h"
#include "screens/MenuWindow.h"
#include "screens/SinglePlayerScreen.h"
#include "widgets/AnswerLabel.h"
#include "widgets/GlyphLabel.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QPushButton>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

namespace {
QByteArray digest(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// A program folder of the test's own, holding the font files it is given, and the
// machine with that program folder and a fonts folder of the test's own.
struct Folders {
    QTemporaryDir program;
    TestPlatform doubles{program.path()};
    QString fonts = doubles.platform().fontsFolder();
    Folders(bool script, bool print)
    {
        const QString shipped = QCoreApplication::applicationDirPath();
        if (script)
            QFile::copy(shipped + QStringLiteral("/Ksavyadd.ttf"), program.filePath(QStringLiteral("Ksavyadd.ttf")));
        if (print)
            QFile::copy(shipped + QStringLiteral("/Vilnad__.ttf"), program.filePath(QStringLiteral("Vilnad__.ttf")));
    }
    Platform &platform() { return doubles.platform(); }
    QString source(const char *f) const { return program.filePath(QString::fromLatin1(f)); }
    QString copied(const char *f) const { return QDir(fonts).filePath(QString::fromLatin1(f)); }
};
} // namespace

class TestFonts : public QObject {
    Q_OBJECT
private slots:
    void copyMissingFonts_data();
    void copyMissingFonts();
    void copyFontsStopsAtTheFirstFailure();
    void copyFontsReplaces();
    void glyphStringsDrawCodeByCode_data();
    void glyphStringsDrawCodeByCode();
    void everyTableCodeHasItsOwnGlyph();
    void faceThatCannotBeSetCopiesTheFonts();
    void fontsMissingEverywhereReachPlay();
};

void TestFonts::copyMissingFonts_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("scriptCopied");
    QTest::addColumn<bool>("printCopied");
    QTest::newRow("none there yet: both copied") << "fresh" << true << true;
    QTest::newRow("both there: nothing copied") << "both-there" << false << false;
    QTest::newRow("only the printed font missing") << "print-missing" << false << true;
    QTest::newRow("script source missing: silent, print still copied") << "no-script-source" << false << true;
    QTest::newRow("no fonts folder yet: it is made") << "no-folder" << true << true;
    QTest::newRow("fonts folder cannot be made: silent") << "folder-is-a-file" << false << false;
    QTest::newRow("destination is a folder: silent, next tried") << "script-dest-is-folder" << false << true;
    // An installed package's fonts are the system's: nothing goes into the user's folder.
    QTest::newRow("the system holds both: nothing copied") << "system-holds-both" << false << false;
    QTest::newRow("the system holds the printed font: script copied") << "system-holds-print" << true << false;
}

void TestFonts::copyMissingFonts()
{
    QFETCH(QString, situation);
    QFETCH(bool, scriptCopied);
    QFETCH(bool, printCopied);
    Folders f(situation != QLatin1String("no-script-source"), true);
    const QByteArray old = "an older copy";
    if (situation == QLatin1String("folder-is-a-file")) {
        writeFile(f.fonts, "not a folder");
    } else if (situation != QLatin1String("no-folder")) {
        QVERIFY(QDir().mkpath(f.fonts));
        if (situation == QLatin1String("both-there") || situation == QLatin1String("print-missing"))
            writeFile(f.copied("Ksavyadd.ttf"), old);
        if (situation == QLatin1String("both-there"))
            writeFile(f.copied("Vilnad__.ttf"), old);
        if (situation == QLatin1String("script-dest-is-folder"))
            QVERIFY(QDir(f.fonts).mkdir(QStringLiteral("Ksavyadd.ttf")));
    }
    if (situation == QLatin1String("system-holds-both"))
        f.doubles.systemFonts->faces = {FontFiles::ScriptFace, FontFiles::PrintFace};
    if (situation == QLatin1String("system-holds-print"))
        f.doubles.systemFonts->faces = {FontFiles::PrintFace};
    ::copyMissingFonts(f.platform()); // the slot of the same name hides it
    QCOMPARE(digest(f.copied("Ksavyadd.ttf")) == digest(f.source("Ksavyadd.ttf")) && scriptCopied, scriptCopied);
    QCOMPARE(digest(f.copied("Vilnad__.ttf")) == digest(f.source("Vilnad__.ttf")), printCopied);
    if (situation == QLatin1String("both-there") || situation == QLatin1String("print-missing")) {
        QFile kept(f.copied("Ksavyadd.ttf"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), old); // a file already there is left alone
    }
    QVERIFY(f.doubles.msg->shown.isEmpty());
}

void TestFonts::copyFontsStopsAtTheFirstFailure()
{
    Folders f(false, true); // the script font is missing from the program folder
    try {
        copyFonts(f.platform());
        QFAIL("the failed copy must reach the caller");
    } catch (const GameError &e) {
        QCOMPARE(e.number(), int(GameError::FileNotFound));
    }
    QVERIFY(!QFile::exists(f.copied("Vilnad__.ttf"))); // the second is not copied
}

void TestFonts::copyFontsReplaces()
{
    Folders f(true, true);
    QVERIFY(QDir().mkpath(f.fonts));
    writeFile(f.copied("Ksavyadd.ttf"), "old");
    writeFile(f.copied("Vilnad__.ttf"), "old");
    copyFonts(f.platform());
    QCOMPARE(digest(f.copied("Ksavyadd.ttf")), digest(f.source("Ksavyadd.ttf")));
    QCOMPARE(digest(f.copied("Vilnad__.ttf")), digest(f.source("Vilnad__.ttf")));
    // No stray temporary files are left beside them.
    QCOMPARE(QDir(f.fonts).entryList(QDir::Files).size(), 2);
}

void TestFonts::glyphStringsDrawCodeByCode_data()
{
    QTest::addColumn<QByteArray>("glyphs");
    QTest::newRow("chah: 0xA0 is a mark, not a space") << QByteArray("\xA0\x57", 2);
    QTest::newRow("kamatz form 2 under pey (C1 code 0x8B)") << QByteArray("\x8B\x50", 2);
    QTest::newRow("yoo ends in a space") << QByteArray("\xB4\x68\x20", 3);
    QTest::newRow("direction-neutral codes keep their order") << QByteArray(",.;", 3);
    QTest::newRow("loh") << QByteArray("\xAB\x4F", 2);
}

void TestFonts::glyphStringsDrawCodeByCode()
{
    QFETCH(QByteArray, glyphs);
    TestPlatform doubles; // the build's program folder, where the fonts ship
    const ProgramFonts fonts(doubles.platform().dataFolder(), doubles.platform().files());
    QCOMPARE(fonts.loadedCount(), 2);
    for (const QString &face : {FontFiles::PrintFace, FontFiles::ScriptFace}) {
        QFont font(face);
        font.setPointSizeF(48);
        font.setStyleStrategy(QFont::NoFontMerging);
        QCOMPARE(QFontInfo(font).family(), face);
        const QRawFont raw = QRawFont::fromFont(font);
        QTextLayout layout(GlyphLabel::glyphText(glyphs), font);
        layout.setTextOption(QTextOption(Qt::AlignLeft));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QCOMPARE(runs.size(), 1); // one font, no fallback
        const QList<quint32> drawn = runs[0].glyphIndexes();
        const QList<QPointF> at = runs[0].positions();
        QCOMPARE(drawn.size(), glyphs.size());
        for (int i = 0; i < glyphs.size(); ++i) {
            const QString one(QChar(char16_t(0xF000 + quint8(glyphs[i]))));
            const QList<quint32> expected = raw.glyphIndexesForString(one);
            QCOMPARE(drawn[i], expected.value(0));
            QVERIFY2(drawn[i] != 0,
                     qPrintable(QStringLiteral("code %1 is missing from %2").arg(quint8(glyphs[i]), 0, 16).arg(face)));
            if (i > 0)
                QVERIFY(at[i].x() >= at[i - 1].x()); // left to right, in stored order
        }
        // A vowel mark takes no room: the consonant after it starts where it does.
        if (quint8(glyphs[0]) >= 0x80)
            QCOMPARE(at[1].x(), at[0].x());
    }
}

void TestFonts::everyTableCodeHasItsOwnGlyph()
{
    TestPlatform doubles;
    const ProgramFonts fonts(doubles.platform().dataFolder(), doubles.platform().files());
    QCOMPARE(fonts.loadedCount(), 2);
    QSet<quint8> codes;
    for (const ChartEntry &e : syllableChart())
        for (char c : e.glyph)
            codes.insert(quint8(c));
    for (char c : QByteArray("tCcdsvuzjyhFflknobixgPp;m.erJG,a"))
        if (c)
            codes.insert(quint8(c));
    for (const QString &face : {FontFiles::PrintFace, FontFiles::ScriptFace}) {
        QFont font(face);
        font.setStyleStrategy(QFont::NoFontMerging);
        const QRawFont raw = QRawFont::fromFont(font);
        QSet<quint32> seen;
        for (quint8 code : codes) {
            const quint32 glyph = raw.glyphIndexesForString(QString(QChar(char16_t(0xF000 + code)))).value(0);
            QVERIFY2(glyph != 0, qPrintable(QStringLiteral("%1 lacks code %2").arg(face).arg(code, 2, 16)));
            seen.insert(glyph);
        }
        QCOMPARE(seen.size(), codes.size()); // and no two codes share one glyph
    }
}

void TestFonts::faceThatCannotBeSetCopiesTheFonts()
{
    TestGame game;
    fillLetters(game.app.tables());
    game.app.tables().quizMode = LettersMode;
    // The program's own font list holds no Hebrew font, as on a machine whose system has
    // never seen the fonts.
    QVERIFY(QFontInfo(QFont(FontFiles::PrintFace)).family() != FontFiles::PrintFace);
    SinglePlayerScreen *s = game.app.showSinglePlayer();
    QVERIFY(s);
    QVERIFY(game.doubles.msg->shown.isEmpty()); // quietly
    const QString fonts = game.doubles.platform().fontsFolder();
    QCOMPARE(digest(fonts + QStringLiteral("/Vilnad__.ttf")),
             digest(QCoreApplication::applicationDirPath() + QStringLiteral("/Vilnad__.ttf")));
    QCOMPARE(digest(fonts + QStringLiteral("/Ksavyadd.ttf")),
             digest(QCoreApplication::applicationDirPath() + QStringLiteral("/Ksavyadd.ttf")));
    AnswerLabel *answer = child<AnswerLabel>(s, "lblAnswer0");
    QVERIFY(answer);
    QVERIFY(!answer->text().isEmpty()); // and the game goes on
}

void TestFonts::fontsMissingEverywhereReachPlay()
{
    QTemporaryDir emptyProgramFolder;
    TestGame game(emptyProgramFolder.path());
    GameApp &app = game.app;
    app.showBackdrop();
    MenuWindow *menu = app.showMenu();
    QPushButton *play = child<QPushButton>(menu, "cmdPlay");
    QVERIFY(play);
    QTest::mouseClick(play, Qt::LeftButton);
    // Play reports the failed copy, its number straight before its description.
    const QList<MsgRequest> &shown = game.doubles.msg->shown;
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].text.startsWith(QStringLiteral("53File not found  If this problem persists")),
             qPrintable(shown[0].text));
    QVERIFY(!app.singlePlayer());
    QVERIFY(menu->isVisible()); // the player is not left with the bare backdrop
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
