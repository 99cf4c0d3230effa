// SPDX-License-Identifier: GPL-2.0-or-later
#include "ScreenFixture.h"
#include "TestFiles.h"
#include "TestPlatform.h"

#include "content/Items.h"
#include "platform/FontInstaller.h"
#include "progress/ProgressStore.h"
#include "screens/ChildrenWindow.h"
#include "screens/MenuWindow.h"
#include "screens/SinglePlayerScreen.h"
#include "screens/TeamScreen.h"
#include "widgets/AnswerLabel.h"
#include "widgets/GlyphLabel.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <optional>

namespace {
// Builds the answer label's object name from the slot digit, so slot 2 looks up "lblAnswer2";
// char('0' + slot) gives a single digit only for slots 0 to 9.
AnswerLabel *answerOf(const QObject *screen, int slot)
{
    return child<AnswerLabel>(screen, QByteArray("lblAnswer").append(char('0' + slot)).constData());
}
} // namespace

class TestChildrenWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs once for the whole case, so the program's fonts are installed once and held in m_fonts
    // until the test object is destroyed.
    void initTestCase();
    void init();
    // Destroying the game after each test lets init() start the next one with a fresh TestGame and
    // platform doubles.
    void cleanup() { m_game.reset(); }

    void guestKeepsNothing();
    void addChooseAndPlay();
    void chosenByKeys();
    void renameAndRemove();
    void aTeamGameIsKeptAsAClassGame();
    void importAClassList();
    void importRefusesWhatIsNoClassList_data();
    void importRefusesWhatIsNoClassList();
    void notSavingIsToldOnceAndPlayGoesOn();
    void eachChildsScreenOpensAsTheyLeftIt();

private:
    GameApp &app() { return m_game->app; }
    TestPlatform &doubles() { return m_game->doubles; }
    ChildrenWindow *addChildren(const QStringList &names);

    // Both members are optional so they can be built in initTestCase() and init() and reset in
    // cleanup(), rather than when the test object is constructed.
    std::optional<ProgramFonts> m_fonts;
    std::optional<TestGame> m_game;
};

void TestChildrenWindow::initTestCase()
{
    TestPlatform machine;
    // The TestPlatform here exists only for its data folder and file lookup; it is destroyed at
    // the end of this function while the fonts object built from it is kept.
    m_fonts.emplace(machine.platform().dataFolder(), machine.platform().files());
}

void TestChildrenWindow::init()
{
    // Each test gets a new game with the Letters tables filled and the menu shown, since lblChild,
    // the child's name label, is on the menu.
    m_game.emplace();
    fillTablesFor(app().tables(), LettersMode);
    app().showMenu();
}

// Types each name and adds it, with the picture after the last one chosen.
ChildrenWindow *TestChildrenWindow::addChildren(const QStringList &names)
{
    // Even positions click the star picture and odd positions the moon, so adding {"Dana", "נועה"}
    // gives Dana the star and נועה the moon, as addChooseAndPlay checks.
    ChildrenWindow *window = app().showChildren();
    auto *name = child<QLineEdit>(window, "txtName");
    for (int i = 0; i < names.size(); ++i) {
        QTest::mouseClick(child<QToolButton>(window, i % 2 ? "optPicture_moon" : "optPicture_star"), Qt::LeftButton);
        name->setText(names[i]);
        // Each click on Add stores one child; the first add creates the progress file.
        QTest::mouseClick(child<QPushButton>(window, "cmdAdd"), Qt::LeftButton);
    }
    return window;
}

void TestChildrenWindow::guestKeepsNothing()
{
    // Id 0 is Guest, the child chosen when no one else has been.
    QCOMPARE(app().childId(), 0);
    QVERIFY(!child<QLabel>(app().menu(), "lblChild")->isVisible());
    SinglePlayerScreen *s = app().showSinglePlayer();
    QCOMPARE(s->windowTitle(), QStringLiteral("Lumarek - Single Player"));
    // Only one of the four options matches the question, so after clicking all four the right
    // count ends at 1.
    for (int slot = 0; slot < 4; ++slot)
        QTest::mouseClick(answerOf(s, slot), Qt::LeftButton);
    QCOMPARE(s->game().rightCount(), Int16(1));
    // Opening the window to look keeps nothing either.
    app().showChildren()->close();
    // The short wait lets the deferred close finish before checking that no progress file
    // appeared.
    QTest::qWait(10);
    QVERIFY(!QFileInfo::exists(doubles().progressFile()));
    QVERIFY(!app().progress());
}

