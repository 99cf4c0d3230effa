// SPDX-License-Identifier: GPL-2.0-or-later
// Damaged installs: files missing or corrupt in the program folder, a fonts folder that
// cannot be written, no audio device. The game must start, play both modes and show no
// message but its own (and the error reports it is meant to give), never hang or crash;
// what it would have shown or played is simply absent.
#include "ScreenFixture.h"
#include "TestMain.h"
#include "TestPlatform.h"
#include "WavFiles.h"

#include "app/GameApp.h"
#include "platform/FontInstaller.h"
#include "platform/NativeServices.h"
#include "platform/Platform.h"
#include "screens/MenuWindow.h"
#include "screens/SinglePlayerScreen.h"
#include "screens/TeamScreen.h"
#include "widgets/AnswerLabel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

#include <sys/stat.h>

namespace {
void spoil(const QString &path, const QByteArray &content)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(content);
}

// A WAV of a megabyte of empty chunks before its format.
QByteArray tinyChunks()
{
    WavLayout layout;
    layout.chunksBefore = 128 * 1024;
    return wavBytes(layout);
}

// 46 bytes: stereo 16-bit, with 2 bytes of sound, less than one frame.
QByteArray underAFrame()
{
    WavLayout layout;
    layout.channels = 2;
    layout.dataBytes = 2;
    return wavBytes(layout);
}

// The messages a game shows on its own, whatever happens to its files.
bool isGameMessage(const MsgRequest &r)
{
    static const QStringList titles = {"Incorrect Answer", "Quit This Game?",   "BLUE TEAM'S TURN", "BLUE TEAM SCORES",
                                       "RED TEAM SCORES",  "WE HAVE A WINNER!", "THE END"};
    return titles.contains(r.title);
}

// The test's doubles for everything a person would answer, but the real sound output, so
// that damaged recordings reach the decoder; the program and fonts folders as given.
Platform::Parts partsWithRealSound(TestPlatform &doubles, const QString &programFolder, const QString &fontsFolder)
{
    Platform::Parts parts = doubles.parts(programFolder, fontsFolder);
    parts.sound = std::make_shared<LazySoundOutput>();
    return parts;
}

AnswerLabel *answerSlot(GameScreen *screen, int slot)
{
    return child<AnswerLabel>(screen, qPrintable(QStringLiteral("lblAnswer%1").arg(slot)));
}
} // namespace

class TestDamaged : public QObject {
    Q_OBJECT
private slots:
    void damagedInstall_data();
    void damagedInstall();

private:
    void play(GameApp &app, bool sounds, bool team, TestPlatform &doubles);
};

void TestDamaged::damagedInstall_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QStringList>("reports"); // error reports the game is meant to give
    QTest::newRow("intact") << "" << QStringList{};
    QTest::newRow("no Sounds folder") << "rm Sounds" << QStringList{};
    QTest::newRow("a letter's recording missing") << "rm Sounds/bet.wav" << QStringList{};
    QTest::newRow("cheers and buzzers missing")
        << "rm Sounds/Applause.wav Sounds/Applause2.wav Sounds/Fanfare.wav Sounds/YayKids.wav Sounds/Buzzer.wav "
           "Sounds/peeeooop.wav"
        << QStringList{};
    QTest::newRow("a recording cut short") << "cut Sounds/Bah.wav Sounds/Fanfare.wav" << QStringList{};
    QTest::newRow("an empty recording") << "empty Sounds/Aleph.wav Sounds/Applause2.wav" << QStringList{};
    QTest::newRow("a recording that is no sound") << "junk Sounds/YayKids.wav Sounds/Oh.wav" << QStringList{};
    QTest::newRow("an animation missing") << "rm Sounds/SmileyLine.gif" << QStringList{};
    QTest::newRow("an animation damaged") << "junk Sounds/DancingSmiley.gif" << QStringList{};
    // Script letters cannot be set without their font: the option reports it, as any
    // failure to set a property is reported, and the game goes on in printed letters.
    QTest::newRow("script font damaged") << "junk Ksavyadd.ttf" << QStringList{"380"};
    QTest::newRow("fonts folder cannot be written") << "unwritable-fonts" << QStringList{};
    // Files that are not files, or are far too big, are passed over without waiting.
    QTest::newRow("named pipes in place of recordings and an animation")
        << "pipe Sounds/peeeooop.wav Sounds/Buzzer.wav Sounds/Bah.wav Sounds/SmileyLine.gif" << QStringList{};
    QTest::newRow("recordings far too big")
        << "huge Sounds/Applause.wav Sounds/Applause2.wav Sounds/Fanfare.wav" << QStringList{};
    QTest::newRow("a recording of endless tiny chunks")
        << "chunks Sounds/YayKids.wav Sounds/Aleph.wav" << QStringList{};
    QTest::newRow("recordings shorter than one frame")
        << "underframe Sounds/peeeooop.wav Sounds/Buzzer.wav" << QStringList{};
    // Without its printed-letter font the game cannot show a letter; opening a game screen
    // tries to put the fonts in place and Play reports the file it could not find.
    QTest::newRow("printed font missing") << "rm Vilnad__.ttf" << QStringList{"53File not found"};
    // A printed-letter font that does not load is as good as missing.
    QTest::newRow("printed font empty") << "empty Vilnad__.ttf" << QStringList{"53File not found"};
    QTest::newRow("printed font cut short") << "cut Vilnad__.ttf" << QStringList{"53File not found"};
    QTest::newRow("printed font damaged") << "junk Vilnad__.ttf" << QStringList{"53File not found"};
}

