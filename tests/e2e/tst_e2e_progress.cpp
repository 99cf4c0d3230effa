// SPDX-License-Identifier: GPL-2.0-or-later
// Children and their progress in real windows under a window manager, with the X
// server's keys and pointer: a parent adds two children, each plays, the progress window
// shows each their own letters and mix-ups, the reports are written and read back (the
// spreadsheet parsed, the PDF turned to text and pictures), and one child is removed.
// Then a teacher shortens Practice in its plan, and a child practises a session with the
// keys and the pointer: a miss explained, a second one greying two answers, the summary.
// Screenshots go to shots/<window manager>-progress-*.png.
#include "ScreenFixture.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TestPlatform.h"
#include "X11Desktop.h"

#include "content/Items.h"
#include "platform/FontInstaller.h"
#include "progress/ChildProgress.h"
#include "progress/PracticePlan.h"
#include "progress/ProgressStore.h"
#include "quiz/EntryDraw.h"
#include "screens/ChildrenWindow.h"
#include "screens/MenuWindow.h"
#include "screens/PracticePlanWindow.h"
#include "screens/PracticeScreen.h"
#include "screens/ProgressWindow.h"
#include "screens/SinglePlayerScreen.h"
#include "widgets/MasteryGrid.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <optional>

using namespace X11Desktop;

namespace {
// Types the text through xdotool into whichever window has the X server's keyboard focus, 80 ms
// between keys, and returns what xdotool() reports.
bool type(const QString &text)
{
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("80"), text});
}

void shot(const QString &name)
{
    // Waits 300 ms so the last keys and clicks are painted, then grabs the whole screen (window 0)
    // into the shots folder made in initTestCase.
    QTest::qWait(300);
    QApplication::primaryScreen()->grabWindow(0).save(
        QStringLiteral("shots/%1-progress-%2.png").arg(windowManager(), name));
}

// Runs a command-line tool and returns its standard output as UTF-8. It returns the literal
// "failed" when the tool times out or exits non-zero, so a tool that prints nothing still compares
// equal to an empty QString.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("failed");
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A candidate of the entry draw that gives this entry.
float drawing(int entry)
{
    // The 0.1 puts the value inside the entry's own share of the letters rather than on its edge.
    // Scaled back by the letters' count, entry 4 gives 4.1, which stays above 4 despite float
    // rounding.
    return (float(entry) + 0.1f) / float(modeSize(LettersMode));
}
} // namespace

class TestE2eProgress : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void twoChildrenPlayAndAreReportedOn();
    void aChildPractisesASession();

private:
    // Made in initTestCase, once the platform is known to be xcb, and held for the whole test
    // object's life.
    std::optional<ProgramFonts> m_fonts;
};

void TestE2eProgress::initTestCase()
{
    // Every key and click below goes through the real X server, so any other Qt platform stops the
    // run here.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QApplication::setApplicationName(QStringLiteral("Lumarek"));
    // shot() and the exported reports write into this folder.
    QDir().mkpath(QStringLiteral("shots"));
    TestPlatform machine;
    m_fonts.emplace(machine.platform().dataFolder(), machine.platform().files());
}

