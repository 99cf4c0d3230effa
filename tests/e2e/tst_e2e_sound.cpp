// SPDX-License-Identifier: GPL-2.0-or-later
// The game in real windows with a real sound server when the sound side misbehaves:
// recordings that the game's own check once let through and the sound libraries then
// hung on, and a sound server that stops answering. The window must go on answering
// clicks and keys whatever the sound does, and the game must still be left and quit.
#include "BoxAnswerer.h"
#include "Heartbeat.h"
#include "ScreenFixture.h"
#include "SinkRecording.h"
#include "TestMain.h"
#include "WavFiles.h"

#include "app/GameApp.h"
#include "platform/FontInstaller.h"
#include "platform/Platform.h"
#include "screens/MenuWindow.h"
#include "screens/SinglePlayerScreen.h"
#include "sound/PulseSoundOutput.h"
#include "widgets/AnswerLabel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <memory>
#include <optional>

namespace {
// The game on the real machine (real message boxes, the real sound output), with a
// program folder and a fonts folder of the test's own.
struct RealGame {
    QTemporaryDir program;
    QTemporaryDir fonts;
    std::shared_ptr<PulseSoundOutput> sound = std::make_shared<PulseSoundOutput>();
    std::optional<Platform> platform;
    std::optional<ProgramFonts> programFonts;
    std::optional<GameApp> app;

    RealGame() { copyProgramFiles(program.path()); }
    QString file(const QString &relative) const { return program.filePath(relative); }
    void start()
    {
        Platform::Parts parts = Platform::nativeParts();
        parts.sound = sound;
        parts.programFolder = program.path();
        parts.fontsFolder = fonts.path();
        platform.emplace(parts);
        programFonts.emplace(platform->programFolder(), platform->files());
        app.emplace(*platform);
    }
};

SinglePlayerScreen *openSinglePlayer(GameApp &app)
{
    app.showBackdrop();
    MenuWindow *menu = app.showMenu();
    QTest::keyClick(child<QPushButton>(menu, "cmdPlay"), Qt::Key_Return);
    SinglePlayerScreen *s = app.singlePlayer();
    if (!s || !QTest::qWaitForWindowExposed(s))
        return nullptr;
    s->activateWindow();
    return QTest::qWaitForWindowActive(s) ? s : nullptr;
}

AnswerLabel *answer(GameScreen *s, int slot)
{
    return child<AnswerLabel>(s, qPrintable(QStringLiteral("lblAnswer%1").arg(slot)));
}
} // namespace

Q_DECLARE_METATYPE(WavLayout)

class TestSoundInRealWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void malformedRecordingsNeverFreezeTheGame_data();
    void malformedRecordingsNeverFreezeTheGame();
    void aStalledSoundServerNeverFreezesTheWindow();
};

void TestSoundInRealWindows::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(!soundServerProcesses().isEmpty(), "run under tests/sound/with_sound_server.sh");
}

void TestSoundInRealWindows::malformedRecordingsNeverFreezeTheGame_data()
{
    QTest::addColumn<WavLayout>("tryAgain");
    // 46 bytes, stereo 16-bit, 2 bytes of sound: the second try-again hung the game for
    // good, 5 times in 5.
    WavLayout underAFrame;
    underAFrame.channels = 2;
    underAFrame.dataBytes = 2;
    QTest::newRow("less than one frame") << underAFrame;
    // Hung 1 time in 5; now cut to whole frames, and played.
    WavLayout partialLastFrame;
    partialLastFrame.channels = 2;
    partialLastFrame.dataBytes = 44101;
    QTest::newRow("a partial last frame") << partialLastFrame;
    WavLayout floating;
    floating.format = 3;
    floating.bits = 32;
    QTest::newRow("float") << floating;
}

