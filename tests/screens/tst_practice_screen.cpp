// SPDX-License-Identifier: GPL-2.0-or-later
// Practice as a chosen child meets it, over a real progress file: the menu offers it to a
// child and not to Guest, a wrong pick is explained (said, and shown beside the letter
// asked), a second miss greys two answers, every try is kept, the summary tells what to
// practise, and the next session starts from what the file keeps. A teacher's plan, set
// in its window, changes the order and the length.
#include "ScreenFixture.h"
#include "TestFiles.h"
#include "TestPlatform.h"

#include "content/Items.h"
#include "content/LookAlikes.h"
#include "platform/FontInstaller.h"
#include "progress/PracticePlan.h"
#include "progress/ProgressStore.h"
#include "screens/ChildrenWindow.h"
#include "screens/MenuWindow.h"
#include "screens/PracticePlanWindow.h"
#include "screens/PracticeScreen.h"
#include "widgets/AnswerLabel.h"
#include "widgets/GlyphLabel.h"

#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <optional>

namespace {
const QString Dalet = QStringLiteral("05D3");
const QString Mem = QStringLiteral("05DE");
const QString Shin = QStringLiteral("05E9-05C1");

AnswerLabel *answerOf(const QObject *screen, int slot)
{
    return child<AnswerLabel>(screen, QByteArray("lblAnswer").append(char('0' + slot)).constData());
}

int slotOf(const PracticeQuestion &q, const QString &id)
{
    for (int slot = 0; slot < 4; ++slot)
        if (q.options[size_t(slot)]->id == id)
            return slot;
    return -1;
}
} // namespace

class TestPracticeScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup() { m_game.reset(); }

    void onlyAChosenChildIsOffered();
    void aWrongPickIsExplainedAndEveryTryKept();
    void aSessionEndsWithASummaryByKeys();
    void theNextSessionStartsFromTheFile();
    void aTeachersPlanOrdersAndShortens();

private:
    GameApp &app() { return m_game->app; }
    TestPlatform &doubles() { return m_game->doubles; }
    // A child in the progress file, chosen as the Children window would.
    qint64 addAndChoose(const QString &name);
    PracticeScreen *practise();

    std::optional<ProgramFonts> m_fonts;
    std::optional<TestGame> m_game;
};

void TestPracticeScreen::initTestCase()
{
    TestPlatform machine;
    m_fonts.emplace(machine.platform().dataFolder(), machine.platform().files());
}

void TestPracticeScreen::init()
{
    m_game.emplace();
    // The answers are kept at the machine's time; the game's clock reads the same day.
    doubles().clock->calendar = QDateTime::currentMSecsSinceEpoch();
    app().showMenu();
}

qint64 TestPracticeScreen::addAndChoose(const QString &name)
{
    ProgressStore *store = app().keepProgress();
    const qint64 id = store->addChild(name, QStringLiteral("sun"));
    app().chooseChild(id, name, QStringLiteral("sun"));
    return id;
}

PracticeScreen *TestPracticeScreen::practise()
{
    QTest::mouseClick(child<QPushButton>(app().menu(), "cmdPractice"), Qt::LeftButton);
    PracticeScreen *screen = app().practiceScreen();
    if (screen) [[maybe_unused]]
        const bool shown = QTest::qWaitForWindowExposed(screen);
    return screen;
}

void TestPracticeScreen::onlyAChosenChildIsOffered()
{
    MenuWindow *menu = app().menu();
    auto *button = child<QPushButton>(menu, "cmdPractice");
    QVERIFY(!button->isVisibleTo(menu));
    // Guest cannot reach it, even by a request from elsewhere.
    app().practise();
    QVERIFY(!app().practiceScreen());
    QVERIFY(menu->isVisible());

    addAndChoose(QStringLiteral("Noa"));
    QVERIFY(button->isVisibleTo(menu));
    app().chooseChild(0, QString(), QString());
    QVERIFY(!button->isVisibleTo(menu));
}