void TestE2eProgress::twoChildrenPlayAndAreReportedOn()
{
    TestGame game;
    GameApp &app = game.app;
    TestPlatform &doubles = game.doubles;
    app.showBackdrop();
    MenuWindow *menu = app.showMenu();
    // Every keys() call goes to the window that has focus, so each window is checked to be active
    // before it is sent keys.
    QVERIFY(activeWithKeys(menu));

    // A parent adds two children from the keyboard, each with a picture.
    QVERIFY(keys(QStringLiteral("alt+c")));
    QTRY_VERIFY(app.children());
    ChildrenWindow *children = app.children();
    QVERIFY(activeWithKeys(children));
    QVERIFY(type(QStringLiteral("Noa")));
    QVERIFY(keys(QStringLiteral("Return")));
    QTRY_COMPARE(child<QListWidget>(children, "lstChildren")->count(), 1);
    // The keys stay in the name field for the next name.
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(children, "txtName"));
    QVERIFY(realClick(child<QWidget>(children, "optPicture_fish")));
    QVERIFY(keys(QStringLiteral("alt+n")));
    QTRY_COMPARE(QApplication::focusWidget(), child<QLineEdit>(children, "txtName"));
    QVERIFY(type(QStringLiteral("Dana")));
    QVERIFY(keys(QStringLiteral("Return")));
    QTRY_COMPARE(child<QListWidget>(children, "lstChildren")->count(), 2);
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(children, "txtName"));
    shot(QStringLiteral("children"));
    ProgressStore *store = app.progress();
    QVERIFY(store);
    // A copy in the order the children were added: kept[0] is Noa and kept[1] is Dana. Their ids
    // are used after the windows change.
    const QList<ChildRecord> kept = store->children();
    QCOMPARE(kept.size(), 2);
    QCOMPARE(kept[1].picture, QStringLiteral("fish"));

    // Noa, chosen by her number, is asked dalet three times with chet between, and picks resh
    // first each time.
    QVERIFY(keys(QStringLiteral("alt+2")));
    QTRY_VERIFY(!app.children());
    QTRY_COMPARE(textOf(menu, "lblChild"), QStringLiteral("Noa"));
    QVERIFY(activeWithKeys(menu));
    const int dalet = 4;
    const int resh = 27;
    const int chet = 8;
    // The entry numbers are checked against the letters' names so the draws below ask what the
    // comments say.
    QCOMPARE(itemAt(LettersMode, dalet)->name, QStringLiteral("dalet"));
    QCOMPARE(itemAt(LettersMode, resh)->name, QStringLiteral("resh"));
    // Each question's four entries, then one draw for the cheer at its right answer.
    for (int i = 0; i < 5; ++i) {
        for (int entry : i % 2 ? QList<int>{chet, 12, 13, 14} : QList<int>{dalet, resh, 3, 5})
            doubles.random->values.push_back(drawing(entry));
        doubles.random->values.push_back(0.5f);
    }
    QVERIFY(keys(QStringLiteral("Return")));
    QTRY_VERIFY(app.singlePlayer());
    SinglePlayerScreen *s = app.singlePlayer();
    QVERIFY(activeWithKeys(s));
    for (int i = 0; i < 5; ++i) {
        const QuestionState q = s->question();
        QCOMPARE(int(q.questionEntry), i % 2 ? chet : dalet);
        // Only on dalet questions is resh picked first, by its slot's letter key, a to d.
        // wrongCount then reaches 1, 2 and 3 at i = 0, 2 and 4.
        if (i % 2 == 0) {
            int reshSlot = 0;
            while (q.optionEntry[reshSlot] != resh)
                ++reshSlot;
            QVERIFY(keys(QString(QChar(u'a' + reshSlot))));
            QTRY_COMPARE(s->game().wrongCount(), Int16(i / 2 + 1));
        }
        QVERIFY(keys(QString(QChar(u'a' + rightSlotOf(s)))));
        QTRY_COMPARE(s->game().rightCount(), Int16(i + 1));
        QVERIFY(keys(QStringLiteral("Return")));
        // Waits for the first answer to be enabled again after Return, so the next loop reads the
        // new question and not the answered one.
        QTRY_VERIFY(child<QWidget>(s, "lblAnswer0")->isEnabled());
    }
    shot(QStringLiteral("noa-plays"));
    requestClose(s);
    QTRY_VERIFY(!app.singlePlayer());
    QVERIFY(activeWithKeys(menu));

    // Dana answers four questions right.
    QVERIFY(keys(QStringLiteral("alt+c")));
    QTRY_VERIFY(app.children());
    QVERIFY(activeWithKeys(app.children()));
    QVERIFY(keys(QStringLiteral("alt+3")));
    QTRY_COMPARE(textOf(menu, "lblChild"), QStringLiteral("Dana"));
    QVERIFY(activeWithKeys(menu));
    QVERIFY(keys(QStringLiteral("Return")));
    QTRY_VERIFY(app.singlePlayer());
    s = app.singlePlayer();
    QVERIFY(activeWithKeys(s));
    for (int i = 0; i < 4; ++i) {
        QVERIFY(keys(QString(QChar(u'a' + rightSlotOf(s)))));
        QTRY_COMPARE(s->game().rightCount(), Int16(i + 1));
        QVERIFY(keys(QStringLiteral("Return")));
        QTRY_VERIFY(child<QWidget>(s, "lblAnswer0")->isEnabled());
    }
    requestClose(s);
    QTRY_VERIFY(!app.singlePlayer());
    QVERIFY(activeWithKeys(menu));
    // Every pick is stored, not every question: Noa has 5 right picks and 3 wrong ones, which
    // makes 8. Dana has 4 right picks.
    QCOMPARE(store->answers(kept[0].id).size(), 8);
    QCOMPARE(store->answers(kept[1].id).size(), 4);

    // The progress window opens on Dana, the chosen child.
    QVERIFY(keys(QStringLiteral("alt+r")));
    QTRY_VERIFY(app.progressWindow());
    ProgressWindow *progress = app.progressWindow();
    QVERIFY(activeWithKeys(progress));
    QCOMPARE(progress->shownChild(), kept[1].id);
    QVERIFY(textOf(progress, "lblSummary").startsWith(QStringLiteral("Dana has answered 4 questions, 4 of them")));
    shot(QStringLiteral("dana-letters"));
    // Noa's own: by the keys, to the child list and up one.
    QVERIFY(keys(QStringLiteral("alt+h Up")));
    QTRY_COMPARE(progress->shownChild(), kept[0].id);
    // Only the two chet questions were right at the first try, because every dalet question began
    // with resh.
    QVERIFY(textOf(progress, "lblSummary").startsWith(QStringLiteral("Noa has answered 5 questions, 2 of them")));
    auto *letters = child<MasteryGrid>(progress, "grdLetters");
    // Cell 4 is dalet's, the same index as its entry number.
    QVERIFY(letters->describe(4).startsWith(QStringLiteral("dalet: asked 3 times, right at the first try 0 times")));
    shot(QStringLiteral("noa-letters"));
    QVERIFY(keys(QStringLiteral("alt+m")));
    auto *mixUps = child<QListWidget>(progress, "lstConfusions");
    QTRY_VERIFY(mixUps->isVisible());
    QCOMPARE(mixUps->item(0)->text(), QStringLiteral("picks resh for dalet: 3 of 3 times"));
    shot(QStringLiteral("noa-mixups"));
    QVERIFY(keys(QStringLiteral("alt+t")));
    QTRY_VERIFY(child<MasteryGrid>(progress, "grdClass")->isVisible());
    shot(QStringLiteral("class"));

    // The class's spreadsheet and report, from the buttons, with the pointer.
    const QString csv =
        QDir::current().absoluteFilePath(QStringLiteral("shots/%1-progress-class.csv").arg(windowManager()));
    const QString pdf =
        QDir::current().absoluteFilePath(QStringLiteral("shots/%1-progress-class.pdf").arg(windowManager()));
    const QString noaPdf =
        QDir::current().absoluteFilePath(QStringLiteral("shots/%1-progress-noa.pdf").arg(windowManager()));
    // Old reports are removed first, so each QFileInfo::exists below can only pass on a freshly
    // written file.
    QFile::remove(csv);
    QFile::remove(pdf);
    QFile::remove(noaPdf);
    // The picker double hands out these paths in order, one per export: the class spreadsheet, the
    // class PDF, then Noa's PDF.
    doubles.filePicker->paths = {csv, pdf, noaPdf};
    QVERIFY(realClick(child<QPushButton>(progress, "cmdExportCsv")));
    QTRY_VERIFY(QFileInfo::exists(csv));
    QVERIFY(realClick(child<QPushButton>(progress, "cmdExportPdf")));
    QTRY_VERIFY(QFileInfo::exists(pdf));
    // On the sessions tab, with Noa shown, the same PDF button writes her own report instead of
    // the class's.
    QVERIFY(keys(QStringLiteral("alt+e")));
    QTRY_VERIFY(child<QWidget>(progress, "tblSessions")->isVisible());
    QVERIFY(realClick(child<QPushButton>(progress, "cmdExportPdf")));
    QTRY_VERIFY(QFileInfo::exists(noaPdf));

    // The spreadsheet's totals are the file's.
    const QStringList lines =
        QString::fromUtf8(contentOf(csv).mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // One header row, then a row for each child and each content item. With two children that is 1
    // + 2 × the item count.
    QCOMPARE(lines.size(), 1 + 2 * contentItems().size());
    QHash<QString, int> questions;
    QHash<QString, int> firstTry;
    // Field 0 is the child's name, field 5 the questions and field 6 the first-try rights. Each is
    // summed across that child's rows.
    for (const QString &line : lines.mid(1)) {
        const QStringList fields = line.split(QLatin1Char(','));
        questions[fields.at(0)] += fields.at(5).toInt();
        firstTry[fields.at(0)] += fields.at(6).toInt();
    }
    for (const ChildRecord &c : kept) {
        const ChildProgress counted = ChildProgress::read(*store, c, QDateTime::currentDateTimeUtc());
        QCOMPARE(questions.value(c.name), counted.questions());
        QCOMPARE(firstTry.value(c.name), counted.firstTryRight());
    }
    QCOMPARE(questions.value(QStringLiteral("Noa")), 5);
    QCOMPARE(questions.value(QStringLiteral("Dana")), 4);
    // The reports' totals are the file's too, and the pages are drawn.
    const QString classText = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY2(classText.contains(QRegularExpression(QStringLiteral("Noa\\s+5\\s+2\\s"))), qPrintable(classText));
    QVERIFY(classText.contains(QRegularExpression(QStringLiteral("Dana\\s+4\\s+4\\s"))));
    const QString noaText = run(QStringLiteral("pdftotext"), {noaPdf, QStringLiteral("-")});
    QVERIFY2(noaText.contains(QStringLiteral("picks resh for dalet: 3 of 3 times")), qPrintable(noaText));
    QVERIFY(noaText.contains(QStringLiteral("Questions: 5")));
    const QString pages =
        QDir::current().absoluteFilePath(QStringLiteral("shots/%1-progress-noa-page").arg(windowManager()));
    // pdftoppm renders the first page at 50 dpi into pages + ".png" and prints nothing, so success
    // is an empty string rather than "failed".
    QCOMPARE(run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                                              QStringLiteral("-singlefile"), noaPdf, pages}),
             QString());
    const QImage page(pages + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    int learning = 0;
    const QColor amber = MasteryGrid::colourOf(Mastery::Learning);
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor p = page.pixelColor(x, y);
            // A pixel counts as amber when each of its channels is within 8 of the Learning
            // colour. This allows for the smoothing done by rendering.
            learning += qAbs(p.red() - amber.red()) < 8 && qAbs(p.green() - amber.green()) < 8
                                && qAbs(p.blue() - amber.blue()) < 8
                            ? 1
                            : 0;
        }
    QVERIFY(learning > 20); // dalet's cell

    // Dana is removed, with everything of hers.
    progress->close();
    QTRY_VERIFY(!app.progressWindow());
    QVERIFY(activeWithKeys(menu));
    QVERIFY(keys(QStringLiteral("alt+c")));
    QTRY_VERIFY(app.children());
    children = app.children();
    QVERIFY(activeWithKeys(children));
    auto *list = child<QListWidget>(children, "lstChildren");
    // The click makes the children window take the pointer and keys before the second row, Dana,
    // is selected in code.
    QVERIFY(realClick(list));
    list->setCurrentRow(1);
    // The message double's answer is set before the click, so the confirmation it raises is
    // answered Yes.
    doubles.msg->answer(MsgResult::Yes);
    QVERIFY(realClick(child<QPushButton>(children, "cmdRemove")));
    QTRY_COMPARE(list->count(), 1);
    QCOMPARE(doubles.msg->titles().last(), QStringLiteral("Remove a Child"));
    QCOMPARE(store->children().size(), 1);
    QVERIFY(store->answers(kept[1].id).isEmpty());
    // Dana was the chosen child, so removing her leaves no child chosen.
    QCOMPARE(app.childId(), 0);
    shot(QStringLiteral("removed"));
    QVERIFY(store->integrityCheck());
}

