#include "TestPlatform.h"

#include "content/LetterCatalogue.h"
#include "content/QuizTables.h"
#include "content/SyllableChart.h"
#include "content/SyllableFill.h"
#include "content/frmHebrewSounds.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"
#include "shell/GameApp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
QByteArray bytes(const QString &hex)
{
    return QByteArray::fromHex(hex.toLatin1().replace(' ', ""));
}

struct ChartRow {
    int entry, column, row;
    QByteArray glyph;
    QString name, sound;
};

// The full chart as the teachers' table lists it, row by row.
QList<ChartRow> expectedChart()
{
    QFile file(QStringLiteral(LUMAREK_SOURCE_DIR "/tests/content/syllable_chart.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the chart fixture");
    QList<ChartRow> rows;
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

class TestContent : public QObject {
    Q_OBJECT
private slots:
    void init() { modConstants() = QuizTables{}; }
    void cleanup() { GameApp::instance().reset(); }

    void letterCatalogue_data();
    void letterCatalogue();
    void letterFillTouchesOnlyTheLetters();
    void tablesStartEmpty();
    void chartMatchesTheTeachersTable();
    void chartLayout();
    void fillsAfterEachOther();
    void chartLabelClickPlaysAndTurnsRed();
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
        {"74", "aleph", "Sounds\\Aleph.wav"},     {"43", "bet", "Sounds\\bet.wav"},
        {"63", "vet", "Sounds\\vet.wav"},         {"64", "gimel", "Sounds\\gimel.wav"},
        {"73", "dalet", "Sounds\\dalet.wav"},     {"76", "hay", "Sounds\\hey.wav"},
        {"75", "vav", "Sounds\\vav.wav"},         {"7A", "zayin", "Sounds\\zayin.wav"},
        {"6A", "chet", "Sounds\\chet.wav"},       {"79", "tet", "Sounds\\tet.wav"},
        {"68", "yod", "Sounds\\yod.wav"},         {"46", "caf", "Sounds\\kaf.wav"},
        {"66", "chaf", "Sounds\\chaf.wav"},       {"6C", "chaf sofie", "Sounds\\chafsofie.wav"},
        {"6B", "lamed", "Sounds\\lamed.wav"},     {"6E", "mem", "Sounds\\mem.wav"},
        {"6F", "mem sofie", "Sounds\\memsofie.wav"}, {"62", "nun", "Sounds\\nun.wav"},
        {"69", "nun sofie", "Sounds\\nunsofie.wav"}, {"78", "samech", "Sounds\\samech.wav"},
        {"67", "ayin", "Sounds\\ayin.wav"},       {"50", "pey", "Sounds\\pey.wav"},
        {"70", "fey", "Sounds\\fey.wav"},         {"3B", "fey sofie", "Sounds\\feysofie.wav"},
        {"6D", "tzadee", "Sounds\\tzadee.wav"},   {"2E", "tzadee sofie", "Sounds\\tzadeesofie.wav"},
        {"65", "koof", "Sounds\\koof.wav"},       {"72", "resh", "Sounds\\resh.wav"},
        {"4A", "shin", "Sounds\\shin.wav"},       {"47", "sin", "Sounds\\sin.wav"},
        {"2C", "tav", "Sounds\\tav.wav"},
    };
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
    LetterFill();
    const QuizTables &t = modConstants();
    QCOMPARE(t.EntryGlyph[entry], glyph);
    QCOMPARE(t.EntryName[entry], name);
    QCOMPARE(t.EntrySound[entry], sound);
}

void TestContent::letterFillTouchesOnlyTheLetters()
{
    QuizTables &t = modConstants();
    for (int i = 0; i < EntryCount; ++i) {
        t.EntryGlyph[i] = "x";
        t.EntryName[i] = QStringLiteral("old");
        t.EntrySound[i] = QStringLiteral("old");
    }
    LetterFill();
    const QuizTables first = t;
    for (int i = LetterCount; i < EntryCount; ++i) {
        QCOMPARE(t.EntryGlyph[i], QByteArray("x"));
        QCOMPARE(t.EntryName[i], QStringLiteral("old"));
        QCOMPARE(t.EntrySound[i], QStringLiteral("old"));
    }
    // A second Letters game writes exactly the same again.
    LetterFill();
    QCOMPARE(t.EntryGlyph, first.EntryGlyph);
    QCOMPARE(t.EntryName, first.EntryName);
    QCOMPARE(t.EntrySound, first.EntrySound);
    // All 31 names differ, so any four letters make four different answers.
    QSet<QString> names(t.EntryName.begin(), t.EntryName.begin() + LetterCount);
    QCOMPARE(names.size(), LetterCount);
}

void TestContent::tablesStartEmpty()
{
    const QuizTables fresh;
    QCOMPARE(fresh.QuizMode, std::int16_t(0));
    for (int i = 0; i < EntryCount; ++i)
        QVERIFY(fresh.EntryGlyph[i].isEmpty() && fresh.EntryName[i].isEmpty() && fresh.EntrySound[i].isEmpty());
}

void TestContent::chartMatchesTheTeachersTable()
{
    const QList<ChartRow> expected = expectedChart();
    QCOMPARE(expected.size(), 262);
    const auto &chart = syllableChart();
    for (const ChartRow &row : expected) {
        const ChartEntry &e = chart[row.entry];
        QVERIFY2(e.glyph == row.glyph && e.name == row.name && e.sound == row.sound
                     && e.column == row.column && e.row == row.row,
                 qPrintable(QStringLiteral("entry %1: %2 %3 %4 at %5,%6")
                                .arg(row.entry)
                                .arg(QString::fromLatin1(e.glyph.toHex(' ')), e.name, e.sound)
                                .arg(e.column)
                                .arg(e.row)));
    }
}

void TestContent::chartLayout()
{
    // Row 0 of columns 5 to 19 stands 120 twips further left; two labels are taller.
    QCOMPARE(chartLabelTwips(0), QRect(0, 600 + 480 * 12, 375, 495));
    QCOMPARE(chartLabelTwips(13), QRect(0, 0, 375, 495));
    QCOMPARE(chartLabelTwips(66), QRect(480 * 4, 0, 375, 495));
    QCOMPARE(chartLabelTwips(79), QRect(480 * 5 - 120, 0, 375, 495));
    QCOMPARE(chartLabelTwips(57).height(), 615);
    QCOMPARE(chartLabelTwips(188).height(), 615);
    QCOMPARE(chartLabelTwips(261), QRect(480 * 19 - 120, 0, 375, 495));
}

void TestContent::fillsAfterEachOther()
{
    TestPlatform doubles;
    const Steps steps = Steps::reporting(ReportStyle::Play);
    QuizTables &t = modConstants();

    SyllableFill(steps);
    QVERIFY(GameApp::instance().chart());
    QVERIFY(!GameApp::instance().chart()->isVisible());
    const QuizTables sounds = t;
    const auto &chart = syllableChart();
    for (int i = 0; i < EntryCount; ++i) {
        QCOMPARE(t.EntryGlyph[i], chart[i].glyph);
        QCOMPARE(t.EntryName[i], chart[i].name);
        QCOMPARE(t.EntrySound[i], chart[i].sound);
    }
    QCOMPARE(t.EntryName[0], QStringLiteral("chah"));
    QCOMPARE(t.EntrySound[92], QString());
    QCOMPARE(t.EntryName[214], QStringLiteral("silent"));

    GameApp::instance().unloadChart();
    LetterFill();
    QCOMPARE(t.EntryName[0], QStringLiteral("aleph"));
    QCOMPARE(t.EntryGlyph[31], bytes(QStringLiteral("AB 50")));
    QCOMPARE(t.EntryName[31], QStringLiteral("poh"));

    SyllableFill(steps);
    QCOMPARE(t.EntryGlyph, sounds.EntryGlyph);
    QCOMPARE(t.EntryName, sounds.EntryName);
    QCOMPARE(t.EntrySound, sounds.EntrySound);
    QVERIFY(doubles.msg->shown.isEmpty());
}

void TestContent::chartLabelClickPlaysAndTurnsRed()
{
    TestPlatform doubles;
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("Sounds")));
    QFile wav(folder.filePath(QStringLiteral("Sounds/Goh.wav")));
    QVERIFY(wav.open(QIODevice::WriteOnly));
    wav.close();
    platform().programFolderPath = folder.path();
    forgetResolvedPaths();
    SyllableFill(Steps::silent());
    frmHebrewSounds *chart = GameApp::instance().chart();
    ChartLabel *label = chart->lblHebrewSound[169];
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(label->foreColor(), QColor(255, 0, 0));
    QCOMPARE(chart->lblHebrewSound[170]->foreColor(), QColor(Qt::black));
    QCOMPARE(doubles.sound->played.size(), 1);
    // "sounds\Goh.wav" finds the file whatever the case of the folder's name.
    QCOMPARE(doubles.sound->played[0], folder.filePath(QStringLiteral("Sounds/Goh.wav")));
    // The silent syllables play nothing.
    QTest::mouseClick(chart->lblHebrewSound[92], Qt::LeftButton);
    QCOMPARE(doubles.sound->played.last(), QString());
}

QTEST_MAIN(TestContent)
#include "tst_content.moc"
