// SPDX-License-Identifier: GPL-2.0-or-later
// A simulated learner, to compare Practice with the classic game's draw: how many questions
// until the learner recalls every one of the 31 letters at 90%, and how often they are
// right at the first try once warmed up (after 100 questions).
//
// The learner: each letter has a hidden difficulty, and what is learnt fades as memory
// does, by a power law: recall = 1 / (1 + elapsed / (9 x stability)), so that recall is 90%
// after `stability` days. A letter recalled grows its stability, the more the nearer it
// was to being forgotten; one not recalled is guessed, and a look-alike among the answers
// is taken for it one time in two; after every answer the right one is shown, and a letter
// missed is learnt anew, keeping a little of what it had. Sessions of 20 questions, 6 s
// each, one a day.
// Run: build/bench_practice (20 learners each way; counters are medians)
#include "content/Items.h"
#include "content/LookAlikes.h"
#include "content/QuizModes.h"
#include "platform/NativeServices.h"
#include "quiz/PracticeChooser.h"
#include "quiz/PracticeQuestion.h"

#include <QCoreApplication>
#include <QHash>
#include <QRandomGenerator>

#include "BenchMain.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int Learners = 20;
constexpr int MostQuestions = 6000;
constexpr std::int64_t Second = 1000;
constexpr std::int64_t Day = 24 * 3600 * Second;

class SimulatedClock : public Clock {
public:
    double timer() override { return 0; }
    std::int64_t milliseconds() override { return now; }
    std::int64_t sinceEpoch() override { return now; }
    std::int64_t now = 1796000000000;
};

struct Learner {
    explicit Learner(quint32 seed) : random(seed)
    {
        for (const ContentItem *item : teachingOrder(LettersMode))
            memory.insert(item, {0.6 + random.generateDouble(), 0, 0});
    }
    struct Trace {
        double difficulty;
        double stability; // in days; 0: never learnt
        std::int64_t lastSeen;
    };
    double recall(const ContentItem *item, std::int64_t now) const
    {
        const Trace &t = memory[item];
        if (t.stability <= 0)
            return 0;
        const double days = double(now - t.lastSeen) / double(Day);
        return 1 / (1 + days / (9 * t.stability));
    }
    // Answers a question; true when right. Then learns from the right answer shown.
    bool answer(const ContentItem *asked, const std::array<const ContentItem *, 4> &options, std::int64_t now)
    {
        const double p = recall(asked, now);
        bool right = random.generateDouble() < p;
        const bool recalled = right;
        if (!right) {
            const QList<const ContentItem *> alike = lookAlikes(*asked);
            const auto shown = std::find_if(options.begin(), options.end(),
                                            [&alike](const ContentItem *o) { return alike.contains(o); });
            const ContentItem *guess =
                shown != options.end() && random.bounded(2) == 0 ? *shown : options[random.bounded(4)];
            right = guess == asked;
        }
        Trace &t = memory[asked];
        if (recalled)
            t.stability *= 1.1 + 3.0 / t.difficulty * (std::exp(1.5 * (1 - p)) - 1);
        else
            t.stability = std::max(0.05 / t.difficulty, t.stability * 0.3); // about an hour, or a little kept
        t.lastSeen = now;
        return right;
    }
    bool knowsAll(std::int64_t now) const
    {
        return std::all_of(memory.keyBegin(), memory.keyEnd(),
                           [this, now](const ContentItem *item) { return recall(item, now) >= 0.9; });
    }

    QRandomGenerator random;
    QHash<const ContentItem *, Trace> memory;
};

struct Outcome {
    int questions = 0;
    double warmSuccess = 0;
};

// One learner through the game's draw (uniform, three other letters at random) or Practice.
Outcome learn(quint32 seed, bool practice)
{
    Learner learner(seed);
    SimulatedClock clock;
    MixingRandom random(seed * 7919 + 1);
    const QList<const ContentItem *> letters = teachingOrder(LettersMode);
    PracticeChooser chooser(letters, clock, random);
    QRandomGenerator draw(seed + 100);
    int warm = 0;
    int warmRight = 0;
    for (int i = 0; i < MostQuestions; ++i) {
        std::array<const ContentItem *, 4> options{};
        const ContentItem *asked = nullptr;
        if (practice) {
            asked = chooser.next();
            options = buildPracticeQuestion(*asked, letters, {}, random).options;
        } else {
            asked = letters.at(draw.bounded(int(letters.size())));
            QList<const ContentItem *> others = letters;
            others.removeOne(asked);
            options[0] = asked;
            for (int s = 1; s < 4; ++s)
                options[s] = others.takeAt(draw.bounded(int(others.size())));
        }
        const bool right = learner.answer(asked, options, clock.now);
        if (practice)
            chooser.learn(asked->id, right, clock.now);
        if (i >= 100) {
            ++warm;
            warmRight += right ? 1 : 0;
        }
        clock.now += 6 * Second;
        if (i % 20 == 19)
            clock.now += Day;
        if (learner.knowsAll(clock.now))
            return {i + 1, warm ? double(warmRight) / warm : 0};
    }
    return {MostQuestions, warm ? double(warmRight) / warm : 0};
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

void run(benchmark::State &state, bool practice)
{
    for (auto _ : state) {
        QList<double> questions;
        QList<double> success;
        for (int seed = 1; seed <= Learners; ++seed) {
            const Outcome o = learn(quint32(seed), practice);
            questions.append(o.questions);
            success.append(o.warmSuccess);
        }
        state.counters["questions"] = median(questions);
        state.counters["first_try_after_warmup"] = median(success);
    }
}

void BM_LearnLettersClassicDraw(benchmark::State &state)
{
    run(state, false);
}
BENCHMARK(BM_LearnLettersClassicDraw)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LearnLettersPractice(benchmark::State &state)
{
    run(state, true);
}
BENCHMARK(BM_LearnLettersPractice)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

LUMAREK_BENCHMARK_MAIN(QCoreApplication)
