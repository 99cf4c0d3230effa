// SPDX-License-Identifier: GPL-2.0-or-later
#include "quiz/PracticeGame.h"

#include "content/Items.h"
#include "platform/Services.h"

#include <algorithm>

namespace {
// Reached after two right first tries in a row from box 1.
constexpr int KnownBox = 3;
} // namespace

PracticeGame::PracticeGame(Clock &clock, Random &random, QObject *parent)
    : QObject(parent), m_clock(clock), m_random(random)
{}

void PracticeGame::start(std::int16_t mode, const QList<PastAnswer> &past,
                         const QHash<QString, QStringList> &confusions, int length,
                         const QList<const ContentItem *> &order)
{
    m_mode = mode;
    // An empty order stands for the mode's usual teaching order.
    m_pool = order.isEmpty() ? teachingOrder(mode) : order;
    // A new chooser for each session, so the boxes come only from `past` and this session's
    // answers.
    m_chooser = std::make_unique<PracticeChooser>(m_pool, m_clock, m_random);
    QSet<QString> ofMode;
    for (const ContentItem *item : std::as_const(m_pool))
        ofMode.insert(item->id);
    m_everAsked.clear();
    // Answers for items outside the pool are passed over. `past` is fed in its own order, which
    // learn takes as time order.
    for (const PastAnswer &answer : past)
        if (ofMode.contains(answer.asked)) {
            m_chooser->learn(answer.asked, answer.right, answer.when);
            m_everAsked.insert(answer.asked);
        }
    m_knownBefore.clear();
    // Items known before the session are noted, so knownNow only gains items that reach KnownBox
    // now.
    for (const ContentItem *item : std::as_const(m_pool))
        if (m_chooser->boxOf(item->id) >= KnownBox)
            m_knownBefore.insert(item->id);
    m_confusions = confusions;
    // A length below 1 becomes 1.
    m_length = std::max(1, length);
    m_number = 0;
    m_firstTryRight = 0;
    m_met.clear();
    m_knownNow.clear();
    m_missed.clear();
    ask();
}

void PracticeGame::ask()
{
    const ContentItem *item = m_chooser->next();
    // With nothing to ask, the question on show stays and the count does not move.
    if (!item)
        return;
    m_question = buildPracticeQuestion(*item, m_pool, m_confusions.value(item->id), m_random);
    ++m_number;
    m_tries = 0;
    m_tried.clear();
    m_greyed.clear();
    m_answered = false;
    m_shownAt = m_clock.milliseconds();
}

PracticeGame::Outcome PracticeGame::answer(int slot)
{
    Outcome outcome;
    // Ignored: no question, already answered, a slot outside 0 to 3, or a slot tried before.
    // Greyed slots are always tried ones, so they fall under m_tried.
    if (!m_question.asked || m_answered || slot < 0 || slot > 3 || m_tried.contains(slot))
        return outcome;
    const ContentItem &asked = *m_question.asked;
    outcome.judged = true;
    outcome.picked = m_question.options[slot];
    outcome.right = slot == m_question.rightSlot;
    outcome.firstTry = m_tries == 0;
    ++m_tries;
    m_tried.insert(slot);
    JudgedAnswer judged;
    judged.asked = asked.id;
    // A slot left without an option gives an empty id.
    judged.chosen = outcome.picked ? outcome.picked->id : QString();
    judged.right = outcome.right;
    judged.attempt = m_tries;
    judged.millisecondsShown = m_clock.milliseconds() - m_shownAt;
    judged.game = GameType::SinglePlayer;
    judged.quizMode = m_mode;
    emit answered(judged);

    // Only the first try moves the boxes and the counts; later tries only reach the signal.
    if (outcome.firstTry) {
        const bool firstMeeting = !m_everAsked.contains(asked.id);
        m_everAsked.insert(asked.id);
        m_chooser->learn(asked.id, outcome.right, m_clock.sinceEpoch());
        // Kept by shown name, so items shown under one name appear once.
        if (firstMeeting && !m_met.contains(shownName(asked)))
            m_met.append(shownName(asked));
        if (outcome.right) {
            ++m_firstTryRight;
            if (m_chooser->boxOf(asked.id) >= KnownBox && !m_knownBefore.contains(asked.id)
                && !m_knownNow.contains(shownName(asked)))
                m_knownNow.append(shownName(asked));
        } else {
            ++m_missed[asked.id];
        }
    }
    // A right pick ends the question, so after two wrong tries both tried slots are wrong.
    if (!outcome.right && m_tries == 2) {
        // The two wrong answers tried are greyed: two are left, one of them right.
        m_greyed = m_tried;
        outcome.greyed = m_tried.values();
        std::sort(outcome.greyed.begin(), outcome.greyed.end());
    }
    if (outcome.right) {
        m_answered = true;
        // For example, with length 20 the right answer to the 20th question ends the session.
        outcome.sessionOver = m_number >= m_length;
    }
    return outcome;
}

bool PracticeGame::nextQuestion()
{
    // False until the question on show is answered, and after the last one.
    if (!m_answered || m_number >= m_length)
        return false;
    ask();
    return true;
}

PracticeGame::Summary PracticeGame::summary() const
{
    Summary summary;
    summary.questions = m_number;
    summary.firstTryRight = m_firstTryRight;
    summary.met = m_met;
    summary.knownNow = m_knownNow;
    QList<std::pair<int, QString>> missed;
    // Counts are negated so an ascending sort puts the most missed first; equal counts fall in id
    // order.
    for (auto it = m_missed.constBegin(); it != m_missed.constEnd(); ++it)
        missed.append({-it.value(), it.key()});
    std::sort(missed.begin(), missed.end());
    // At most three names, none twice.
    for (const auto &[count, id] : missed)
        for (const ContentItem *item : m_pool)
            if (item->id == id && summary.toPractise.size() < 3 && !summary.toPractise.contains(shownName(*item)))
                summary.toPractise.append(shownName(*item));
    return summary;
}
