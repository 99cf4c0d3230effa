// SPDX-License-Identifier: GPL-2.0-or-later
#include "ScreenFixture.h"
#include "TestPlatform.h"

#include "content/SyllableChart.h"
#include "platform/FontInstaller.h"
#include "quiz/SinglePlayerGame.h"
#include "screens/MenuWindow.h"
#include "screens/SinglePlayerScreen.h"
#include "widgets/AnimatedPicture.h"
#include "widgets/AnswerLabel.h"
#include "widgets/DesignScale.h"
#include "widgets/FacePicture.h"
#include "widgets/GlyphLabel.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {
// The four answer slots A to D of a game screen.
std::array<AnswerLabel *, 4> answersOf(const QObject *screen)
{
    // The array starts zeroed, and each slot is then filled from the child whose name ends in a
    // digit built by adding the slot to '0', so slot 2 looks up lblAnswer2.
    std::array<AnswerLabel *, 4> answers{};
    for (int slot = 0; slot < 4; ++slot)
        answers[slot] = child<AnswerLabel>(screen, QByteArray("lblAnswer").append(char('0' + slot)).constData());
    return answers;
}

// The four labels are looked up again on each call, so the result follows the screen's current
// children. The slot must be 0 to 3, because std::array's operator[] does no range check.
AnswerLabel *answerOf(const QObject *screen, int slot)
{
    return answersOf(screen)[slot];
}
} // namespace

// Each test function gets a fresh TestGame from init, with the tables filled for letters mode, and
// loses it in cleanup. The fonts are loaded once in initTestCase and kept for the whole run until
// cleanupTestCase.
class TestSinglePlayer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { m_fonts.reset(); }
    void init();
    void cleanup();

    void opening();
    void rightAnswer_data();
    void rightAnswer();
    void wrongAnswer_data();
    void wrongAnswer();
    void twoWrongTriesThenRight();
    void countsOverflow();
    void nextQuestionStartsAfresh_data();
    void nextQuestionStartsAfresh();
    void hover_data();
    void hover();
    void answerKeys_data();
    void answerKeys();
    void fontDialogs();
    void aDesignFitsASmallerRoom();
    void letterType();
    void leaving_data();
    void leaving();
    void reopeningZeroesTheCounts();
    void soundsModeQuizzesSyllables();
    void installedGamePlaysFromItsDataFolder();

private:
    SinglePlayerScreen *open();
    GameApp &app() { return m_game->app; }
    TestPlatform &doubles() { return m_game->doubles; }

    // This is held in an optional so that it can be built in initTestCase from a platform's
    // folders and released at the end of the run.
    std::optional<ProgramFonts> m_fonts;
    // This is emplaced anew for each test. installedGamePlaysFromItsDataFolder emplaces it again
    // with a program folder, which destroys the game built by init first.
    std::optional<TestGame> m_game;
};

void TestSinglePlayer::initTestCase()
{
    // The platform lives only inside this function; only its data folder and file lookup are
    // handed to ProgramFonts.
    TestPlatform machine;
    m_fonts.emplace(machine.platform().dataFolder(), machine.platform().files());
    // Both fonts must load before any test runs, so a missing font fails here instead of in the
    // family comparisons later on.
    QCOMPARE(m_fonts->loadedCount(), 2);
}

void TestSinglePlayer::init()
{
    // A fresh game for every test, so no screen, count or sound record carries over from the test
    // before.
    m_game.emplace();
    fillTablesFor(app().tables(), LettersMode);
}

void TestSinglePlayer::cleanup()
{
    m_game.reset();
}

SinglePlayerScreen *TestSinglePlayer::open()
{
    // This can give null, which each test checks with QVERIFY before using the screen.
    SinglePlayerScreen *screen = app().showSinglePlayer();
    // The screen is made the active window so that the focus checks and the typed keys below reach
    // it.
    if (screen)
        QApplication::setActiveWindow(screen);
    return screen;
}

