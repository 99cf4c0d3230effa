// SPDX-License-Identifier: GPL-2.0-or-later
#include "ScreenFixture.h"

#include "app/GameApp.h"
#include "content/Items.h"
#include "content/QuizTables.h"
#include "content/SyllableChart.h"
#include "platform/FileLookup.h"
#include "platform/FontInstaller.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QRawFont>
#include <QTest>

#include <algorithm>

namespace {
// Spaces are removed before parsing, so "AB 50" and "AB50" both give the two bytes 0xAB and 0x50.
QByteArray bytes(const QString &hex)
{
    return QByteArray::fromHex(hex.toLatin1().replace(' ', ""));
}

// One row of the chart fixture: the entry's index in the chart, its column and row in the chart
// grid, its glyph bytes, its name, and its sound clip, which is empty when the row gives none.
struct ChartRow {
    int entry, column, row;
    QByteArray glyph;
    QString name, sound;
};

// The full chart as the teachers' table lists it, row by row.
QList<ChartRow> expectedChart()
{
    // qFatal ends the whole test run when the fixture cannot be read, rather than letting each
    // check fail on an empty list.
    QFile file(QStringLiteral(LUMAREK_SOURCE_DIR "/tests/content/syllable_chart.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the chart fixture");
    QList<ChartRow> rows;
    // Fields are split on tabs. Blank lines and lines starting with '#' are skipped. f.value(5)
    // gives an empty clip when a row stops after its name.
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> f = line.split('\t');
        rows.append({f[0].toInt(), f[1].toInt(), f[2].toInt(), bytes(QString::fromLatin1(f[3])),
                     QString::fromLatin1(f[4]), QString::fromLatin1(f.value(5))});
    }
    return rows;
}
} // namespace

// QTest calls init() before each test function and before each data row, so every test starts from
// default-built tables.
class TestContent : public QObject {
    Q_OBJECT
private slots:
    // Without this reset, letters filled by one row would still be there in the next row and in
    // later tests.
    void init() { m_tables = QuizTables{}; }

    void letterCatalogue_data();
    void letterCatalogue();
    void letterFillTouchesOnlyTheLetters();
    void tablesStartEmpty();
    void chartMatchesTheTeachersTable();
    void fillsAfterEachOther();
    void itemIds_data();
    void itemIds();
    void damagedContentIsReported_data();
    void damagedContentIsReported();
    void clipsAreInTheSoundsFolder();
    void everyGlyphCodeHasItsOwnGlyphInItsFont();

private:
    QuizTables m_tables;
};

void TestContent::letterCatalogue_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QByteArray>("glyph");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sound");
    const struct {
        const char *glyph, *name, *sound;
    } rows[] = {
        {"74", "aleph", "Sounds\\Aleph.wav"},
        {"43", "bet", "Sounds\\bet.wav"},
        {"63", "vet", "Sounds\\vet.wav"},
        {"64", "gimel", "Sounds\\gimel.wav"},
        {"73", "dalet", "Sounds\\dalet.wav"},
        {"76", "hay", "Sounds\\hey.wav"},
        {"75", "vav", "Sounds\\vav.wav"},
        {"7A", "zayin", "Sounds\\zayin.wav"},
        {"6A", "chet", "Sounds\\chet.wav"},
        {"79", "tet", "Sounds\\tet.wav"},
        {"68", "yod", "Sounds\\yod.wav"},
        {"46", "caf", "Sounds\\kaf.wav"},
        {"66", "chaf", "Sounds\\chaf.wav"},
        {"6C", "chaf sofie", "Sounds\\chafsofie.wav"},
        {"6B", "lamed", "Sounds\\lamed.wav"},
        {"6E", "mem", "Sounds\\mem.wav"},
        {"6F", "mem sofie", "Sounds\\memsofie.wav"},
        {"62", "nun", "Sounds\\nun.wav"},
        {"69", "nun sofie", "Sounds\\nunsofie.wav"},
        {"78", "samech", "Sounds\\samech.wav"},
        {"67", "ayin", "Sounds\\ayin.wav"},
        {"50", "pey", "Sounds\\pey.wav"},
        {"70", "fey", "Sounds\\fey.wav"},
        {"3B", "fey sofie", "Sounds\\feysofie.wav"},
        {"6D", "tzadee", "Sounds\\tzadee.wav"},
        {"2E", "tzadee sofie", "Sounds\\tzadeesofie.wav"},
        {"65", "koof", "Sounds\\koof.wav"},
        {"72", "resh", "Sounds\\resh.wav"},
        {"4A", "shin", "Sounds\\shin.wav"},
        {"47", "sin", "Sounds\\sin.wav"},
        {"2C", "tav", "Sounds\\tav.wav"},
    };
    // Each entry is the row's position in the array, 0 to 30, and the row is named after that
    // number and the letter's name.
    int entry = 0;
    for (const auto &r : rows) {
        QTest::addRow("%d %s", entry, r.name) << entry << bytes(QString::fromLatin1(r.glyph))
                                              << QString::fromLatin1(r.name) << QString::fromLatin1(r.sound);
        ++entry;
    }
}

