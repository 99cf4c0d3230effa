// SPDX-License-Identifier: GPL-2.0-or-later
// Practice: what is asked next, over days driven by the test's clock, and where the right
// answer stands: a child who answers by position or by vowel mark learns nothing from it.
#include "TestPlatform.h"

#include "content/Items.h"
#include "content/LookAlikes.h"
#include "content/QuizModes.h"
#include "quiz/PracticeChooser.h"
#include "quiz/PracticeQuestion.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>

namespace {
constexpr std::int64_t Day = std::int64_t(24) * 3600 * 1000;

// The chi-square value beyond which independence is rejected at p = 0.01 (Wilson and
// Hilferty's approximation, within 1% from 10 degrees of freedom on).
double chiSquareLimit(int degrees)
{
    const double k = degrees;
    const double z = 2.3263;
    return k * std::pow(1 - 2 / (9 * k) + z * std::sqrt(2 / (9 * k)), 3);
}

// A session of Practice as a game plays it, with a child right at the first try with the
// probability given; every question passed to `look`.
template <class Look>
void practise(std::int16_t mode, int questions, double rightRate, Look look)
{
    FixedClock clock;
    ScriptedRandom random;
    QRandomGenerator child(7);
    const QList<const ContentItem *> order = teachingOrder(mode);
    PracticeChooser chooser(order, clock, random);
    for (int i = 0; i < questions; ++i) {
        const ContentItem *asked = chooser.next();
        QVERIFY(asked);
        const PracticeQuestion q = buildPracticeQuestion(*asked, order, {}, random);
        look(q);
        chooser.learn(asked->id, child.generateDouble() < rightRate, clock.calendar);
        clock.calendar += 6000;
        if (i % 20 == 19)
            clock.calendar += Day; // a session a day
    }
}
} // namespace

class TestPractice : public QObject {
    Q_OBJECT
private slots:
    void theRightSlotTellsNothing_data();
    void theRightSlotTellsNothing();
    void answersAreFairAndLookAlikesMeet_data();
    void answersAreFairAndLookAlikesMeet();
    void pastMixUpsComeBack();
    void boxesSpaceTheItemsOverDays();
    void newItemsWaitWhileTheChildStruggles();
    void teachingOrders();
};

void TestPractice::theRightSlotTellsNothing_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("letters") << int(LettersMode);
    QTest::newRow("sounds") << int(SoundsMode);
}

void TestPractice::theRightSlotTellsNothing()
{
    QFETCH(int, mode);
    constexpr int Questions = 10000;
    QHash<QString, std::array<int, 4>> table;
    std::array<int, 4> bySlot{};
    int byPosition = 0;
    int byVowel = 0;
    QHash<QString, std::array<int, 4>> vowelSlots; // what a child learns of each vowel's slot
    practise(std::int16_t(mode), Questions, 0.8, [&](const PracticeQuestion &q) {
        ++table[q.asked->id][q.rightSlot];
        ++bySlot[q.rightSlot];
        byPosition += q.rightSlot == 0 ? 1 : 0;
        // The slot this vowel's answer stood in most often so far.
        std::array<int, 4> &seen = vowelSlots[vowelOf(q.asked->text)];
        byVowel += int(std::max_element(seen.begin(), seen.end()) - seen.begin()) == q.rightSlot ? 1 : 0;
        ++seen[q.rightSlot];
    });
    // Independence of item and slot: chi-square over the items asked often enough.
    double chi = 0;
    int rows = 0;
    int total = 0;
    for (const auto &row : std::as_const(table))
        total += row[0] + row[1] + row[2] + row[3];
    for (const auto &row : std::as_const(table)) {
        const int n = row[0] + row[1] + row[2] + row[3];
        ++rows;
        for (int s = 0; s < 4; ++s) {
            const double expected = double(n) * bySlot[s] / total;
            chi += (row[s] - expected) * (row[s] - expected) / expected;
        }
    }
    const int degrees = (rows - 1) * 3;
    QVERIFY2(chi < chiSquareLimit(degrees),
             qPrintable(QStringLiteral("chi-square %1 over %2 degrees").arg(chi).arg(degrees)));
    // Answering by position, or by the vowel's usual slot, is right no more than by chance.
    QVERIFY2(byPosition < Questions * 0.30, qPrintable(QString::number(byPosition)));
    QVERIFY2(byVowel < Questions * 0.30, qPrintable(QString::number(byVowel)));
}