void TestSinglePlayer::opening()
{
    SinglePlayerScreen *s = open();
    QVERIFY(s);
    QCOMPARE(s->windowTitle(), QStringLiteral("Lumarek - Single Player"));
    QVERIFY(s->windowState().testFlag(Qt::WindowMaximized));
    QCOMPARE(textOf(s, "lblCorrect"), QStringLiteral("0"));
    QCOMPARE(textOf(s, "lblWrong"), QStringLiteral("0"));
    QCOMPARE(textOf(s, "lblPercentCorrect"), QStringLiteral("Win Rate: 0%"));
    QCOMPARE(textOf(s, "lblWhatLetter"), QStringLiteral("What Is This Letter?:"));
    QCOMPARE(textOf(s, "Label1"), QStringLiteral("Correct:"));
    QCOMPARE(textOf(s, "Label2"), QStringLiteral("Incorrect:"));
    auto *next = child<QPushButton>(s, "cmdNewQuestion");
    QVERIFY(next && !next->isEnabled());
    QVERIFY(child<QRadioButton>(s, "optPrint")->isChecked() && child<QRadioButton>(s, "optSoundOn")->isChecked());
    auto *letter = child<GlyphLabel>(s, "lblHebrewLetter");
    QVERIFY(letter);
    // QFontInfo reports the family that was actually resolved, so this fails if the face was not
    // loaded and Qt picked a substitute.
    QCOMPARE(QFontInfo(letter->glyphFont()).family(), FontFiles::PrintFace);
    const QuestionState &q = s->question();
    const QuizTables &t = app().tables();
    // The big letter shows the glyph of the asked entry, and each slot shows its prefix followed
    // by the name of that slot's option entry.
    QCOMPARE(letter->caption(), t.entryGlyph[q.questionEntry]);
    const auto answers = answersOf(s);
    for (int slot = 0; slot < 4; ++slot) {
        QVERIFY(answers[slot]->isEnabled());
        QCOMPARE(answers[slot]->text(), answerPrefix(slot) + t.entryName[q.optionEntry[slot]]);
    }
    QVERIFY(!child<FacePicture>(s, "imgCorrect")->isVisible() && !child<FacePicture>(s, "imgWrong")->isVisible());
    auto *smileyLine = child<AnimatedPicture>(s, "dxgSmileyLine");
    auto *dancingSmiley = child<AnimatedPicture>(s, "dxgDancingSmiley");
    QVERIFY(smileyLine && dancingSmiley);
    QVERIFY(!smileyLine->isVisible() && !dancingSmiley->isVisible());
    // The smiley line is as wide as the whole screen the window is on, not just the window.
    QCOMPARE(smileyLine->width(), s->screen()->geometry().width());
    // Both animations come from the Sounds folder of the data folder, found on disk.
    const QDir dataFolder(doubles().platform().dataFolder());
    QCOMPARE(smileyLine->file(), dataFolder.filePath(QStringLiteral("Sounds/SmileyLine.gif")));
    QCOMPARE(dancingSmiley->file(), dataFolder.filePath(QStringLiteral("Sounds/DancingSmiley.gif")));
    QVERIFY(smileyLine->isPlayable() && dancingSmiley->isPlayable());
    // At the start the focus is on Menu, not on an answer or on the disabled Next button.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(child<QPushButton>(s, "cmdMenu")));
    QVERIFY(doubles().msg->shown.isEmpty());
    // Where the controls stand, in pixels of 15 twips each.
    QCOMPARE(child<QGroupBox>(s, "Frame2")->geometry(), QRect(368, 152, 177, 105));
    QCOMPARE(next->geometry(), QRect(560, 328, 113, 33));
    QCOMPARE(answers[2]->pos(), QPoint(24, 160));
    QCOMPARE(child<FacePicture>(s, "imgCorrect")->geometry(), QRect(120, 304, 133, 133));
}

void TestSinglePlayer::rightAnswer_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<bool>("sound");
    // Each row picks between a mouse click and a typed letter, and between sound on and sound off.
    QTest::newRow("click, sound on") << false << true;
    QTest::newRow("key, sound on") << true << true;
    QTest::newRow("click, sound off: a beep") << false << false;
}

void TestSinglePlayer::rightAnswer()
{
    QFETCH(bool, byKey);
    QFETCH(bool, sound);
    SinglePlayerScreen *s = open();
    QVERIFY(s);
    if (!sound)
        child<QRadioButton>(s, "optSoundOff")->setChecked(true);
    const auto answers = answersOf(s);
    const int slot = rightSlotOf(s);
    const Int16 asked = s->question().questionEntry;
    if (byKey)
        typeOn(child<QPushButton>(s, "cmdMenu"), char('a' + slot));
    else
        QTest::mouseClick(answers[slot], Qt::LeftButton);

    // A right answer does not move on by itself; the next question waits for Next.
    QCOMPARE(s->question().questionEntry, asked);
    QCOMPARE(textOf(s, "lblCorrect"), QStringLiteral("1"));
    QCOMPARE(textOf(s, "lblWrong"), QStringLiteral("0"));
    // One right and no wrong gives 1 / 1, shown as 100%.
    QCOMPARE(textOf(s, "lblPercentCorrect"), QStringLiteral("Win Rate: 100%"));
    QCOMPARE(s->game().rightCount(), Int16(1));
    QCOMPARE(s->game().wrongCount(), Int16(0));
    for (AnswerLabel *a : answers)
        QVERIFY(!a->isEnabled());
    // The chosen right answer turns red while every answer is disabled.
    QCOMPARE(answers[slot]->foreColor(), QColor(255, 0, 0));
    auto *next = child<QPushButton>(s, "cmdNewQuestion");
    QVERIFY(next->isEnabled());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(next));
    QVERIFY(child<AnimatedPicture>(s, "dxgSmileyLine")->isVisible()
            && child<AnimatedPicture>(s, "dxgDancingSmiley")->isVisible());
    QVERIFY(child<FacePicture>(s, "imgCorrect")->isVisible() && !child<FacePicture>(s, "imgWrong")->isVisible());
    QVERIFY(doubles().msg->shown.isEmpty());
    if (sound) {
        QCOMPARE(doubles().sound->played.size(), 1);
        const QString cheer = doubles().sound->played[0];
        // The cheer is one of four files. The match ignores case and is anchored at the end of the
        // path, so any folder in front of /Sounds/ is accepted.
        QVERIFY2(QRegularExpression(QStringLiteral("/Sounds/(Applause|Applause2|Fanfare|YayKids)\\.wav$"),
                                    QRegularExpression::CaseInsensitiveOption)
                     .match(cheer)
                     .hasMatch(),
                 qPrintable(cheer));
        // With sound on there is no beep; with sound off the cheer is replaced by exactly one
        // beep.
        QCOMPARE(doubles().beeper->beeps, 0);
    } else {
        QVERIFY(doubles().sound->played.isEmpty());
        QCOMPARE(doubles().beeper->beeps, 1);
    }
}