void TestPracticeScreen::aWrongPickIsExplainedAndEveryTryKept()
{
    const qint64 noa = addAndChoose(QStringLiteral("Noa"));
    PracticeScreen *s = practise();
    QVERIFY(s);
    QVERIFY(!app().menu()->isVisible());
    QCOMPARE(s->windowTitle(), QStringLiteral("Lumarek - Practice - Noa"));
    QCOMPARE(textOf(s, "lblQuestionNumber"), QStringLiteral("Question 1 of 20"));
    const PracticeQuestion q = s->game().question();
    // A new child starts with the first letter, shown in the print font.
    QCOMPARE(q.asked->name, QStringLiteral("aleph"));
    QCOMPARE(child<GlyphLabel>(s, "lblHebrewLetter")->caption(), q.asked->printGlyph);
    QVERIFY(!child<QWidget>(s, "fraExplain")->isVisible());

    const int wrong = (q.rightSlot + 1) % 4;
    const ContentItem &picked = *q.options[size_t(wrong)];
    doubles().sound->played.clear();
    QTest::mouseClick(answerOf(s, wrong), Qt::LeftButton);
    // What was picked is said and shown large beside the letter asked; no buzzer, no box.
    QVERIFY(child<QWidget>(s, "fraExplain")->isVisible());
    QCOMPARE(textOf(s, "lblExplain"), QStringLiteral("That is %1.").arg(picked.name));
    QCOMPARE(child<GlyphLabel>(s, "lblAskedLetter")->caption(), q.asked->printGlyph);
    QCOMPARE(child<GlyphLabel>(s, "lblPickedLetter")->caption(), picked.printGlyph);
    QCOMPARE(textOf(s, "lblPickedName"), picked.name);
    QVERIFY(doubles().msg->shown.isEmpty());
    QCOMPARE(doubles().sound->played.size(), 1);
    QVERIFY(doubles().sound->played.last().endsWith(picked.clip.section(QLatin1Char('\\'), -1), Qt::CaseInsensitive));
    // The letter asked is said once the picked one has been.
    QTest::qWait(200);
    QCOMPARE(doubles().sound->played.size(), 1);
    doubles().sound->finishPlaying();
    QTRY_COMPARE(doubles().sound->played.size(), 2);
    QVERIFY(doubles().sound->played.last().endsWith(q.asked->clip.section(QLatin1Char('\\'), -1), Qt::CaseInsensitive));
    for (const QString &path : std::as_const(doubles().sound->played))
        QVERIFY2(!path.contains(QLatin1String("Buzzer")) && !path.contains(QLatin1String("peeeooop")),
                 qPrintable(path));
    // One miss greys nothing yet; a second greys the two wrong answers tried, and two are
    // left, one of them right.
    for (int slot = 0; slot < 4; ++slot)
        QVERIFY(answerOf(s, slot)->isEnabled());
    const int wrong2 = (q.rightSlot + 2) % 4;
    QTest::mouseClick(answerOf(s, wrong2), Qt::LeftButton);
    int enabled = 0;
    for (int slot = 0; slot < 4; ++slot)
        enabled += answerOf(s, slot)->isEnabled() ? 1 : 0;
    QCOMPARE(enabled, 2);
    QVERIFY(answerOf(s, q.rightSlot)->isEnabled());
    // A greyed answer cannot be picked again.
    QTest::mouseClick(answerOf(s, wrong), Qt::LeftButton);
    QTest::mouseClick(answerOf(s, q.rightSlot), Qt::LeftButton);
    QCOMPARE(textOf(s, "lblExplain"), QStringLiteral("Yes! That is %1.").arg(q.asked->name));
    QVERIFY(child<QPushButton>(s, "cmdNext")->isEnabled());

    // Every try is in the file, in order, as a one-player game's.
    const QList<AnswerRecord> kept = app().progress()->answers(noa);
    QCOMPARE(kept.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(kept[i].answer.attempt, i + 1);
        QCOMPARE(kept[i].answer.asked, q.asked->id);
        QCOMPARE(kept[i].answer.game, GameType::SinglePlayer);
        QCOMPARE(kept[i].answer.right, i == 2);
    }
    QCOMPARE(kept[0].answer.chosen, picked.id);

    // Leaving in the middle asks first; No stays.
    QTest::mouseClick(child<QPushButton>(s, "cmdNext"), Qt::LeftButton);
    QCOMPARE(textOf(s, "lblQuestionNumber"), QStringLiteral("Question 2 of 20"));
    doubles().msg->answer(MsgResult::No);
    QTest::mouseClick(child<QPushButton>(s, "cmdMenu"), Qt::LeftButton);
    QVERIFY(app().practiceScreen());
    QTest::mouseClick(child<QPushButton>(s, "cmdMenu"), Qt::LeftButton);
    QTRY_VERIFY(!app().practiceScreen());
    QVERIFY(app().menu()->isVisible());
}

