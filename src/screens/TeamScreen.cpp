// SPDX-License-Identifier: GPL-2.0-or-later
#include "screens/TeamScreen.h"

#include "platform/ErrorReport.h"
#include "platform/Platform.h"
#include "sound/SoundPlayer.h"
#include "widgets/AnimatedPicture.h"
#include "widgets/AnswerLabel.h"
#include "widgets/Controls.h"
#include "widgets/FacePicture.h"
#include "widgets/UiFonts.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {
const QColor Blue = bgrColour(0xFF0000);
const QColor Red = bgrColour(0x0000FF);

// The lambda runs once, at start-up, and the layout it fills is handed to createSharedLabels and
// createSharedControls.
const GameScreenLayout Layout = [] {
    GameScreenLayout l;
    l.client = {9510, 5955};
    l.fontSizeFrame = {4440, 2040, 2655, 1575};
    l.letterFontButton = {480, 360, 1815, 495};
    l.answerFontButton = {480, 960, 1815, 495};
    l.letterTypeFrame = {4440, 120, 2655, 1695};
    l.script = {480, 960, 1455, 495};
    l.print = {480, 480, 1215, 375};
    l.soundFrame = {7560, 1320, 1695, 1215};
    l.soundOff = {360, 720, 1095, 375};
    l.soundOn = {360, 360, 975, 255};
    l.menuButton = {7560, 5280, 1695, 495};
    l.countersFrame = {4200, 4560, 3135, 1215};
    l.smileyLine = {0, 3720, 9975, 615};
    l.dancingSmiley = {7920, 120, 855, 855};
    l.answers = {QRect{360, 1200, 285, 465}, {360, 1800, 270, 465}, {360, 2400, 300, 465}, {360, 3000, 300, 465}};
    l.hebrewLetter = {2760, 120, 480, 1095};
    l.whatLetter = {360, 240, 2415, 855};
    l.faces = {1080, 4200, 1995, 1995};
    return l;
}();

} // namespace

TeamScreen::TeamScreen(GameContext &context, TeamGame &game)
    : GameScreen(context, game, QStringLiteral("frmMultiPlayer"), tr("Lumarek - Multi Players")), m_game(game)
{
    createSharedLabels(Layout);
    // The question starts in blue, the team the opening message of newGame names first.
    setTextColour(m_whatLetter, Blue);
    createSharedControls(Layout);

    m_newGame =
        makeButton(this, "cmdNewGame", tr("&New Game"), {7560, 4680, 1695, 495}, uiFont(QStringLiteral("Arial"), 12));
    // New Game stays disabled while a game runs; only winnerPrompt enables it, when the players
    // answer No to another game.
    m_newGame->setEnabled(false);
    connect(m_newGame, &QPushButton::clicked, this, &TeamScreen::onNewGameClicked);

    const QFont arialBold = uiFont(QStringLiteral("Arial"), 12, true);
    setTextColour(m_countersFrame, Blue);
    m_redScore = counterLabel("lblRedScore", QStringLiteral("0"), {2040, 720, 615, 255}, arialBold, Red, true);
    m_blueScore = counterLabel("lblBlueScore", QStringLiteral("0"), {480, 720, 615, 255}, arialBold, Blue, true);
    counterLabel("Label2", tr("Red Team:"), {1680, 240, 1335, 375}, arialBold, Red, false);
    counterLabel("Label1", tr("Blue Team:"), {120, 240, 1335, 375}, arialBold, Blue, false);

    setTabOrderAfter(m_newGame);

    load();
}

void TeamScreen::startScreen()
{
    // Each entry into the screen begins a fresh game.
    newGame();
}

QColor TeamScreen::hoverColour() const
{
    return Qt::black;
}

void TeamScreen::colourByTurn(Team team)
{
    // Any team other than BlueTeam is shown in red.
    const QColor colour = team == BlueTeam ? Blue : Red;
    setTextColour(m_whatLetter, colour);
    setAnswerColours(colour);
}

void TeamScreen::showScores()
{
    // Both scores are read back from the game; the screen keeps no count of its own.
    m_blueScore->setText(QString::number(m_game.score(BlueTeam)));
    m_redScore->setText(QString::number(m_game.score(RedTeam)));
}

void TeamScreen::newGame()
{
    m_game.newGame();
    showScores();
    // Disabled again for the case where New Game itself started this game.
    m_newGame->setEnabled(false);
    m_context.platform.msgBox().show({tr("BLUE TEAM, you're up first.  If you're right, you get 2 points.  "
                                         "But if you're wrong, the RED TEAM has the chance to steal for 1 point.  "
                                         "Good Luck!"),
                                      tr("BLUE TEAM'S TURN"), MsgButtons::Ok, MsgIcon::None, MsgResult::Ok});
    startNewQuestion();
}

