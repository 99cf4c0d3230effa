// SPDX-License-Identifier: GPL-2.0-or-later
// Takes the README's screenshots from the real program: the menu, a one-player question in
// printed and in script letters, a Sounds-mode question, a won team game and the voice studio.
//   tools/screenshots/take_screenshots.sh   (runs this in an X server with a window manager)
#include "app/GameApp.h"
#include "content/SpokenClips.h"
#include "platform/FontInstaller.h"
#include "platform/Platform.h"
#include "screens/MenuWindow.h"
#include "screens/SinglePlayerScreen.h"
#include "screens/TeamScreen.h"
#include "screens/VoiceStudioWindow.h"
#include "widgets/AnswerLabel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {
QString out;

void settle(int ms = 400)
{
    QTest::qWait(ms);
}

void shoot(QWidget *window, const QString &name)
{
    settle();
    const QRect frame = window->frameGeometry();
    QApplication::primaryScreen()
        ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
        .save(QDir(out).filePath(name + QStringLiteral(".png")));
    std::printf("%s\n", qPrintable(QDir(out).filePath(name + QStringLiteral(".png"))));
}

int rightSlotOf(GameScreen *s)
{
    for (int i = 0; i < 4; ++i)
        if (s->question().optionEntry[i] == s->question().questionEntry)
            return i;
    return 0;
}

template <class T>
T *control(QWidget *window, const char *name)
{
    return window->findChild<T *>(QString::fromLatin1(name));
}

void clickOption(QWidget *window, const char *name)
{
    auto *option = control<QRadioButton>(window, name);
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

void clickAnswer(QWidget *screen, int slot)
{
    QTest::mouseClick(screen->findChild<AnswerLabel *>(QStringLiteral("lblAnswer%1").arg(slot)), Qt::LeftButton);
}

// Answers every message box: OK, or for a Yes/No box the answer wanted (No to "play
// again?", Yes to "quit this game?").
bool sayYes = false;

void answerBoxes()
{
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
        if (box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        QTimer::singleShot(150, box, [box] {
            QAbstractButton *b = box->button(QMessageBox::Ok);
            if (box->button(QMessageBox::Yes))
                b = box->button(sayYes ? QMessageBox::Yes : QMessageBox::No);
            if (b)
                b->click();
        });
    }
}

void leave(QWidget *screen)
{
    sayYes = true;
    screen->close();
    settle();
    sayYes = false;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots");
    QDir().mkpath(out);
    QTemporaryDir fonts;
    Platform::Parts parts = Platform::nativeParts();
    parts.fontsFolder = fonts.path();
    parts.voicesFolder = fonts.filePath(QStringLiteral("voices"));
    parts.settingsFile = fonts.filePath(QStringLiteral("lumarek.conf"));
    Platform platform(std::move(parts));
    ProgramFonts programFonts(platform.dataFolder(), platform.files());
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, &answerBoxes);
    answerer.start(50);

    auto game = std::make_unique<GameApp>(platform);
    game->showBackdrop();
    MenuWindow *menu = game->showMenu();
    shoot(menu, QStringLiteral("menu"));

    // One player, printed letters, then script letters.
    menu->onPlayClicked();
    SinglePlayerScreen *single = game->singlePlayer();
    settle();
    shoot(single, QStringLiteral("single-player-print"));
    clickAnswer(single, rightSlotOf(single));
    clickOption(single, "optScript");
    shoot(single, QStringLiteral("single-player-script"));
    leave(single);

    // A Sounds-mode question.
    clickOption(menu, "optSounds");
    menu->onPlayClicked();
    SinglePlayerScreen *sounds = game->singlePlayer();
    settle();
    shoot(sounds, QStringLiteral("sounds-mode"));
    leave(sounds);

    // A team game won by the blue team.
    clickOption(menu, "optLetters");
    clickOption(menu, "optMultiPlayers");
    menu->onPlayClicked();
    TeamScreen *team = game->teamScreen();
    settle();
    auto *newGame = control<QPushButton>(team, "cmdNewGame");
    for (int turn = 0; turn < 40 && newGame && !newGame->isEnabled(); ++turn) {
        // Blue always right; red misses and blue steals.
        const bool blue = team->game().turn() == BlueTeam;
        clickAnswer(team, blue ? rightSlotOf(team) : (rightSlotOf(team) + 1) % 4);
        settle(50);
    }
    shoot(team, QStringLiteral("team-game-won"));
    leave(team);

    // The voice studio with a voice half recorded: the letter names and the first
    // syllables are in it, and a new take of the next one waits to be kept. The take is
    // recorded for real when a sound server offers a microphone that speaks a recording
    // (tests/e2e/with_virtual_microphone.sh).
    QString reason;
    game->voices().create(QStringLiteral("Our class"), &reason);
    const QString voice = game->voices().folderOf(QStringLiteral("Our class"));
    for (int i = 0; i < 57; ++i) {
        const QString file = spokenClips().at(i).file;
        QFile::copy(platform.programFolder() + QStringLiteral("/Sounds/") + file, voice + QLatin1Char('/') + file);
    }
    game->voices().choose(QStringLiteral("Our class"));
    menu->onVoicesTriggered();
    VoiceStudioWindow *studio = game->voiceStudio();
    settle();
    auto *clips = control<QTableWidget>(studio, "lstClips");
    clips->setCurrentCell(57, 1);
    clips->scrollToItem(clips->item(57, 1), QAbstractItemView::PositionAtCenter);
    clips->setFocus();
    const QString recording = qEnvironmentVariable("LUMAREK_TEST_RECORDING");
    if (!recording.isEmpty() && platform.microphone().available()) {
        QTest::keyClick(clips, Qt::Key_R);
        QProcess teacher;
        teacher.start(QStringLiteral("paplay"), {QStringLiteral("--device=micsink"), recording});
        for (int waited = 0; studio->isRecording() && waited < 8000; waited += 50)
            settle(50);
        teacher.kill();
        teacher.waitForFinished();
    }
    shoot(studio, QStringLiteral("voice-studio"));
    game.reset();
    std::fflush(nullptr);
    std::_Exit(0); // as the game ends: the sound libraries' exit handlers can abort
}