void TestChildrenWindow::addChooseAndPlay()
{
    ChildrenWindow *window = addChildren({QStringLiteral("Dana"), QStringLiteral("נועה")});
    // Adding the first child is what creates the progress file and opens the store.
    QVERIFY(QFileInfo::exists(doubles().progressFile()));
    const QList<ChildRecord> kept = app().progress()->children();
    QCOMPARE(kept.size(), 2);
    QCOMPARE(kept[0].name, QStringLiteral("Dana"));
    QCOMPARE(kept[0].picture, QStringLiteral("star"));
    QCOMPARE(kept[1].picture, QStringLiteral("moon"));
    // A Hebrew name reads from the right in the list.
    auto *list = child<QListWidget>(window, "lstChildren");
    QCOMPARE(list->count(), 2);
    // Row 1 holds the Hebrew name; the Latin name in row 0 is not checked.
    QVERIFY(list->item(1)->textAlignment() & Qt::AlignRight);

    // One click on the child's own button chooses them.
    auto *noa = child<QToolButton>(window, QStringLiteral("cmdChild%1").arg(kept[1].id).toLatin1().constData());
    QVERIFY(noa);
    QTest::mouseClick(noa, Qt::LeftButton);
    // Choosing a child closes the window, on a later turn of the event loop.
    QTRY_VERIFY(!app().children());
    QCOMPARE(app().childId(), kept[1].id);
    QCOMPARE(textOf(app().menu(), "lblChild"), QStringLiteral("נועה"));
    QVERIFY(child<QLabel>(app().menu(), "lblChild")->isVisibleTo(app().menu()));

    // Every judged answer is kept before its feedback shows.
    SinglePlayerScreen *s = app().showSinglePlayer();
    QCOMPARE(s->windowTitle(), QStringLiteral("Lumarek - Single Player - נועה"));
    // -1 stays if no message box was shown at all, so the comparison below fails clearly in that
    // case.
    int keptWhileBoxShows = -1;
    // The hook runs while the feedback box is showing; counting stored answers there proves the
    // answer was written first.
    doubles().msg->onShow = [&](const MsgRequest &) {
        keptWhileBoxShows = int(app().progress()->answers(kept[1].id).size());
    };
    const QuestionState q = s->question();
    int right = 0;
    // Finds the slot whose option is the asked entry, that is, the right answer.
    while (q.optionEntry[right] != q.questionEntry)
        ++right;
    // (right + 1) % 4 is always a wrong slot: with the right answer in slot 3 it clicks slot 0.
    QTest::mouseClick(answerOf(s, (right + 1) % 4), Qt::LeftButton);
    QCOMPARE(keptWhileBoxShows, 1);
    QTest::mouseClick(answerOf(s, right), Qt::LeftButton);
    const QList<AnswerRecord> answers = app().progress()->answers(kept[1].id);
    QCOMPARE(answers.size(), 2);
    QCOMPARE(answers[0].answer.asked, itemId(LettersMode, q.questionEntry));
    QCOMPARE(answers[0].answer.chosen, itemId(LettersMode, q.optionEntry[(right + 1) % 4]));
    QVERIFY(!answers[0].answer.right && answers[1].answer.right);
    // The second answer to the same question is stored as attempt 2.
    QCOMPARE(answers[1].answer.attempt, 2);
    QCOMPARE(answers[1].answer.game, GameType::SinglePlayer);
    // Answers are kept per child: Dana, never chosen, has none.
    QVERIFY(app().progress()->answers(kept[0].id).isEmpty());
}

