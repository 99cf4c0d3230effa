// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "quiz/GameState.h"
#include "screens/GameScreen.h"

// One player answers question after question: right and wrong answers are counted and
// a win rate is shown. A wrong answer may be tried again; only a right one brings the
// next question.
class SinglePlayerScreen : public GameScreen {
    Q_OBJECT
public:
    SinglePlayerScreen(GameContext &context, SinglePlayerState &state);

    SinglePlayerState &state() { return m_state; }

public slots:
    void onAnswerClicked(int index) override;
    void onNextQuestionClicked();

protected:
    void startScreen() override;
    void resetForQuestion() override;
    QColor hoverColour() const override;

private:
    SinglePlayerState &m_state;
    QPushButton *m_nextQuestion = nullptr;
    QLabel *m_winRate = nullptr;
    QLabel *m_wrongCount = nullptr;
    QLabel *m_rightCount = nullptr;
};
