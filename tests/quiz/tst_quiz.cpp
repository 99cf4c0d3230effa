// SPDX-License-Identifier: GPL-2.0-or-later
#include "ScreenFixture.h"
#include "TestPlatform.h"

#include "content/QuizTables.h"
#include "platform/NativeServices.h"
#include "quiz/EntryDraw.h"
#include "quiz/QuestionBuilder.h"

#include <QSet>
#include <QTest>

namespace {
// A timer reading that advances by one microsecond every 20 readings.
class SteppingClock : public Clock {
public:
    // The count is read before it is raised, so the first 20 readings give exactly 43200.0, the
    // next 20 give one microsecond (1e-6) more, and so on: the timer moves only rarely and by the
    // smallest step.
    double timer() override { return 43200.0 + (m_readings++ / 20) * 1e-6; }
    // The other two readings stay at zero, so only the timer moves between draws.
    std::int64_t milliseconds() override { return 0; }
    std::int64_t sinceEpoch() override { return 0; }

private:
    // Number of timer() calls so far; it is never reset, so the timer only moves forward.
    long m_readings = 0;
};

void fillSounds(QuizTables &tables)
{
    fillTablesFor(tables, SoundsMode);
}

void fillLettersMode(QuizTables &tables)
{
    fillTablesFor(tables, LettersMode);
}

// A value r whose draw n * r lands on the given real number.
float rFor(double target, int n)
{
    // The result is a float because the scripted generator's values are floats, so n * r only
    // comes near the target. For example, rFor(30.6, 31) is about 0.98710, and 31 times that is
    // about 30.6, which rounds to 31. Each target sits away from a half, so the float error cannot
    // change the rounding.
    return static_cast<float>(target / n);
}

// What one build reported: the glyph shown for the asked entry and the caption written to each of
// the four slots.
struct Shown {
    QByteArray glyph;
    QStringList captions;
};

Shown build(EntryDraw &draw, QuestionState &state)
{
    Shown shown;
    // The four captions start empty so the caption callback can assign by slot index; a slot it
    // never writes stays empty and fails the later caption comparison.
    shown.captions = QStringList(4, QString());
    // The first callback takes the glyph and the second a slot with its caption. Both write into
    // the local Shown, which is returned once buildQuestion has come back.
    buildQuestion(
        draw, state,
        {[&](const QByteArray &g) { shown.glyph = g; }, [&](int slot, const QString &c) { shown.captions[slot] = c; }});
    return shown;
}
} // namespace

class TestQuiz : public QObject {
    Q_OBJECT
private slots:
    // Qt calls init before each test function, row by row, so tables filled by one case never
    // reach the next.
    void init() { m_tables = QuizTables{}; }

    void roundsHalvesToEven_data();
    void roundsHalvesToEven();
    void drawIsRoundedAndReseeded_data();
    void drawIsRoundedAndReseeded();
    void drawWeights_data();
    void drawWeights();
    void drawsWithinOneTimerTickDiffer();
    void acceptance();
    void rightSlot_data();
    void rightSlot();
    void rightSlotCounts();
    void builderInvariants_data();
    void builderInvariants();
    void builderExample();
    void failureRule();

private:
    QuizTables m_tables;
};

void TestQuiz::roundsHalvesToEven_data()
{
    // Ties go to the even neighbour: 0.5 to 0, 1.5 and 2.5 to 2, and -2.5 to -2. Overflow is
    // judged after rounding: 32767.5 would round to 32768 and overflows, while -32768.5 rounds to
    // the even -32768 and stays inside the int16 range.
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("overflows");
    QTest::newRow("0.5") << 0.5 << 0 << false;
    QTest::newRow("1.5") << 1.5 << 2 << false;
    QTest::newRow("2.5") << 2.5 << 2 << false;
    QTest::newRow("30.5") << 30.5 << 30 << false;
    QTest::newRow("261.5") << 261.5 << 262 << false;
    QTest::newRow("0.49") << 0.49 << 0 << false;
    QTest::newRow("-2.5") << -2.5 << -2 << false;
    QTest::newRow("32767.4") << 32767.4 << 32767 << false;
    QTest::newRow("32767.5") << 32767.5 << 0 << true;
    QTest::newRow("-32768.5") << -32768.5 << -32768 << false;
    QTest::newRow("-32769") << -32769.0 << 0 << true;
}

void TestQuiz::roundsHalvesToEven()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QFETCH(bool, overflows);
    // A row either returns a value or raises GameError; the overflows column says which, and a
    // raised error must carry the Overflow number.
    try {
        const int got = roundToInt16(value);
        QVERIFY(!overflows);
        QCOMPARE(got, expected);
    } catch (const GameError &e) {
        QVERIFY(overflows);
        QCOMPARE(e.number(), int(GameError::Overflow));
    }
}

