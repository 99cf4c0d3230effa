#include "ScreenFixture.h"
#include "TestPlatform.h"

#include "platform/AnimatedPicture.h"
#include "content/SyllableChart.h"
#include "content/SyllableFill.h"
#include "platform/ErrorReport.h"
#include "screens/AnswerLabel.h"
#include "screens/frmSinglePlayer.h"
#include "shell/FacePicture.h"
#include "shell/FontFiles.h"
#include "shell/GameApp.h"
#include "shell/GlyphLabel.h"
#include "shell/frmMenu.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

class TestSinglePlayer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { LoadGameFonts(); }
    void init();
    void cleanup();

    void opening();
    void rightAnswer_data();
    void rightAnswer();
    void wrongAnswer_data();
    void wrongAnswer();
    void winRate_data();
    void winRate();
    void twoWrongTriesThenRight();
    void countsOverflow();
    void nextQuestionStartsAfresh();
    void hover_data();
    void hover();
    void answerKeys_data();
    void answerKeys();
    void fontDialogs();
    void letterType();
    void leaving_data();
    void leaving();
    void reopeningZeroesTheCounts();
    void soundsModeQuizzesSyllables();

private:
    frmSinglePlayer *open();
    std::unique_ptr<TestPlatform> doubles;
};

void TestSinglePlayer::init()
{
    modConstants() = QuizTables{};
    fillTablesFor(LettersMode);
    doubles = std::make_unique<TestPlatform>();
}

void TestSinglePlayer::cleanup()
{
    GameApp::instance().reset();
    doubles.reset();
}

frmSinglePlayer *TestSinglePlayer::open()
{
    frmSinglePlayer *screen = GameApp::instance().showSinglePlayer();
    if (screen)
        QApplication::setActiveWindow(screen);
    return screen;
}

void TestSinglePlayer::opening()
{
    frmSinglePlayer *s = open();
    QVERIFY(s);
    QCOMPARE(s->windowTitle(), QStringLiteral("Lumarek - Single Player"));
    QVERIFY(s->windowState().testFlag(Qt::WindowMaximized));
    QCOMPARE(s->lblCorrect->text(), QStringLiteral("0"));
    QCOMPARE(s->lblWrong->text(), QStringLiteral("0"));
    QCOMPARE(s->lblPercentCorrect->text(), QStringLiteral("Win Rate: 0%"));
    QCOMPARE(s->lblWhatLetter->text(), QStringLiteral("What Is This Letter?:"));
    QCOMPARE(s->Label1->text(), QStringLiteral("Correct:"));
    QCOMPARE(s->Label2->text(), QStringLiteral("Incorrect:"));
    QVERIFY(!s->cmdNewQuestion->isEnabled());
    QVERIFY(s->optPrint->isChecked() && s->optSoundOn->isChecked());
    QCOMPARE(QFontInfo(s->lblHebrewLetter->glyphFont()).family(), FontFiles::PrintFace);
    const QuestionState &q = s->question();
    QCOMPARE(s->lblHebrewLetter->caption(), modConstants().EntryGlyph[q.QuestionEntry]);
    for (int slot = 0; slot < 4; ++slot) {
        QVERIFY(s->lblAnswer[slot]->isEnabled());
        QCOMPARE(s->lblAnswer[slot]->text(), AnswerPrefix(slot) + modConstants().EntryName[q.OptionEntry[slot]]);
    }
    QVERIFY(!s->imgCorrect->isVisible() && !s->imgWrong->isVisible());
    QVERIFY(!s->dxgSmileyLine->isVisible() && !s->dxgDancingSmiley->isVisible());
    QCOMPARE(s->dxgSmileyLine->width(), s->screen()->geometry().width());
    QVERIFY(s->dxgSmileyLine->file().endsWith(QStringLiteral("\\Sounds\\SmileyLine.gif")));
    QVERIFY(s->dxgDancingSmiley->file().endsWith(QStringLiteral("\\Sounds\\DancingSmiley.gif")));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(s->cmdMenu));
    QVERIFY(doubles->msg->shown.isEmpty());
    // The layout of the design, in pixels of 15 twips.
    QCOMPARE(s->Frame2->geometry(), QRect(368, 152, 177, 105));
    QCOMPARE(s->cmdNewQuestion->geometry(), QRect(560, 328, 113, 33));
    QCOMPARE(s->lblAnswer[2]->pos(), QPoint(24, 160));
    QCOMPARE(s->imgCorrect->geometry(), QRect(120, 304, 133, 133));
}

