// SPDX-License-Identifier: GPL-2.0-or-later
#include "quiz/QuizGame.h"

#include "content/Items.h"
#include "content/QuizTables.h"
#include "platform/Services.h"
#include "quiz/EntryDraw.h"

QuizGame::QuizGame(GameType type, EntryDraw &draw, Clock &clock, QObject *parent)
    : QObject(parent), m_type(type), m_draw(draw), m_clock(clock)
{}

void QuizGame::buildQuestion(const QuestionView &view)
{
    ::buildQuestion(m_draw, m_question, view);
    // The time starts after the build, so the time counted in tell begins once the glyph and
    // captions are shown.
    m_shownAt = m_clock.milliseconds();
    // Tries start again for each question.
    m_tries = 0;
}

bool QuizGame::isRight(int slot) const
{
    // Right when the slot holds the asked entry; at() throws std::out_of_range for a slot outside
    // 0 to 3.
    return m_question.optionEntry.at(slot) == m_question.questionEntry;
}

void QuizGame::tell(int slot, bool right, Team team)
{
    // Counted before the emit, so the first answer goes out as attempt 1.
    ++m_tries;
    const std::int16_t mode = m_draw.tables().quizMode;
    emit answered({itemId(mode, m_question.questionEntry), itemId(mode, m_question.optionEntry.at(slot)), right,
                   m_tries, m_clock.milliseconds() - m_shownAt, m_type, mode, team});
}
