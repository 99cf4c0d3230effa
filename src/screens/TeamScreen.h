// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "quiz/GameState.h"
#include "screens/GameScreen.h"

// Two teams, Blue and Red, take turns on one computer. The team whose question it is
// scores 2 for a right answer; after a wrong one the other team may steal for 1, back and
// forth, until somebody gets it right. The first team to 21 wins.
class TeamScreen : public GameScreen {
    Q_OBJECT
public:
    TeamScreen(GameContext &context, TeamState &state);

    TeamState &state() { return m_state; }

public slots:
    void onAnswerClicked(int index) override;
    void onBareScreenHovered() override;
    void newGame();
    void onNewGameClicked();

protected:
    void startScreen() override;
    void resetForQuestion() override;
    bool askBeforeLeaving() override;
    QColor hoverColour() const override;

private:
    void colourByTurn(Int16 blue);
    void winnerPrompt();

    TeamState &m_state;
    QPushButton *m_newGame = nullptr;
    QLabel *m_redScore = nullptr;
    QLabel *m_blueScore = nullptr;
};