void TestSinglePlayer::rightAnswer_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<bool>("sound");
    QTest::newRow("click, sound on") << false << true;
    QTest::newRow("key, sound on") << true << true;
    QTest::newRow("click, sound off: a beep") << false << false;
}

void TestSinglePlayer::rightAnswer()
{
    QFETCH(bool, byKey);
    QFETCH(bool, sound);
    frmSinglePlayer *s = open();
    QVERIFY(s);
    if (!sound)
        s->optSoundOff->setChecked(true);
    const int slot = rightSlotOf(s);
    const std::int16_t asked = s->question().QuestionEntry;
    if (byKey)
        typeOn(s->cmdMenu, char('a' + slot));
    else
        QTest::mouseClick(s->lblAnswer[slot], Qt::LeftButton);

    QCOMPARE(s->question().QuestionEntry, asked);
    QCOMPARE(s->lblCorrect->text(), QStringLiteral("1"));
    QCOMPARE(s->lblWrong->text(), QStringLiteral("0"));
    QCOMPARE(s->lblPercentCorrect->text(), QStringLiteral("Win Rate: 100%"));
    QCOMPARE(s->state().Tally, (std::array<std::int16_t, 2>{1, 0}));
    for (AnswerLabel *a : s->lblAnswer)
        QVERIFY(!a->isEnabled());
    QCOMPARE(s->lblAnswer[slot]->foreColor(), QColor(255, 0, 0));
    QVERIFY(s->cmdNewQuestion->isEnabled());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(s->cmdNewQuestion));
    QVERIFY(s->dxgSmileyLine->isVisible() && s->dxgDancingSmiley->isVisible());
    QVERIFY(s->imgCorrect->isVisible() && !s->imgWrong->isVisible());
    QVERIFY(doubles->msg->shown.isEmpty());
    if (sound) {
        QCOMPARE(doubles->sound->played.size(), 1);
        const QString cheer = doubles->sound->played[0];
        QVERIFY2(QRegularExpression(QStringLiteral("/Sounds/(Applause|Applause2|Fanfare|YayKids)\\.wav$"),
                                    QRegularExpression::CaseInsensitiveOption).match(cheer).hasMatch(),
                 qPrintable(cheer));
        QCOMPARE(doubles->beeper->beeps, 0);
    } else {
        QVERIFY(doubles->sound->played.isEmpty());
        QCOMPARE(doubles->beeper->beeps, 1);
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
    frmSinglePlayer *s = open();
    QVERIFY(s);
    if (!sound)
        s->optSoundOff->setChecked(true);
    const QuestionState before = s->question();
    const int slot = wrongSlotOf(s);
    QColor colourWhileBoxOpen;
    doubles->msg->onShow = [&](const MsgRequest &) {
        colourWhileBoxOpen = s->lblAnswer[slot]->foreColor();
        QVERIFY(s->imgWrong->isVisible());
    };
    QTest::mouseClick(s->lblAnswer[slot], Qt::LeftButton);

    QCOMPARE(doubles->msg->shown.size(), 1);
    const MsgRequest expected{QStringLiteral("Incorrect.  Please Try Again."), QStringLiteral("Incorrect Answer"),
                              MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok};
    QCOMPARE(doubles->msg->shown[0], expected);
    QCOMPARE(colourWhileBoxOpen, QColor(255, 0, 0));
    QCOMPARE(s->lblAnswer[slot]->foreColor(), QColor(Qt::black));
    QCOMPARE(s->lblCorrect->text(), QStringLiteral("0"));
    QCOMPARE(s->lblWrong->text(), QStringLiteral("1"));
    QCOMPARE(s->lblPercentCorrect->text(), QStringLiteral("Win Rate: 0%"));
    QVERIFY(s->imgWrong->isVisible() && !s->imgCorrect->isVisible());
    QVERIFY(!s->dxgSmileyLine->isVisible());
    // The same question stays open.
    QCOMPARE(s->question().QuestionEntry, before.QuestionEntry);
    QCOMPARE(s->question().OptionEntry, before.OptionEntry);
    for (AnswerLabel *a : s->lblAnswer)
        QVERIFY(a->isEnabled());
    QVERIFY(!s->cmdNewQuestion->isEnabled());
    QCOMPARE(doubles->beeper->beeps, 0);
    if (sound) {
        QCOMPARE(doubles->sound->played.size(), 1);
        QVERIFY(doubles->sound->played[0].endsWith(QStringLiteral("/Sounds/peeeooop.wav")));
    } else {
        QVERIFY(doubles->sound->played.isEmpty());
    }
}

