// SPDX-License-Identifier: GPL-2.0-or-later
// The progress window over a real progress file: each child's own grids, mix-ups and
// sessions, the class's grid, and the reports it writes, read back as a spreadsheet and a
// PDF reader would (the CSV parsed, the PDF turned to text and to pictures by poppler's
// tools), every total checked against the file.
#include "ScreenFixture.h"
#include "TestFiles.h"
#include "TestPlatform.h"

#include "JudgedAnswers.h"

#include "content/Items.h"
#include "platform/FontInstaller.h"
#include "progress/ProgressStore.h"
#include "screens/ProgressWindow.h"
#include "widgets/MasteryGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {
// The ids are compared with the keys that the store and the CSV report use for items.
const QString Dalet = QStringLiteral("05D3");
const QString Resh = QStringLiteral("05E8");
const QString Bet = QStringLiteral("05D1-05BC");
const QString Kaf = QStringLiteral("05DB-05BC");

// The rows of a CSV file as a spreadsheet reads them (quoted fields, doubled quotes).
QList<QStringList> parseCsv(const QByteArray &bytes)
{
    // A small parser for the test's own use: outside quotes, commas end fields and newlines end
    // rows; inside quotes, both are kept as text.
    QString text = QString::fromUtf8(bytes);
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // A doubled quote inside a quoted field adds one quote and skips the second, so "a""b"
            // gives a"b.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"'))
                field.append(text.at(++i));
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                field.append(c);
        } else if (c == QLatin1Char('"')) {
            // A quote that opens a field is dropped and starts quoted mode; a quote outside a
            // quoted field is never kept.
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row.append(field);
            field.clear();
        } else if (c == QLatin1Char('\n')) {
            // A row is added only at a newline, so the last line counts only when the file ends
            // with one.
            row.append(field);
            rows.append(row);
            row.clear();
            field.clear();
        } else if (c != QLatin1Char('\r')) {
            field.append(c);
        }
    }
    return rows;
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A failure or a non-zero exit returns stderr behind "failed: ", so a QVERIFY2 on the text
    // shows why. A run that prints nothing returns an empty string.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}
} // namespace

class TestProgressWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup() { m_game.reset(); }

    void eachChildSeesTheirOwn();
    void gridsTellTheCountsByMouseAndKeys();
    void csvReportsAgreeWithTheFile();
    void pdfReportsAgreeWithTheFile();
    void aReportThatCannotBeWrittenIsTold();
    void nobodyKeptYet();

private:
    GameApp &app() { return m_game->app; }
    TestPlatform &doubles() { return m_game->doubles; }
    // Noa: dalet asked 9 times, resh picked 7 of them; bet right 3 times. Ari: bet once, wrong.
    void keepTwoChildren();

    std::optional<ProgramFonts> m_fonts;
    std::optional<TestGame> m_game;
    // Set by keepTwoChildren; stays 0 in tests that keep nobody.
    qint64 m_noa = 0;
    qint64 m_ari = 0;
    // Shared by every test in the case, so each test's reports get names of their own.
    QTemporaryDir m_out;
};

void TestProgressWindow::initTestCase()
{
    // To look at the reports: LUMAREK_KEEP_REPORTS=1 keeps them, and says where.
    if (qEnvironmentVariableIsSet("LUMAREK_KEEP_REPORTS")) {
        // The folder then outlives the run for looking at the reports by hand.
        m_out.setAutoRemove(false);
        qInfo("The reports are kept in %s", qPrintable(m_out.path()));
    }
    TestPlatform machine;
    // The fonts are set up once and held for the whole case, while the game is made anew for each
    // test.
    m_fonts.emplace(machine.platform().dataFolder(), machine.platform().files());
}

void TestProgressWindow::init()
{
    // Each test gets a fresh app and test doubles; cleanup drops them.
    m_game.emplace();
    app().showMenu();
}