void TestDamaged::play(GameApp &app, bool sounds, bool team, TestPlatform &doubles)
{
    MenuWindow *menu = app.menu();
    QVERIFY(menu);
    child<QRadioButton>(menu, "optSounds")->setChecked(sounds);
    child<QRadioButton>(menu, "optLetters")->setChecked(!sounds);
    child<QRadioButton>(menu, "optMultiPlayers")->setChecked(team);
    child<QRadioButton>(menu, "optSinglePlayer")->setChecked(!team);
    QTest::mouseClick(child<QPushButton>(menu, "cmdPlay"), Qt::LeftButton);
    GameScreen *screen = team ? static_cast<GameScreen *>(app.teamScreen()) : app.singlePlayer();
    if (!screen)
        return; // a report said why
    auto *script = child<QRadioButton>(screen, "optScript");
    QVERIFY(script);
    QTest::mouseClick(script, Qt::LeftButton, {}, QPoint(8, script->height() / 2));
    for (int q = 0; q < 6; ++q) {
        movePointerOver(screen);
        movePointerOver(answerSlot(screen, q % 4));
        movePointerOver(answerSlot(screen, q % 4));
        QTest::mouseClick(answerSlot(screen, wrongSlotOf(screen)), Qt::LeftButton);
        QTest::mouseClick(answerSlot(screen, rightSlotOf(screen)), Qt::LeftButton);
        if (auto *single = qobject_cast<SinglePlayerScreen *>(screen))
            QTest::mouseClick(child<QPushButton>(single, "cmdNewQuestion"), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    if (auto *single = qobject_cast<SinglePlayerScreen *>(screen))
        QCOMPARE(textOf(single, "lblCorrect"), QStringLiteral("6"));
    doubles.msg->answer(MsgResult::Yes);
    screen->close();
    QTRY_VERIFY(!app.singlePlayer() && !app.teamScreen());
}

void TestDamaged::damagedInstall()
{
    QFETCH(QString, damage);
    QFETCH(QStringList, reports);
    QTemporaryDir program;
    copyProgramFiles(program.path());
    const QStringList words = damage.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 1; i < words.size(); ++i) {
        const QString path = program.filePath(words[i]);
        if (words[0] == QLatin1String("rm"))
            QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path);
        else if (words[0] == QLatin1String("cut"))
            QFile::resize(path, 60);
        else if (words[0] == QLatin1String("empty"))
            spoil(path, QByteArray());
        else if (words[0] == QLatin1String("junk"))
            spoil(path, QByteArray(3000, 'x'));
        else if (words[0] == QLatin1String("pipe"))
            QVERIFY(QFile::remove(path) && ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        else if (words[0] == QLatin1String("huge"))
            QVERIFY(QFile::resize(path, 11 * 1024 * 1024)); // sparse: takes no room
        else if (words[0] == QLatin1String("chunks"))
            spoil(path, tinyChunks());
        else if (words[0] == QLatin1String("underframe"))
            spoil(path, underAFrame());
    }
    TestPlatform doubles(program.path());
    QString fontsFolder = doubles.platform().fontsFolder();
    if (damage == QLatin1String("unwritable-fonts")) {
        spoil(program.filePath(QStringLiteral("not-a-folder")), "x");
        fontsFolder = program.filePath(QStringLiteral("not-a-folder/fonts"));
    }
    Platform platform(partsWithRealSound(doubles, program.path(), fontsFolder));
    // The game loads the fonts of its program folder, damaged or not, as it does at start-up.
    const ProgramFonts fonts(platform.dataFolder(), platform.files());

    GameApp app(platform);
    app.showBackdrop();
    QVERIFY(app.showMenu());
    for (const auto &[sounds, team] : {std::pair{false, false}, {true, true}, {true, false}}) {
        play(app, sounds, team, doubles);
        if (QTest::currentTestFailed())
            return;
    }

    QStringList unexpected, reported;
    for (const MsgRequest &r : doubles.msg->shown) {
        if (isGameMessage(r))
            continue;
        const QString start = r.text.section(QStringLiteral("  "), 0, 0);
        if (reports.contains(start))
            reported.append(start);
        else
            unexpected.append(r.title + QStringLiteral(": ") + r.text);
    }
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
    QCOMPARE(QSet<QString>(reported.begin(), reported.end()), QSet<QString>(reports.begin(), reports.end()));
    QVERIFY(app.menu() && app.menu()->isVisible());
    // Only fonts are ever copied into the fonts folder: a damaged file never.
    for (const QFileInfo &copied : QDir(fontsFolder).entryInfoList(QDir::Files)) {
        QFile font(copied.filePath());
        QVERIFY(font.open(QIODevice::ReadOnly));
        QVERIFY2(fontDataLoads(font.readAll()), qPrintable(copied.fileName()));
    }
}

LUMAREK_TEST_MAIN(TestDamaged)
#include "tst_damaged.moc"