void TestSinglePlayer::wrongAnswer_data()
{
    QTest::addColumn<bool>("sound");
    QTest::newRow("sound on") << true;
    QTest::newRow("sound off: silent, the box still shows") << false;
}

void TestSinglePlayer::wrongAnswer()
{
    QFETCH(bool, sound);
    SinglePlayerScreen *s = open();
    QVERIFY(s);
    if (!sound)
        child<QRadioButton>(s, "optSoundOff")->setChecked(true);
    // The question is copied before the click so it can be compared with the question still open
    // afterwards.
    const QuestionState before = s->question();
    const auto answers = answersOf(s);
    auto *wrongFace = child<FacePicture>(s, "imgWrong");
    const int slot = wrongSlotOf(s);
    QColor colourWhileBoxOpen;
    bool frowningWhileBoxOpen = false;
    // This hook runs while the message box is up. It captures that the answer is red and the
    // frowning face is shown at that moment, before the colour goes back to black.
    doubles().msg->onShow = [&](const MsgRequest &) {
        colourWhileBoxOpen = answers[slot]->foreColor();
        frowningWhileBoxOpen = wrongFace->isVisible();
    };
    QTest::mouseClick(answers[slot], Qt::LeftButton);

    QCOMPARE(doubles().msg->shown.size(), 1);
    // The fields are the text, the title, the buttons, the icon and the result returned.
    const MsgRequest expected{QStringLiteral("Incorrect.  Please Try Again."), QStringLiteral("Incorrect Answer"),
                              MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok};
    QCOMPARE(doubles().msg->shown[0], expected);
    QCOMPARE(colourWhileBoxOpen, QColor(255, 0, 0));
    QVERIFY(frowningWhileBoxOpen);
    QCOMPARE(answers[slot]->foreColor(), QColor(Qt::black));
    QCOMPARE(textOf(s, "lblCorrect"), QStringLiteral("0"));
    QCOMPARE(textOf(s, "lblWrong"), QStringLiteral("1"));
    QCOMPARE(textOf(s, "lblPercentCorrect"), QStringLiteral("Win Rate: 0%"));
    QVERIFY(wrongFace->isVisible() && !child<FacePicture>(s, "imgCorrect")->isVisible());
    QVERIFY(!child<AnimatedPicture>(s, "dxgSmileyLine")->isVisible());
    // The same question stays open.
    QCOMPARE(s->question().questionEntry, before.questionEntry);
    QCOMPARE(s->question().optionEntry, before.optionEntry);
    for (AnswerLabel *a : answers)
        QVERIFY(a->isEnabled());
    QVERIFY(!child<QPushButton>(s, "cmdNewQuestion")->isEnabled());
    // A wrong answer never beeps, whether sound is on or off.
    QCOMPARE(doubles().beeper->beeps, 0);
    if (sound) {
        QCOMPARE(doubles().sound->played.size(), 1);
        QVERIFY(doubles().sound->played[0].endsWith(QStringLiteral("/Sounds/peeeooop.wav")));
    } else {
        QVERIFY(doubles().sound->played.isEmpty());
    }
}

void TestSinglePlayer::twoWrongTriesThenRight()
{
    SinglePlayerScreen *s = open();
    QVERIFY(s);
    const auto answers = answersOf(s);
    const int right = rightSlotOf(s);
    // Taking the slots modulo 4 wraps around: if the right slot is 3, the wrong clicks go to slots
    // 0 and 1, which both differ from it.
    QTest::mouseClick(answers[(right + 1) % 4], Qt::LeftButton);
    QTest::mouseClick(answers[(right + 2) % 4], Qt::LeftButton);
    QTest::mouseClick(answers[right], Qt::LeftButton);
    QCOMPARE(textOf(s, "lblCorrect"), QStringLiteral("1"));
    QCOMPARE(textOf(s, "lblWrong"), QStringLiteral("2"));
    // One right out of three tries is 33.3%, shown as 33%.
    QCOMPARE(textOf(s, "lblPercentCorrect"), QStringLiteral("Win Rate: 33%"));
}

