// SPDX-License-Identifier: GPL-2.0-or-later
#include "progress/ChildProgress.h"

#include "content/Items.h"
#include "content/LookAlikes.h"
#include "content/Vowels.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The table is built once, on first use, keyed by item id. With duplicate ids the later item wins,
// and an unknown id gives null.
const ContentItem *itemById(const QString &id)
{
    static const QHash<QString, const ContentItem *> byId = [] {
        QHash<QString, const ContentItem *> hash;
        for (const ContentItem &item : contentItems())
            hash.insert(item.id, &item);
        return hash;
    }();
    return byId.value(id);
}

// Falls back to the id itself when no content item has it, so a stored id still shows as
// something.
QString nameOf(const QString &id)
{
    const ContentItem *item = itemById(id);
    return item ? shownName(*item) : id;
}

// Walks the answers in the given order. A gap of more than SessionBreakMinutes between two answer
// times starts a new session.
QList<Session> sessionsOf(const QList<AnswerRecord> &answers)
{
    QList<Session> sessions;
    QDateTime last;
    QDateTime firstShown;
    for (const AnswerRecord &record : answers) {
        // When the question appeared: an answer at 10:00:30 after 20000 ms on screen gives
        // 10:00:10.
        const QDateTime shown = record.answeredAt.addMSecs(-record.answer.millisecondsShown);
        if (sessions.isEmpty() || last.msecsTo(record.answeredAt) > qint64(SessionBreakMinutes) * 60 * 1000) {
            // The start given here is replaced just below by firstShown.
            sessions.append({record.answeredAt, 0, 0, 0});
            firstShown = shown;
        }
        Session &session = sessions.last();
        // The session starts at the earliest shown time among its answers, which need not be the
        // first answer's.
        if (shown < firstShown)
            firstShown = shown;
        session.started = firstShown;
        // Only first attempts count; a retry adds nothing to questions or firstTryRight.
        if (record.answer.attempt == 1) {
            ++session.questions;
            session.firstTryRight += record.answer.right ? 1 : 0;
        }
        // Recomputed on each answer, so the session's last answer settles it; clamped at zero when
        // times run backwards.
        session.secondsPlayed = std::max<qint64>(0, firstShown.secsTo(record.answeredAt));
        last = record.answeredAt;
    }
    return sessions;
}

} // namespace

// An item never asked is NotMet. Known needs at least KnownAfter recent questions, at least as
// many recent right answers, and a valid last question no more than KnownForDays days before now.
// Anything else is Learning, so a known item falls back to Learning when it has not been asked for
// a while.
Mastery masteryOf(const ItemCounts &counts, const QDateTime &now)
{
    if (counts.questions == 0)
        return Mastery::NotMet;
    const bool lately = counts.lastAsked.isValid() && counts.lastAsked.daysTo(now) <= KnownForDays;
    if (counts.recent >= KnownAfter && counts.recentRight >= KnownAfter && lately)
        return Mastery::Known;
    return Mastery::Learning;
}

QString masteryText(Mastery mastery)
{
    switch (mastery) {
    //: what a child knows of a letter or syllable: never asked yet
    case Mastery::NotMet: return QCoreApplication::translate("ChildProgress", "not met yet");
    //: what a child knows of a letter or syllable: asked, not known yet
    case Mastery::Learning: return QCoreApplication::translate("ChildProgress", "learning");
    //: what a child knows of a letter or syllable: right at the first try the last three times
    case Mastery::Known: return QCoreApplication::translate("ChildProgress", "known");
    }
    // Reached only for a value outside the enum; gives empty text.
    return {};
}

QString confusionText(const Confusion &confusion)
{
    //: a child's frequent mistake: %1 is the item picked, %2 the one asked, %3 of %4 times it was asked
    return QCoreApplication::translate("ChildProgress", "picks %1 for %2: %3 of %4 times")
        .arg(nameOf(confusion.chosen), nameOf(confusion.asked))
        .arg(confusion.times)
        .arg(confusion.questions);
}

// Counts of other children are skipped; the totals sum questions and first-try answers over this
// child's items.
ChildProgress ChildProgress::fromCounts(const ChildRecord &child, const QList<ItemCounts> &counts, const QDateTime &now)
{
    ChildProgress progress;
    progress.m_child = child;
    progress.m_now = now;
    for (const ItemCounts &item : counts) {
        if (item.childId != child.id)
            continue;
        progress.m_counts.insert(item.asked, item);
        progress.m_questions += item.questions;
        progress.m_firstTryRight += item.firstTryRight;
    }
    return progress;
}