void TestProgressWindow::keepTwoChildren()
{
    // keepProgress is used because it makes the store, and the answers are written into that
    // store.
    ProgressStore *store = app().keepProgress();
    QVERIFY(store);
    m_noa = store->addChild(QStringLiteral("Noa"), QStringLiteral("sun"));
    m_ari = store->addChild(QStringLiteral("ארי"), QStringLiteral("fish"));
    // The answers start an hour ago and are 20 seconds apart, so their order is strict and they
    // stay close in time, as the one-row sessions table expects.
    QDateTime when = QDateTime::currentDateTimeUtc().addSecs(-3600);
    auto record = [&](qint64 child, const JudgedAnswer &answer) {
        when = when.addSecs(20);
        QVERIFY(store->recordAnswer(child, answer, QStringLiteral("Built-in"), when));
    };
    // 7 misses with resh, each followed by a right second try, then 2 firsts right: 9 dalet
    // questions, 2 right at the first try, 16 answers. With 3 bet gives 12 questions, 5 right
    // first.
    for (int i = 0; i < 7; ++i) {
        record(m_noa, answerTo(Dalet, Resh));
        record(m_noa, answerTo(Dalet, Dalet, 2));
    }
    record(m_noa, answerTo(Dalet, Dalet));
    record(m_noa, answerTo(Dalet, Dalet));
    for (int i = 0; i < 3; ++i)
        record(m_noa, answerTo(Bet, Bet));
    // Ari's only answer, a wrong first pick of kaf for bet.
    record(m_ari, answerTo(Bet, Kaf));
}

void TestProgressWindow::eachChildSeesTheirOwn()
{
    keepTwoChildren();
    ProgressWindow *window = app().showProgressWindow();
    auto *who = child<QComboBox>(window, "cboChild");
    QCOMPARE(who->count(), 2);
    // With nobody chosen, the first child in the list, Noa, is shown.
    QCOMPARE(window->shownChild(), m_noa);
    QCOMPARE(textOf(window, "lblSummary"),
             QStringLiteral("Noa has answered 12 questions, 5 of them right at the first try. Noa knows 1 of the 31 "
                            "letters and 0 of the 262 syllables. Practise together: dalet and resh."));
    auto *mixUps = child<QListWidget>(window, "lstConfusions");
    QCOMPARE(mixUps->count(), 1);
    QCOMPARE(mixUps->item(0)->text(), QStringLiteral("picks resh for dalet: 7 of 9 times"));
    auto *sessions = child<QTableWidget>(window, "tblSessions");
    QCOMPARE(sessions->rowCount(), 1);
    QCOMPARE(sessions->item(0, 1)->text(), QStringLiteral("12"));
    QCOMPARE(sessions->item(0, 2)->text(), QStringLiteral("5"));

    who->setCurrentIndex(1);
    QCOMPARE(window->shownChild(), m_ari);
    // The singular "question" is checked, since Ari has exactly one.
    QVERIFY(textOf(window, "lblSummary").startsWith(QStringLiteral("ארי has answered 1 question, 0 of them")));
    QCOMPARE(mixUps->count(), 1);
    // One wrong pick alone makes no mix-up; the list then holds one line that says so.
    QCOMPARE(mixUps->item(0)->text(), QStringLiteral("No mix-ups yet."));
    QCOMPARE(sessions->rowCount(), 1);

    // The chosen child is shown first.
    window->close();
    // Waits until the window is gone, so the next showProgressWindow builds a new one.
    QTRY_VERIFY(!app().progressWindow());
    app().chooseChild(m_ari, QStringLiteral("ארי"), QStringLiteral("fish"));
    QCOMPARE(app().showProgressWindow()->shownChild(), m_ari);
}