void TestSinglePlayer::countsOverflow()
{
    SinglePlayerScreen *s = open();
    QVERIFY(s);
    auto *winRate = child<QLabel>(s, "lblPercentCorrect");
    auto *next = child<QPushButton>(s, "cmdNewQuestion");
    // This sets the right count to 32767, the largest value an Int16 can hold, so one more right
    // answer cannot be counted.
    s->game().resumeCounts(32767, 0);
    // The label is preset so that a failed win-rate update can be seen to leave the text as it is.
    winRate->setText(QStringLiteral("Win Rate: 100%"));
    QTest::mouseClick(answerOf(s, rightSlotOf(s)), Qt::LeftButton);
    // The count stays at 32767 and does not wrap to a negative number.
    QCOMPARE(s->game().rightCount(), Int16(32767));
    QCOMPARE(doubles().msg->shown.size(), 1);
    QCOMPARE(doubles().msg->shown[0].title, QStringLiteral("Lumarek"));
    QCOMPARE(doubles().msg->shown[0].icon, MsgIcon::Critical);
    // The report is a message box with the program's name as its title and a critical icon.
    QVERIFY(doubles().msg->shown[0].text.startsWith(QStringLiteral("6  Overflow  If this problem persists")));
    // The click goes on after the report: the answers are still disabled, Next is on.
    QVERIFY(!answerOf(s, 0)->isEnabled());
    QVERIFY(next->isEnabled());
    QCOMPARE(winRate->text(), QStringLiteral("Win Rate: 100%"));

    // Both counts together past 32767: the win rate fails and keeps its text.
    QTest::mouseClick(next, Qt::LeftButton);
    // Next has started a fresh question, so the answers take clicks again.
    QVERIFY(!next->isEnabled() && answerOf(s, 0)->isEnabled());
    doubles().msg->clear();
    // 32000 + 767 = 32767. One more wrong answer brings the wrong count to 768 and the total to
    // 32768.
    s->game().resumeCounts(32000, 767);
    QTest::mouseClick(answerOf(s, wrongSlotOf(s)), Qt::LeftButton);
    QCOMPARE(s->game().wrongCount(), Int16(768));
    // The wrong-answer box comes first, then the overflow report.
    QCOMPARE(doubles().msg->titles(), QStringList({"Incorrect Answer", "Lumarek"}));
    QVERIFY(doubles().msg->shown[1].text.startsWith(QStringLiteral("6  Overflow")));
    QCOMPARE(winRate->text(), QStringLiteral("Win Rate: 100%"));
}