void TestPracticeScreen::aSessionEndsWithASummaryByKeys()
{
    const qint64 noa = addAndChoose(QStringLiteral("Noa"));
    QVERIFY((PracticePlan{{}, {}, 5}).write(*app().progress(), noa));
    PracticeScreen *s = practise();
    QVERIFY(s);
    QString missed;
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(textOf(s, "lblQuestionNumber"), QStringLiteral("Question %1 of 5").arg(i + 1));
        const PracticeQuestion q = s->game().question();
        // The third question is missed first: by its key, whatever has the keys.
        if (i == 2) {
            missed = q.asked->name;
            QTest::keyClick(s, char('a' + (q.rightSlot + 1) % 4));
            QVERIFY(child<QWidget>(s, "fraExplain")->isVisible());
        }
        QTest::keyClick(i % 2 ? static_cast<QWidget *>(child<QPushButton>(s, "cmdMenu")) : s, char('a' + q.rightSlot));
        QVERIFY(child<QPushButton>(s, "cmdNext")->isEnabled());
        QTest::keyClick(s, Qt::Key_Return);
    }
    QVERIFY(s->isShowingSummary());
    QCOMPARE(textOf(s, "lblSummaryTitle"), QStringLiteral("Well done, Noa!"));
    QCOMPARE(textOf(s, "lblScore"), QStringLiteral("4 of 5 right at the first try."));
    QVERIFY2(textOf(s, "lblNew").contains(QLatin1String("aleph")), qPrintable(textOf(s, "lblNew")));
    QCOMPARE(textOf(s, "lblToPractise"), QStringLiteral("To practise together: %1.").arg(missed));
    QCOMPARE(app().progress()->answers(noa).size(), 6);

    // Another session starts at once, without leaving.
    QTest::mouseClick(child<QPushButton>(s, "cmdAgain"), Qt::LeftButton);
    QVERIFY(!s->isShowingSummary());
    QCOMPARE(textOf(s, "lblQuestionNumber"), QStringLiteral("Question 1 of 5"));
    // At the summary nothing is asked before leaving.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(s, char('a' + s->game().question().rightSlot));
        QTest::keyClick(s, Qt::Key_Return);
    }
    QVERIFY(s->isShowingSummary());
    QTest::mouseClick(child<QPushButton>(s, "cmdSummaryMenu"), Qt::LeftButton);
    QTRY_VERIFY(!app().practiceScreen());
    QVERIFY(doubles().msg->shown.isEmpty());
}

void TestPracticeScreen::theNextSessionStartsFromTheFile()
{
    const qint64 noa = addAndChoose(QStringLiteral("Noa"));
    ProgressStore *store = app().progress();
    // Yesterday Noa knew aleph to gimel and picked mem for dalet.
    QDateTime when = QDateTime::currentDateTimeUtc().addDays(-1);
    for (const ContentItem *item : teachingOrder(LettersMode).mid(0, 4)) {
        for (int i = 0; i < 3; ++i) {
            JudgedAnswer a;
            a.asked = a.chosen = item->id;
            a.right = true;
            a.quizMode = LettersMode;
            QVERIFY(store->recordAnswer(noa, a, QString(), when = when.addSecs(30)));
        }
    }
    JudgedAnswer miss;
    miss.asked = Dalet;
    miss.chosen = Mem;
    miss.quizMode = LettersMode;
    QVERIFY(store->recordAnswer(noa, miss, QString(), when.addSecs(30)));

    PracticeScreen *s = practise();
    QVERIFY(s);
    // Dalet, missed in an earlier session, comes first, with the mix-up among the answers.
    const PracticeQuestion q = s->game().question();
    QCOMPARE(q.asked->id, Dalet);
    QVERIFY(slotOf(q, Mem) >= 0);
    QVERIFY(slotOf(q, Mem) != q.rightSlot);
}

