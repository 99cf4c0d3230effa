#pragma once

#include "screens/GameScreen.h"
#include "screens/ScreenState.h"

// One player answers question after question: right and wrong answers are counted and
// a win rate is shown. A wrong answer may be tried again; only a right one brings the
// next question.
class frmSinglePlayer : public GameScreen {
    Q_OBJECT
public:
    explicit frmSinglePlayer(SinglePlayerState &state);

    QPushButton *cmdNewQuestion = nullptr;
    QLabel *lblPercentCorrect = nullptr;
    QLabel *lblWrong = nullptr;
    QLabel *lblCorrect = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label1 = nullptr;

    SinglePlayerState &state() { return m_state; }

    void lblAnswer_Click(int index) override;
    void cmdNewQuestion_Click();

    // "Win Rate: 67%": right answers over all judged answers, rounded half away from zero.
    static QString winRateText(std::int16_t right, std::int16_t wrong);

protected:
    void startScreen() override;
    void resetForQuestion() override;
    QColor hoverColour() const override;

private:
    SinglePlayerState &m_state;
};