void TestSinglePlayer::nextQuestionStartsAfresh_data()
{
    QTest::addColumn<int>("key");
    // Each row presses a key on Next that should start the next question.
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestSinglePlayer::nextQuestionStartsAfresh()
{
    QFETCH(int, key);
    SinglePlayerScreen *s = open();
    QVERIFY(s);
    const auto answers = answersOf(s);
    auto *next = child<QPushButton>(s, "cmdNewQuestion");
    QTest::mouseClick(answers[rightSlotOf(s)], Qt::LeftButton);
    // After a right answer the focus has moved to Next, so the key below goes to it.
    QCOMPARE(s->focusWidget(), static_cast<QWidget *>(next));
    // With the answers enabled and shown in black, the question has been reset.
    QTest::keyClick(next, Qt::Key(key)); // on the focused button
    for (AnswerLabel *a : answers) {
        QVERIFY(a->isEnabled());
        QCOMPARE(a->foreColor(), QColor(Qt::black));
    }
    QVERIFY(!next->isEnabled());
    QVERIFY(!child<FacePicture>(s, "imgCorrect")->isVisible() && !child<FacePicture>(s, "imgWrong")->isVisible());
    QVERIFY(!child<AnimatedPicture>(s, "dxgSmileyLine")->isVisible()
            && !child<AnimatedPicture>(s, "dxgDancingSmiley")->isVisible());
    // The count is not reset by a new question.
    QCOMPARE(textOf(s, "lblCorrect"), QStringLiteral("1")); // counts carry on
}

void TestSinglePlayer::hover_data()
{
    QTest::addColumn<bool>("sound");
    QTest::newRow("sound on") << true;
    QTest::newRow("sound off: nothing shows or plays") << false;
}

void TestSinglePlayer::hover()
{
    QFETCH(bool, sound);
    SinglePlayerScreen *s = open();
    QVERIFY(s);
    if (!sound)
        child<QRadioButton>(s, "optSoundOff")->setChecked(true);
    const auto answers = answersOf(s);
    // The pointer starts over the bare screen, so the answer below begins from a disarmed hover.
    movePointerOver(s); // from the bare screen
    QVERIFY(!s->question().hoverFlag);
    movePointerOver(answers[2]); // the first move only arms the hover
    QVERIFY(s->question().hoverFlag);
    // A single move over an answer neither colours it nor plays anything.
    QCOMPARE(answers[2]->foreColor(), QColor(Qt::black));
    QVERIFY(doubles().sound->played.isEmpty());

    // The second move over C, now armed, colours C and speaks it; the move to B then does the same
    // for B.
    movePointerOver(answers[2]);
    movePointerOver(answers[1]);
    if (sound) {
        QCOMPARE(answers[2]->foreColor(), QColor(255, 0, 0));
        QCOMPARE(answers[1]->foreColor(), QColor(255, 0, 0));
        const QuizTables &t = app().tables();
        // section with -1 keeps the text after the last backslash, so a path such as
        // Sounds\name.wav gives name.wav. It is compared with the end of the played path.
        const QString slot2 = t.entrySound[s->question().optionEntry[2]].section(QLatin1Char('\\'), -1);
        const QString slot1 = t.entrySound[s->question().optionEntry[1]].section(QLatin1Char('\\'), -1);
        QCOMPARE(doubles().sound->played.size(), 2);
        // The order shows C was spoken before B.
        QVERIFY(doubles().sound->played[0].endsWith(slot2, Qt::CaseInsensitive));
        QVERIFY(doubles().sound->played[1].endsWith(slot1, Qt::CaseInsensitive));
    } else {
        QCOMPARE(answers[2]->foreColor(), QColor(Qt::black));
        QVERIFY(doubles().sound->played.isEmpty());
    }
    if (sound) {
        // Still on answer B while its name is being spoken: the sound is left to finish,
        // and only once it has finished does a move start it again.
        movePointerOver(answers[1]);
        QCOMPARE(doubles().sound->played.size(), 2);
        // finishPlaying marks the playing sound as done, so the next move over B may start it
        // again.
        doubles().sound->finishPlaying();
        movePointerOver(answers[1]);
        QCOMPARE(doubles().sound->played.size(), 3);
        // Back on C, another answer, it starts at once.
        movePointerOver(answers[2]);
        // A move onto a different answer starts its sound without waiting for the one before to
        // finish.
        QCOMPARE(doubles().sound->played.size(), 4);
    }
    // Crossing the bare screen turns all four black and disarms the hover.
    movePointerOver(s);
    QVERIFY(!s->question().hoverFlag);
    for (AnswerLabel *a : answers)
        QCOMPARE(a->foreColor(), QColor(Qt::black));
}

void TestSinglePlayer::answerKeys_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<char>("key");
    QTest::addColumn<bool>("answers");
    // An upper-case 'A' typed on any of these seven controls answers slot A.
    for (const char *name :
         {"cmdMenu", "cmdFontLetter", "cmdFontAnswer", "optPrint", "optScript", "optSoundOn", "optSoundOff"})
        QTest::addRow("%s", name) << QString::fromLatin1(name) << 'A' << true;
    // On Next, and with a letter past D, typing judges nothing.
    QTest::newRow("Next Question takes no answer keys") << "cmdNewQuestion" << 'a' << false;
    QTest::newRow("other keys do nothing") << "cmdMenu" << 'e' << false;
}

void TestSinglePlayer::answerKeys()
{
    QFETCH(QString, control);
    QFETCH(char, key);
    QFETCH(bool, answers);
    SinglePlayerScreen *s = open();
    QVERIFY(s);
    // Next starts out disabled, and a disabled widget cannot take the focus.
    child<QPushButton>(s, "cmdNewQuestion")->setEnabled(true); // so that it can hold the focus
    QWidget *target = s->findChild<QWidget *>(control);
    QVERIFY(target);
    target->setFocus();
    typeOn(target, key);
    // An answer has been judged if either count has moved off 0, whether it was right or wrong.
    const bool judged = textOf(s, "lblCorrect") != QLatin1String("0") || textOf(s, "lblWrong") != QLatin1String("0");
    QCOMPARE(judged, answers);
}