void TestQuiz::drawIsRoundedAndReseeded_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("expected");
    // Mode 1 draws over 31, and modes 2 and 0 draw over 262. The expected entry is n * r rounded,
    // so a draw can reach n itself: 0.99999994f * 31 is just under 31 and rounds to 31, and 0.5 *
    // 262 gives 131.
    QTest::newRow("letters 0") << 1 << 0.0f << 0;
    QTest::newRow("letters 0.49 rounds down") << 1 << rFor(0.49, 31) << 0;
    QTest::newRow("letters 0.51 rounds up") << 1 << rFor(0.51, 31) << 1;
    QTest::newRow("letters 30.4") << 1 << rFor(30.4, 31) << 30;
    QTest::newRow("letters 30.6 gives 31") << 1 << rFor(30.6, 31) << 31;
    QTest::newRow("letters top") << 1 << 0.99999994f << 31;
    QTest::newRow("sounds 131") << 2 << 0.5f << 131;
    QTest::newRow("sounds 261.6 gives 262") << 2 << rFor(261.6, 262) << 262;
    QTest::newRow("mode 0 draws like sounds") << 0 << 0.5f << 131;
}

void TestQuiz::drawIsRoundedAndReseeded()
{
    QFETCH(int, mode);
    QFETCH(float, r);
    QFETCH(int, expected);
    TestPlatform doubles;
    m_tables.quizMode = static_cast<std::int16_t>(mode);
    // There is only one scripted value, and the two call counts show that a single draw reseeds
    // once and takes exactly one value.
    doubles.random->values = {r};
    EntryDraw draw(*doubles.random, *doubles.clock, m_tables);
    QCOMPARE(int(draw.randomEntryIndex()), expected);
    QCOMPARE(doubles.random->randomizeCalls, 1);
    QCOMPARE(doubles.random->rndCalls, 1);
}

void TestQuiz::drawWeights_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("letters") << 1;
    QTest::newRow("sounds") << 2;
}

void TestQuiz::drawWeights()
{
    QFETCH(int, mode);
    // The game's generator under a timer that moves on by a microsecond now and then, as
    // the real one does between draws: the same draws on every run.
    MixingRandom random(2024);
    SteppingClock clock;
    m_tables.quizMode = static_cast<std::int16_t>(mode);
    EntryDraw draw(random, clock, m_tables);
    // The draw yields 0 to n inclusive, so counts has n + 1 cells, and draws is 400 * n.
    const int n = modeSize(m_tables.quizMode);
    const int draws = 200 * 2 * n;
    QList<int> counts(n + 1, 0);
    for (int i = 0; i < draws; ++i) {
        const int e = draw.randomEntryIndex();
        QVERIFY(e >= 0 && e <= n);
        ++counts[e];
    }
    // The ends have half the weight of the values between them.
    const double inner = double(draws) / n;
    // A count passes when it lies strictly within a quarter of its expectation, so an end count
    // expected at 200 may be anywhere from 151 to 249.
    auto near = [](double got, double want) { return qAbs(got - want) < 0.25 * want; };
    QVERIFY2(near(counts[0], inner / 2), qPrintable(QString::number(counts[0])));
    QVERIFY2(near(counts[n], inner / 2), qPrintable(QString::number(counts[n])));
    for (int e = 1; e < n; ++e)
        QVERIFY2(near(counts[e], inner), qPrintable(QStringLiteral("%1: %2").arg(e).arg(counts[e])));
}

void TestQuiz::drawsWithinOneTimerTickDiffer()
{
    // The same timer reading before every draw must not give the same entry every time.
    FixedClock clock;
    // The clock never moves, so the generator's own state must supply the variety: 200 draws have
    // to give more than 25 distinct entries out of the 32 values (0 to 31) a letters draw can
    // give.
    MixingRandom random;
    m_tables.quizMode = LettersMode;
    EntryDraw draw(random, clock, m_tables);
    QSet<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(draw.randomEntryIndex());
    QVERIFY2(seen.size() > 25, qPrintable(QString::number(seen.size())));
}