void TestPractice::answersAreFairAndLookAlikesMeet_data()
{
    theRightSlotTellsNothing_data();
}

void TestPractice::answersAreFairAndLookAlikesMeet()
{
    QFETCH(int, mode);
    int withLookAlikes = 0;
    int showingOne = 0;
    const ContentItem *last = nullptr;
    practise(std::int16_t(mode), 3000, 0.8, [&](const PracticeQuestion &q) {
        QVERIFY(q.asked != last);
        last = q.asked;
        QSet<QString> names;
        for (int s = 0; s < 4; ++s) {
            QVERIFY(q.options[s]);
            names.insert(q.options[s]->name);
        }
        QCOMPARE(names.size(), 4);
        QCOMPARE(q.options[q.rightSlot], q.asked);
        const QList<const ContentItem *> alike = lookAlikes(*q.asked);
        bool differentName = false;
        for (const ContentItem *a : alike)
            differentName = differentName || a->name != q.asked->name;
        if (!differentName)
            return;
        ++withLookAlikes;
        showingOne += std::any_of(q.options.begin(), q.options.end(),
                                  [&alike](const ContentItem *o) { return alike.contains(o); })
                          ? 1
                          : 0;
    });
    QVERIFY(withLookAlikes > 100);
    QVERIFY2(showingOne >= withLookAlikes * 9 / 10,
             qPrintable(QStringLiteral("%1 of %2").arg(showingOne).arg(withLookAlikes)));
}

void TestPractice::pastMixUpsComeBack()
{
    ScriptedRandom random;
    const QList<const ContentItem *> letters = teachingOrder(LettersMode);
    const ContentItem *aleph = letters.at(0); // no look-alikes
    const ContentItem *dalet = letters.at(4);
    const ContentItem *lamed = letters.at(14);
    QCOMPARE(lamed->name, QStringLiteral("lamed"));
    for (int i = 0; i < 50; ++i) {
        const PracticeQuestion q = buildPracticeQuestion(*aleph, letters, {lamed->id}, random);
        QVERIFY(std::find(q.options.begin(), q.options.end(), lamed) != q.options.end());
        // With look-alikes too, the mix-up keeps a place.
        const PracticeQuestion d = buildPracticeQuestion(*dalet, letters, {lamed->id}, random);
        QVERIFY(std::find(d.options.begin(), d.options.end(), lamed) != d.options.end());
    }
}

void TestPractice::boxesSpaceTheItemsOverDays()
{
    FixedClock clock;
    ScriptedRandom random;
    const QList<const ContentItem *> order = teachingOrder(LettersMode);
    PracticeChooser chooser(order, clock, random);
    const QString aleph = order.at(0)->id;
    // Right each day: up a box a day, to the last.
    for (int box = 2; box <= PracticeChooser::Boxes; ++box) {
        chooser.learn(aleph, true, clock.calendar);
        QCOMPARE(chooser.boxOf(aleph), box);
        clock.calendar += PracticeChooser::restOf(box) + 1;
    }
    // Wrong: back to the first box, due again at once.
    chooser.learn(aleph, false, clock.calendar);
    QCOMPARE(chooser.boxOf(aleph), 1);

    // An item resting is not asked while others are due; once its rest is over, it is, after
    // the items of lower boxes that are due too.
    FixedClock days;
    PracticeChooser later(order, days, random);
    later.learn(order.at(0)->id, true, days.calendar);
    later.learn(order.at(0)->id, true, days.calendar); // box 3: a day's rest
    for (int i = 0; i < 30; ++i) {
        const ContentItem *next = later.next();
        QVERIFY(next != order.at(0));
        later.learn(next->id, true, days.calendar);
        days.calendar += 5000;
    }
    days.calendar += PracticeChooser::restOf(3);
    bool asked = false;
    for (int i = 0; i < 40 && !asked; ++i) {
        const ContentItem *next = later.next();
        asked = next == order.at(0);
        later.learn(next->id, true, days.calendar);
    }
    QVERIFY(asked);
}