void TestProgressWindow::gridsTellTheCountsByMouseAndKeys()
{
    keepTwoChildren();
    ProgressWindow *window = app().showProgressWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *letters = child<MasteryGrid>(window, "grdLetters");
    QCOMPARE(letters->cellCount(), 31);
    // Aleph first, in the top right-hand corner, as a Hebrew chart reads.
    const QRectF aleph = letters->cellRect(0);
    // Aleph is right of bet and above cell 8, so a row holds 8 cells, filled from right to left.
    QVERIFY(aleph.left() > letters->cellRect(1).right());
    QVERIFY(aleph.top() < letters->cellRect(8).top());
    QCOMPARE(letters->cellAt(aleph.center()), 0);
    QCOMPARE(letters->describe(0), QStringLiteral("aleph: not met yet"));
    QTest::mouseClick(letters, Qt::LeftButton, {}, aleph.center().toPoint());
    QCOMPARE(textOf(window, "lblCounts"), QStringLiteral("aleph: not met yet"));
    // The arrows move as the eye does: left is the next letter, bet.
    QTest::keyClick(letters, Qt::Key_Left);
    // Bet's 3 questions, all right at the first try, make it known.
    QCOMPARE(textOf(window, "lblCounts"), QStringLiteral("bet: asked 3 times, right at the first try 3 times: known"));
    QTest::keyClick(letters, Qt::Key_Left);
    QTest::keyClick(letters, Qt::Key_Left);
    QTest::keyClick(letters, Qt::Key_Left);
    // Four Left presses go from aleph, index 0, to index 4, dalet.
    QCOMPARE(textOf(window, "lblCounts"),
             QStringLiteral("dalet: asked 9 times, right at the first try 2 times: learning"));
    QTest::keyClick(letters, Qt::Key_Down);
    // Down moves one row of 8: 4 + 8 = 12.
    QCOMPARE(letters->selected(), 4 + 8);

    auto *syllables = child<MasteryGrid>(window, "grdSyllables");
    int cells = 0;
    for (const ContentItem &item : contentItems())
        cells += item.soundEntry >= 0 ? 1 : 0;
    QCOMPARE(syllables->cellCount(), cells);

    // The class: a row for each child, a cell for each letter.
    auto *tabs = child<QTabWidget>(window, "tabProgress");
    auto *classGrid = child<MasteryGrid>(window, "grdClass");
    tabs->setCurrentIndex(tabs->count() - 1);
    // The class tab is the last one; 2 children x 31 letters gives 62 cells, and 31 + 1 is Ari's
    // row, second cell, bet.
    QCOMPARE(classGrid->cellCount(), 2 * 31);
    QCOMPARE(classGrid->describe(31 + 1),
             QStringLiteral("ארי, bet: asked 1 time, right at the first try 0 times: learning"));
    QCOMPARE(child<QPushButton>(window, "cmdExportCsv")->text(), QStringLiteral("&CSV for the class..."));
    tabs->setCurrentIndex(0);
    // The export button's text follows the tab: the class on the last tab, the shown child on the
    // first.
    QCOMPARE(child<QPushButton>(window, "cmdExportCsv")->text(), QStringLiteral("&CSV for Noa..."));

    // What the grids look like, known, learning and not met yet side by side.
    const QImage picture = letters->grab().toImage();
    QSet<QRgb> colours;
    for (Mastery state : {Mastery::NotMet, Mastery::Learning, Mastery::Known})
        colours.insert(MasteryGrid::colourOf(state).rgb());
    QSet<QRgb> seen;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2)
            if (colours.contains(picture.pixel(x, y)))
                seen.insert(picture.pixel(x, y));
    QCOMPARE(seen, colours);
}