void TestSinglePlayer::fontDialogs()
{
    SinglePlayerScreen *s = open();
    QVERIFY(s);
    auto *letter = child<GlyphLabel>(s, "lblHebrewLetter");
    auto *letterButton = child<QPushButton>(s, "cmdFontLetter");
    QVERIFY(letter && letterButton);
    const QFont before = letter->glyphFont();
    // With a size set, the font picker returns that size; after reset, it acts as if cancelled.
    doubles().fontPicker->chooseSize = 72;
    QTest::mouseClick(letterButton, Qt::LeftButton);
    // The presets record what each dialog was offered: here the print face at its starting 48
    // points.
    QCOMPARE(doubles().fontPicker->presets.size(), 1);
    const FontChoice preset = doubles().fontPicker->presets[0];
    QCOMPARE(preset.name, FontFiles::PrintFace);
    QCOMPARE(preset.size, 48.0f);
    QCOMPARE(letter->glyphFont().pointSizeF(), 72.0);
    QCOMPARE(QFontInfo(letter->glyphFont()).family(), FontFiles::PrintFace);
    QVERIFY(letter->height() > 72); // sized to the bigger text

    doubles().fontPicker->chooseSize.reset(); // cancelled: the size stays
    QTest::mouseClick(letterButton, Qt::LeftButton);
    // A cancelled dialog leaves the 72 points picked before.
    QCOMPARE(letter->glyphFont().pointSizeF(), 72.0);
    QCOMPARE(before.pointSizeF(), 48.0);

    doubles().fontPicker->chooseSize = 30;
    QTest::mouseClick(child<QPushButton>(s, "cmdFontAnswer"), Qt::LeftButton);
    // The presets add up across calls: the letter button twice, then the answer button once, so
    // the answers' offer is the third.
    QCOMPARE(doubles().fontPicker->presets.size(), 3);
    QVERIFY(doubles().fontPicker->presets[2].bold);
    QCOMPARE(doubles().fontPicker->presets[2].size, 20.25f);
    for (AnswerLabel *a : answersOf(s)) {
        QCOMPARE(a->font().pointSizeF(), 30.0);
        QVERIFY(a->font().bold());
    }
    // Changing the answers' font leaves the letter's size alone.
    QCOMPARE(letter->glyphFont().pointSizeF(), 72.0);
}

void TestSinglePlayer::aDesignFitsASmallerRoom()
{
    SinglePlayerScreen *s = open();
    QVERIFY(s);
    auto *menu = child<QPushButton>(s, "cmdMenu");
    auto *letter = child<GlyphLabel>(s, "lblHebrewLetter");
    AnswerLabel *answer = answersOf(s)[1];
    const QRect menuAsDesigned(560, 376, 113, 33);
    QCOMPARE(menu->geometry(), menuAsDesigned);
    QCOMPARE(letter->pos(), QPoint(192, 16));
    QCOMPARE(letter->glyphFont().pointSizeF(), 48.0);

    // A room larger than the design (688 x 424): nothing changes.
    s->resize(1000, 700);
    // A room larger than the design keeps the factor at 1, so nothing is scaled up.
    QCOMPARE(DesignScale::factorOf(s), 1.0);
    QCOMPARE(menu->geometry(), menuAsDesigned);

    // Half the design's width: positions, sizes and fonts at half, whatever the height.
    s->resize(344, 600);
    QCOMPARE(DesignScale::factorOf(s), 0.5);
    // Half of 560, 376, 113 and 33 is 280, 188, 56.5 and 16.5, and the halves are rounded up to 57
    // and 17. The 12-point font becomes 6.
    QCOMPARE(menu->geometry(), QRect(280, 188, 57, 17));
    QCOMPARE(menu->font().pointSizeF(), 6.0);
    QCOMPARE(letter->pos(), QPoint(96, 8));
    QCOMPARE(letter->glyphFont().pointSizeF(), 24.0);
    // 20.25 halved is 10.125 points.
    QCOMPARE(answer->font().pointSizeF(), 20.25 / 2);
    QCOMPARE(answer->size(), answer->sizeHint()); // still fitting its text
    QCOMPARE(letter->size(), letter->sizeHint());

    // A size the player picks meanwhile is the size seen now.
    doubles().fontPicker->chooseSize = 30;
    QTest::mouseClick(child<QPushButton>(s, "cmdFontLetter"), Qt::LeftButton);
    // The dialog is offered the size seen now, 48 halved, and not the design's 48.
    QCOMPARE(doubles().fontPicker->presets.last().size, 24.0f);
    QCOMPARE(letter->glyphFont().pointSizeF(), 30.0);
    // A new question's answers, each label fitting its new text at the smaller font.
    s->startNewQuestion();
    QCOMPARE(answer->size(), answer->sizeHint());

    // Back in a room of the design's size: the design as it was, the player's size with it.
    s->resize(688, 424);
    QCOMPARE(DesignScale::factorOf(s), 1.0);
    QCOMPARE(menu->geometry(), menuAsDesigned);
    QCOMPARE(menu->font().pointSizeF(), 12.0);
    QCOMPARE(letter->pos(), QPoint(192, 16));
    // The 30 points picked at half scale are kept as 60 at the design's size, the picked size
    // divided by 0.5.
    QCOMPARE(letter->glyphFont().pointSizeF(), 60.0);
    QCOMPARE(answer->font().pointSizeF(), 20.25);
    // Slot B stands at its design place again.
    QCOMPARE(answer->pos(), QPoint(24, 120));
    QCOMPARE(answer->size(), answer->sizeHint());
}