void TestContent::letterCatalogue()
{
    QFETCH(int, entry);
    QFETCH(QByteArray, glyph);
    QFETCH(QString, name);
    QFETCH(QString, sound);
    // Fills tables that init() has just emptied, so each row checks only what fillLetters writes.
    fillLetters(m_tables);
    const QuizTables &t = m_tables;
    QCOMPARE(t.entryGlyph[entry], glyph);
    QCOMPARE(t.entryName[entry], name);
    QCOMPARE(t.entrySound[entry], sound);
}

// Every entry is first marked "x"/"old". Entries from LetterCount up still carry the marks after
// the fill, which shows that fillLetters writes only the first LetterCount entries. A second fill
// must then leave all three arrays exactly as the first fill did.
void TestContent::letterFillTouchesOnlyTheLetters()
{
    QuizTables &t = m_tables;
    for (int i = 0; i < EntryCount; ++i) {
        t.entryGlyph[i] = "x";
        t.entryName[i] = QStringLiteral("old");
        t.entrySound[i] = QStringLiteral("old");
    }
    fillLetters(t);
    const QuizTables first = t;
    for (int i = LetterCount; i < EntryCount; ++i) {
        QCOMPARE(t.entryGlyph[i], QByteArray("x"));
        QCOMPARE(t.entryName[i], QStringLiteral("old"));
        QCOMPARE(t.entrySound[i], QStringLiteral("old"));
    }
    // A second Letters game writes exactly the same again.
    fillLetters(t);
    QCOMPARE(t.entryGlyph, first.entryGlyph);
    QCOMPARE(t.entryName, first.entryName);
    QCOMPARE(t.entrySound, first.entrySound);
    // All 31 names differ, so any four letters make four different answers.
    QSet<QString> names(t.entryName.begin(), t.entryName.begin() + LetterCount);
    // A set drops duplicates, so its size equals LetterCount only when no two of the letter names
    // are equal.
    QCOMPARE(names.size(), LetterCount);
}

// A default QuizTables has quiz mode 0 and every glyph, name and sound empty. A GameApp built by
// TestGame must look the same before its menu loads.
void TestContent::tablesStartEmpty()
{
    const QuizTables fresh;
    QCOMPARE(fresh.quizMode, std::int16_t(0));
    for (int i = 0; i < EntryCount; ++i)
        QVERIFY(fresh.entryGlyph[i].isEmpty() && fresh.entryName[i].isEmpty() && fresh.entrySound[i].isEmpty());
    // The game's own tables start empty too, until the menu loads.
    TestGame game;
    QCOMPARE(game.app.tables().quizMode, std::int16_t(0));
    for (int i = 0; i < EntryCount; ++i)
        QVERIFY(game.app.tables().entryGlyph[i].isEmpty() && game.app.tables().entryName[i].isEmpty()
                && game.app.tables().entrySound[i].isEmpty());
}