void TestPracticeScreen::aTeachersPlanOrdersAndShortens()
{
    const qint64 noa = addAndChoose(QStringLiteral("Noa"));
    const qint64 eli = app().progress()->addChild(QStringLiteral("Eli"), QStringLiteral("moon"));
    ChildrenWindow *children = app().showChildren();
    // With nobody chosen in the list, the plan is the class's.
    QTest::mouseClick(child<QPushButton>(children, "cmdPracticePlan"), Qt::LeftButton);
    auto *plan = children->findChild<PracticePlanWindow *>();
    QVERIFY(plan);
    auto *letters = child<QListWidget>(plan, "lstLetterOrder");
    QCOMPARE(letters->count(), 31);
    QCOMPARE(child<QListWidget>(plan, "lstVowelOrder")->count(), 10);
    QVERIFY(letters->item(0)->text().contains(QLatin1String("aleph")));
    // Shin is brought to the front, one place at a time, and sessions made of 6.
    int row = 0;
    while (letters->item(row)->data(Qt::UserRole).toString() != Shin)
        ++row;
    letters->setCurrentRow(row);
    for (int i = 0; i < row + 2; ++i) // one more than needed: it stays first
        QTest::mouseClick(child<QPushButton>(plan, "cmdEarlier"), Qt::LeftButton);
    QVERIFY(letters->item(0)->text().contains(QLatin1String("shin")));
    child<QSpinBox>(plan, "spnSessionLength")->setValue(6);
    QTest::mouseClick(child<QPushButton>(plan, "cmdSavePlan"), Qt::LeftButton);
    const PracticePlan classPlan = PracticePlan::read(*app().progress(), ProgressStore::TheClass);
    QCOMPARE(classPlan.letters.constFirst(), Shin);
    QCOMPARE(classPlan.sessionLength, 6);
    QVERIFY(!PracticePlan::isOwn(*app().progress(), noa));

    // Eli gets a plan of his own: the usual order, 10 questions; then follows the class again.
    auto *forWhom = child<QComboBox>(plan, "cboPlanFor");
    forWhom->setCurrentIndex(forWhom->findData(eli));
    QVERIFY(letters->item(0)->text().contains(QLatin1String("shin")));
    QTest::mouseClick(child<QPushButton>(plan, "cmdUsualOrder"), Qt::LeftButton);
    child<QSpinBox>(plan, "spnSessionLength")->setValue(10);
    QTest::mouseClick(child<QPushButton>(plan, "cmdSavePlan"), Qt::LeftButton);
    QCOMPARE(PracticePlan::read(*app().progress(), eli).sessionLength, 10);
    QVERIFY(child<QPushButton>(plan, "cmdFollowClass")->isEnabled());
    QTest::mouseClick(child<QPushButton>(plan, "cmdFollowClass"), Qt::LeftButton);
    QVERIFY(!PracticePlan::isOwn(*app().progress(), eli));
    plan->close();
    children->close();
    QTRY_VERIFY(!app().children());

    // Noa, new, follows the class: shin first, six questions.
    PracticeScreen *s = practise();
    QVERIFY(s);
    QCOMPARE(s->game().question().asked->id, Shin);
    QCOMPARE(textOf(s, "lblQuestionNumber"), QStringLiteral("Question 1 of 6"));
}

QTEST_MAIN(TestPracticeScreen)
#include "tst_practice_screen.moc"