void TestSinglePlayer::letterType()
{
    SinglePlayerScreen *s = open();
    QVERIFY(s);
    auto *letter = child<GlyphLabel>(s, "lblHebrewLetter");
    auto *print = child<QRadioButton>(s, "optPrint");
    auto *script = child<QRadioButton>(s, "optScript");
    QVERIFY(letter && print && script);
    doubles().fontPicker->chooseSize = 60;
    QTest::mouseClick(child<QPushButton>(s, "cmdFontLetter"), Qt::LeftButton);
    const QFont answerFont = answerOf(s, 0)->font();
    // The radio button is clicked 8 pixels in from its left edge, halfway down, not at its centre.
    QTest::mouseClick(script, Qt::LeftButton, {}, QPoint(8, script->height() / 2));
    QVERIFY(script->isChecked());
    QCOMPARE(QFontInfo(letter->glyphFont()).family(), FontFiles::ScriptFace);
    QCOMPARE(letter->glyphFont().pointSizeF(), 60.0);
    // Switching the letter type leaves the answers' font unchanged.
    QCOMPARE(answerOf(s, 0)->font(), answerFont);
    QTest::mouseClick(print, Qt::LeftButton, {}, QPoint(8, print->height() / 2));
    QCOMPARE(QFontInfo(letter->glyphFont()).family(), FontFiles::PrintFace);
    QVERIFY(doubles().msg->shown.isEmpty());
}

void TestSinglePlayer::leaving_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("stays");
    QTest::newRow("Menu, No") << "menu-no" << true;
    QTest::newRow("Menu, Yes") << "menu-yes" << false;
    QTest::newRow("close box, Yes") << "close-yes" << false;
    QTest::newRow("the box fails: leave as on Yes") << "fail" << false;
}

void TestSinglePlayer::leaving()
{
    QFETCH(QString, how);
    QFETCH(bool, stays);
    // The menu is hidden first so its visibility afterwards shows whether leaving brought it back.
    app().showMenu()->hide();
    SinglePlayerScreen *s = open();
    QVERIFY(s);
    // A wrong answer first gives a count of 1 to check on the rows that stay. Its message box is
    // then cleared from the record.
    QTest::mouseClick(answerOf(s, wrongSlotOf(s)), Qt::LeftButton);
    doubles().msg->clear();
    const QuestionState before = s->question();
    // On fail, the next box errors instead of returning; otherwise the box returns No or Yes
    // according to the row's name.
    if (how == QLatin1String("fail"))
        doubles().msg->failNext();
    else
        doubles().msg->answer(how.endsWith(QLatin1String("no")) ? MsgResult::No : MsgResult::Yes);
    if (how.startsWith(QLatin1String("close")))
        s->close();
    else
        QTest::mouseClick(child<QPushButton>(s, "cmdMenu"), Qt::LeftButton);
    // A box that fails leaves no request to compare.
    if (how != QLatin1String("fail")) {
        const MsgRequest expected{QStringLiteral("Are you sure you want to quit this game?"),
                                  QStringLiteral("Quit This Game?"), MsgButtons::YesNo, MsgIcon::Warning,
                                  MsgResult::Yes};
        QCOMPARE(doubles().msg->shown.size(), 1);
        QCOMPARE(doubles().msg->shown[0], expected);
    }
    if (stays) {
        // Answering No keeps the same question, its count, and the menu hidden.
        QVERIFY(app().singlePlayer() && app().singlePlayer()->isVisible());
        QCOMPARE(s->question().questionEntry, before.questionEntry);
        QCOMPARE(s->question().optionEntry, before.optionEntry);
        QCOMPARE(textOf(s, "lblWrong"), QStringLiteral("1"));
        QVERIFY(!app().menu()->isVisible());
    } else {
        // The screen goes away only once the event loop has run, so this is polled until
        // singlePlayer() gives null.
        QTRY_VERIFY(!app().singlePlayer());
        QVERIFY(app().menu()->isVisible());
    }
}

void TestSinglePlayer::reopeningZeroesTheCounts()
{
    SinglePlayerScreen *s = open();
    QVERIFY(s);
    // One right answer gives a count of 1 to lose by closing the screen.
    QTest::mouseClick(answerOf(s, rightSlotOf(s)), Qt::LeftButton);
    s->close();
    // The new screen is opened only after the old one is gone.
    QTRY_VERIFY(!app().singlePlayer());
    s = open();
    QVERIFY(s);
    QCOMPARE(s->game().rightCount(), Int16(0));
    QCOMPARE(s->game().wrongCount(), Int16(0));
    QCOMPARE(textOf(s, "lblCorrect"), QStringLiteral("0"));
    QCOMPARE(textOf(s, "lblPercentCorrect"), QStringLiteral("Win Rate: 0%"));
    // Letter type, font sizes and sound start again from their defaults.
    QVERIFY(child<QRadioButton>(s, "optPrint")->isChecked() && child<QRadioButton>(s, "optSoundOn")->isChecked());
    QCOMPARE(child<GlyphLabel>(s, "lblHebrewLetter")->glyphFont().pointSizeF(), 48.0);
}

