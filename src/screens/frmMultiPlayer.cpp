/*
 * Runs the two-team game screen on top of GameScreen. The constructor builds the shared controls
 * from Layout, then the team score labels and the New Game button, and startScreen begins a game
 * through NewGame. resetForQuestion alternates the team that owns each question. lblAnswer_Click
 * either scores a right answer or opens a steal on a wrong one, and winnerPrompt ends the game
 * once a counter reaches WinningScore. In the TeamState it shares with its caller, BlueQuestion
 * marks the owner, BlueTurn the team answering now, and StealMode whether a right answer earns 1
 * point instead of 2.
 */
#include "screens/frmMultiPlayer.h"

#include "platform/AnimatedPicture.h"
#include "platform/ErrorReport.h"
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

namespace {
const QColor Blue = vbColour(0xFF0000);
const QColor Red = vbColour(0x0000FF);
// Indexes into TeamState::TeamScore; teamName treats any value other than Blue_ as the red team.
constexpr int Blue_ = 0;
constexpr int Red_ = 1;
// A team wins on reaching this score or more: from 20, a 2-point answer ends the game at 22.
constexpr int WinningScore = 21;

// Fixed geometry of the shared GameScreen controls, read by createSharedLabels and
// createSharedControls in the constructor; lblAnswer holds one rectangle per answer label, four
// here.
const GameScreenLayout Layout = [] {
    GameScreenLayout l;
    l.client = {9510, 5955};
    l.Frame2 = {4440, 2040, 2655, 1575};
    l.cmdFontLetter = {480, 360, 1815, 495};
    l.cmdFontAnswer = {480, 960, 1815, 495};
    l.fraLetterType = {4440, 120, 2655, 1695};
    l.optScript = {480, 960, 1455, 495};
    l.optPrint = {480, 480, 1215, 375};
    l.Frame1 = {7560, 1320, 1695, 1215};
    l.optSoundOff = {360, 720, 1095, 375};
    l.optSoundOn = {360, 360, 975, 255};
    l.cmdMenu = {7560, 5280, 1695, 495};
    l.fraRightWrong = {4200, 4560, 3135, 1215};
    l.dxgSmileyLine = {0, 3720, 9975, 615};
    l.dxgDancingSmiley = {7920, 120, 855, 855};
    l.lblAnswer = {QRect{360, 1200, 285, 465}, {360, 1800, 270, 465}, {360, 2400, 300, 465}, {360, 3000, 300, 465}};
    l.lblHebrewLetter = {2760, 120, 480, 1095};
    l.lblWhatLetter = {360, 240, 2415, 855};
    l.imgCorrect = {1080, 4200, 1995, 1995};
    return l;
}();

QString teamName(int team)
{
    return team == Blue_ ? QStringLiteral("BLUE TEAM") : QStringLiteral("RED TEAM");
}

// A score label read as a number, as the closing rule reads it.
int scoreOf(const QLabel *label)
{
    // Surrounding blanks are ignored; any other text that is not a whole number raises
    // TypeMismatch rather than reading as 0.
    bool ok = false;
    const int value = label->text().trimmed().toInt(&ok);
    if (!ok)
        raiseError(GameError::TypeMismatch);
    return value;
}
} // namespace

frmMultiPlayer::frmMultiPlayer(TeamState &state)
    : GameScreen(state.question, QStringLiteral("frmMultiPlayer"), QStringLiteral("Lumarek - Multi Players")),
      m_state(state)
{
    createSharedLabels(Layout);
    setTextColour(lblWhatLetter, Blue);
    createSharedControls(Layout);

    cmdNewGame = makeButton(this, "cmdNewGame", QStringLiteral("&New Game"), {7560, 4680, 1695, 495},
                            uiFont(QStringLiteral("Arial"), 12));
    // New Game stays disabled while a game runs; only winnerPrompt enables it, after the players
    // decline to play again.
    cmdNewGame->setEnabled(false);
    connect(cmdNewGame, &QPushButton::clicked, this, &frmMultiPlayer::cmdNewGame_Click);

    const QFont arialBold = uiFont(QStringLiteral("Arial"), 12, true);
    setTextColour(fraRightWrong, Blue);
    lblRedScore = counterLabel("lblRedScore", QStringLiteral("0"), {2040, 720, 615, 255}, arialBold, Red, true);
    lblBlueScore = counterLabel("lblBlueScore", QStringLiteral("0"), {480, 720, 615, 255}, arialBold, Blue, true);
    Label2 = counterLabel("Label2", QStringLiteral("Red Team:"), {1680, 240, 1335, 375}, arialBold, Red, false);
    Label1 = counterLabel("Label1", QStringLiteral("Blue Team:"), {120, 240, 1335, 375}, arialBold, Blue, false);

    setTabOrderAfter(cmdNewGame);

    Form_Load();
}

