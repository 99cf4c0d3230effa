// SPDX-License-Identifier: GPL-2.0-or-later
#include "ScreenFixture.h"
#include "TestPlatform.h"

#include "app/GameApp.h"
#include "content/QuizTables.h"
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

#include <QScopeGuard>

#include <sys/mount.h>
#include <sys/stat.h>

namespace {
// Hashes the whole file with SHA-256. A file that cannot be opened gives an empty array, so two
// missing files compare equal. The callers guard against that wherever it matters.
QByteArray digest(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

void writeFile(const QString &path, const QByteArray &data)
{
    // WriteOnly truncates an existing file, so writing an empty array leaves a zero-length file.
    // Opening fails when the path is a folder.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QByteArray readAll(const QString &path)
{
    // Missing and unreadable files both read as an empty array, the same as a zero-length file.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A program folder of the test's own, holding the font files it is given, and the
// machine with that program folder and a fonts folder of the test's own.
struct Folders {
    // Declaration order matters: doubles is built from program.path(), and fonts is read from
    // doubles, so program must come first and fonts last.
    QTemporaryDir program;
    TestPlatform doubles{program.path()};
    // This only names the fonts folder of the platform double; nothing creates it here, so each
    // test makes it with mkpath when it needs it.
    QString fonts = doubles.platform().fontsFolder();
    // script and print choose which of the two fonts shipped beside the test binary are put into
    // the fresh program folder; with both false it starts empty.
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
    // The path a font would have once copied into the fonts folder, whether or not it exists yet.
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
    void faceThatCannotBeSetCopiesTheFonts();
    void aDamagedPrintedFontReachesPlay_data();
    void aDamagedPrintedFontReachesPlay();
    void aFullDiskLeavesNoHalfFont();
    void theFontsFolderNeedsAHome_data();
    void theFontsFolderNeedsAHome();
};

// Each row names a situation that copyMissingFonts sets up, and whether the script font and the
// printed font must afterwards be byte-for-byte copies of the program folder's.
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
    // A copy there that is no font counts as missing and is replaced.
    QTest::newRow("an installed copy cut short is replaced") << "installed-cut-short" << true << true;
    QTest::newRow("an empty installed copy is replaced") << "installed-empty" << true << true;
    QTest::newRow("a named pipe there is replaced, never waited on") << "installed-pipe" << true << true;
    // The copy replaces the name itself, never what a link of that name points to.
    QTest::newRow("a dangling link: its target is never made") << "dangling-link" << true << true;
    QTest::newRow("a link to a document: the document is kept") << "link-to-document" << true << true;
    QTest::newRow("a link to a font elsewhere: left alone") << "link-to-font" << false << true;
    // A font file of the program folder that does not load is as good as missing.
    QTest::newRow("script source empty: not copied") << "script-source-empty" << false << true;
    QTest::newRow("script source cut short: not copied") << "script-source-cut-short" << false << true;
    QTest::newRow("script source garbage: not copied") << "script-source-garbage" << false << true;
}

void TestFonts::copyMissingFonts()
{
    QFETCH(QString, situation);
    QFETCH(bool, scriptCopied);
    QFETCH(bool, printCopied);
    // Only the no-script-source row leaves the script font out of the program folder; the printed
    // font is always given.
    Folders f(situation != QLatin1String("no-script-source"), true);
    const QString script = f.copied("Ksavyadd.ttf");
    // The user's own fonts of the same names: fonts that load, but not ours.
    const QByteArray usersFont = readAll(f.source("Vilnad__.ttf"));
    const QByteArray usersOtherFont = readAll(QCoreApplication::applicationDirPath() + QStringLiteral("/Ksavyadd.ttf"));
    QTemporaryDir elsewhere;
    const QString document = elsewhere.filePath(QStringLiteral("letter-to-grandma.txt"));
    // A plain file where the fonts folder should be makes creating the folder impossible.
    if (situation == QLatin1String("folder-is-a-file")) {
        writeFile(f.fonts, "not a folder");
    } else if (situation != QLatin1String("no-folder")) {
        QVERIFY(QDir().mkpath(f.fonts));
        if (situation == QLatin1String("both-there") || situation == QLatin1String("print-missing"))
            writeFile(script, usersFont);
        if (situation == QLatin1String("both-there"))
            writeFile(f.copied("Vilnad__.ttf"), usersOtherFont);
        if (situation == QLatin1String("script-dest-is-folder"))
            QVERIFY(QDir(f.fonts).mkdir(QStringLiteral("Ksavyadd.ttf")));
        if (situation == QLatin1String("installed-cut-short"))
            writeFile(script, readAll(f.source("Ksavyadd.ttf")).left(12288)); // as a full disk left it
        if (situation == QLatin1String("installed-empty"))
            writeFile(script, {});
        if (situation == QLatin1String("installed-pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(script).constData(), 0600), 0);
        if (situation == QLatin1String("dangling-link"))
            QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("x.ttf")), script));
        if (situation == QLatin1String("link-to-document")) {
            writeFile(document, "Dear Grandma");
            QVERIFY(QFile::link(document, script));
        }
        if (situation == QLatin1String("link-to-font")) {
            writeFile(elsewhere.filePath(QStringLiteral("mine.ttf")), usersFont);
            QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("mine.ttf")), script));
        }
    }
    // The system fonts double reports these faces as installed for everyone.
    if (situation == QLatin1String("system-holds-both"))
        f.doubles.systemFonts->faces = {FontFiles::ScriptFace, FontFiles::PrintFace};
    if (situation == QLatin1String("system-holds-print"))
        f.doubles.systemFonts->faces = {FontFiles::PrintFace};
    // These rows damage the program folder's script font after Folders has copied it in, so it no
    // longer loads.
    if (situation == QLatin1String("script-source-empty"))
        writeFile(f.source("Ksavyadd.ttf"), {});
    if (situation == QLatin1String("script-source-cut-short"))
        QVERIFY(QFile::resize(f.source("Ksavyadd.ttf"), 12288));
    if (situation == QLatin1String("script-source-garbage"))
        writeFile(f.source("Ksavyadd.ttf"), QByteArray(13264, 'x'));

    ::copyMissingFonts(f.platform()); // the slot of the same name hides it

    // When the row expects no copy, the left side is false and the check always passes. This keeps
    // the no-script-source row, where both files are missing and their digests are equal and
    // empty, from demanding a copy.
    QCOMPARE(digest(script) == digest(f.source("Ksavyadd.ttf")) && scriptCopied, scriptCopied);
    // Unlike the script check, this one is also asserted when no copy is expected. The source
    // always exists here, so a missing copy gives an empty digest that never matches.
    QCOMPARE(digest(f.copied("Vilnad__.ttf")) == digest(f.source("Vilnad__.ttf")), printCopied);
    if (situation == QLatin1String("both-there") || situation == QLatin1String("print-missing"))
        QCOMPARE(readAll(script), usersFont); // a font of the user's is left alone
    if (situation.startsWith(QLatin1String("script-source-")))
        QVERIFY(!QFileInfo::exists(script)); // a damaged font is never copied
    if (scriptCopied)
        QVERIFY(!QFileInfo(script).isSymLink()); // the name itself now holds the font
    if (situation == QLatin1String("dangling-link"))
        QVERIFY(!QFileInfo::exists(elsewhere.filePath(QStringLiteral("x.ttf"))));
    if (situation == QLatin1String("link-to-document"))
        QCOMPARE(readAll(document), QByteArray("Dear Grandma"));
    if (situation == QLatin1String("link-to-font"))
        QVERIFY(QFileInfo(script).isSymLink());
    // Nothing half-written is left beside the fonts.
    for (const QString &name : QDir(f.fonts).entryList(QDir::Files | QDir::Hidden | QDir::System))
        QVERIFY2(name == QLatin1String("Ksavyadd.ttf") || name == QLatin1String("Vilnad__.ttf"), qPrintable(name));
    // No situation, failing or not, may put up a message box.
    QVERIFY(f.doubles.msg->shown.isEmpty());
}

