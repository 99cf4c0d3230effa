// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "content/JudgedAnswer.h"
#include "quiz/QuestionBuilder.h"

#include <QObject>
#include <QString>

#include <cstdint>

class Clock;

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
