// SPDX-License-Identifier: GPL-2.0-or-later
// A long session: 5,000 questions answered on the one-player screen (a wrong try, a hover
// over every answer, the right answer, the next question), in Letters and Sounds mode,
// through the real widgets and the real sound output. Prints resident memory before and
// after, so a leak shows as growth. Run: build/long_session [QUESTIONS]
#include "app/GameApp.h"
#include "content/QuizTables.h"
#include "platform/FontInstaller.h"
#include "platform/Platform.h"
#include "screens/MenuWindow.h"
#include "screens/SinglePlayerScreen.h"
#include "widgets/AnswerLabel.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {
double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

class SilentBoxes : public MsgBox {
public:
    MsgResult show(const MsgRequest &r) override
    {
        return r.buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Yes;
    }
};

void move(QWidget *w)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void click(QWidget *w)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

AnswerLabel *answer(QWidget *screen, int slot)
{
    return screen->findChild<AnswerLabel *>(QStringLiteral("lblAnswer%1").arg(slot));
}

void answerQuestions(SinglePlayerScreen *s, int count)
{
    for (int q = 0; q < count; ++q) {
        const QuestionState &state = s->question();
        int right = 0;
        while (state.optionEntry[right] != state.questionEntry)
            ++right;
        move(s);
        for (int slot = 0; slot < 4; ++slot) {
            move(answer(s, slot));
            move(answer(s, slot));
        }
        click(answer(s, (right + 1) % 4));
        click(answer(s, right));
        s->onNextQuestionClicked();
        if (q % 50 == 0)
            QCoreApplication::processEvents();
    }
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int questions = argc > 1 ? std::atoi(argv[1]) : 5000;
    QTemporaryDir fonts;
    Platform::Parts parts = Platform::nativeParts();
    parts.msgBox = std::make_shared<SilentBoxes>();
    parts.fontsFolder = fonts.path();
    Platform platform(std::move(parts));
    ProgramFonts programFonts(platform.dataFolder(), platform.files());
    auto game = std::make_unique<GameApp>(platform);
    game->showBackdrop();
    MenuWindow *menu = game->showMenu();

    // One round in each mode: Letters, then Sounds,
    // started from the menu as a player would.
    auto round = [&](std::int16_t mode, int count) {
        menu->findChild<QRadioButton *>(mode == SoundsMode ? QStringLiteral("optSounds") : QStringLiteral("optLetters"))
            ->setChecked(true);
        game->play();
        SinglePlayerScreen *s = game->singlePlayer();
        answerQuestions(s, count);
        s->close();
        QCoreApplication::processEvents();
    };
    // Warm up: every recording is loaded once and kept, so the first rounds grow.
    round(LettersMode, 200);
    round(SoundsMode, 600);
    const double before = residentMiB();
    for (int i = 0; i < 5; ++i) {
        round(LettersMode, questions / 10);
        round(SoundsMode, questions / 10);
    }
    const double after = residentMiB();
    std::printf(
        "Long session: %d questions (five rounds in each mode), a wrong try, hovers and the right answer each\n",
        questions);
    std::printf("resident memory after warm-up %.1f MiB, after the session %.1f MiB, growth %.1f MiB\n", before, after,
                after - before);
    game.reset();
    std::fflush(nullptr);
    std::_Exit(0); // see main.cpp: the sound libraries' exit handlers can abort
}
