// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "progress/ProgressStore.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

struct ContentItem;

// What a child knows of one item, told from their first tries and how recent they are:
// not met yet (never asked), known (right at the first try the last KnownAfter times it
// was asked, the latest of them within KnownForDays days), learning otherwise.
enum class Mastery { NotMet, Learning, Known };

constexpr int KnownAfter = 3;
constexpr int KnownForDays = 30;

Mastery masteryOf(const ItemCounts &counts, const QDateTime &now);
// "not met yet", "learning", "known".
QString masteryText(Mastery mastery);

// A child's wrong first tries at one item told as a parent reads them: asked dalet, picked
// resh, 7 of the 9 times dalet was asked.
struct Confusion {
    QString asked;
    QString chosen;
    int times = 0;
    int questions = 0;
};

// Play without a break longer than SessionBreakMinutes between two answers.
struct Session {
    QDateTime started;
    int questions = 0;
    int firstTryRight = 0;
    qint64 secondsPlayed = 0;
};

constexpr int SessionBreakMinutes = 10;

// One child's progress as the progress window, the reports and the exports show it, all
// from the same counts so that their totals agree.
class ChildProgress {
public:
    ChildProgress() = default;
    static ChildProgress read(const ProgressStore &store, const ChildRecord &child, const QDateTime &now);
    // From counts already read (the class's, read once for every child).
    static ChildProgress fromCounts(const ChildRecord &child, const QList<ItemCounts> &counts, const QDateTime &now);

    const ChildRecord &child() const { return m_child; }
    // The counts of an item; all zero for an item never asked.
    ItemCounts counts(const QString &itemId) const { return m_counts.value(itemId); }
    Mastery mastery(const QString &itemId) const;
    int questions() const { return m_questions; }
    int firstTryRight() const { return m_firstTryRight; }
    // How many of these items the child knows.
    int known(const QList<const ContentItem *> &items) const;
    // The frequent confusions (asked and picked the same other item at least twice), the
    // most frequent first.
    const QList<Confusion> &confusions() const { return m_confusions; }
    const QList<Session> &sessions() const { return m_sessions; }

    // The names of the items to practise together, the most confused first: those of the
    // frequent confusions, then those answered wrong most often. At most `count`.
    QStringList toPractise(int count) const;

private:
    ChildRecord m_child;
    QDateTime m_now;
    QHash<QString, ItemCounts> m_counts;
    int m_questions = 0;
    int m_firstTryRight = 0;
    QList<Confusion> m_confusions;
    QList<Session> m_sessions;
};

// A few plain words for a parent: how much the child played, what they know, what to
// practise together.
QString parentSummary(const ChildProgress &progress);
// The totals as every view and report gives them, one line each: "Questions: 120".
QStringList totalLines(const ChildProgress &progress);

// "picks resh for dalet: 7 of 9 times".
QString confusionText(const Confusion &confusion);

// The items in the order the grids show them: the 31 letters in alphabetical order, and
// the syllables as consonant rows by vowel columns.
QList<const ContentItem *> letterItems();
struct SyllableGrid {
    QList<const ContentItem *> consonants; // the rows: the letters the syllables start with
    QStringList vowels;                    // the columns: what follows the consonant, as text
    // The syllable of a row and column; null where the game has none.
    QList<QList<const ContentItem *>> cells;
};
const SyllableGrid &syllableGrid();
