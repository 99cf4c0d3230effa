#include "TestPlatform.h"

#include "content/QuizTables.h"
#include "content/SyllableChart.h"
#include "sound/SoundPlayback.h"

#include <QTest>

class TestSound : public QObject {
    Q_OBJECT
private slots:
    void init() { modConstants() = QuizTables{}; }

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
    TestPlatform doubles;
    doubles.random->values.assign(draws.begin(), draws.end());
    QCOMPARE(CelebrationSound(), cheer);
    QCOMPARE(doubles.random->rndCalls, used);
    QCOMPARE(doubles.random->randomizeCalls, 0); // the cheer does not re-seed
}

void TestSound::cheerOdds()
{
    TestPlatform doubles;
    QMap<QString, int> counts;
    const int n = 70000;
    for (int i = 0; i < n; ++i)
        ++counts[CelebrationSound()];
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
    TestPlatform doubles;
    FillTablesFromChart(modConstants());
    PlayEntrySound(std::int16_t(entry));
    QCOMPARE(doubles.sound->played.size(), 1);
    const QString expected = file.isEmpty() ? QString() : platform().programFolder() + QLatin1Char('/') + file;
    QCOMPARE(doubles.sound->played[0], expected);
}

void TestSound::fixedPathsAreAppendedAsTheyStand()
{
    TestPlatform doubles;
    PlaySoundFile(platform().programFolder() + FeedbackPaths::Buzzer);
    PlaySoundFile(platform().programFolder() + QStringLiteral("\\Sounds\\NoSuchSound.wav"));
    QCOMPARE(doubles.sound->played,
             QStringList({platform().programFolder() + QStringLiteral("/Sounds/Buzzer.wav"),
                          platform().programFolder() + QStringLiteral("/Sounds/NoSuchSound.wav")}));
}

QTEST_GUILESS_MAIN(TestSound)
#include "tst_sound.moc"