void TestProgressWindow::csvReportsAgreeWithTheFile()
{
    keepTwoChildren();
    ProgressStore *store = app().progress();
    ProgressWindow *window = app().showProgressWindow();
    auto *tabs = child<QTabWidget>(window, "tabProgress");
    tabs->setCurrentIndex(tabs->count() - 1);
    const QString classCsv = m_out.filePath(QStringLiteral("class.csv"));
    const QString answersCsv = m_out.filePath(QStringLiteral("answers.csv"));
    // The picker double hands out these paths in order: the first export gets the class file and
    // the second the answers file.
    doubles().filePicker->paths = {classCsv, answersCsv};
    QTest::mouseClick(child<QPushButton>(window, "cmdExportCsv"), Qt::LeftButton);
    // Ticking this makes the second export write every answer, not the totals.
    child<QCheckBox>(window, "chkEveryAnswer")->setChecked(true);
    QTest::mouseClick(child<QPushButton>(window, "cmdExportCsv"), Qt::LeftButton);
    QVERIFY(doubles().filePicker->suggested.at(0).endsWith(QStringLiteral("class progress.csv")));

    const QByteArray bytes = contentOf(classCsv);
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF")); // a spreadsheet then reads it as UTF-8
    // The three-byte mark is cut off before parsing, so the header's first field reads "child".
    const QList<QStringList> rows = parseCsv(bytes.mid(3));
    QCOMPARE(rows.at(0).at(0), QStringLiteral("child"));
    // One header, then a row for each child and each item.
    QCOMPARE(rows.size(), 1 + 2 * contentItems().size());
    // Per child, every item once, and the counts the file holds.
    QHash<QString, QHash<QString, QStringList>> byChild;
    for (const QStringList &row : rows.mid(1)) {
        QCOMPARE(row.size(), rows.at(0).size());
        // Rows are grouped by child name, column 0, and item id, column 1; columns 5 and 6 are
        // summed below as questions and first-try rights.
        byChild[row.at(0)].insert(row.at(1), row);
    }
    for (const ChildRecord &kid : store->children()) {
        QCOMPARE(byChild.value(kid.name).size(), contentItems().size());
        int questions = 0;
        int firstTry = 0;
        for (const QStringList &row : byChild.value(kid.name)) {
            questions += row.at(5).toInt();
            firstTry += row.at(6).toInt();
        }
        int keptQuestions = 0;
        int keptFirstTry = 0;
        for (const AnswerRecord &a : store->answers(kid.id)) {
            // A question is counted by its first try only; later tries of the same question add
            // nothing here.
            keptQuestions += a.answer.attempt == 1 ? 1 : 0;
            keptFirstTry += a.answer.attempt == 1 && a.answer.right ? 1 : 0;
        }
        QCOMPARE(questions, keptQuestions);
        QCOMPARE(firstTry, keptFirstTry);
    }
    const QStringList dalet = byChild.value(QStringLiteral("Noa")).value(Dalet);
    QCOMPARE(dalet.mid(2), (QStringList{QStringLiteral("ד"), QStringLiteral("dalet"), QStringLiteral("letter"),
                                        QStringLiteral("9"), QStringLiteral("2"), QStringLiteral("16"),
                                        QStringLiteral("9"), QStringLiteral("learning"), dalet.at(10)}));
    QCOMPARE(byChild.value(QStringLiteral("Noa")).value(Bet).at(9), QStringLiteral("known"));
    QCOMPARE(byChild.value(QStringLiteral("Noa")).value(QStringLiteral("05D0")).at(9), QStringLiteral("not met yet"));

    // Every answer, Hebrew and all.
    const QList<QStringList> answers = parseCsv(contentOf(answersCsv).mid(3));
    // One header and a row for every kept answer of both children: 19 for Noa and 1 for Ari.
    QCOMPARE(answers.size(), 1 + store->answers(m_noa).size() + store->answers(m_ari).size());
    const QStringList last = answers.last();
    QCOMPARE(last.at(0), QStringLiteral("ארי"));
    // Ari's only answer comes last: bet asked, kaf chosen, not right.
    QCOMPARE(last.mid(2, 5), (QStringList{Bet, QStringLiteral("בּ"), Kaf, QStringLiteral("כּ"), QStringLiteral("no")}));
}