void TestE2eProgress::aChildPractisesASession()
{
    TestGame game;
    GameApp &app = game.app;
    // The answers are kept at the machine's time; the game's clock reads the same day.
    game.doubles.clock->calendar = QDateTime::currentMSecsSinceEpoch();
    app.showBackdrop();
    MenuWindow *menu = app.showMenu();
    QVERIFY(activeWithKeys(menu));
    ProgressStore *store = app.keepProgress();
    // Noa is added and chosen in code, because this test is about the plan and the practice
    // session.
    const qint64 noa = store->addChild(QStringLiteral("Noa"), QStringLiteral("star"));
    // Guest's menu has no Practice; a chosen child's has.
    QVERIFY(!child<QPushButton>(menu, "cmdPractice")->isVisible());
    app.chooseChild(noa, QStringLiteral("Noa"), QStringLiteral("star"));
    QTRY_VERIFY(child<QPushButton>(menu, "cmdPractice")->isVisible());

    // The teacher makes the class's sessions six questions long.
    QVERIFY(keys(QStringLiteral("alt+c")));
    QTRY_VERIFY(app.children());
    ChildrenWindow *children = app.children();
    QVERIFY(activeWithKeys(children));
    // The plan window is a child of the children window and appears after the click, so it is
    // looked up inside the retry until it is visible.
    QVERIFY(realClick(child<QPushButton>(children, "cmdPracticePlan")));
    PracticePlanWindow *plan = nullptr;
    QTRY_VERIFY((plan = children->findChild<PracticePlanWindow *>()) && plan->isVisible());
    QVERIFY(activeWithKeys(plan));
    auto *length = child<QSpinBox>(plan, "spnSessionLength");
    // Alt+Q puts the keys in the session length, and Ctrl+A selects its text so the typed 6
    // replaces it rather than adding to it.
    QVERIFY(keys(QStringLiteral("alt+q ctrl+a")));
    QVERIFY(type(QStringLiteral("6")));
    QTRY_COMPARE(length->value(), 6);
    shot(QStringLiteral("practice-plan"));
    QVERIFY(keys(QStringLiteral("alt+s")));
    // Alt+S saves the plan. The value is read back from the store for the whole class, not from
    // the spin box.
    QTRY_COMPARE(PracticePlan::read(*store, ProgressStore::TheClass).sessionLength, 6);
    QVERIFY(realClick(child<QPushButton>(plan, "cmdClose")));
    // Closing the plan removes it from the children window, so findChild returns null.
    QTRY_VERIFY(!children->findChild<PracticePlanWindow *>());
    QVERIFY(activeWithKeys(children));
    requestClose(children);
    QTRY_VERIFY(!app.children());
    QVERIFY(activeWithKeys(menu));

    // Noa practises: Alt+A from the menu.
    QVERIFY(keys(QStringLiteral("alt+a")));
    QTRY_VERIFY(app.practiceScreen());
    PracticeScreen *s = app.practiceScreen();
    QVERIFY(activeWithKeys(s));
    QVERIFY(!menu->isVisible());
    // Builds the names lblAnswer0 to lblAnswer3. Adding to the character '0' only works for a
    // single-digit slot.
    const auto answer = [&](int slot) {
        return child<QWidget>(s, QByteArray("lblAnswer").append(char('0' + slot)).constData());
    };
    const PracticeQuestion first = s->game().question();
    // A miss by its key: explained.
    QVERIFY(keys(QString(QChar(u'a' + (first.rightSlot + 1) % 4))));
    QTRY_VERIFY(child<QWidget>(s, "fraExplain")->isVisible());
    QCOMPARE(textOf(s, "lblExplain"),
             QStringLiteral("That is %1.").arg(first.options[size_t((first.rightSlot + 1) % 4)]->name));
    shot(QStringLiteral("practice-explained"));
    // A second miss with the pointer: two answers greyed.
    QVERIFY(realClick(answer((first.rightSlot + 2) % 4)));
    QTRY_VERIFY(!answer((first.rightSlot + 1) % 4)->isEnabled());
    QVERIFY(!answer((first.rightSlot + 2) % 4)->isEnabled());
    QVERIFY(answer(first.rightSlot)->isEnabled());
    shot(QStringLiteral("practice-greyed"));
    QVERIFY(realClick(answer(first.rightSlot)));
    QTRY_VERIFY(child<QPushButton>(s, "cmdNext")->isEnabled());
    // The Next button has the keys: Return goes on.
    QTRY_VERIFY(child<QPushButton>(s, "cmdNext")->hasFocus());
    QVERIFY(keys(QStringLiteral("Return")));
    // Questions 2 to 6 are each answered right at once by key, and Return moves on from the Next
    // button after each.
    for (int i = 2; i <= 6; ++i) {
        QTRY_COMPARE(textOf(s, "lblQuestionNumber"), QStringLiteral("Question %1 of 6").arg(i));
        QVERIFY(keys(QString(QChar(u'a' + s->game().question().rightSlot))));
        QTRY_VERIFY(child<QPushButton>(s, "cmdNext")->isEnabled());
        if (i == 6)
            shot(QStringLiteral("practice-right"));
        QVERIFY(keys(QStringLiteral("Return")));
    }
    QTRY_VERIFY(s->isShowingSummary());
    // Only the first question was missed, so 5 of the 6 questions were right at the first try, and
    // that first question's letter is the one to practise.
    QCOMPARE(textOf(s, "lblScore"), QStringLiteral("5 of 6 right at the first try."));
    QCOMPARE(textOf(s, "lblToPractise"), QStringLiteral("To practise together: %1.").arg(first.asked->name));
    shot(QStringLiteral("practice-summary"));
    // Six right picks and the two misses on the first question make 8 stored answers.
    QCOMPARE(store->answers(noa).size(), 8);
    QVERIFY(realClick(child<QPushButton>(s, "cmdSummaryMenu")));
    QTRY_VERIFY(!app.practiceScreen());
    QVERIFY(activeWithKeys(menu));
}

LUMAREK_TEST_MAIN(TestE2eProgress)
#include "tst_e2e_progress.moc"
