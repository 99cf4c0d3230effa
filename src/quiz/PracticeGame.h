// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "content/JudgedAnswer.h"
#include "quiz/PracticeChooser.h"
#include "quiz/PracticeQuestion.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <cstdint>
#include <memory>

class Clock;
class Random;

// A first try of the child's past, for the boxes to start from.
struct PastAnswer {
    QString asked;
    bool right = false;
    std::int64_t when = 0; // milliseconds since 1970
};

// A session of Practice for a chosen child: questions chosen for them, a try at a time.
// A wrong pick is told back (what was picked), a second miss greys the two wrong answers
// tried, and only a right first try counts toward knowing an item. After the session's
// last question, a summary for the parent.
class PracticeGame : public QObject {
    Q_OBJECT
public:
    static constexpr int SessionLength = 20;

    struct Outcome {
        bool judged = false; // false for a pick that cannot be made now: greyed, tried, or after the right one
        bool right = false;
        bool firstTry = false;
        const ContentItem *picked = nullptr;
        QList<int> greyed;        // the slots greyed by this answer
        bool sessionOver = false; // the last question is answered
    };
    struct Summary {
        int questions = 0;
        int firstTryRight = 0;
        QStringList met;        // names of the items met for the first time
        QStringList knownNow;   // names of the items that came to the third box in this session
        QStringList toPractise; // names of the items missed at the first try, the most missed first
    };

    PracticeGame(Clock &clock, Random &random, QObject *parent = nullptr);

    // A new session of a mode (LettersMode, SoundsMode): the boxes start from the child's
    // past first tries, oldest first, and `confusions` gives for an item's id what the
    // child picked for it, the most often first. New items come in the teaching order
    // given, or the mode's usual one. The first question is asked.
    void start(std::int16_t mode, const QList<PastAnswer> &past, const QHash<QString, QStringList> &confusions,
               int length = SessionLength, const QList<const ContentItem *> &order = {});
    std::int16_t mode() const { return m_mode; }

    const PracticeQuestion &question() const { return m_question; }
    int questionNumber() const { return m_number; } // 1 for the first
    int length() const { return m_length; }
    bool isGreyed(int slot) const { return m_greyed.contains(slot); }
    bool isAnswered() const { return m_answered; }

    Outcome answer(int slot);
    // The next question, once the one on show is answered; false after the last.
    bool nextQuestion();
    Summary summary() const;
    const PracticeChooser *chooser() const { return m_chooser.get(); }

signals:
    void answered(const JudgedAnswer &answer);

private:
    void ask();

    Clock &m_clock;
    Random &m_random;
    std::int16_t m_mode = 0;
    QList<const ContentItem *> m_pool;
    std::unique_ptr<PracticeChooser> m_chooser;
    QHash<QString, QStringList> m_confusions;
    PracticeQuestion m_question;
    int m_length = SessionLength;
    int m_number = 0;
    int m_tries = 0;
    QSet<int> m_tried;
    QSet<int> m_greyed;
    bool m_answered = false;
    std::int64_t m_shownAt = 0;
    int m_firstTryRight = 0;
    QSet<QString> m_knownBefore;
    QSet<QString> m_everAsked;
    QStringList m_met;
    QStringList m_knownNow;
    QHash<QString, int> m_missed;
};