void TestContent::chartMatchesTheTeachersTable()
{
    const QList<ChartRow> expected = expectedChart();
    // The fixture must list all 262 entries, so a short or cut file fails here rather than
    // checking fewer entries.
    QCOMPARE(expected.size(), 262);
    const auto &chart = syllableChart();
    for (const ChartRow &row : expected) {
        const ChartEntry &e = chart[row.entry];
        // On a mismatch the message prints the chart's own values, with the glyph bytes as spaced
        // hex, next to the entry number.
        QVERIFY2(e.glyph == row.glyph && e.name == row.name && e.sound == row.sound && e.column == row.column
                     && e.row == row.row,
                 qPrintable(QStringLiteral("entry %1: %2 %3 %4 at %5,%6")
                                .arg(row.entry)
                                .arg(QString::fromLatin1(e.glyph.toHex(' ')), e.name, e.sound)
                                .arg(e.column)
                                .arg(e.row)));
    }
}

// fillSyllables writes all EntryCount entries straight from the chart. Entry 92 has no sound and
// entry 214 is named silent. fillLetters then overwrites only entries 0 to 30: entry 0 becomes
// aleph, while entry 31 keeps its syllable, poh, and that syllable's glyph bytes. A second
// syllable fill brings back exactly the first, so nothing of the letters is left.
void TestContent::fillsAfterEachOther()
{
    QuizTables &t = m_tables;
    fillSyllables(t);
    // A copy of the first fill, kept to compare with the refill at the end.
    const QuizTables sounds = t;
    const auto &chart = syllableChart();
    for (int i = 0; i < EntryCount; ++i) {
        QCOMPARE(t.entryGlyph[i], chart[i].glyph);
        QCOMPARE(t.entryName[i], chart[i].name);
        QCOMPARE(t.entrySound[i], chart[i].sound);
    }
    QCOMPARE(t.entryName[0], QStringLiteral("chah"));
    QCOMPARE(t.entrySound[92], QString());
    QCOMPARE(t.entryName[214], QStringLiteral("silent"));

    fillLetters(t);
    QCOMPARE(t.entryName[0], QStringLiteral("aleph"));
    QCOMPARE(t.entryGlyph[31], bytes(QStringLiteral("AB 50")));
    QCOMPARE(t.entryName[31], QStringLiteral("poh"));

    fillSyllables(t);
    QCOMPARE(t.entryGlyph, sounds.entryGlyph);
    QCOMPARE(t.entryName, sounds.entryName);
    QCOMPARE(t.entrySound, sounds.entrySound);
}

// An id is the item's text as four-digit upper-case hex code points joined by hyphens. An empty id
// means no item: letter entry 31 lies past the 31 letters (0 to 30), sound entry 262 lies past the
// 262-entry chart, -1 comes before the first entry, and mode 0 is no mode at all.
void TestContent::itemIds_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("id");
    const struct {
        const char *what;
        std::int16_t mode;
        int entry;
        const char *id;
    } rows[] = {
        {"aleph", LettersMode, 0, "05D0"},
        {"bet: the dagesh is part of the letter", LettersMode, 1, "05D1-05BC"},
        {"shin", LettersMode, 28, "05E9-05C1"},
        {"tav, the last letter", LettersMode, 30, "05EA"},
        {"chah: final kaf with kamatz", SoundsMode, 0, "05DA-05B8"},
        {"soo: sin, then the shuruk", SoundsMode, 1, "05E9-05C2-05D5-05BC"},
        {"ooh: aleph with shuruk", SoundsMode, 13, "05D0-05D5-05BC"},
        {"chuh: final kaf with sheva", SoundsMode, 14, "05DA-05B0"},
        {"soh: sin with holam male", SoundsMode, 15, "05E9-05C2-05D5-05B9"},
        {"soh: sin whose dot is the holam", SoundsMode, 28, "05E9-05B9-05C2"},
        {"poh: the holam before the dagesh", SoundsMode, 31, "05E4-05B9-05BC"},
        {"yoo drawn with a kubutz of its own", SoundsMode, 48, "05D9-05BB"},
        {"ooh: aleph with kubutz", SoundsMode, 53, "05D0-05BB"},
        {"silent aleph", SoundsMode, 92, "05D0-05B0"},
        {"loh drawn with its own lamed", SoundsMode, 164, "05DC-05B9"},
        {"silent ayin", SoundsMode, 214, "05E2-05B0"},
        {"beh: the segol before the dagesh", SoundsMode, 261, "05D1-05B6-05BC"},
        {"past the letters", LettersMode, 31, ""},
        {"before the first entry", SoundsMode, -1, ""},
        {"past the chart", SoundsMode, 262, ""},
        {"no mode chosen yet", 0, 0, ""},
    };
    for (const auto &r : rows)
        QTest::newRow(r.what) << int(r.mode) << r.entry << QString::fromLatin1(r.id);
}

