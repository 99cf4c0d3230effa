#pragma once

#include "screens/GameScreen.h"
#include "screens/ScreenState.h"

// Two teams, Blue and Red, take turns on one computer. The team whose question it is
// scores 2 for a right answer; after a wrong one the other team may steal for 1, back and
// forth, until somebody gets it right. The first team to 21 wins.
class frmMultiPlayer : public GameScreen {
    Q_OBJECT
public:
    explicit frmMultiPlayer(TeamState &state);

    QPushButton *cmdNewGame = nullptr;
    QLabel *lblRedScore = nullptr;
    QLabel *lblBlueScore = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label1 = nullptr;

    TeamState &state() { return m_state; }

    void lblAnswer_Click(int index) override;
    void Form_MouseMove() override;
    void NewGame();
    void cmdNewGame_Click();

protected:
    void startScreen() override;
    void resetForQuestion() override;
    bool askBeforeLeaving() override;
    QColor hoverColour() const override;

private:
    void colourByTurn(std::int16_t blue);
    void winnerPrompt();

    TeamState &m_state;
};