void TestSoundInRealWindows::malformedRecordingsNeverFreezeTheGame()
{
    QFETCH(WavLayout, tryAgain);
    RealGame game;
    QVERIFY(writeBytes(game.file(QStringLiteral("Sounds/peeeooop.wav")), wavBytes(tryAgain)));
    game.start();
    BoxAnswerer boxes;
    SinglePlayerScreen *s = openSinglePlayer(*game.app);
    QVERIFY(s);
    QPushButton *menuButton = child<QPushButton>(s, "cmdMenu");
    QPushButton *nextQuestion = child<QPushButton>(s, "cmdNewQuestion");
    int wrong = 0;
    for (int q = 0; q < 3; ++q) {
        for (int slot = 0; slot < 4; ++slot) { // each answer's name, as the pointer passes over it
            movePointerOver(s);
            movePointerOver(answer(s, slot));
            QTest::qWait(50);
        }
        // Two wrong tries, each with the try-again sound and a box, as long apart as a
        // child takes to read the box: the second one hung the game.
        for (int offset : {1, 2}) {
            QTest::keyClick(menuButton, char('a' + (rightSlotOf(s) + offset) % 4));
            ++wrong;
            QTRY_COMPARE(boxes.titles.size(), wrong);
            QTest::qWait(1000);
        }
        QTest::keyClick(menuButton, char('a' + rightSlotOf(s))); // a cheer, which plays
        QTRY_VERIFY_WITH_TIMEOUT(game.sound->currentFile().contains(QLatin1String("/Sounds/")), 5000);
        QTest::keyClick(nextQuestion, Qt::Key_Space);
        menuButton->setFocus();
    }
    QCOMPARE(textOf(s, "lblCorrect"), QStringLiteral("3"));
    QCOMPARE(textOf(s, "lblWrong"), QStringLiteral("6"));
    // The game is left, and the program quits.
    boxes.queue(QMessageBox::Yes);
    QTest::keyClick(menuButton, Qt::Key_Space);
    QTRY_VERIFY(game.app->menu() && game.app->menu()->isVisible());
    QSignalSpy ended(&*game.app, &GameApp::allWindowsClosed);
    boxes.queue(QMessageBox::Yes);
    QTest::keyClick(child<QPushButton>(game.app->menu(), "cmdQuit"), Qt::Key_Space);
    QTRY_COMPARE(ended.size(), 1);
}

void TestSoundInRealWindows::aStalledSoundServerNeverFreezesTheWindow()
{
    RealGame game;
    game.start();
    BoxAnswerer boxes;
    SinglePlayerScreen *s = openSinglePlayer(*game.app);
    QVERIFY(s);
    QTest::keyClick(child<QPushButton>(s, "cmdMenu"), char('a' + rightSlotOf(s))); // a cheer
    QTRY_VERIFY_WITH_TIMEOUT(!game.sound->currentFile().isEmpty(), 5000);
    QTest::keyClick(child<QPushButton>(s, "cmdNewQuestion"), Qt::Key_Space);

    QVERIFY(signalSoundServer(SIGSTOP));
    auto resume = qScopeGuard([] { signalSoundServer(SIGCONT); });
    std::optional<Heartbeat> heartbeat(std::in_place);
    for (int q = 0; q < 3; ++q) {
        // Real clicks through the X server: the wrong answer (the try-again sound and a
        // box), then the right one (a cheer), then Next Question; the pointer passes over
        // the answers on its way, asking for their names.
        QVERIFY(realClick(answer(s, wrongSlotOf(s))));
        QTRY_COMPARE_WITH_TIMEOUT(boxes.titles.size(), q + 1, 5000);
        QVERIFY(realClick(answer(s, rightSlotOf(s))));
        QTRY_COMPARE_WITH_TIMEOUT(textOf(s, "lblCorrect"), QString::number(q + 2), 5000);
        QVERIFY(realClick(child<QPushButton>(s, "cmdNewQuestion")));
        QTRY_VERIFY_WITH_TIMEOUT(answer(s, 0)->isEnabled(), 5000);
    }
    boxes.queue(QMessageBox::Yes);
    QVERIFY(realClick(child<QPushButton>(s, "cmdMenu")));
    QTRY_VERIFY_WITH_TIMEOUT(game.app->menu() && game.app->menu()->isVisible(), 5000);
    const qint64 longestGap = heartbeat->longestGapMs();
    heartbeat.reset();
    qInfo("the window was never held up for more than %lld ms while the sound server was stopped", longestGap);
    // A freeze lasted for as long as the server was stopped; a window that answers
    // shows gaps of a frame or two.
    QVERIFY2(longestGap < 1000, qPrintable(QString::number(longestGap)));
    QVERIFY(game.sound->currentFile() != game.file(QStringLiteral("Sounds/Buzzer.wav")));

    // Once the server is back, sound comes back.
    QVERIFY(signalSoundServer(SIGCONT));
    resume.dismiss();
    game.platform->sound().play(game.file(QStringLiteral("Sounds/Buzzer.wav")));
    QTRY_COMPARE_WITH_TIMEOUT(game.sound->currentFile(), game.file(QStringLiteral("Sounds/Buzzer.wav")), 10000);
}

LUMAREK_TEST_MAIN(TestSoundInRealWindows)
#include "tst_e2e_sound.moc"
