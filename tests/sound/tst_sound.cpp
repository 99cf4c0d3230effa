#include "TestPlatform.h"

#include "content/QuizTables.h"
#include "content/SyllableChart.h"
#include "sound/SoundPlayer.h"

#include <QTest>

namespace {
// The game's sound player over the test's doubles, with quiz tables of its own that start
// empty, as at the start of a run.
struct SoundRig {
    TestPlatform doubles;
    QuizTables tables;
    SoundPlayer player{doubles.platform().sound(), doubles.platform().random(), doubles.platform().files(), tables,
                       doubles.platform().dataFolder()};
    QString dataFolder() { return doubles.platform().dataFolder(); }
};
} // namespace

class TestSound : public QObject {
    Q_OBJECT
private slots:
    void cheers_data();
    void cheers();
    void cheerOdds();
    void entrySounds_data();
    void entrySounds();
    void fixedPathsAreAppendedAsTheyStand();
};

void TestSound::cheers_data()
{
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("cheer");
    QTest::addColumn<int>("used");
    QTest::newRow("below 0.125") << QList<float>{0.1f} << "\\Sounds\\Applause.wav" << 1;
    QTest::newRow("0.125 is 1.5: rounds to 2") << QList<float>{0.125f} << "\\Sounds\\Applause2.wav" << 1;
    QTest::newRow("0.375 is 2.5: rounds to 2") << QList<float>{0.375f} << "\\Sounds\\Applause2.wav" << 1;
    QTest::newRow("just above 0.375") << QList<float>{0.38f} << "\\Sounds\\Fanfare.wav" << 1;
    QTest::newRow("0.625 is 3.5: rounds to 4") << QList<float>{0.625f} << "\\Sounds\\YayKids.wav" << 1;
    QTest::newRow("0.875 is 4.5: rounds to 4") << QList<float>{0.875f} << "\\Sounds\\YayKids.wav" << 1;
    QTest::newRow("above 0.875 is thrown back") << QList<float>{0.9f, 0.99f, 0.2f} << "\\Sounds\\Applause2.wav" << 3;
}

void TestSound::cheers()
{
    QFETCH(QList<float>, draws);
    QFETCH(QString, cheer);
    QFETCH(int, used);
    SoundRig rig;
    rig.doubles.random->values.assign(draws.begin(), draws.end());
    QCOMPARE(rig.player.celebrationSound(), cheer);
    QCOMPARE(rig.doubles.random->rndCalls, used);
    QCOMPARE(rig.doubles.random->randomizeCalls, 0); // the cheer does not re-seed
}

void TestSound::cheerOdds()
{
    SoundRig rig;
    QMap<QString, int> counts;
    const int n = 70000;
    for (int i = 0; i < n; ++i)
        ++counts[rig.player.celebrationSound()];
    QCOMPARE(counts.size(), 4);
    // Applause comes half as often as each of the other three: 1/7 against 2/7.
    QVERIFY(qAbs(counts.value("\\Sounds\\Applause.wav") - n / 7) < n / 70);
    for (const char *other : {"\\Sounds\\Applause2.wav", "\\Sounds\\Fanfare.wav", "\\Sounds\\YayKids.wav"})
        QVERIFY2(qAbs(counts.value(QString::fromLatin1(other)) - 2 * n / 7) < n / 70, other);
}

void TestSound::entrySounds_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("file"); // as found in the program's Sounds folder, or empty
    QTest::newRow("Goh, stored as sounds\\Goh.wav") << 169 << "Sounds/Goh.wav";
    QTest::newRow("Goh, stored regularly") << 156 << "Sounds/Goh.wav";
    QTest::newRow("Oh, stored as Oh.Wav") << 162 << "Sounds/Oh.wav";
    QTest::newRow("voo, stored lower case") << 50 << "Sounds/Voo.wav";
    QTest::newRow("silent aleph plays nothing") << 92 << "";
    QTest::newRow("silent ayin plays nothing") << 214 << "";
}

void TestSound::entrySounds()
{
    QFETCH(int, entry);
    QFETCH(QString, file);
    SoundRig rig;
    fillTablesFromChart(rig.tables);
    rig.player.playEntry(Int16(entry));
    QCOMPARE(rig.doubles.sound->played.size(), 1);
    const QString expected = file.isEmpty() ? QString() : rig.dataFolder() + QLatin1Char('/') + file;
    QCOMPARE(rig.doubles.sound->played[0], expected);
}

void TestSound::fixedPathsAreAppendedAsTheyStand()
{
    SoundRig rig;
    rig.player.playFile(rig.dataFolder() + FeedbackPaths::Buzzer);
    rig.player.playFile(rig.dataFolder() + QStringLiteral("\\Sounds\\NoSuchSound.wav"));
    QCOMPARE(rig.doubles.sound->played, QStringList({rig.dataFolder() + QStringLiteral("/Sounds/Buzzer.wav"),
                                                     rig.dataFolder() + QStringLiteral("/Sounds/NoSuchSound.wav")}));
}

QTEST_GUILESS_MAIN(TestSound)
#include "tst_sound.moc"
