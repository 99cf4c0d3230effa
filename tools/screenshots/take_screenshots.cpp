// Takes the README's screenshots from the real program: the menu, a one-player question in
// printed and in script letters, a Sounds-mode question and a won team game.
//   tools/screenshots/take_screenshots.sh   (runs this in an X server with a window manager)
#include "content/QuizTables.h"
#include "platform/Platform.h"
#include "quiz/QuestionBuilder.h"
#include "screens/AnswerLabel.h"
#include "screens/frmMultiPlayer.h"
#include "screens/frmSinglePlayer.h"
#include "shell/FontFiles.h"
#include "shell/GameApp.h"
#include "shell/frmMenu.h"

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
    QApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
        .save(QDir(out).filePath(name + QStringLiteral(".png")));
    std::printf("%s\n", qPrintable(QDir(out).filePath(name + QStringLiteral(".png"))));
}

int rightSlot(GameScreen *s)
{
    for (int i = 0; i < 4; ++i)
        if (s->question().OptionEntry[i] == s->question().QuestionEntry)
            return i;
    return 0;
}

void clickOption(QRadioButton *option)
{
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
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
    platform() = Platform::native();
    platform().fontsFolderPath = fonts.path();
    LoadGameFonts();
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, &answerBoxes);
    answerer.start(50);

    GameApp &game = GameApp::instance();
    game.showBackDrop();
    frmMenu *menu = game.showMenu();
    shoot(menu, QStringLiteral("menu"));

    // One player, printed letters, then script letters.
    menu->cmdPlay_Click();
    frmSinglePlayer *single = game.singlePlayer();
    settle();
    shoot(single, QStringLiteral("single-player-print"));
    QTest::mouseClick(single->lblAnswer[rightSlot(single)], Qt::LeftButton);
    clickOption(single->optScript);
    shoot(single, QStringLiteral("single-player-script"));
    leave(single);

    // A Sounds-mode question.
    clickOption(menu->optSounds);
    menu->cmdPlay_Click();
    frmSinglePlayer *sounds = game.singlePlayer();
    settle();
    shoot(sounds, QStringLiteral("sounds-mode"));
    leave(sounds);

    // A team game won by the blue team.
    clickOption(menu->optLetters);
    clickOption(menu->optMultiPlayers);
    menu->cmdPlay_Click();
    frmMultiPlayer *team = game.multiPlayer();
    settle();
    for (int turn = 0; turn < 40 && team->cmdNewGame && !team->cmdNewGame->isEnabled(); ++turn) {
        // Blue always right; red misses and blue steals.
        const bool blue = team->state().BlueTurn;
        const int slot = blue ? rightSlot(team) : (rightSlot(team) + 1) % 4;
        QTest::mouseClick(team->lblAnswer[slot], Qt::LeftButton);
        settle(50);
    }
    shoot(team, QStringLiteral("team-game-won"));
    game.reset();
    std::fflush(nullptr);
    std::_Exit(0); // as the game ends: the sound libraries' exit handlers can abort
}