void frmMultiPlayer::startScreen()
{
    NewGame();
}

QColor frmMultiPlayer::hoverColour() const
{
    return Qt::black;
}

void frmMultiPlayer::colourByTurn(std::int16_t blue)
{
    const QColor colour = blue ? Blue : Red;
    setTextColour(lblWhatLetter, colour);
    setAnswerColours(colour);
}

void frmMultiPlayer::NewGame()
{
    // Only the labels are zeroed; TeamScore keeps the old game's points until lblAnswer_Click sees
    // a label still reading 0 and clears that counter.
    lblBlueScore->setText(QStringLiteral("0"));
    lblRedScore->setText(QStringLiteral("0"));
    cmdNewGame->setEnabled(false);
    m_state.BlueTurn = True;
    // BlueQuestion starts False because resetForQuestion flips it before setting the turn, which
    // makes Blue the owner of the first question, as the message announces.
    m_state.BlueQuestion = False;
    m_state.StealMode = False;
    platform().msgBox().show(
        {QStringLiteral("BLUE TEAM, you're up first.  If you're right, you get 2 points.  ")
             + QStringLiteral("But if you're wrong, the RED TEAM has the chance to steal for 1 point.  ")
             + QStringLiteral("Good Luck!"),
         QStringLiteral("BLUE TEAM'S TURN"), MsgButtons::Ok, MsgIcon::None, MsgResult::Ok});
    NewQuestion();
}

void frmMultiPlayer::cmdNewGame_Click()
{
    // A new game that fails on the way is reported; the players stay on the screen.
    Steps::reporting()([&] { NewGame(); });
}

void frmMultiPlayer::resetForQuestion()
{
    setAnswersEnabled(true);
    // The team to answer a new question is always its owner, and owners alternate.
    m_state.BlueQuestion = Not(m_state.BlueQuestion);
    // Setting the turn to the owner ends any steal left over from the last question.
    m_state.BlueTurn = m_state.BlueQuestion;
    colourByTurn(m_state.BlueQuestion);
    dxgDancingSmiley->hide();
    dxgSmileyLine->hide();
    imgCorrect->hide();
    imgWrong->hide();
    cmdNewGame->setEnabled(false);
}