void TestChildrenWindow::chosenByKeys()
{
    addChildren({QStringLiteral("Avi"), QStringLiteral("Dana")});
    const QList<ChildRecord> kept = app().progress()->children();
    // Two keys from the menu: Alt+C opens the window, then the child's number (1 is Guest).
    app().children()->close();
    QTRY_VERIFY(!app().children());
    QApplication::setActiveWindow(app().menu());
    QTest::keyClick(app().menu(), Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(app().children());
    QApplication::setActiveWindow(app().children());
    // Alt+3 picks the third entry: 1 is Guest, 2 is Avi and 3 is Dana, which is kept[1].
    QTest::keyClick(app().children(), Qt::Key_3, Qt::AltModifier);
    QTRY_VERIFY(!app().children());
    QCOMPARE(app().childId(), kept[1].id);
    // And back to Guest the same way.
    app().showChildren();
    QApplication::setActiveWindow(app().children());
    QTest::keyClick(app().children(), Qt::Key_1, Qt::AltModifier);
    QTRY_VERIFY(!app().children());
    QCOMPARE(app().childId(), 0);
    QVERIFY(!child<QLabel>(app().menu(), "lblChild")->isVisibleTo(app().menu()));
}

void TestChildrenWindow::renameAndRemove()
{
    ChildrenWindow *window = addChildren({QStringLiteral("Avi"), QStringLiteral("Dana")});
    const QList<ChildRecord> kept = app().progress()->children();
    // choose() is called directly, doing what a click on the child's button does.
    window->choose(kept[0].id);
    QTRY_VERIFY(!app().children());
    SinglePlayerScreen *s = app().showSinglePlayer();
    // One click in slot 0, right or wrong, is stored as one answer for Avi.
    QTest::mouseClick(answerOf(s, 0), Qt::LeftButton);
    QCOMPARE(app().progress()->answers(kept[0].id).size(), 1);
    s->close();
    QTRY_VERIFY(!app().singlePlayer());

    window = app().showChildren();
    auto *list = child<QListWidget>(window, "lstChildren");
    // Row 0 is Avi, the chosen child, so the menu label must follow the rename.
    list->setCurrentRow(0);
    child<QLineEdit>(window, "txtName")->setText(QStringLiteral("Avraham"));
    QTest::mouseClick(child<QPushButton>(window, "cmdRename"), Qt::LeftButton);
    QCOMPARE(app().progress()->children()[0].name, QStringLiteral("Avraham"));
    QCOMPARE(textOf(app().menu(), "lblChild"), QStringLiteral("Avraham"));

    // Removing asks first; No keeps the child.
    list->setCurrentRow(0);
    // Clearing the message log leaves only the removal question in titles().
    doubles().msg->clear();
    doubles().msg->answer(MsgResult::No);
    QTest::mouseClick(child<QPushButton>(window, "cmdRemove"), Qt::LeftButton);
    QCOMPARE(doubles().msg->titles(), QStringList{"Remove a Child"});
    QCOMPARE(app().progress()->children().size(), 2);
    // Yes removes them with every answer of theirs, and Guest plays again.
    list->setCurrentRow(0);
    doubles().msg->answer(MsgResult::Yes);
    QTest::mouseClick(child<QPushButton>(window, "cmdRemove"), Qt::LeftButton);
    QCOMPARE(app().progress()->children().size(), 1);
    QVERIFY(app().progress()->answers(kept[0].id).isEmpty());
    // Avi was the chosen child, so removing him returns the game to Guest, id 0.
    QCOMPARE(app().childId(), 0);
    QVERIFY(!child<QLabel>(app().menu(), "lblChild")->isVisibleTo(app().menu()));
    QCOMPARE(list->count(), 1);
}

void TestChildrenWindow::aTeamGameIsKeptAsAClassGame()
{
    ChildrenWindow *window = addChildren({QStringLiteral("Class 2B")});
    window->choose(app().progress()->children()[0].id);
    QTRY_VERIFY(!app().children());
    TeamScreen *t = app().showTeamScreen();
    // With blue on 19 and red on 0, the one right answer below ends the game at 21 to 0, as
    // checked.
    t->game().resumeScores(19, 0);
    doubles().msg->answer(MsgResult::No); // no new game after the win
    const QuestionState q = t->question();
    int right = 0;
    while (q.optionEntry[right] != q.questionEntry)
        ++right;
    QTest::mouseClick(answerOf(t, right), Qt::LeftButton);
    QVERIFY(t->game().isOver());
    // The team game is stored as exactly one class-game record for the chosen class.
    const QList<ClassGameRecord> games = app().progress()->classGames();
    QCOMPARE(games.size(), 1);
    QCOMPARE(games[0].blueScore, 21);
    QCOMPARE(games[0].redScore, 0);
    QCOMPARE(games[0].winner, BlueTeam);
    QCOMPARE(games[0].questions, 1);
    // The mode is stored as a 16-bit integer, hence the cast on LettersMode.
    QCOMPARE(games[0].quizMode, std::int16_t(LettersMode));
}

void TestChildrenWindow::importAClassList()
{
    ChildrenWindow *window = addChildren({QStringLiteral("Dana")});
    // The next child is offered a picture nobody has yet.
    QVERIFY(!child<QToolButton>(window, "optPicture_star")->isChecked());
    QVERIFY(child<QToolButton>(window, "optPicture_sun")->isChecked());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("class 2B.csv"));
    // As a spreadsheet saves it: a byte-order mark, a header, quotes, a surname column,
    // Windows line ends, an empty row, and a child listed twice or here already.
    QVERIFY(write(path, QByteArray("\xEF\xBB\xBFName,Surname\r\n"
                                   "\"Dana\",Levi\r\n"
                                   "  נועה  ,כהן\r\n"
                                   "\"Avi \"\"the lion\"\"\",Mizrahi\r\n"
                                   ",\r\n"
                                   "נועה,כהן\r\n"
                                   "Omer")));
    // The picker double answers this import with the path; the second import below expects it to
    // answer as a cancel.
    doubles().filePicker->paths = {path};
    doubles().msg->clear();
    QTest::mouseClick(child<QPushButton>(window, "cmdImport"), Qt::LeftButton);
    QCOMPARE(doubles().msg->shown.size(), 1);
    // The message counts Dana as the one already here; the empty row and the repeated נועה row add
    // nothing to either number.
    QCOMPARE(doubles().msg->shown.at(0).text, QStringLiteral("3 children were added. 1 was here already."));
    const QList<ChildRecord> kept = app().progress()->children();
    QStringList names;
    QSet<QString> pictures;
    for (const ChildRecord &c : kept) {
        names.append(c.name);
        pictures.insert(c.picture);
    }
    // Dana stays first, then the new names in file order: spaces around a name are trimmed,
    // doubled quotes become one quote, and the surname column is dropped.
    QCOMPARE(names, (QStringList{QStringLiteral("Dana"), QStringLiteral("נועה"), QStringLiteral("Avi \"the lion\""),
                                 QStringLiteral("Omer")}));
    // Each has a picture, and neighbours differ.
    QCOMPARE(pictures.size(), 4);
    auto *list = child<QListWidget>(window, "lstChildren");
    QCOMPARE(list->count(), 4);
    QVERIFY(list->item(1)->textAlignment() & Qt::AlignRight);
    // kept[3] is Omer, from the last row with no line end, and he gets his own choose button too.
    QVERIFY(child<QToolButton>(window, QStringLiteral("cmdChild%1").arg(kept[3].id).toLatin1().constData()));

    // Cancelling the file picker does nothing.
    doubles().msg->clear();
    QTest::mouseClick(child<QPushButton>(window, "cmdImport"), Qt::LeftButton);
    QVERIFY(doubles().msg->shown.isEmpty());
    QCOMPARE(app().progress()->children().size(), 4);
}

