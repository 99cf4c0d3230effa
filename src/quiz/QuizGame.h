// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "quiz/QuestionBuilder.h"

#include <QObject>
#include <QString>

#include <cstdint>

class Clock;

enum class GameType { SinglePlayer, Teams };

enum Team : int { NoTeam = -1, BlueTeam = 0, RedTeam = 1 };

// What happened at one judged answer, told once for every answer a game judges.
struct JudgedAnswer {
    QString asked;  // the item asked, by its stable id
    QString chosen; // the item in the chosen slot
    bool right = false;
    int attempt = 1;                    // which try at this question: 1 for the first
    std::int64_t millisecondsShown = 0; // since the question was shown
    GameType game = GameType::SinglePlayer;
    std::int16_t quizMode = 0;
    Team team = NoTeam; // the team that answered, in a team game

    bool operator==(const JudgedAnswer &) const = default;
};

// What both games share: the question on show, drawn through the entry draw, when it was
// shown and how many tries it has had, and the notification of every judged answer.
class QuizGame : public QObject {
    Q_OBJECT
public:
    QuizGame(GameType type, EntryDraw &draw, Clock &clock, QObject *parent = nullptr);

    GameType type() const { return m_type; }
    QuestionState &question() { return m_question; }
    const QuestionState &question() const { return m_question; }

    // Draws the next question and shows it through the view. The question counts as shown
    // once its last caption is shown; its tries start again.
    void buildQuestion(const QuestionView &view);

    // Whether the answer in a slot (0 = A to 3 = D) is the right one.
    bool isRight(int slot) const;

signals:
    void answered(const JudgedAnswer &answer);

protected:
    // Counts the try at the question and tells who listens.
    void tell(int slot, bool right, Team team);

private:
    GameType m_type;
    EntryDraw &m_draw;
    Clock &m_clock;
    QuestionState m_question;
    std::int64_t m_shownAt = 0;
    int m_tries = 0;
};