void TestSinglePlayer::winRate_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QString>("text");
    QTest::newRow("one right") << 1 << 0 << "Win Rate: 100%";
    QTest::newRow("one wrong, then right") << 1 << 1 << "Win Rate: 50%";
    QTest::newRow("12.5 rounds up") << 1 << 7 << "Win Rate: 13%";
    QTest::newRow("two right, one wrong") << 2 << 1 << "Win Rate: 67%";
    QTest::newRow("one right, two wrong") << 1 << 2 << "Win Rate: 33%";
    QTest::newRow("none right") << 0 << 5 << "Win Rate: 0%";
    QTest::newRow("62.5 rounds up") << 5 << 3 << "Win Rate: 63%";
}

void TestSinglePlayer::winRate()
{
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(QString, text);
    QCOMPARE(frmSinglePlayer::winRateText(std::int16_t(right), std::int16_t(wrong)), text);
}

void TestSinglePlayer::twoWrongTriesThenRight()
{
    frmSinglePlayer *s = open();
    QVERIFY(s);
    const int right = rightSlotOf(s);
    QTest::mouseClick(s->lblAnswer[(right + 1) % 4], Qt::LeftButton);
    QTest::mouseClick(s->lblAnswer[(right + 2) % 4], Qt::LeftButton);
    QTest::mouseClick(s->lblAnswer[right], Qt::LeftButton);
    QCOMPARE(s->lblCorrect->text(), QStringLiteral("1"));
    QCOMPARE(s->lblWrong->text(), QStringLiteral("2"));
    QCOMPARE(s->lblPercentCorrect->text(), QStringLiteral("Win Rate: 33%"));
}

void TestSinglePlayer::countsOverflow()
{
    frmSinglePlayer *s = open();
    QVERIFY(s);
    s->state().Tally = {32767, 0};
    s->lblPercentCorrect->setText(QStringLiteral("Win Rate: 100%"));
    QTest::mouseClick(s->lblAnswer[rightSlotOf(s)], Qt::LeftButton);
    QCOMPARE(s->state().Tally[0], std::int16_t(32767));
    QCOMPARE(doubles->msg->shown.size(), 1);
    QCOMPARE(doubles->msg->shown[0].title, QStringLiteral("Lumarek"));
    QCOMPARE(doubles->msg->shown[0].icon, MsgIcon::Critical);
    QVERIFY(doubles->msg->shown[0].text.startsWith(QStringLiteral("6  Overflow  If this problem persists")));
    // The click goes on after the report: the answers are still disabled, Next is on.
    QVERIFY(!s->lblAnswer[0]->isEnabled());
    QVERIFY(s->cmdNewQuestion->isEnabled());
    QCOMPARE(s->lblPercentCorrect->text(), QStringLiteral("Win Rate: 100%"));

    // Both counts together past 32767: the win rate fails and keeps its text.
    s->cmdNewQuestion_Click();
    doubles->msg->clear();
    s->state().Tally = {32000, 767};
    QTest::mouseClick(s->lblAnswer[wrongSlotOf(s)], Qt::LeftButton);
    QCOMPARE(s->state().Tally[1], std::int16_t(768));
    QCOMPARE(doubles->msg->titles(), QStringList({"Incorrect Answer", "Lumarek"}));
    QVERIFY(doubles->msg->shown[1].text.startsWith(QStringLiteral("6  Overflow")));
    QCOMPARE(s->lblPercentCorrect->text(), QStringLiteral("Win Rate: 100%"));
}