void TestQuiz::acceptance()
{
    TestPlatform doubles;
    EntryDraw draw(*doubles.random, *doubles.clock, m_tables);
    fillSounds(m_tables);
    fillLettersMode(m_tables); // a syllable stays behind in cell 31
    QVERIFY(!m_tables.entryGlyph[31].isEmpty());
    // Cell 31 holds a glyph yet is refused, so acceptance also needs the entry inside the mode's
    // range, not just a filled cell; negative entries are refused too.
    QVERIFY(draw.isAcceptable(0));
    QVERIFY(draw.isAcceptable(30));
    QVERIFY(!draw.isAcceptable(31));
    QVERIFY(!draw.isAcceptable(-1));

    // The member is replaced while the draw built on it stays; the checks that follow expect the
    // draw to judge the new content.
    m_tables = QuizTables{};
    fillLetters(m_tables);
    m_tables.quizMode = SoundsMode; // Sounds mode over tables holding letters only
    // Entry 30 passes although Sounds mode is set, while 31 fails on its empty cell: within the
    // range, the cell's content decides.
    QVERIFY(draw.isAcceptable(30));
    QVERIFY(!draw.isAcceptable(31)); // empty cell

    fillSounds(m_tables);
    // Once filled, 261 is the last acceptable Sounds entry; 262, which a draw can give as n, is
    // refused.
    QVERIFY(draw.isAcceptable(261));
    QVERIFY(!draw.isAcceptable(262));
}

void TestQuiz::rightSlot_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("slot");
    // Each pair is the first or last entry of a block. Letters 0–7, 8–14, 15–21 and 22–30 go to
    // slots 0 to 3. From 31 the entries run in blocks of 30, 30, 20 and 30 (31–140), then 30, 30,
    // 30 and 31 (141–261), again to slots 0 to 3.
    const int rows[][2] = {{0, 0},   {7, 0},   {8, 1},   {14, 1},  {15, 2},  {21, 2},  {22, 3},  {30, 3},
                           {31, 0},  {60, 0},  {61, 1},  {90, 1},  {91, 2},  {110, 2}, {111, 3}, {140, 3},
                           {141, 0}, {170, 0}, {171, 1}, {200, 1}, {201, 2}, {230, 2}, {231, 3}, {261, 3}};
    for (const auto &r : rows)
        QTest::addRow("%d", r[0]) << r[0] << r[1];
}

void TestQuiz::rightSlot()
{
    QFETCH(int, entry);
    QFETCH(int, slot);
    QCOMPARE(::rightSlot(entry), slot);
}

void TestQuiz::rightSlotCounts()
{
    // Summing the blocks, letters give 8 + 7 + 7 + 9 = 31. Sounds give slot 0 8 + 30 + 30 = 68,
    // slot 1 7 + 30 + 30 = 67, slot 2 7 + 20 + 30 = 57 and slot 3 9 + 30 + 31 = 70, 262 in all.
    int letters[4] = {}, sounds[4] = {};
    for (int e = 0; e < 31; ++e)
        ++letters[::rightSlot(e)];
    for (int e = 0; e < 262; ++e)
        ++sounds[::rightSlot(e)];
    QCOMPARE(QList<int>(letters, letters + 4), QList<int>({8, 7, 7, 9}));
    QCOMPARE(QList<int>(sounds, sounds + 4), QList<int>({68, 67, 57, 70}));
}

void TestQuiz::builderInvariants_data()
{
    QTest::addColumn<QString>("tables");
    QTest::newRow("letters") << QStringLiteral("letters");
    QTest::newRow("sounds") << QStringLiteral("sounds");
    // The last row leaves a Sounds syllable in cell 31 of a letters table, which the range check
    // below requires no build to use.
    QTest::newRow("letters after sounds") << QStringLiteral("letters after sounds");
}

void TestQuiz::builderInvariants()
{
    QFETCH(QString, tables);
    TestPlatform doubles;
    if (tables == QLatin1String("sounds")) {
        fillSounds(m_tables);
    } else if (tables == QLatin1String("letters")) {
        fillLettersMode(m_tables);
    } else {
        fillSounds(m_tables);
        fillLettersMode(m_tables);
    }
    const QuizTables &t = m_tables;
    EntryDraw draw(*doubles.random, *doubles.clock, t);
    const int n = modeSize(t.quizMode);
    QSet<int> asked;
    // One state is carried through all 3000 builds rather than a fresh one each time.
    QuestionState state;
    for (int q = 0; q < 3000; ++q) {
        const Shown shown = build(draw, state);
        const int e = state.questionEntry;
        asked.insert(e);
        QVERIFY(e >= 0 && e < n);
        QCOMPARE(shown.glyph, t.entryGlyph[e]);
        QSet<QString> names;
        QSet<int> entries;
        for (int slot = 0; slot < 4; ++slot) {
            const int o = state.optionEntry[slot];
            QVERIFY2(o >= 0 && o < n, qPrintable(QStringLiteral("slot %1 holds %2").arg(slot).arg(o)));
            QVERIFY(!t.entryGlyph[o].isEmpty());
            // The asked entry sits in its right slot and nowhere else, so no wrong answer repeats
            // the right one.
            QCOMPARE(o == e, slot == ::rightSlot(e));
            names.insert(t.entryName[o]);
            entries.insert(o);
            QCOMPARE(shown.captions[slot], answerPrefix(slot) + t.entryName[o]);
        }
        // Distinct entries alone are not enough: two entries sharing a name would still show the
        // child two identical answers.
        QCOMPARE(entries.size(), 4);
        QCOMPARE(names.size(), 4);
    }
    // Every entry of the mode gets asked sooner or later.
    QCOMPARE(asked.size(), n);
}