void frmMultiPlayer::lblAnswer_Click(int index)
{
    const Steps steps = Steps::reporting();
    TeamState &s = m_state;
    std::int16_t chosen = 0;
    steps([&] { lblAnswer[index]->setForeColor(Qt::black); });
    steps([&] { chosen = s.question.OptionEntry.at(index); });
    if (chosen == s.question.QuestionEntry) {
        QString cheer;
        steps([&] {
            cheer = platform().programFolder() + CelebrationSound();
            if (soundOn())
                PlaySoundFile(cheer);
        });
        steps([&] { showFeedback(true); });
        // A label reading "0" marks a team that has not scored in this game; its counter
        // may still hold the points of an earlier game.
        steps([&] {
            if (lblBlueScore->text() == QLatin1String("0"))
                s.TeamScore[Blue_] = 0;
            if (lblRedScore->text() == QLatin1String("0"))
                s.TeamScore[Red_] = 0;
        });
        // Worked example: Blue ended the last game on 21, the new game shows 0, and Blue answers
        // right: the check above clears TeamScore[Blue_] to 0, then 2 points make it 2.
        const int team = s.BlueTurn ? Blue_ : Red_;
        steps([&] {
            const std::int16_t points = s.StealMode ? 1 : 2;
            s.TeamScore[team] = add16(s.TeamScore[team], points);
            platform().msgBox().show({teamName(team) + QStringLiteral(" scores ")
                                          + (points == 1 ? QStringLiteral("1 point!") : QStringLiteral("2 points!")),
                                      teamName(team) + QStringLiteral(" SCORES"), MsgButtons::Ok, MsgIcon::None,
                                      MsgResult::Ok});
        });
        steps([&] {
            (team == Blue_ ? lblBlueScore : lblRedScore)->setText(QString::number(s.TeamScore[team]));
        });
        steps([&] {
            // resetForQuestion later sets the turn to the next owner; after a winning answer no
            // question follows, so this flip is what Form_MouseMove colours by.
            s.BlueTurn = Not(s.BlueTurn);
            s.StealMode = False;
        });
        steps([&] { setAnswersEnabled(false); });
        steps([&] {
            // Both counters are checked after every right answer, choosing between another
            // question and the end of the game.
            if (s.TeamScore[Red_] < WinningScore && s.TeamScore[Blue_] < WinningScore)
                NewQuestion();
            else
                winnerPrompt();
        });
    } else {
        steps([&] {
            if (soundOn())
                PlaySoundFile(platform().programFolder() + FeedbackPaths::Buzzer);
        });
        steps([&] { showFeedback(false); });
        steps([&] {
            // The team that missed hands the question to the other, who may steal it.
            const QString other = s.BlueTurn ? teamName(Red_) : teamName(Blue_);
            platform().msgBox().show({QStringLiteral("Incorrect.  The ") + other + QStringLiteral(" gets a chance to steal."),
                                      QStringLiteral("Incorrect Answer"), MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok});
        });
        steps([&] {
            // The turn flips on every miss while StealMode stays on, so after a missed steal the
            // other team may steal back for 1, until someone is right; the answers stay enabled
            // for them.
            s.BlueTurn = Not(s.BlueTurn);
            s.StealMode = True;
        });
        steps([&] { colourByTurn(s.BlueTurn); });
    }
}

void frmMultiPlayer::winnerPrompt()
{
    // The winner is whichever counter reached WinningScore, Red checked first.
    const QString winner = m_state.TeamScore[Red_] >= WinningScore ? teamName(Red_) : teamName(Blue_);
    const MsgResult again = platform().msgBox().show(
        {QStringLiteral("The ") + winner + QStringLiteral(" wins!") + QStringLiteral("\r\n")
             + QStringLiteral("Do you want to play again?"),
         QStringLiteral("WE HAVE A WINNER!"), MsgButtons::YesNo, MsgIcon::None, MsgResult::Yes});
    // Yes starts over at once; No leaves the final scores on screen and hands a restart to the New
    // Game button.
    if (again == MsgResult::Yes) {
        NewGame();
        return;
    }
    platform().msgBox().show({QStringLiteral("GAME OVER"), QStringLiteral("THE END"), MsgButtons::Ok, MsgIcon::None,
                              MsgResult::Ok});
    cmdNewGame->setEnabled(true);
}

void frmMultiPlayer::Form_MouseMove()
{
    // Resets the question and answer colours to the team whose turn it is.
    question().HoverFlag = False;
    // After a won game BlueTurn was flipped by the last right answer and no new question
    // set it back: the colours then show the team that did not give the winning answer.
    colourByTurn(m_state.BlueTurn);
}

bool frmMultiPlayer::askBeforeLeaving()
{
    // True only while both labels read below WinningScore, so leaving a finished game asks
    // nothing; scoreOf raises on unreadable text, and any std::exception ends in false.
    try {
        return scoreOf(lblBlueScore) < WinningScore && scoreOf(lblRedScore) < WinningScore;
    } catch (const std::exception &) {
        return false; // a failure never keeps the window open
    }
}