void TestChildrenWindow::importRefusesWhatIsNoClassList_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("told");
    // Each row pairs a file's bytes with the exact message the import must show for it.
    QTest::newRow("not UTF-8") << QByteArray("Dana\n\xF0\xE5\xF2\xE4\n")
                               << QStringLiteral("The file is not a class list of UTF-8 text.");
    QTest::newRow("no names") << QByteArray("name\n\n,,\n") << QStringLiteral("The file lists no names.");
    // 501 lines of "Child n" is one more than the 500 names the message allows.
    QTest::newRow("too many names") << [] {
        QByteArray many;
        for (int i = 0; i < 501; ++i)
            many += "Child " + QByteArray::number(i) + "\n";
        return many;
    }() << QStringLiteral("The file lists more than 500 names: it is not a class list.");
    // Two MiB of a single repeated byte, with no line ends.
    QTest::newRow("too large") << QByteArray(2 * 1024 * 1024, 'a')
                               << QStringLiteral("The file is too large for a class list.");
}

void TestChildrenWindow::importRefusesWhatIsNoClassList()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, told);
    // The window is opened without adding anyone, so no progress file exists before the import.
    ChildrenWindow *window = app().showChildren();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("list.csv"));
    QVERIFY(write(path, content));
    doubles().filePicker->paths = {path};
    QTest::mouseClick(child<QPushButton>(window, "cmdImport"), Qt::LeftButton);
    QCOMPARE(doubles().msg->shown.size(), 1);
    QCOMPARE(doubles().msg->shown.at(0).text, told);
    // Nothing added, and no progress file started for nothing.
    QVERIFY(!QFileInfo::exists(doubles().progressFile()));
}