void TestSinglePlayer::nextQuestionStartsAfresh()
{
    frmSinglePlayer *s = open();
    QVERIFY(s);
    QTest::mouseClick(s->lblAnswer[rightSlotOf(s)], Qt::LeftButton);
    QTest::keyClick(s->cmdNewQuestion, Qt::Key_Space); // Enter or Space on the focused button
    for (AnswerLabel *a : s->lblAnswer) {
        QVERIFY(a->isEnabled());
        QCOMPARE(a->foreColor(), QColor(Qt::black));
    }
    QVERIFY(!s->cmdNewQuestion->isEnabled());
    QVERIFY(!s->imgCorrect->isVisible() && !s->imgWrong->isVisible());
    QVERIFY(!s->dxgSmileyLine->isVisible() && !s->dxgDancingSmiley->isVisible());
    QCOMPARE(s->lblCorrect->text(), QStringLiteral("1")); // counts carry on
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
    frmSinglePlayer *s = open();
    QVERIFY(s);
    if (!sound)
        s->optSoundOff->setChecked(true);
    movePointerOver(s); // from the bare screen
    QVERIFY(!s->question().HoverFlag);
    movePointerOver(s->lblAnswer[2]); // the first move only arms the hover
    QVERIFY(s->question().HoverFlag);
    QCOMPARE(s->lblAnswer[2]->foreColor(), QColor(Qt::black));
    QVERIFY(doubles->sound->played.isEmpty());

    movePointerOver(s->lblAnswer[2]);
    movePointerOver(s->lblAnswer[1]);
    if (sound) {
        QCOMPARE(s->lblAnswer[2]->foreColor(), QColor(255, 0, 0));
        QCOMPARE(s->lblAnswer[1]->foreColor(), QColor(255, 0, 0));
        const QuizTables &t = modConstants();
        const QString slot2 = t.EntrySound[s->question().OptionEntry[2]].section(QLatin1Char('\\'), -1);
        const QString slot1 = t.EntrySound[s->question().OptionEntry[1]].section(QLatin1Char('\\'), -1);
        QCOMPARE(doubles->sound->played.size(), 2);
        QVERIFY(doubles->sound->played[0].endsWith(slot2, Qt::CaseInsensitive));
        QVERIFY(doubles->sound->played[1].endsWith(slot1, Qt::CaseInsensitive));
    } else {
        QCOMPARE(s->lblAnswer[2]->foreColor(), QColor(Qt::black));
        QVERIFY(doubles->sound->played.isEmpty());
    }
    // Crossing the bare screen turns all four black and disarms the hover.
    movePointerOver(s);
    QVERIFY(!s->question().HoverFlag);
    for (AnswerLabel *a : s->lblAnswer)
        QCOMPARE(a->foreColor(), QColor(Qt::black));
}

void TestSinglePlayer::answerKeys_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<char>("key");
    QTest::addColumn<bool>("answers");
    for (const char *name : {"cmdMenu", "cmdFontLetter", "cmdFontAnswer", "optPrint", "optScript", "optSoundOn",
                             "optSoundOff"})
        QTest::addRow("%s", name) << QString::fromLatin1(name) << 'A' << true;
    QTest::newRow("Next Question takes no answer keys") << "cmdNewQuestion" << 'a' << false;
    QTest::newRow("other keys do nothing") << "cmdMenu" << 'e' << false;
}

