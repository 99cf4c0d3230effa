// Takes the README's screenshots from the real program: the menu, a one-player question in
// printed and in script letters, a Sounds-mode question and a won team game.
//   tools/screenshots/take_screenshots.sh   (runs this in an X server with a window manager)
#include "app/GameApp.h"
#include "platform/FontInstaller.h"
#include "platform/Platform.h"
#include "screens/MenuWindow.h"
#include "screens/SinglePlayerScreen.h"
#include "screens/TeamScreen.h"
#include "widgets/AnswerLabel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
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
        const bool blue = team->state().blueTurn;
        clickAnswer(team, blue ? rightSlotOf(team) : (rightSlotOf(team) + 1) % 4);
        settle(50);
    }
    shoot(team, QStringLiteral("team-game-won"));
    game.reset();
    std::fflush(nullptr);
    std::_Exit(0); // as the game ends: the sound libraries' exit handlers can abort
}
