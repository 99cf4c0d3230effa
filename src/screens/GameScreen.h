#pragma once

#include "quiz/QuestionBuilder.h"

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
    QRect lblWhatLetter, lblHebrewLetter;
    std::array<QRect, 4> lblAnswer;
    QRect imgCorrect; // imgWrong lies exactly on top of it
    QRect dxgSmileyLine, dxgDancingSmiley;
    QRect fraLetterType, optPrint, optScript;
    QRect Frame2, cmdFontLetter, cmdFontAnswer;
    QRect Frame1, optSoundOn, optSoundOff;
    QRect cmdMenu, fraRightWrong;
};

// What the single-player and the team screen share around the question: the set-up on
// opening, printed or script letters, the two font-size dialogs, the sound switch, the
// keys a to d, the hover sound on an answer, the feedback pictures and animations, and
// leaving for the menu. Each screen adds its own counters, reset and answer rules.
class GameScreen : public QWidget {
    Q_OBJECT
public:
    ~GameScreen() override;

    GlyphLabel *lblHebrewLetter = nullptr;
    QLabel *lblWhatLetter = nullptr;
    std::array<AnswerLabel *, 4> lblAnswer{};
    FacePicture *imgCorrect = nullptr;
    FacePicture *imgWrong = nullptr;
    AnimatedPicture *dxgSmileyLine = nullptr;
    AnimatedPicture *dxgDancingSmiley = nullptr;
    QGroupBox *fraLetterType = nullptr;
    QRadioButton *optPrint = nullptr;
    QRadioButton *optScript = nullptr;
    QGroupBox *Frame2 = nullptr;
    QPushButton *cmdFontLetter = nullptr;
    QPushButton *cmdFontAnswer = nullptr;
    QGroupBox *Frame1 = nullptr;
    QRadioButton *optSoundOn = nullptr;
    QRadioButton *optSoundOff = nullptr;
    QPushButton *cmdMenu = nullptr;
    QGroupBox *fraRightWrong = nullptr;

    QuestionState &question() { return m_question; }
    bool soundOn() const;

    // Handlers, callable by tests as the events would call them.
    virtual void lblAnswer_Click(int index) = 0;
    void lblAnswer_MouseMove(int index);
    virtual void Form_MouseMove();
    void optPrint_Click();
    void optScript_Click();
    void cmdFontLetter_Click();
    void cmdFontAnswer_Click();
    void KeyboardSelection(int keyAscii);
    void NewQuestion();

protected:
    GameScreen(QuestionState &question, const QString &objectName, const QString &caption);

    // Builds the shared controls; the screen's own ones come before (labels and
    // pictures beneath) or after.
    void createSharedLabels(const GameScreenLayout &layout);
    void createSharedControls(const GameScreenLayout &layout);
    // The load set-up; the last step is the screen's own start.
    void Form_Load();
    virtual void startScreen() = 0;
    // The screen's part of NewQuestion, before the question is built.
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

    // A label of the counters frame (fraRightWrong), in its colour.
    QLabel *counterLabel(const char *name, const QString &text, const QRect &twips, const QFont &font,
                         const QColor &colour, bool centred);
    // The tab order of both screens: the screen's own new-question or new-game button
    // first, then Menu, the letter type, the font sizes and the sound switch.
    void setTabOrderAfter(QWidget *first);
    // Hands the keys a to d of these controls to KeyboardSelection.
    void listenForAnswerKeys(QWidget *control);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildQuestion();
    void leaveForMenu();

    QuestionState &m_question;
};