void TestSinglePlayer::answerKeys()
{
    QFETCH(QString, control);
    QFETCH(char, key);
    QFETCH(bool, answers);
    frmSinglePlayer *s = open();
    QVERIFY(s);
    s->cmdNewQuestion->setEnabled(true); // so that it can hold the focus
    QWidget *target = s->findChild<QWidget *>(control);
    QVERIFY(target);
    target->setFocus();
    typeOn(target, key);
    const bool judged = s->lblCorrect->text() != QLatin1String("0") || s->lblWrong->text() != QLatin1String("0");
    QCOMPARE(judged, answers);
}

void TestSinglePlayer::fontDialogs()
{
    frmSinglePlayer *s = open();
    QVERIFY(s);
    const QFont before = s->lblHebrewLetter->glyphFont();
    doubles->fontPicker->chooseSize = 72;
    s->cmdFontLetter_Click();
    QCOMPARE(doubles->fontPicker->presets.size(), 1);
    const FontChoice preset = doubles->fontPicker->presets[0];
    QCOMPARE(preset.name, FontFiles::PrintFace);
    QCOMPARE(preset.size, 48.0f);
    QCOMPARE(s->lblHebrewLetter->glyphFont().pointSizeF(), 72.0);
    QCOMPARE(QFontInfo(s->lblHebrewLetter->glyphFont()).family(), FontFiles::PrintFace);
    QVERIFY(s->lblHebrewLetter->height() > 72); // sized to the bigger text

    doubles->fontPicker->chooseSize.reset(); // cancelled: the size stays
    s->cmdFontLetter_Click();
    QCOMPARE(s->lblHebrewLetter->glyphFont().pointSizeF(), 72.0);
    QCOMPARE(before.pointSizeF(), 48.0);

    doubles->fontPicker->chooseSize = 30;
    s->cmdFontAnswer_Click();
    QVERIFY(doubles->fontPicker->presets[2].bold);
    QCOMPARE(doubles->fontPicker->presets[2].size, 20.25f);
    for (AnswerLabel *a : s->lblAnswer) {
        QCOMPARE(a->font().pointSizeF(), 30.0);
        QVERIFY(a->font().bold());
    }
    QCOMPARE(s->lblHebrewLetter->glyphFont().pointSizeF(), 72.0);
}

void TestSinglePlayer::letterType()
{
    frmSinglePlayer *s = open();
    QVERIFY(s);
    doubles->fontPicker->chooseSize = 60;
    s->cmdFontLetter_Click();
    const QFont answerFont = s->lblAnswer[0]->font();
    QTest::mouseClick(s->optScript, Qt::LeftButton, {}, QPoint(8, s->optScript->height() / 2));
    QVERIFY(s->optScript->isChecked());
    QCOMPARE(QFontInfo(s->lblHebrewLetter->glyphFont()).family(), FontFiles::ScriptFace);
    QCOMPARE(s->lblHebrewLetter->glyphFont().pointSizeF(), 60.0);
    QCOMPARE(s->lblAnswer[0]->font(), answerFont);
    QTest::mouseClick(s->optPrint, Qt::LeftButton, {}, QPoint(8, s->optPrint->height() / 2));
    QCOMPARE(QFontInfo(s->lblHebrewLetter->glyphFont()).family(), FontFiles::PrintFace);
    QVERIFY(doubles->msg->shown.isEmpty());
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
    GameApp &app = GameApp::instance();
    app.showMenu()->hide();
    frmSinglePlayer *s = open();
    QVERIFY(s);
    QTest::mouseClick(s->lblAnswer[wrongSlotOf(s)], Qt::LeftButton);
    doubles->msg->clear();
    const QuestionState before = s->question();
    if (how == QLatin1String("fail"))
        doubles->msg->failNext();
    else
        doubles->msg->answer(how.endsWith(QLatin1String("no")) ? MsgResult::No : MsgResult::Yes);
    if (how.startsWith(QLatin1String("close")))
        s->close();
    else
        QTest::mouseClick(s->cmdMenu, Qt::LeftButton);
    if (how != QLatin1String("fail")) {
        const MsgRequest expected{QStringLiteral("Are you sure you want to quit this game?"),
                                  QStringLiteral("Quit This Game?"), MsgButtons::YesNo, MsgIcon::Warning, MsgResult::Yes};
        QCOMPARE(doubles->msg->shown.size(), 1);
        QCOMPARE(doubles->msg->shown[0], expected);
    }
    if (stays) {
        QVERIFY(app.singlePlayer() && app.singlePlayer()->isVisible());
        QCOMPARE(s->question().QuestionEntry, before.QuestionEntry);
        QCOMPARE(s->question().OptionEntry, before.OptionEntry);
        QCOMPARE(s->lblWrong->text(), QStringLiteral("1"));
        QVERIFY(!app.menu()->isVisible());
    } else {
        QTRY_VERIFY(!app.singlePlayer());
        QVERIFY(app.menu()->isVisible());
    }
}