void TestChildrenWindow::notSavingIsToldOnceAndPlayGoesOn()
{
    ChildrenWindow *window = addChildren({QStringLiteral("Noa")});
    // Noa's stored id, used below to count her answers.
    const qint64 noa = app().progress()->children()[0].id;
    window->choose(noa);
    QTRY_VERIFY(!app().children());
    SinglePlayerScreen *s = app().showSinglePlayer();
    // A wrong answer each time: every one is judged.
    const QuestionState q = s->question();
    int wrong = 0;
    // Finds the first slot whose option is not the asked entry, so each click below is a wrong
    // answer.
    while (q.optionEntry[wrong] == q.questionEntry)
        ++wrong;
    QTest::mouseClick(answerOf(s, wrong), Qt::LeftButton);
    // The first wrong answer is stored normally, before the file is locked.
    QCOMPARE(app().progress()->answers(noa).size(), 1);

    // Another program holds the file for writing (a backup tool, another game stuck).
    {
        // A separate named connection to the same file stands for the other program; the app's own
        // connection is left untouched.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(doubles().progressFile());
        QVERIFY(other.open());
        QSqlQuery hold(other);
        // SQLite's exclusive transaction blocks every other connection from writing until it ends.
        QVERIFY(hold.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        doubles().msg->clear();
        // Two more wrong answers arrive while the lock is held.
        for (int i = 0; i < 2; ++i)
            QTest::mouseClick(answerOf(s, wrong), Qt::LeftButton);
        // Told once, in words, before the answer's own feedback; the game counted both answers.
        QCOMPARE(doubles().msg->titles(), (QStringList{QStringLiteral("Lumarek"), QStringLiteral("Incorrect Answer"),
                                                       QStringLiteral("Incorrect Answer")}));
        QCOMPARE(doubles().msg->shown.at(0).text,
                 QStringLiteral("Progress cannot be saved now: another program is holding the progress file. The game "
                                "goes on, and nothing saved before is lost."));
        // Three wrong answers in all: one stored before the lock and two made during it.
        QCOMPARE(s->game().wrongCount(), Int16(3));
        // Rolling back releases the lock; doing it inside the block also destroys the query and
        // connection before removeDatabase(), which Qt requires.
        QVERIFY(hold.exec(QStringLiteral("ROLLBACK")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    // Once the file is free again, answers are kept again, and nothing kept before is lost.
    QTest::mouseClick(answerOf(s, wrong), Qt::LeftButton);
    // Two stored answers means the first one plus this one: the two made during the lock were not
    // written later.
    QCOMPARE(app().progress()->answers(noa).size(), 2);
    // isSaving() reports that saving has resumed after the failure.
    QVERIFY(app().progress()->isSaving());
}

void TestChildrenWindow::eachChildsScreenOpensAsTheyLeftIt()
{
    ChildrenWindow *window = addChildren({QStringLiteral("Noa"), QStringLiteral("Avi")});
    const QList<ChildRecord> kept = app().progress()->children();
    // Closes any open single-player screen and waits for it to go, returning nullptr if it does
    // not within qWaitFor's default timeout, then opens a new screen that reads the chosen child's
    // settings again.
    auto reopen = [this]() -> SinglePlayerScreen * {
        if (SinglePlayerScreen *open = app().singlePlayer()) {
            open->close();
            if (!QTest::qWaitFor([this] { return !app().singlePlayer(); }))
                return nullptr;
        }
        return app().showSinglePlayer();
    };
    auto letterSize = [](const SinglePlayerScreen *s) {
        // The letter's size is read from the glyph label's font, so it shows what the screen
        // applied, not only what it stored.
        return child<GlyphLabel>(s, "lblHebrewLetter")->glyphFont().pointSizeF();
    };
    SinglePlayerScreen *s = app().showSinglePlayer();
    // Guest's first screen shows the settings as designed: print letters and sound on.
    const ChildSettings designed = s->settings();
    QCOMPARE(designed.letterType, ChildSettings::LetterType::Print);
    QVERIFY(designed.soundOn);

    // Guest changes everything; the next game starts as designed again.
    QTest::mouseClick(child<QRadioButton>(s, "optScript"), Qt::LeftButton);
    QTest::mouseClick(child<QRadioButton>(s, "optSoundOff"), Qt::LeftButton);
    s = reopen();
    // Guest's changes are dropped when the screen closes.
    QCOMPARE(s->settings(), designed);

    // Noa changes everything, and finds it so in the next game and the team game.
    window = app().showChildren();
    window->choose(kept[0].id);
    QTRY_VERIFY(!app().children());
    s = reopen();
    QCOMPARE(s->settings(), designed);
    QTest::mouseClick(child<QRadioButton>(s, "optScript"), Qt::LeftButton);
    // The font picker double answers each click with the size set just before it: 72 for the
    // letter, then 30 for the answers.
    doubles().fontPicker->chooseSize = 72;
    QTest::mouseClick(child<QPushButton>(s, "cmdFontLetter"), Qt::LeftButton);
    doubles().fontPicker->chooseSize = 30;
    QTest::mouseClick(child<QPushButton>(s, "cmdFontAnswer"), Qt::LeftButton);
    QTest::mouseClick(child<QRadioButton>(s, "optSoundOff"), Qt::LeftButton);
    const ChildSettings noas = s->settings();
    QCOMPARE(noas.letterType, ChildSettings::LetterType::Script);
    QCOMPARE(noas.letterSize, 72.0);
    QCOMPARE(noas.answerSize, 30.0);
    QVERIFY(!noas.soundOn);
    s = reopen();
    QCOMPARE(s->settings(), noas);
    // The reopened screen applies Noa's stored size of 72 to the letter label itself.
    QCOMPARE(letterSize(s), 72.0);
    QVERIFY(child<QRadioButton>(s, "optScript")->isChecked());
    QVERIFY(!s->soundOn());
    s->close();
    QTRY_VERIFY(!app().singlePlayer());
    TeamScreen *t = app().showTeamScreen();
    // The team screen reads the same per-child settings as the single-player screen.
    QCOMPARE(t->settings(), noas);
    t->close();
    QTRY_VERIFY(!app().teamScreen());

    // Avi's are their own; Guest's stay as designed.
    app().showChildren()->choose(kept[1].id);
    QTRY_VERIFY(!app().children());
    // Avi never changed anything, so he gets the designed settings, not Noa's.
    QCOMPARE(reopen()->settings(), designed);
    // choose(0) returns to Guest.
    app().showChildren()->choose(0);
    QTRY_VERIFY(!app().children());
    QCOMPARE(reopen()->settings(), designed);
    // Reading straight from the progress store confirms that Noa's settings were written, not only
    // held by the screens.
    QCOMPARE(ChildSettings::read(*app().progress(), kept[0].id), noas);
}

QTEST_MAIN(TestChildrenWindow)
#include "tst_children_window.moc"
