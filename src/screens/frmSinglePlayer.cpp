/*
 * Runs the one-player game screen on top of GameScreen. The constructor builds the shared controls
 * from Layout, then the tally labels and the Next Question button, and startScreen shows the first
 * question with the tally at zero. lblAnswer_Click judges each click and counts it in
 * SinglePlayerState::Tally, whose slot 0 holds right answers and slot 1 wrong ones. It then
 * refreshes the win rate through winRateText. A right answer locks the answers and enables Next
 * Question; a wrong one leaves them open for another try.
 */
#include "screens/frmSinglePlayer.h"

#include "platform/AnimatedPicture.h"
#include "platform/ErrorReport.h"
#include "platform/GameError.h"
#include "platform/Platform.h"
#include "platform/Twips.h"
#include "platform/UiFonts.h"
#include "screens/AnswerLabel.h"
#include "screens/Counting.h"
#include "shell/Controls.h"
#include "shell/FacePicture.h"
#include "sound/SoundPlayback.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {
// Fixed geometry of the shared GameScreen controls, read by createSharedLabels and
// createSharedControls in the constructor.
const GameScreenLayout Layout = [] {
    GameScreenLayout l;
    l.client = {10320, 6360};
    l.dxgSmileyLine = {0, 3960, 10215, 615};
    l.dxgDancingSmiley = {8880, 360, 855, 855};
    l.Frame2 = {5520, 2280, 2655, 1575};
    l.cmdFontAnswer = {480, 960, 1815, 495};
    l.cmdFontLetter = {480, 360, 1815, 495};
    l.Frame1 = {8400, 1440, 1695, 1215};
    l.optSoundOff = {360, 720, 1095, 375};
    l.optSoundOn = {360, 360, 975, 255};
    l.fraLetterType = {5520, 240, 2655, 1815};
    l.optScript = {600, 1080, 1455, 495};
    l.optPrint = {600, 480, 1815, 375};
    l.cmdMenu = {8400, 5640, 1695, 495};
    l.fraRightWrong = {5520, 4800, 2655, 1335};
    l.lblHebrewLetter = {2880, 240, 480, 1095};
    l.lblAnswer = {QRect{360, 1200, 285, 465}, {360, 1800, 270, 465}, {360, 2400, 300, 465}, {360, 3000, 300, 465}};
    l.lblWhatLetter = {360, 240, 2415, 975};
    l.imgCorrect = {1800, 4560, 1995, 1995};
    return l;
}();

} // namespace

frmSinglePlayer::frmSinglePlayer(SinglePlayerState &state)
    : GameScreen(state.question, QStringLiteral("frmSinglePlayer"), QStringLiteral("Lumarek - Single Player")),
      m_state(state)
{
    createSharedLabels(Layout);
    createSharedControls(Layout);

    cmdNewQuestion = makeButton(this, "cmdNewQuestion", QStringLiteral("&Next Question"), {8400, 4920, 1695, 495},
                                uiFont(QStringLiteral("Arial"), 12));
    // Disabled until a right answer; resetForQuestion disables it again for each new question.
    cmdNewQuestion->setEnabled(false);
    connect(cmdNewQuestion, &QPushButton::clicked, this, &frmSinglePlayer::cmdNewQuestion_Click);

    const QColor blue = vbColour(0xFF0000);
    const QFont arial = uiFont(QStringLiteral("Arial"), 12);
    setTextColour(fraRightWrong, blue);
    lblPercentCorrect = counterLabel("lblPercentCorrect", QStringLiteral("% Correct"), {120, 840, 2415, 375}, arial, blue, true);
    lblWrong = counterLabel("lblWrong", QStringLiteral("# Wrong"), {1680, 480, 615, 255}, arial, blue, true);
    lblCorrect = counterLabel("lblCorrect", QStringLiteral("# Correct"), {360, 480, 615, 255}, arial, blue, true);
    Label2 = counterLabel("Label2", QStringLiteral("Incorrect:"), {1440, 240, 1095, 375}, arial, blue, false);
    Label1 = counterLabel("Label1", QStringLiteral("Correct:"), {240, 240, 975, 375}, arial, blue, false);

    // Next Question first (while enabled), then Menu, then the letter type, font sizes
    // and sound.
    setTabOrderAfter(cmdNewQuestion);

    Form_Load();
}