void TestSinglePlayer::soundsModeQuizzesSyllables()
{
    // The tables as Play fills them for Sounds.
    QuizTables &t = app().tables();
    // The tables are emptied before the syllables are filled, so nothing from letters mode
    // remains.
    t = QuizTables{};
    fillSyllables(t);
    t.quizMode = SoundsMode;
    SinglePlayerScreen *s = open();
    QVERIFY(s);
    const auto answers = answersOf(s);
    auto *letter = child<GlyphLabel>(s, "lblHebrewLetter");
    auto *next = child<QPushButton>(s, "cmdNewQuestion");
    QSet<int> asked;
    // 300 questions, each answered right and then ended with Next, to see how widely the questions
    // spread.
    for (int q = 0; q < 300; ++q) {
        const QuestionState &state = s->question();
        asked.insert(state.questionEntry);
        // In this mode the glyph comes from the syllable chart, indexed by the asked entry.
        QCOMPARE(letter->caption(), syllableChart()[state.questionEntry].glyph);
        QSet<QString> names;
        for (int slot = 0; slot < 4; ++slot)
            names.insert(t.entryName[state.optionEntry[slot]]);
        QCOMPARE(names.size(), 4); // namesakes never stand together
        QTest::mouseClick(answers[rightSlotOf(s)], Qt::LeftButton);
        QTest::mouseClick(next, Qt::LeftButton);
    }
    QVERIFY(asked.size() > 150); // about 180 different syllables in 300 questions
    // Hovering plays the syllable of the slot.
    doubles().sound->played.clear();
    // Two moves over D: the first arms the hover and the second plays D's syllable.
    movePointerOver(answers[3]);
    movePointerOver(answers[3]);
    const QString file = t.entrySound[s->question().optionEntry[3]].section(QLatin1Char('\\'), -1);
    QCOMPARE(doubles().sound->played.size(), 1);
    if (file.isEmpty())
        QCOMPARE(doubles().sound->played[0], QString()); // a silent syllable plays nothing
    else
        QVERIFY(doubles().sound->played[0].endsWith(file, Qt::CaseInsensitive));
}

// An installed game has its program in bin and its files in share/lumarek: the animations,
// the letter names and the cheers all come from there.
void TestSinglePlayer::installedGamePlaysFromItsDataFolder()
{
    // The temporary folder, and everything made in it, is removed when prefix is destroyed.
    QTemporaryDir prefix;
    const QString data = prefix.filePath(QStringLiteral("share/lumarek"));
    QVERIFY(QDir().mkpath(prefix.filePath(QStringLiteral("bin"))) && QDir().mkpath(data));
    // A link to the test program's own Sounds folder gives the data folder real files without
    // copying them.
    QVERIFY(QFile::link(QCoreApplication::applicationDirPath() + QStringLiteral("/Sounds"),
                        data + QStringLiteral("/Sounds")));
    // The game is built again with bin as its program folder; emplace destroys the one made by
    // init.
    m_game.emplace(prefix.filePath(QStringLiteral("bin")));
    // The new game's tables must be filled again, as init did for the old one.
    fillTablesFor(app().tables(), LettersMode);
    // The data folder is share/lumarek next to bin, and not the program folder itself.
    QCOMPARE(doubles().platform().dataFolder(), data);

    SinglePlayerScreen *s = open();
    QVERIFY(s);
    QCOMPARE(child<AnimatedPicture>(s, "dxgSmileyLine")->file(), data + QStringLiteral("/Sounds/SmileyLine.gif"));
    QVERIFY(child<AnimatedPicture>(s, "dxgDancingSmiley")->isPlayable());
    const auto answers = answersOf(s);
    movePointerOver(answers[0]);
    movePointerOver(answers[0]);                                // the letter name of slot A
    QTest::mouseClick(answers[rightSlotOf(s)], Qt::LeftButton); // a cheer
    // One letter name and one cheer, and nothing else.
    QCOMPARE(doubles().sound->played.size(), 2);
    for (const QString &played : std::as_const(doubles().sound->played)) {
        QVERIFY2(played.startsWith(data + QStringLiteral("/Sounds/")), qPrintable(played));
        // isFile follows the link, so each played path must reach an existing file.
        QVERIFY2(QFileInfo(played).isFile(), qPrintable(played));
    }
}

QTEST_MAIN(TestSinglePlayer)
#include "tst_singleplayer.moc"