void TestContent::itemIds()
{
    QFETCH(int, mode);
    QFETCH(int, entry);
    QFETCH(QString, id);
    // itemId and itemAt must agree: itemAt gives null exactly where itemId is empty.
    QCOMPARE(itemId(std::int16_t(mode), entry), id);
    const ContentItem *item = itemAt(std::int16_t(mode), entry);
    QCOMPARE(item != nullptr, !id.isEmpty());
    if (!item)
        return;
    // The item of an entry is the one whose entry in that mode it is.
    QCOMPARE(mode == LettersMode ? item->letterEntry : item->soundEntry, entry);
    // Each code point here is a single UTF-16 unit, so the text's length is the number of hyphens
    // plus one. For example, "05E9-05C2-05D5-05BC" has three hyphens and a text of four units.
    QCOMPARE(item->text.size(), id.count(QLatin1Char('-')) + 1);
}

void TestContent::damagedContentIsReported_data()
{
    // Each case damages one line of the game's own content file: the line of `id` reads
    // `damaged` instead ("" empties it). In the fault, <here> is the number of that line.
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("damaged");
    QTest::addColumn<QString>("fault");
    // The undamaged bet line. Its tab-separated columns, as the faults below read them, are: id,
    // text, name, clip, letter entry, sound entry (with '-' for none), the two glyph codes, and
    // the Hebrew name.
    const QString bet =
        QStringLiteral("05D1-05BC\t\u05D1\u05BC\tbet\tSounds\\bet.wav\t1\t-\t43\t43\t\u05D1\u05B5\u05BC\u05D9\u05EA");
    // QString::replace changes every occurrence, so each "from" below is chosen to occur once in
    // bet.
    const auto betWith = [&](const QString &from, const QString &to) { return QString(bet).replace(from, to); };
    // Dropping one of the two glyph codes leaves 8 of the 9 columns.
    QTest::newRow("a column missing") << "05D1-05BC" << betWith(QStringLiteral("\t43\t43"), QStringLiteral("\t43"))
                                      << "line <here>: 8 columns, expected 9";
    QTest::newRow("an id in lower case") << "05D1-05BC"
                                         << betWith(QStringLiteral("05D1-05BC"), QStringLiteral("05d1-05bc"))
                                         << "line <here>: the id 05d1-05bc is not that of the text, 05D1-05BC";
    QTest::newRow("an id that leaves out a mark")
        << "05D1-05BC" << betWith(QStringLiteral("05D1-05BC"), QStringLiteral("05D1"))
        << "line <here>: the id 05D1 is not that of the text, 05D1-05BC";
    // The whole poh line is replaced. Its id is written in the same order as its marks, so the id
    // agrees with the text, and only the order of the marks is at fault.
    QTest::newRow("marks out of canonical order")
        << "05E4-05B9-05BC"
        << QStringLiteral("05E4-05BC-05B9\t\u05E4\u05BC\u05B9\tpoh\tSounds\\Poh.wav\t-\t31\tAB 50\tAB "
                          "50\t\u05E4\u05BC\u05D5\u05B9")
        << "line <here>: the text is not in NFD (its marks are not in canonical order)";
    QTest::newRow("a mark before the letter")
        << "05D1-05BC" << betWith(QStringLiteral("\u05D1\u05BC"), QStringLiteral("\u05BC\u05D1"))
        << "line <here>: the text begins with U+05BC, not with a Hebrew letter";
    QTest::newRow("a letter of another script")
        << "05D1-05BC" << betWith(QStringLiteral("\u05BC\t"), QStringLiteral("b\t"))
        << "line <here>: the text holds U+0062, neither a Hebrew letter nor a Hebrew mark";
    QTest::newRow("an empty clip") << "05D1-05BC" << betWith(QStringLiteral("Sounds\\bet.wav"), QString())
                                   << "line <here>: the clip is empty: '-' stands for none";
    // Letter entries run from 0 to 30 and sound entries from 0 to 261; 31 is out of range.
    QTest::newRow("a letter entry past the letters")
        << "05D1-05BC" << betWith(QStringLiteral("\t1\t-"), QStringLiteral("\t31\t-"))
        << "line <here>: the entries '31' and '-' are not '-' or 0-30 and 0-261";
    QTest::newRow("in neither mode") << "05D1-05BC" << betWith(QStringLiteral("\t1\t-"), QStringLiteral("\t-\t-"))
                                     << "line <here>: the item has an entry in neither mode";
    QTest::newRow("glyph codes that are no hex bytes")
        << "05D1-05BC" << betWith(QStringLiteral("\t43\t43"), QStringLiteral("\t43\tC"))
        << "line <here>: the glyph codes '43' and 'C' are not hex bytes such as 'A9 43'";
    QTest::newRow("an entry given twice") << "05D1-05BC" << betWith(QStringLiteral("\t1\t-"), QStringLiteral("\t0\t-"))
                                          << "line <here>: letter entry 0 is already on line 1";
    QTest::newRow("an item given twice") << "05D1-05BC"
                                         << QStringLiteral("05D0\t\u05D0\taleph\tSounds\\Aleph.wav\t1\t-\t74\t74\t"
                                                           "\u05D0\u05B8\u05DC\u05B6\u05E3")
                                         << "line <here>: the id 05D0 is already on line 1";
    QTest::newRow("a Hebrew name in Latin letters")
        << "05D1-05BC" << betWith(QStringLiteral("\t\u05D1\u05B5\u05BC\u05D9\u05EA"), QStringLiteral("\tbet"))
        << "line <here>: the Hebrew name: the text begins with U+0062, not with a Hebrew letter";
    QTest::newRow("a Hebrew name with two spaces")
        << "05D1-05BC"
        << betWith(QStringLiteral("\t\u05D1\u05B5\u05BC\u05D9\u05EA"), QStringLiteral("\t\u05D1\u05BC  \u05D1"))
        << "line <here>: the Hebrew name: '\u05D1\u05BC  \u05D1' is empty, or has a space too many";
    // vet written as bet is: two answers would look alike.
    QTest::newRow("one Hebrew name for two names")
        << "05D1" << QStringLiteral("05D1\t\u05D1\tvet\tSounds\\vet.wav\t2\t-\t76\t76\t\u05D1\u05B5\u05BC\u05D9\u05EA")
        << "in Letters mode, 'vet' is written both \u05D1\u05B5\u05BC\u05D9\u05EA and \u05D1\u05B5\u05BC\u05D9\u05EA, "
           "or "
           "\u05D1\u05B5\u05BC\u05D9\u05EA names both bet and vet";
    // The line is emptied, and the fault names the sound entry that no line has, not a line
    // number.
    QTest::newRow("a syllable missing") << "05E1-05D5-05BC" << QString() << "no line has sound entry 5";
}