ChildProgress ChildProgress::read(const ProgressStore &store, const ChildRecord &child, const QDateTime &now)
{
    ChildProgress progress = fromCounts(child, store.itemCounts(child.id), now);
    for (const ConfusionCount &count : store.confusions(child.id)) {
        // Stops at the first pair picked fewer than twice; pairs after it are not looked at, so
        // store order decides which pairs are kept.
        if (count.times < 2)
            break;
        // The question count for the asked item comes from its counts, and is zero when it has
        // none.
        progress.m_confusions.append(
            {count.asked, count.chosen, count.times, progress.m_counts.value(count.asked).questions});
    }
    progress.m_sessions = sessionsOf(store.answers(child.id));
    return progress;
}

Mastery ChildProgress::mastery(const QString &itemId) const
{
    return masteryOf(m_counts.value(itemId), m_now);
}

int ChildProgress::known(const QList<const ContentItem *> &items) const
{
    return int(std::count_if(items.begin(), items.end(),
                             [this](const ContentItem *item) { return mastery(item->id) == Mastery::Known; }));
}

// Both items of each confused pair come first, in store order and whether known or not. Then come
// items ever missed at a first try that are not Known, most misses first, ties by id. Repeats are
// dropped and the first count ids become names. With the pair (bet asked, vet chosen) and misses
// kaf 3 and bet 2, count 3 gives bet, vet, kaf.
QStringList ChildProgress::toPractise(int count) const
{
    QStringList ids;
    auto add = [&ids](const QString &id) {
        if (!ids.contains(id))
            ids.append(id);
    };
    for (const Confusion &confusion : m_confusions) {
        add(confusion.asked);
        add(confusion.chosen);
    }
    QList<ItemCounts> missed;
    for (const ItemCounts &counts : m_counts)
        if (counts.questions > counts.firstTryRight)
            missed.append(counts);
    std::sort(missed.begin(), missed.end(), [](const ItemCounts &a, const ItemCounts &b) {
        const int wrongA = a.questions - a.firstTryRight;
        const int wrongB = b.questions - b.firstTryRight;
        return wrongA != wrongB ? wrongA > wrongB : a.asked < b.asked;
    });
    for (const ItemCounts &counts : missed)
        if (mastery(counts.asked) != Mastery::Known)
            add(counts.asked);
    // A count larger than the list keeps the whole list.
    QStringList names;
    for (const QString &id : ids.mid(0, count))
        names.append(nameOf(id));
    return names;
}

namespace {
// Syllables are the items with a sound entry, in content order.
QList<const ContentItem *> syllableItems()
{
    QList<const ContentItem *> syllables;
    for (const ContentItem &item : contentItems())
        if (item.soundEntry >= 0)
            syllables.append(&item);
    return syllables;
}

// No names give empty text and one name stands alone; bet, vet and kaf gives "bet, vet and kaf".
QString joinedWithAnd(const QStringList &names)
{
    if (names.size() < 2)
        return names.join(QString());
    //: the end of a list: %1 is every name but the last (joined by commas), %2 the last name
    return QCoreApplication::translate("ChildProgress", "%1 and %2")
        .arg(names.mid(0, names.size() - 1).join(QStringLiteral(", ")), names.last());
}
} // namespace