void TestPractice::newItemsWaitWhileTheChildStruggles()
{
    for (const double rate : {0.95, 0.3}) {
        FixedClock clock;
        ScriptedRandom random;
        PracticeChooser chooser(teachingOrder(LettersMode), clock, random);
        QRandomGenerator child(3);
        for (int i = 0; i < 60; ++i) {
            const ContentItem *next = chooser.next();
            chooser.learn(next->id, child.generateDouble() < rate, clock.calendar);
            clock.calendar += 6000;
        }
        // Doing well, the child meets new letters; struggling, few.
        if (rate > 0.9)
            QVERIFY2(chooser.introduced() >= 12, qPrintable(QString::number(chooser.introduced())));
        else
            QVERIFY2(chooser.introduced() <= PracticeChooser::LearningAtOnce + 2,
                     qPrintable(QString::number(chooser.introduced())));
    }
}

void TestPractice::teachingOrders()
{
    const QList<const ContentItem *> letters = teachingOrder(LettersMode);
    QCOMPARE(letters.size(), 31);
    QCOMPARE(letters.front()->name, QStringLiteral("aleph"));
    QCOMPARE(letters.back()->name, QStringLiteral("tav"));
    const QList<const ContentItem *> sounds = teachingOrder(SoundsMode);
    QCOMPARE(sounds.size(), 262);
    // One vowel at a time: kamatz over every letter that has it, aleph first.
    QCOMPARE(sounds.front()->name, QStringLiteral("ah"));
    for (int i = 0; i < 27; ++i)
        QCOMPARE(vowelOf(sounds.at(i)->text), QStringLiteral("\u05B8"));

    // A teacher's order goes first; what it leaves out follows as usual, and what is no
    // letter or vowel of the game (a hand-edited file) is passed over.
    const QString shin = QStringLiteral("05E9-05C1");
    const QString mem = QStringLiteral("05DE");
    const QList<const ContentItem *> taught =
        teachingOrder(LettersMode, {shin, QStringLiteral("nonsense"), mem, shin, QStringLiteral("05D0-05B8")});
    QCOMPARE(taught.size(), 31);
    QCOMPARE(taught.at(0)->id, shin);
    QCOMPARE(taught.at(1)->id, mem);
    QCOMPARE(taught.at(2)->name, QStringLiteral("aleph"));
    QCOMPARE(QSet<const ContentItem *>(taught.begin(), taught.end()),
             QSet<const ContentItem *>(letters.begin(), letters.end()));
    // Sounds: the teacher's first vowel over the teacher's letters first, then the rest.
    const QString chirik = idOf(QStringLiteral("\u05B4"));
    const QList<const ContentItem *> sounded = teachingOrder(SoundsMode, {mem}, {chirik});
    QCOMPARE(sounded.size(), 262);
    QCOMPARE(sounded.at(0)->text, QStringLiteral("\u05DE\u05B4"));
    QCOMPARE(vowelOf(sounded.at(1)->text), QStringLiteral("\u05B4"));
    QCOMPARE(consonantOf(sounded.at(1)->text), QStringLiteral("\u05D0"));
    const qsizetype firstKamatz =
        std::find_if(sounded.begin(), sounded.end(),
                     [](const ContentItem *item) { return vowelOf(item->text) != QStringLiteral("\u05B4"); })
        - sounded.begin();
    QCOMPARE(vowelOf(sounded.at(firstKamatz)->text), QStringLiteral("\u05B8"));
    QCOMPARE(sounded.at(firstKamatz)->text, QStringLiteral("\u05DE\u05B8"));
}

QTEST_GUILESS_MAIN(TestPractice)
#include "tst_practice.moc"
