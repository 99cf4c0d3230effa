// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "quiz/SinglePlayerGame.h"
#include "screens/GameScreen.h"

// Shows a single-player game: the question, the right and wrong counts and the win rate.
// A right answer celebrates and offers the next question; a wrong one may be tried again.
class SinglePlayerScreen : public GameScreen {
    Q_OBJECT
public:
    SinglePlayerScreen(GameContext &context, SinglePlayerGame &game);

    SinglePlayerGame &game() { return m_game; }

public slots:
    void onAnswerClicked(int index) override;
    void onNextQuestionClicked();

protected:
    void startScreen() override;
    void resetForQuestion() override;
    QColor hoverColour() const override;

private:
    SinglePlayerGame &m_game;
    QPushButton *m_nextQuestion = nullptr;
    QLabel *m_winRate = nullptr;
    QLabel *m_wrongCount = nullptr;
    QLabel *m_rightCount = nullptr;
};