// Reads the shipped resource and keeps only item lines, so a line's number is its 1-based place
// among the items. The undamaged text must read all 293 items and clear the error string, which
// starts as "not cleared" to show that it was cleared. The damaged text must read no items and
// report the fault, with <here> replaced by at + 1.
void TestContent::damagedContentIsReported()
{
    QFETCH(QString, id);
    QFETCH(QString, damaged);
    QFETCH(QString, fault);
    QFile file(QStringLiteral(":/content/items.tsv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The items alone, so that aleph, the first, is on line 1.
    QList<QByteArray> lines;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (!line.isEmpty() && !line.startsWith('#'))
            lines.append(line);
    // at equals lines.size() when no line starts with the id and a tab, which the next check
    // rejects.
    const qsizetype at = std::find_if(lines.begin(), lines.end(),
                                      [&](const QByteArray &line) { return line.startsWith(id.toLatin1() + '\t'); })
                         - lines.begin();
    QVERIFY(at < lines.size());
    QString none = QStringLiteral("not cleared");
    QCOMPARE(readItems(lines.join('\n'), &none).size(), 293); // undamaged, it reads
    QVERIFY(none.isEmpty());
    lines[at] = damaged.toUtf8();
    QString reported = QStringLiteral("not set");
    QVERIFY(readItems(lines.join('\n'), &reported).isEmpty());
    QCOMPARE(reported, QString(fault).replace(QLatin1String("<here>"), QString::number(at + 1)));
}

// A clip path is split at backslashes, and each part is matched, in any letter case, against the
// folder built so far. The final canonical-path check requires the file to sit directly in
// assets/Sounds, not in some other folder.
void TestContent::clipsAreInTheSoundsFolder()
{
    // Each clip is looked up as the game looks up its files: part by part, ignoring letter
    // case, from the folder the Sounds folder ships in.
    const QString assets = QStringLiteral(LUMAREK_SOURCE_DIR "/assets");
    for (const ContentItem &item : contentItems()) {
        const QString what = item.id + QLatin1Char(' ') + item.name + QLatin1Char(' ') + item.clip;
        // Only the silent syllables play nothing.
        QVERIFY2(item.clip.isEmpty() == (item.name == QLatin1String("silent")), qPrintable(what));
        if (item.clip.isEmpty())
            continue;
        QString path = assets;
        for (const QString &part : item.clip.split(QLatin1Char('\\'))) {
            const QString found = entryIgnoringCase(path, part);
            QVERIFY2(!found.isEmpty(), qPrintable(what));
            path += QLatin1Char('/') + found;
        }
        const QFileInfo file(path);
        QVERIFY2(file.isFile() && file.canonicalPath() == QDir(assets + QStringLiteral("/Sounds")).canonicalPath(),
                 qPrintable(what));
    }
}

// Both program fonts must load. For each face, every byte used in that face's glyph member is
// collected through a member pointer. A byte code is looked up as the character 0xF000 + code, so
// code 0x43 becomes U+F043. Glyph index 0 counts as missing, and NoFontMerging stops another font
// from supplying a glyph the face lacks.
void TestContent::everyGlyphCodeHasItsOwnGlyphInItsFont()
{
    TestPlatform doubles; // the build's program folder, where the fonts ship
    const ProgramFonts fonts(doubles.platform().dataFolder(), doubles.platform().files());
    QCOMPARE(fonts.loadedCount(), 2);
    const struct {
        QString face;
        // A pointer to member, so one loop can read printGlyph for one face and scriptGlyph for
        // the other.
        QByteArray ContentItem::*glyph;
    } faces[] = {{FontFiles::PrintFace, &ContentItem::printGlyph}, {FontFiles::ScriptFace, &ContentItem::scriptGlyph}};
    for (const auto &[face, glyphOf] : faces) {
        QSet<quint8> codes;
        for (const ContentItem &item : contentItems())
            for (char c : item.*glyphOf)
                codes.insert(quint8(c));
        QFont font(face);
        font.setStyleStrategy(QFont::NoFontMerging);
        // Checks that the face itself was found, not a substitute, before its glyphs are counted.
        QCOMPARE(QFontInfo(font).family(), face);
        const QRawFont raw = QRawFont::fromFont(font);
        QSet<quint32> seen;
        for (quint8 code : codes) {
            const quint32 glyph = raw.glyphIndexesForString(QString(QChar(char16_t(0xF000 + code)))).value(0);
            QVERIFY2(glyph != 0, qPrintable(QStringLiteral("%1 lacks code %2").arg(face).arg(code, 2, 16)));
            seen.insert(glyph);
        }
        // Distinct codes must map to distinct glyph indexes; two codes sharing one glyph make the
        // set smaller.
        QCOMPARE(seen.size(), codes.size()); // and no two codes share one glyph
    }
}

QTEST_MAIN(TestContent)
#include "tst_content.moc"