void TestQuiz::builderExample()
{
    // Yod (entry 10) is asked: its answer stands in slot B.
    TestPlatform doubles;
    fillLettersMode(m_tables);
    EntryDraw draw(*doubles.random, *doubles.clock, m_tables);
    // Values are used in order. 30.8 rounds to 31, which holds no letter, so 10 (yod) is drawn
    // next and asked; rightSlot(10) is 1, which puts yod in B. A takes resh. C refuses yod as the
    // asked entry and resh as already in A before taking aleph. D refuses aleph and takes tav.
    doubles.random->values = {rFor(30.8, 31) /* 31: no letter, drawn again */,
                              rFor(10, 31),
                              rFor(27, 31) /* A: resh */,
                              rFor(10, 31) /* C: yod again */,
                              rFor(27, 31) /* C: resh again */,
                              rFor(0, 31) /* C: aleph */,
                              rFor(0, 31) /* D: aleph again */,
                              rFor(30, 31) /* D: tav */};
    QuestionState state;
    const Shown shown = build(draw, state);
    QCOMPARE(state.questionEntry, std::int16_t(10));
    QCOMPARE(state.optionEntry, (std::array<std::int16_t, 4>{27, 10, 0, 30}));
    QCOMPARE(shown.captions, QStringList({QStringLiteral("A)  resh"), QStringLiteral("B)  yod"),
                                          QStringLiteral("C)  aleph"), QStringLiteral("D)  tav")}));
    QCOMPARE(shown.glyph, QByteArray("h"));
    // All eight values were consumed, so each refusal cost exactly one extra draw and no more.
    QVERIFY(doubles.random->values.empty());
}

void TestQuiz::failureRule()
{
    // Each case scripts where the reset throws and how many builds throw, then checks the steps
    // that ran, in order, and whether the error reached the caller.
    struct Case {
        const char *name;
        int resetFailsAt;     // step of the reset that fails, or -1
        int buildFailures;    // how many builds fail
        QStringList expected; // what ran, in order
        bool reachesCaller;
    };
    // Read together, the cases show these rules. A failed reset skips its later steps, but the
    // build still runs. A failed build after a good reset is run once more. A second build
    // failure, or any build failure after a failed reset, goes to the caller.
    const QList<Case> cases = {
        {"nothing fails", -1, 0, {"r0", "r1", "r2", "build"}, false},
        {"reset fails: rest skipped, build once", 1, 0, {"r0", "build"}, false},
        {"build fails once: drawn again", -1, 1, {"r0", "r1", "r2", "build!", "build"}, false},
        {"build fails twice: caller's", -1, 2, {"r0", "r1", "r2", "build!", "build!"}, true},
        {"reset and build fail: caller's", 0, 1, {"build!"}, true},
    };
    for (const Case &c : cases) {
        QStringList ran;
        int failuresLeft = c.buildFailures;
        auto reset = [&] {
            for (int step = 0; step < 3; ++step) {
                if (step == c.resetFailsAt)
                    raiseError(GameError::InvalidPropertyValue);
                ran.append(QStringLiteral("r%1").arg(step));
            }
        };
        auto buildStep = [&] {
            // Post-decrement: the first buildFailures calls fail and the later ones succeed.
            if (failuresLeft-- > 0) {
                ran.append(QStringLiteral("build!"));
                raiseError(GameError::InvalidPropertyValue);
            }
            ran.append(QStringLiteral("build"));
        };
        bool reached = false;
        try {
            runNewQuestion(reset, buildStep);
        } catch (const GameError &) {
            reached = true;
        }
        QVERIFY2(reached == c.reachesCaller, c.name);
        QVERIFY2(ran == c.expected, qPrintable(QString::fromLatin1(c.name) + QStringLiteral(": ") + ran.join(',')));
    }
}

QTEST_GUILESS_MAIN(TestQuiz)
#include "tst_quiz.moc"