// Unlike copyMissingFonts, copyFonts throws a GameError to its caller. Because the missing script
// font stops it before the printed font, it also shows that the script font is tried first.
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

// copyFonts overwrites fonts that are already there, here two three-byte files, instead of
// skipping them as copyMissingFonts does.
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
    // Each row is a raw byte string as stored by the game, drawn through glyphText.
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
    // Without arguments the double uses the build's program folder, where both fonts lie beside
    // the test binary.
    TestPlatform doubles; // the build's program folder, where the fonts ship
    const ProgramFonts fonts(doubles.platform().dataFolder(), doubles.platform().files());
    // Both shipped fonts must load; otherwise the family checks below would fail for a reason
    // unrelated to drawing.
    QCOMPARE(fonts.loadedCount(), 2);
    for (const QString &face : {FontFiles::PrintFace, FontFiles::ScriptFace}) {
        QFont font(face);
        font.setPointSizeF(48);
        // Without NoFontMerging, Qt may draw a code the font lacks from another font. The run
        // count and the glyph comparison would then test the wrong font.
        font.setStyleStrategy(QFont::NoFontMerging);
        QCOMPARE(QFontInfo(font).family(), face);
        const QRawFont raw = QRawFont::fromFont(font);
        // Converts the bytes into the text that a GlyphLabel would lay out, one character per
        // byte.
        QTextLayout layout(GlyphLabel::glyphText(glyphs), font);
        layout.setTextOption(QTextOption(Qt::AlignLeft));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QCOMPARE(runs.size(), 1); // one font, no fallback
        const QList<quint32> drawn = runs[0].glyphIndexes();
        const QList<QPointF> at = runs[0].positions();
        // One glyph per byte: no code is merged with another, split or dropped by shaping.
        QCOMPARE(drawn.size(), glyphs.size());
        for (int i = 0; i < glyphs.size(); ++i) {
            // Each byte b is looked up in the font as U+F000 + b. For example, 0xA0 gives U+F0A0
            // in the Private Use Area, and the layout must have drawn that same glyph.
            const QString one(QChar(char16_t(0xF000 + quint8(glyphs[i]))));
            const QList<quint32> expected = raw.glyphIndexesForString(one);
            // value(0) yields 0 when the font maps the code to nothing, so a missing code fails
            // the check below rather than indexing past the end.
            QCOMPARE(drawn[i], expected.value(0));
            // Glyph index 0 is the font's missing-glyph box.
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

void TestFonts::faceThatCannotBeSetCopiesTheFonts()
{
    // The fixture builds a whole game on the platform doubles.
    TestGame game;
    fillLetters(game.app.tables());
    game.app.tables().quizMode = LettersMode;
    // The program's own font list holds no Hebrew font, as on a machine whose system has
    // never seen the fonts.
    QVERIFY(QFontInfo(QFont(FontFiles::PrintFace)).family() != FontFiles::PrintFace);
    // Showing the screen is all the test does. By the time it returns, both fonts must sit in the
    // fonts folder and no message may have appeared.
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
    // A non-empty answer label shows that the quiz was filled in despite the missing face.
    QVERIFY(!answer->text().isEmpty()); // and the game goes on
}

void TestFonts::aDamagedPrintedFontReachesPlay_data()
{
    // Ways the program folder's printed font can be unusable.
    QTest::addColumn<QString>("damage");
    QTest::newRow("missing everywhere") << "no-fonts-at-all";
    QTest::newRow("missing") << "missing";
    QTest::newRow("zero-length") << "empty";
    QTest::newRow("cut short") << "cut-short";
    QTest::newRow("garbage") << "garbage";
}

void TestFonts::aDamagedPrintedFontReachesPlay()
{
    QFETCH(QString, damage);
    // In no-fonts-at-all neither font is in the program folder. Every other row starts with both,
    // then damages only the printed one.
    Folders f(damage != QLatin1String("no-fonts-at-all"), damage != QLatin1String("no-fonts-at-all"));
    if (damage == QLatin1String("missing"))
        QVERIFY(QFile::remove(f.source("Vilnad__.ttf")));
    else if (damage == QLatin1String("empty"))
        writeFile(f.source("Vilnad__.ttf"), {});
    else if (damage == QLatin1String("cut-short"))
        QVERIFY(QFile::resize(f.source("Vilnad__.ttf"), 8192));
    else if (damage == QLatin1String("garbage"))
        writeFile(f.source("Vilnad__.ttf"), QByteArray(11504, '\x5a'));
    // The game loads the fonts of its program folder at start-up: the damaged one does
    // not load, as if it were missing.
    const ProgramFonts fonts(f.program.path(), f.platform().files());
    // The script font is the only one that loads in the damaged rows.
    QCOMPARE(fonts.loadedCount(), damage == QLatin1String("no-fonts-at-all") ? 0 : 1);
    // The app runs on the test's platform, so its copies go to the test's own fonts folder and its
    // messages to the double.
    GameApp app(f.platform());
    app.showBackdrop();
    MenuWindow *menu = app.showMenu();
    // Play triggers the copy of the fonts. The failure must surface here as a message, not as a
    // quiz drawn in a fallback font.
    QTest::mouseClick(child<QPushButton>(menu, "cmdPlay"), Qt::LeftButton);
    // Play reports the failed copy as a missing file, its number straight before its
    // description, and the menu comes back; no quiz with empty boxes.
    const QList<MsgRequest> &shown = f.doubles.msg->shown;
    QCOMPARE(shown.size(), 1);
    // Error 53 in the Play report style has no spaces between the number and the description; the
    // contact sentence follows after two spaces.
    QVERIFY2(shown[0].text.startsWith(QStringLiteral("53File not found  If this problem persists")),
             qPrintable(shown[0].text));
    // No single-player screen was created or kept.
    QVERIFY(!app.singlePlayer());
    QVERIFY(menu->isVisible());
    // The damaged file is never copied.
    QVERIFY(!QFileInfo::exists(f.copied("Vilnad__.ttf")));
}

void TestFonts::aFullDiskLeavesNoHalfFont()
{
    // A fonts folder on a file system with room for 12,288 bytes: the script font
    // (13,264 bytes) cannot be written whole.
    QTemporaryDir mountPoint;
    // tmpfs with size=12k holds 12,288 bytes. Mode 0700 keeps the test's folder private, and
    // nosuid and nodev follow the usual rules for scratch mounts. Mounting needs privileges, so
    // without them the test is skipped rather than failed.
    if (::mount("tmpfs", QFile::encodeName(mountPoint.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                "size=12k,mode=0700")
        != 0)
        QSKIP("mounting a small tmpfs needs root and the right to mount (CAP_SYS_ADMIN)");
    // The guard unmounts even when a check fails and returns early. MNT_DETACH still succeeds
    // while something holds a file open on the mount.
    auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(mountPoint.path()).constData(), MNT_DETACH); });
    // Folders supplies the program folder with both fonts; its own fonts folder is not used here.
    Folders f(true, true);
    // The second argument makes the small mount the fonts folder.
    TestPlatform onFullDisk(f.program.path(), mountPoint.path());
    const QString script = QDir(mountPoint.path()).filePath(QStringLiteral("Ksavyadd.ttf"));
    try {
        // The script font is copied first and does not fit, so copyFonts must stop with a
        // disk-full error.
        copyFonts(onFullDisk.platform());
        QFAIL("a copy that could not be written whole must fail");
    } catch (const GameError &e) {
        QCOMPARE(e.number(), int(GameError::DiskFull));
    }
    // Nothing is left that a later run would take for the font.
    QVERIFY(QDir(mountPoint.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty());
    ::copyMissingFonts(onFullDisk.platform()); // silent; the printed font (11,504 bytes) fits
    // The script font still does not fit; copyMissingFonts fails on it without a message and must
    // leave no partial file under its name.
    QVERIFY(!QFileInfo::exists(script));
    QCOMPARE(readAll(QDir(mountPoint.path()).filePath(QStringLiteral("Vilnad__.ttf"))),
             readAll(f.source("Vilnad__.ttf")));
    // The printed font is the only file left, so no temporary file survives either failure.
    QCOMPARE(QDir(mountPoint.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("Vilnad__.ttf")});
    QVERIFY(onFullDisk.msg->shown.isEmpty());
}

void TestFonts::theFontsFolderNeedsAHome_data()
{
    // "<tmp>" in any column stands for the test's temporary folder.
    QTest::addColumn<QString>("home"); // "-": unset
    QTest::addColumn<QString>("dataHome");
    // The rows show the rule: an absolute XDG_DATA_HOME gives its fonts subfolder. Otherwise HOME
    // gives .local/share/fonts, but only when it is an existing absolute folder other than the
    // root.
    QTest::addColumn<QString>("fonts"); // "" when nothing may be copied
    QTest::newRow("a home") << "<tmp>"
                            << "-"
                            << "<tmp>/.local/share/fonts";
    QTest::newRow("a data folder of one's own") << "-"
                                                << "<tmp>/data"
                                                << "<tmp>/data/fonts";
    QTest::newRow("a relative data folder is ignored") << "<tmp>"
                                                       << "data"
                                                       << "<tmp>/.local/share/fonts";
    QTest::newRow("HOME unset: nothing") << "-"
                                         << "-"
                                         << "";
    QTest::newRow("HOME empty: nothing") << ""
                                         << "-"
                                         << "";
    QTest::newRow("HOME the root: nothing") << "/"
                                            << "-"
                                            << "";
    QTest::newRow("HOME relative: nothing") << "somewhere"
                                            << "-"
                                            << "";
    QTest::newRow("HOME missing: nothing") << "<tmp>/gone"
                                           << "-"
                                           << "";
}

void TestFonts::theFontsFolderNeedsAHome()
{
    QFETCH(QString, home);
    QFETCH(QString, dataHome);
    QFETCH(QString, fonts);
    QTemporaryDir tmp;
    // v is taken by value, so replace works on a copy and the row data is left untouched.
    const auto withTmp = [&](QString v) { return v.replace(QStringLiteral("<tmp>"), tmp.path()); };
    // qgetenv returns a null array for an unset variable, which is how XDG_DATA_HOME's earlier
    // absence is told from an empty value.
    const QByteArray oldHome = qgetenv("HOME"), oldDataHome = qgetenv("XDG_DATA_HOME");
    // Runs when the test function returns, including after a failed check, so later tests see the
    // environment they started with.
    auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        oldDataHome.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", oldDataHome);
    });
    home == QLatin1String("-") ? qunsetenv("HOME") : qputenv("HOME", withTmp(home).toLocal8Bit());
    dataHome == QLatin1String("-") ? qunsetenv("XDG_DATA_HOME")
                                   : qputenv("XDG_DATA_HOME", withTmp(dataHome).toLocal8Bit());
    const QString folder = systemFontsFolder();
    QCOMPARE(folder, withTmp(fonts));
    // Only the rows with no fonts folder go on, to show that copying then goes nowhere.
    if (!folder.isEmpty())
        return;
    // With no fonts folder nothing is copied anywhere: not into "/.local/share/fonts",
    // not beside the program, not into the working folder.
    Folders f(true, true);
    // The platform parts of the double, with the fonts folder set to the empty result.
    Platform::Parts parts = f.doubles.parts(f.program.path());
    parts.fontsFolder = folder; // none
    Platform noHome(std::move(parts));
    const QString workingFolder = QDir::currentPath();
    auto back = qScopeGuard([&] { QDir::setCurrent(workingFolder); });
    // The working folder becomes the temporary one, so a copy resolved against an empty folder
    // path would appear there and be caught below.
    QVERIFY(QDir::setCurrent(tmp.path()));
    // Whatever was at the root fonts path before is recorded, since the test may run as root where
    // that file could already exist.
    const bool rootFontsBefore = QFileInfo::exists(QStringLiteral("/.local/share/fonts/Ksavyadd.ttf"));
    ::copyMissingFonts(noHome);
    QCOMPARE(QFileInfo::exists(QStringLiteral("/.local/share/fonts/Ksavyadd.ttf")), rootFontsBefore);
    // A relative path, resolved against the temporary working folder.
    QVERIFY(!QFileInfo::exists(QStringLiteral("Ksavyadd.ttf")));
    // The program folder still holds only the two source fonts; nothing was copied beside them.
    QCOMPARE(QDir(f.program.path()).entryList(QDir::Files).size(), 2);
    try {
        copyFonts(noHome);
        QFAIL("there is nowhere to copy to");
    } catch (const GameError &e) {
        // copyFonts reports the missing folder as a path-not-found error instead of staying silent
        // as copyMissingFonts does.
        QCOMPARE(e.number(), int(GameError::PathNotFound));
    }
}

// QTEST_MAIN rather than the GUI-less variant, since these tests lay out text with fonts and show
// widgets.
QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