QString parentSummary(const ChildProgress &progress)
{
    const QString name = progress.child().name;
    // A child with no first attempts gets only this sentence, without counts or advice.
    if (progress.questions() == 0)
        //: %1 is the child's name
        return QCoreApplication::translate("ChildProgress", "%1 has not played yet.").arg(name);
    const QList<const ContentItem *> letters = letterItems();
    const QList<const ContentItem *> syllables = syllableItems();
    //: %1 is the child's name, %2 how many questions (one), %3 how many of them were right at the first try
    QString text = progress.questions() == 1
                       ? QCoreApplication::translate("ChildProgress",
                                                     "%1 has answered %2 question, %3 of them right at the first try.")
                       //: %1 is the child's name, %2 how many questions (more than one), %3 how many of them were
                       //: right at the first try
                       : QCoreApplication::translate(
                           "ChildProgress", "%1 has answered %2 questions, %3 of them right at the first try.");
    // The singular text is chosen only for exactly one question; both texts take the name, the
    // count and the first-try count in that order.
    text = text.arg(name).arg(progress.questions()).arg(progress.firstTryRight());
    text += QLatin1Char(' ');
    //: %1 is the child's name; %2 of the %3 letters, %4 of the %5 syllables
    text += QCoreApplication::translate("ChildProgress", "%1 knows %2 of the %3 letters and %4 of the %5 syllables.")
                .arg(name)
                .arg(progress.known(letters))
                .arg(letters.size())
                .arg(progress.known(syllables))
                .arg(syllables.size());
    // At most three items are suggested, and the sentence is left out when none need practice.
    const QStringList practise = progress.toPractise(3);
    if (!practise.isEmpty())
        //: %1 names the letters or syllables to practise, as "bet, vet and kaf"
        text += QLatin1Char(' ')
                + QCoreApplication::translate("ChildProgress", "Practise together: %1.").arg(joinedWithAnd(practise));
    return text;
}

QStringList totalLines(const ChildProgress &progress)
{
    const QList<const ContentItem *> letters = letterItems();
    const QList<const ContentItem *> syllables = syllableItems();
    // The same counts as parentSummary(), one line each, with no practice advice.
    return {QCoreApplication::translate("ChildProgress", "Questions: %1").arg(progress.questions()),
            QCoreApplication::translate("ChildProgress", "Right at the first try: %1").arg(progress.firstTryRight()),
            QCoreApplication::translate("ChildProgress", "Letters known: %1 of %2")
                .arg(progress.known(letters))
                .arg(letters.size()),
            QCoreApplication::translate("ChildProgress", "Syllables known: %1 of %2")
                .arg(progress.known(syllables))
                .arg(syllables.size())};
}

// Letters are the items with a letter entry, sorted by it; this order sets the grid's rows. Equal
// entries come in no fixed order.
QList<const ContentItem *> letterItems()
{
    QList<const ContentItem *> letters;
    for (const ContentItem &item : contentItems())
        if (item.letterEntry >= 0)
            letters.append(&item);
    std::sort(letters.begin(), letters.end(),
              [](const ContentItem *a, const ContentItem *b) { return a->letterEntry < b->letterEntry; });
    return letters;
}

const SyllableGrid &syllableGrid()
{
    // Built once, on first use. Rows are the letters, in letterItems() order, that begin at least
    // one syllable. Columns are the vowel marks found, in the order vowels() lists them. A cell is
    // null where no syllable joins its row and column.
    static const SyllableGrid grid = [] {
        static const QStringList order = [] {
            QStringList marks;
            for (const Vowel &vowel : vowels())
                marks.append(vowel.marks);
            return marks;
        }();
        SyllableGrid g;
        const QList<const ContentItem *> letters = letterItems();
        QHash<QString, QHash<QString, const ContentItem *>> byConsonant;
        for (const ContentItem &item : contentItems()) {
            if (item.soundEntry < 0 || item.text.isEmpty())
                continue;
            // The first letter with its dagesh or dot makes the row, its vowel the column.
            const QString consonant = consonantOf(item.text);
            const QString vowel = vowelOf(item.text);
            // A later syllable with the same consonant and vowel replaces the earlier one in its
            // cell.
            byConsonant[consonant].insert(vowel, &item);
            if (!g.vowels.contains(vowel))
                g.vowels.append(vowel);
        }
        std::sort(g.vowels.begin(), g.vowels.end(), [](const QString &a, const QString &b) {
            const auto rank = [](const QString &v) {
                const qsizetype at = order.indexOf(v);
                // A mark that vowels() does not list ranks after every listed one, and such marks
                // are ordered by their text.
                return at < 0 ? order.size() : at;
            };
            return rank(a) != rank(b) ? rank(a) < rank(b) : a < b;
        });
        for (const ContentItem *letter : letters) {
            // A row needs a letter whose whole text equals a syllable's consonant part, so a
            // letter that begins no syllable gets no row.
            const auto row = byConsonant.constFind(letter->text);
            if (row == byConsonant.constEnd())
                continue;
            g.consonants.append(letter);
            QList<const ContentItem *> cells;
            for (const QString &vowel : g.vowels)
                cells.append(row->value(vowel));
            g.cells.append(cells);
        }
        return g;
    }();
    return grid;
}
