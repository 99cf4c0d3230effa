// SPDX-License-Identifier: GPL-2.0-or-later
#include "screens/SinglePlayerScreen.h"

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
const GameScreenLayout Layout = [] {
    GameScreenLayout l;
    l.client = {10320, 6360};
    l.smileyLine = {0, 3960, 10215, 615};
    l.dancingSmiley = {8880, 360, 855, 855};
    l.fontSizeFrame = {5520, 2280, 2655, 1575};
    l.answerFontButton = {480, 960, 1815, 495};
    l.letterFontButton = {480, 360, 1815, 495};
    l.soundFrame = {8400, 1440, 1695, 1215};
    l.soundOff = {360, 720, 1095, 375};
    l.soundOn = {360, 360, 975, 255};
    l.letterTypeFrame = {5520, 240, 2655, 1815};
    l.script = {600, 1080, 1455, 495};
    l.print = {600, 480, 1815, 375};
    l.menuButton = {8400, 5640, 1695, 495};
    l.countersFrame = {5520, 4800, 2655, 1335};
    l.hebrewLetter = {2880, 240, 480, 1095};
    l.answers = {QRect{360, 1200, 285, 465}, {360, 1800, 270, 465}, {360, 2400, 300, 465}, {360, 3000, 300, 465}};
    l.whatLetter = {360, 240, 2415, 975};
    l.faces = {1800, 4560, 1995, 1995};
    return l;
}();

const QColor Blue = bgrColour(0xFF0000);
const QColor Red = bgrColour(0x0000FF);
} // namespace

SinglePlayerScreen::SinglePlayerScreen(GameContext &context, SinglePlayerGame &game)
    : GameScreen(context, game, QStringLiteral("frmSinglePlayer"), tr("Lumarek - Single Player")), m_game(game)
{
    createSharedLabels(Layout);
    createSharedControls(Layout);

    m_nextQuestion = makeButton(this, "cmdNewQuestion", tr("&Next Question"), {8400, 4920, 1695, 495},
                                uiFont(QStringLiteral("Arial"), 12));
    m_nextQuestion->setEnabled(false);
    connect(m_nextQuestion, &QPushButton::clicked, this, &SinglePlayerScreen::onNextQuestionClicked);

    const QFont arial = uiFont(QStringLiteral("Arial"), 12);
    setTextColour(m_countersFrame, Blue);
    //: placeholder of the win rate, replaced as soon as the game starts
    m_winRate = counterLabel("lblPercentCorrect", tr("% Correct"), {120, 840, 2415, 375}, arial, Blue, true);
    //: placeholder of the count of wrong answers, replaced as soon as the game starts
    m_wrongCount = counterLabel("lblWrong", tr("# Wrong"), {1680, 480, 615, 255}, arial, Blue, true);
    //: placeholder of the count of right answers, replaced as soon as the game starts
    m_rightCount = counterLabel("lblCorrect", tr("# Correct"), {360, 480, 615, 255}, arial, Blue, true);
    //: caption above the count of wrong answers
    counterLabel("Label2", tr("Incorrect:"), {1440, 240, 1095, 375}, arial, Blue, false);
    //: caption above the count of right answers
    counterLabel("Label1", tr("Correct:"), {240, 240, 975, 375}, arial, Blue, false);

    // Next Question first (while enabled), then Menu, then the letter type, font sizes
    // and sound.
    setTabOrderAfter(m_nextQuestion);

    load();
}

void SinglePlayerScreen::startScreen()
{
    startNewQuestion();
    m_game.start();
    m_rightCount->setText(QString::number(m_game.rightCount()));
    m_wrongCount->setText(QString::number(m_game.wrongCount()));
    m_winRate->setText(tr("Win Rate: 0%"));
}

void SinglePlayerScreen::resetForQuestion()
{
    m_game.nextQuestion();
    setAnswersEnabled(true);
    setAnswerColours(Qt::black);
    m_smileyLine->hide();
    m_dancingSmiley->hide();
    m_correctFace->hide();
    m_wrongFace->hide();
    m_nextQuestion->setEnabled(false);
}

QColor SinglePlayerScreen::hoverColour() const
{
    return Red;
}

void SinglePlayerScreen::onAnswerClicked(int index)
{
    Platform &platform = m_context.platform;
    const Steps steps = Steps::reporting(platform.msgBox());
    SinglePlayerGame::Outcome outcome;
    steps([&] { m_answers[index]->setForeColor(Red); });
    steps([&] { outcome = m_game.answer(index); });
    // A count at its limit stays as it is; the rest of the answer goes on.
    const auto showCount = [&](QLabel *label, Int16 count) {
        if (!outcome.counted)
            raiseError(GameError::Overflow);
        label->setText(QString::number(count));
    };
    if (outcome.right) {
        QString cheer;
        steps([&] { cheer = dataPath(m_context.sound.celebrationSound()); });
        steps([&] {
            if (soundOn())
                m_context.sound.playFile(cheer);
            else
                platform.beeper().beep();
        });
        steps([&] {
            m_smileyLine->show();
            m_dancingSmiley->show();
        });
        steps([&] { showFeedback(true); });
        steps([&] { showCount(m_rightCount, m_game.rightCount()); });
        steps([&] { setAnswersEnabled(false); });
        steps([&] {
            m_nextQuestion->setEnabled(true);
            m_nextQuestion->setFocus();
        });
    } else {
        steps([&] { showFeedback(false); });
        steps([&] { showCount(m_wrongCount, m_game.wrongCount()); });
        QString tryAgain;
        steps([&] { tryAgain = dataPath(FeedbackPaths::TryAgain); });
        steps([&] {
            if (soundOn())
                m_context.sound.playFile(tryAgain);
        });
        steps([&] {
            platform.msgBox().show({tr("Incorrect.  Please Try Again."), tr("Incorrect Answer"), MsgButtons::Ok,
                                    MsgIcon::Warning, MsgResult::Ok});
        });
        steps([&] { m_answers[index]->setForeColor(Qt::black); });
    }
    steps([&] { m_winRate->setText(winRateText(m_game.rightCount(), m_game.wrongCount())); });
}

void SinglePlayerScreen::onNextQuestionClicked()
{
    // A question that cannot be built even on the second try is reported, and the
    // player stays on the screen.
    Steps::reporting(m_context.platform.msgBox())([&] { startNewQuestion(); });
}