void TestSinglePlayer::reopeningZeroesTheCounts()
{
    GameApp &app = GameApp::instance();
    frmSinglePlayer *s = open();
    QVERIFY(s);
    QTest::mouseClick(s->lblAnswer[rightSlotOf(s)], Qt::LeftButton);
    s->close();
    QTRY_VERIFY(!app.singlePlayer());
    s = open();
    QVERIFY(s);
    QCOMPARE(s->state().Tally, (std::array<std::int16_t, 2>{0, 0}));
    QCOMPARE(s->lblCorrect->text(), QStringLiteral("0"));
    QCOMPARE(s->lblPercentCorrect->text(), QStringLiteral("Win Rate: 0%"));
    // Letter type, font sizes and sound start again from their defaults.
    QVERIFY(s->optPrint->isChecked() && s->optSoundOn->isChecked());
    QCOMPARE(s->lblHebrewLetter->glyphFont().pointSizeF(), 48.0);
}

void TestSinglePlayer::soundsModeQuizzesSyllables()
{
    modConstants() = QuizTables{};
    SyllableFill(Steps::silent());
    modConstants().QuizMode = SoundsMode;
    frmSinglePlayer *s = open();
    QVERIFY(s);
    const QuizTables &t = modConstants();
    QSet<int> asked;
    for (int q = 0; q < 300; ++q) {
        const QuestionState &state = s->question();
        asked.insert(state.QuestionEntry);
        QCOMPARE(s->lblHebrewLetter->caption(), syllableChart()[state.QuestionEntry].glyph);
        QSet<QString> names;
        for (int slot = 0; slot < 4; ++slot)
            names.insert(t.EntryName[state.OptionEntry[slot]]);
        QCOMPARE(names.size(), 4); // namesakes never stand together
        QTest::mouseClick(s->lblAnswer[rightSlotOf(s)], Qt::LeftButton);
        s->cmdNewQuestion_Click();
    }
    QVERIFY(asked.size() > 150); // about 180 different syllables in 300 questions
    // Hovering plays the syllable of the slot.
    doubles->sound->played.clear();
    movePointerOver(s->lblAnswer[3]);
    movePointerOver(s->lblAnswer[3]);
    const QString file = t.EntrySound[s->question().OptionEntry[3]].section(QLatin1Char('\\'), -1);
    QCOMPARE(doubles->sound->played.size(), 1);
    if (file.isEmpty())
        QCOMPARE(doubles->sound->played[0], QString()); // a silent syllable plays nothing
    else
        QVERIFY(doubles->sound->played[0].endsWith(file, Qt::CaseInsensitive));
}

QTEST_MAIN(TestSinglePlayer)
#include "tst_singleplayer.moc"
