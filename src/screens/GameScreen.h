// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "progress/ChildSettings.h"
#include "quiz/QuizGame.h"
#include "screens/GameContext.h"

#include <QRect>
#include <QWidget>

#include <array>

class AnimatedPicture;
class AnswerLabel;
class FacePicture;
class GlyphLabel;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// Where a screen's shared controls stand, in twips (children of a frame relative to it).
struct GameScreenLayout {
    QSize client;
    QRect whatLetter, hebrewLetter;
    std::array<QRect, 4> answers;
    QRect faces; // the smiling and the frowning face lie exactly on top of each other
    QRect smileyLine, dancingSmiley;
    QRect letterTypeFrame, print, script;
    QRect fontSizeFrame, letterFontButton, answerFontButton;
    QRect soundFrame, soundOn, soundOff;
    QRect menuButton, countersFrame;
};

// What the single-player and the team screen share around the question: the set-up on
// opening, printed or script letters, the two font-size dialogs, the sound switch, the
// keys a to d, the hover sound on an answer, the feedback pictures and animations, and
// leaving for the menu. Each screen adds its own counters, reset and answer rules.
class GameScreen : public QWidget {
    Q_OBJECT
public:
    ~GameScreen() override;

    QuestionState &question() { return m_game.question(); }
    bool soundOn() const;
    // The child who is playing, after the screen's caption; nothing for Guest.
    void showChild(const QString &name);
    // The letter type, font sizes and sound switch as the player left them, and the same
    // put back (a chosen child's, when their game screen opens).
    ChildSettings settings() const;
    void applySettings(const ChildSettings &settings);

public slots:
    // What the screen does on each event; tests call them as the events would.
    virtual void onAnswerClicked(int index) = 0;
    void onAnswerHovered(int index);
    virtual void onBareScreenHovered();
    void onPrintClicked();
    void onScriptClicked();
    void onLetterFontClicked();
    void onAnswerFontClicked();
    // The keys a to d answer slots A to D, whichever of the screen's controls has the focus.
    void keyboardSelection(int key);
    // The screen's reset, then a new question.
    void startNewQuestion();

signals:
    // The player leaves for the menu: the screen is closing.
    void leaving();
    // The player changed the letter type, a font size or the sound switch.
    void settingsChanged();

protected:
    GameScreen(GameContext &context, QuizGame &game, const QString &objectName, const QString &caption);

    // Builds the shared controls; the screen's own ones come before (labels and
    // pictures beneath) or after.
    void createSharedLabels(const GameScreenLayout &layout);
    void createSharedControls(const GameScreenLayout &layout);
    // The set-up on opening; the last step is the screen's own start.
    void load();
    virtual void startScreen() = 0;
    // The screen's part of a new question, before the question is built.
    virtual void resetForQuestion() = 0;
    // Whether leaving must be confirmed first.
    virtual bool askBeforeLeaving() { return true; }
    // The colour of a hovered answer.
    virtual QColor hoverColour() const = 0;

    void showFeedback(bool right);
    void setAnswersEnabled(bool enabled);
    void setAnswerColours(const QColor &colour);
    // Font face of the big letter; raises "invalid property value" (380) when the face
    // is not to be had on this machine.
    void setGlyphFace(const QString &face);
    // The data folder followed by a fixed path such as "\Sounds\Buzzer.wav", as it stands.
    QString dataPath(const QString &fixedPath) const;

    // A label of the counters frame, in its colour.
    QLabel *counterLabel(const char *name, const QString &text, const QRect &twips, const QFont &font,
                         const QColor &colour, bool centred);
    // The tab order of both screens: the screen's own new-question or new-game button
    // first, then Menu, the letter type, the font sizes and the sound switch.
    void setTabOrderAfter(QWidget *first);
    // Hands the keys a to d of these controls to keyboardSelection.
    void listenForAnswerKeys(QWidget *control);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    GameContext &m_context;
    GlyphLabel *m_hebrewLetter = nullptr;
    QLabel *m_whatLetter = nullptr;
    std::array<AnswerLabel *, 4> m_answers{};
    FacePicture *m_correctFace = nullptr;
    FacePicture *m_wrongFace = nullptr;
    AnimatedPicture *m_smileyLine = nullptr;
    AnimatedPicture *m_dancingSmiley = nullptr;
    QGroupBox *m_letterTypeFrame = nullptr;
    QRadioButton *m_print = nullptr;
    QRadioButton *m_script = nullptr;
    QGroupBox *m_fontSizeFrame = nullptr;
    QPushButton *m_letterFontButton = nullptr;
    QPushButton *m_answerFontButton = nullptr;
    QGroupBox *m_soundFrame = nullptr;
    QRadioButton *m_soundOn = nullptr;
    QRadioButton *m_soundOff = nullptr;
    QPushButton *m_menuButton = nullptr;
    QGroupBox *m_countersFrame = nullptr;

private:
    void buildQuestion();

    QuizGame &m_game;
    QString m_caption;
    // The answer the pointer is on whose sound was started by hovering, until the
    // pointer crosses the bare screen.
    static constexpr int NoAnswer = -1;
    int m_soundingAnswer = NoAnswer;
    QSize m_designSize; // of the client area, in pixels
};
