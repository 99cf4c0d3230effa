// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>

class Clock;
class Random;
struct ContentItem;

// What a child practises next: Leitner boxes, one set per child. An item right at the
// first try moves up a box, wrong goes back to the first; each box rests an item before it
// is due again: the first not at all, the second two minutes (later in the session), then a
// day, three days, eight days and three weeks. Items due after a rest of a day or more, or
// left from an earlier session, come first; then a new item, in the teaching order, while fewer than four are in the
// first box and the child gets four in five right; then the items due, the lowest box first. When fewer than seven in
// ten are right, the due items the child knows best come first and no new item comes in, so that success comes back
// near four in five. The same item is never asked twice running while there is another.
class PracticeChooser {
public:
    static constexpr int Boxes = 6;
    static constexpr double Target = 0.80;
    static constexpr double LowSuccess = 0.70;
    static constexpr int LearningAtOnce = 4; // items in the first box at once, at most
    static constexpr int RecentAnswers = 10; // the success rate counts these last answers

    // How long an item rests in a box before it is due again, in milliseconds.
    static std::int64_t restOf(int box);

    // The items in the order they are taught; the clock tells the day, the generator breaks ties.
    PracticeChooser(QList<const ContentItem *> order, Clock &clock, Random &random);

    // An answer at the first try, of the child's past or of this session, in time order.
    void learn(const QString &itemId, bool right, std::int64_t when);
    // The item to ask now.
    const ContentItem *next();

    int boxOf(const QString &itemId) const;
    // Right first tries among the last answers; the target while there are few.
    double recentSuccess() const;
    int introduced() const { return int(m_state.size()); }

private:
    struct State {
        int box = 1;
        std::int64_t due = 0;
        std::int64_t lastAsked = 0;
    };
    const ContentItem *firstNew() const;
    const ContentItem *pick(const QList<const ContentItem *> &candidates, bool easiest);

    QList<const ContentItem *> m_order;
    Clock &m_clock;
    Random &m_random;
    QHash<QString, State> m_state;
    std::deque<bool> m_recent;
    QString m_last;
};

// The teaching order of a mode: the letters in the order of the alphabet; the syllables
// one vowel at a time, each over the letters in their order. A teacher's order goes first:
// `letters` (letter items' ids) and `vowels` (ids of vowels as teachingVowels() spells
// them), each in its order; what they leave out follows in the usual order, and what is
// no letter or vowel of the game is passed over.
QList<const ContentItem *> teachingOrder(std::int16_t quizMode, const QStringList &letters = {},
                                         const QStringList &vowels = {});
// The vowels of the syllables, as vowelOf() gives them, in the order they are usually taught:
// the order a teacher reads them out.
const QStringList &teachingVowels();
