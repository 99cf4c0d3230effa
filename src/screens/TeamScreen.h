// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "quiz/TeamGame.h"
#include "screens/GameScreen.h"

// Shows a team game on one computer: the question in the colour of the team to answer,
// both scores, the messages of every turn and the winner.
class TeamScreen : public GameScreen {
    Q_OBJECT
public:
    TeamScreen(GameContext &context, TeamGame &game);

    TeamGame &game() { return m_game; }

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
    void colourByTurn(Team team);
    void winnerPrompt();

    void showScores();

    TeamGame &m_game;
    QPushButton *m_newGame = nullptr;
    QLabel *m_redScore = nullptr;
    QLabel *m_blueScore = nullptr;
};