void TestProgressWindow::pdfReportsAgreeWithTheFile()
{
    // Both pdftotext and pdftoppm come from poppler; the test checks for pdftoppm alone before
    // running them.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("poppler's tools are not installed (scripts/setup.sh --tests installs them)");
    keepTwoChildren();
    ProgressWindow *window = app().showProgressWindow();
    const QString childPdf = m_out.filePath(QStringLiteral("noa.pdf"));
    const QString classPdf = m_out.filePath(QStringLiteral("class.pdf"));
    doubles().filePicker->paths = {childPdf, classPdf};
    // The first export runs on the child's tab and gets noa.pdf; the second runs on the class tab
    // and gets class.pdf.
    QTest::mouseClick(child<QPushButton>(window, "cmdExportPdf"), Qt::LeftButton);
    auto *tabs = child<QTabWidget>(window, "tabProgress");
    tabs->setCurrentIndex(tabs->count() - 1);
    QTest::mouseClick(child<QPushButton>(window, "cmdExportPdf"), Qt::LeftButton);

    // The words, as a reader finds them; the totals as the window gives them.
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), childPdf, QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("Noa's progress")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Questions: 12")));
    QVERIFY(text.contains(QStringLiteral("Right at the first try: 5")));
    QVERIFY(text.contains(QStringLiteral("Letters known: 1 of 31")));
    QVERIFY(text.contains(QStringLiteral("picks resh for dalet: 7 of 9 times")));
    // simplified() joins the sentence if the page breaks it across lines.
    QVERIFY(text.simplified().contains(QStringLiteral("Practise together: dalet and resh.")));
    QVERIFY(textOf(window, "lblTotals").contains(QStringLiteral("Questions: 12")));
    const QString classText =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), classPdf, QStringLiteral("-")});
    // Noa's class row: 12 questions, 5 right first, 1 letter known, 0 syllables.
    QVERIFY2(classText.contains(QRegularExpression(QStringLiteral("Noa\\s+12\\s+5\\s+1 of 31\\s+0 of 262"))),
             qPrintable(classText));
    // Ari's row is matched by its numbers alone: 1 question, 0 right, none known.
    QVERIFY(classText.contains(QRegularExpression(QStringLiteral("\\s+1\\s+0\\s+0 of 31\\s+0 of 262"))));

    // The first page drawn: the letters' grid in its colours, the letters in the game's font.
    QVERIFY(run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                             QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                             QStringLiteral("1"), childPdf, m_out.filePath(QStringLiteral("page"))})
                .isEmpty());
    QImage page(m_out.filePath(QStringLiteral("page-1.png")));
    // pdftoppm may pad the page number in the file name, so both names are tried.
    if (page.isNull())
        page.load(m_out.filePath(QStringLiteral("page-01.png")));
    QVERIFY(!page.isNull());
    int known = 0;
    int learning = 0;
    int dark = 0;
    // Each channel may differ by up to 7, so slight colour shifts in drawing the page at 60 dpi
    // still match.
    auto near = [](QRgb a, QColor b) {
        return qAbs(qRed(a) - b.red()) < 8 && qAbs(qGreen(a) - b.green()) < 8 && qAbs(qBlue(a) - b.blue()) < 8;
    };
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb p = page.pixel(x, y);
            known += near(p, MasteryGrid::colourOf(Mastery::Known)) ? 1 : 0;
            learning += near(p, MasteryGrid::colourOf(Mastery::Learning)) ? 1 : 0;
            // Near-black pixels stand for drawn letters and text; over 500 means the font's glyphs
            // were drawn.
            dark += qGray(p) < 60 ? 1 : 0;
        }
    QVERIFY2(known > 50 && learning > 50, qPrintable(QStringLiteral("%1 %2").arg(known).arg(learning)));
    QVERIFY(dark > 500);
}

void TestProgressWindow::aReportThatCannotBeWrittenIsTold()
{
    keepTwoChildren();
    ProgressWindow *window = app().showProgressWindow();
    const QString nowhere = m_out.filePath(QStringLiteral("no such folder/noa.csv"));
    // The folder does not exist, so both the CSV and the PDF write fail.
    doubles().filePicker->paths = {nowhere, nowhere};
    QTest::mouseClick(child<QPushButton>(window, "cmdExportCsv"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(window, "cmdExportPdf"), Qt::LeftButton);
    // Each failure shows its own message box, both titled Progress.
    QCOMPARE(doubles().msg->titles(), (QStringList{QStringLiteral("Progress"), QStringLiteral("Progress")}));
    QVERIFY(doubles().msg->shown.at(0).text.startsWith(QStringLiteral("The report could not be written to ")));
    // Cancelling writes nothing and says nothing.
    doubles().msg->clear();
    // Both prepared paths are used up, so this export gets no path and writes nothing.
    QTest::mouseClick(child<QPushButton>(window, "cmdExportPdf"), Qt::LeftButton);
    QVERIFY(doubles().msg->shown.isEmpty());
}

void TestProgressWindow::nobodyKeptYet()
{
    ProgressWindow *window = app().showProgressWindow();
    // With no progress file, no child is shown, and the id is 0.
    QCOMPARE(window->shownChild(), 0);
    QVERIFY(textOf(window, "lblSummary").startsWith(QStringLiteral("Nobody is kept yet")));
    QVERIFY(!child<QPushButton>(window, "cmdExportCsv")->isEnabled());
    // Looking keeps nothing: Guest's machine stays without a progress file.
    window->close();
    // The short wait lets the close finish before the file is looked for.
    QTest::qWait(10);
    QVERIFY(!QFileInfo::exists(doubles().progressFile()));
}

QTEST_MAIN(TestProgressWindow)
#include "tst_progress_window.moc"