void TeamScreen::onNewGameClicked()
{
    // A new game that fails on the way is reported; the players stay on the screen.
    Steps::reporting(m_context.platform.msgBox())([&] { newGame(); });
}

void TeamScreen::resetForQuestion()
{
    // Answers disabled after a right answer are enabled here, and the colours follow whichever
    // team the game now gives the turn.
    setAnswersEnabled(true);
    m_game.nextQuestion();
    colourByTurn(m_game.turn());
    m_dancingSmiley->hide();
    m_smileyLine->hide();
    m_correctFace->hide();
    m_wrongFace->hide();
    m_newGame->setEnabled(false);
}

void TeamScreen::onAnswerClicked(int index)
{
    MsgBox &boxes = m_context.platform.msgBox();
    const Steps steps = Steps::reporting(boxes);
    // judged is set only at the end of the step that asks the game, so if that step does not
    // finish the method returns before reading outcome, which would be unset.
    TeamGame::Outcome outcome;
    bool judged = false;
    steps([&] { m_answers[index]->setForeColor(Qt::black); });
    steps([&] {
        outcome = m_game.answer(index);
        judged = true;
    });
    if (!judged)
        return;
    const Team team = outcome.team;
    if (outcome.right) {
        steps([&] {
            // The file name is worked out even with sound off; only the playing depends on
            // soundOn().
            const QString cheer = dataPath(m_context.sound.celebrationSound());
            if (soundOn())
                m_context.sound.playFile(cheer);
        });
        steps([&] { showFeedback(true); });
        steps([&] {
            //: %1 is the team's name, "BLUE TEAM" or "RED TEAM"
            const QString onePoint = tr("%1 scores 1 point!");
            //: %1 is the team's name, "BLUE TEAM" or "RED TEAM"
            const QString twoPoints = tr("%1 scores 2 points!");
            // A points value of 1 picks the one-point text and any other value the two-point text,
            // so a stolen question gives "RED TEAM scores 1 point!".
            boxes.show({(outcome.points == 1 ? onePoint : twoPoints).arg(teamName(team)),
                        //: title of the box; %1 is the team's name, "BLUE TEAM" or "RED TEAM"
                        tr("%1 SCORES").arg(teamName(team)), MsgButtons::Ok, MsgIcon::None, MsgResult::Ok});
        });
        // Only the scoring team's label is written; showScores writes both.
        steps([&] { (team == BlueTeam ? m_blueScore : m_redScore)->setText(QString::number(m_game.score(team))); });
        steps([&] { setAnswersEnabled(false); });
        // outcome.over alone decides between the winner's box and the next question.
        steps([&] {
            if (outcome.over)
                winnerPrompt();
            else
                startNewQuestion();
        });
    } else {
        steps([&] {
            if (soundOn())
                m_context.sound.playFile(dataPath(FeedbackPaths::Buzzer));
        });
        steps([&] { showFeedback(false); });
        steps([&] {
            // The team that missed hands the question to the other, who may steal it.
            //: %1 is the other team's name, "BLUE TEAM" or "RED TEAM"
            boxes.show({tr("Incorrect.  The %1 gets a chance to steal.").arg(teamName(otherTeam(team))),
                        tr("Incorrect Answer"), MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok});
        });
        // A miss leaves the answers enabled and draws no new question: only the colours move to
        // the turn the game now reports.
        steps([&] { colourByTurn(m_game.turn()); });
    }
}

void TeamScreen::winnerPrompt()
{
    MsgBox &boxes = m_context.platform.msgBox();
    const QString winner = teamName(m_game.winner());
    const MsgResult again =
        //: %1 is the winning team's name, "BLUE TEAM" or "RED TEAM"
        boxes.show({tr("The %1 wins!").arg(winner) + QStringLiteral("\r\n") + tr("Do you want to play again?"),
                    tr("WE HAVE A WINNER!"), MsgButtons::YesNo, MsgIcon::None, MsgResult::Yes});
    // Yes starts a new game at once; No leaves the finished game on the screen with New Game
    // enabled.
    if (again == MsgResult::Yes) {
        newGame();
        return;
    }
    boxes.show({tr("GAME OVER"), tr("THE END"), MsgButtons::Ok, MsgIcon::None, MsgResult::Ok});
    m_newGame->setEnabled(true);
}

void TeamScreen::onBareScreenHovered()
{
    question().hoverFlag = FlagOff;
    // After a won game the turn was passed by the last right answer and no new question
    // set it back: the colours then show the team that did not give the winning answer.
    colourByTurn(m_game.turn());
}

bool TeamScreen::askBeforeLeaving()
{
    // Leaving asks for confirmation only while the game is not over.
    return !m_game.isOver();
}