void frmSinglePlayer::startScreen()
{
    NewQuestion();
    // The label is set to Win Rate: 0% directly, since winRateText raises DivisionByZero when
    // nothing has been judged.
    m_state.Tally = {0, 0};
    lblCorrect->setText(QStringLiteral("0"));
    lblWrong->setText(QStringLiteral("0"));
    lblPercentCorrect->setText(QStringLiteral("Win Rate: 0%"));
}

void frmSinglePlayer::resetForQuestion()
{
    setAnswersEnabled(true);
    // Clears the colour lblAnswer_Click leaves on a right answer's label.
    setAnswerColours(Qt::black);
    dxgSmileyLine->hide();
    dxgDancingSmiley->hide();
    imgCorrect->hide();
    imgWrong->hide();
    cmdNewQuestion->setEnabled(false);
}

QColor frmSinglePlayer::hoverColour() const
{
    return vbColour(0x0000FF);
}

QString frmSinglePlayer::winRateText(std::int16_t right, std::int16_t wrong)
{
    // Worked example: right 2, wrong 1 gives 3 judged; 2 / 3 * 100 = 66.67, plus 0.5 is 67.17,
    // floored to 67, giving Win Rate: 67%.
    const std::int16_t judged = add16(right, wrong);
    if (judged == 0)
        raiseError(GameError::DivisionByZero);
    // right is converted to double first, so the division keeps its fraction instead of dividing
    // integers.
    const double percent = static_cast<double>(right) / judged * 100.0;
    const double rounded = std::floor(percent + 0.5); // never negative: halves go up
    return QStringLiteral("Win Rate: %1%").arg(static_cast<int>(rounded));
}

void frmSinglePlayer::lblAnswer_Click(int index)
{
    const Steps steps = Steps::reporting();
    std::int16_t chosen = 0;
    // The clicked label takes the same value hoverColour returns while it is judged; a wrong one
    // goes back to black at the end.
    steps([&] { lblAnswer[index]->setForeColor(vbColour(0x0000FF)); });
    steps([&] { chosen = m_state.question.OptionEntry.at(index); });
    if (chosen == m_state.question.QuestionEntry) {
        QString cheer;
        steps([&] { cheer = platform().programFolder() + CelebrationSound(); });
        steps([&] {
            // With sound off, a right answer still gives a beep; a wrong one is silent.
            if (soundOn())
                PlaySoundFile(cheer);
            else
                platform().beeper().beep();
        });
        steps([&] { dxgSmileyLine->show(); dxgDancingSmiley->show(); });
        steps([&] { showFeedback(true); });
        steps([&] {
            m_state.Tally[0] = add16(m_state.Tally[0], 1);
            lblCorrect->setText(QString::number(m_state.Tally[0]));
        });
        // The answers lock so the question is scored only once, and Next Question takes focus so a
        // keyboard player can go on at once.
        steps([&] { setAnswersEnabled(false); });
        steps([&] {
            cmdNewQuestion->setEnabled(true);
            cmdNewQuestion->setFocus();
        });
    } else {
        steps([&] { showFeedback(false); });
        // Every wrong try counts: a question missed once and then answered right leaves right 1,
        // wrong 1, a win rate of 50%.
        steps([&] {
            m_state.Tally[1] = add16(m_state.Tally[1], 1);
            lblWrong->setText(QString::number(m_state.Tally[1]));
        });
        QString tryAgain;
        steps([&] { tryAgain = platform().programFolder() + FeedbackPaths::TryAgain; });
        steps([&] {
            if (soundOn())
                PlaySoundFile(tryAgain);
        });
        steps([&] {
            platform().msgBox().show({QStringLiteral("Incorrect.  Please Try Again."), QStringLiteral("Incorrect Answer"),
                                      MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok});
        });
        // The label goes back to black and the answers stay enabled, so the player may pick again.
        steps([&] { lblAnswer[index]->setForeColor(Qt::black); });
    }
    // Both branches count the click first, so the win rate includes this answer.
    steps([&] { lblPercentCorrect->setText(winRateText(m_state.Tally[0], m_state.Tally[1])); });
}

void frmSinglePlayer::cmdNewQuestion_Click()
{
    // A question that cannot be built even on the second try is reported, and the
    // player stays on the screen.
    Steps::reporting()([&] { NewQuestion(); });
}
