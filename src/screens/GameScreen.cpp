// SPDX-License-Identifier: GPL-2.0-or-later
#include "screens/GameScreen.h"

#include "platform/ErrorReport.h"
#include "platform/FontInstaller.h"
#include "platform/Platform.h"
#include "sound/SoundPlayer.h"
#include "widgets/AnimatedPicture.h"
#include "widgets/AnswerLabel.h"
#include "widgets/Controls.h"
#include "widgets/DesignScale.h"
#include "widgets/FacePicture.h"
#include "widgets/GlyphLabel.h"
#include "widgets/LayoutFreeKeys.h"
#include "widgets/TranslatedDesign.h"
#include "widgets/Twips.h"
#include "widgets/UiFonts.h"
#include "widgets/WindowPlacement.h"

#include <QCloseEvent>
#include <QFontInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

// The window has a title bar, system menu, maximise and close boxes but no minimise box. The
// constructor builds nothing: a subclass adds the shared labels, its own controls and the shared
// controls, then calls load.
GameScreen::GameScreen(GameContext &context, QuizGame &game, const QString &objectName, const QString &caption)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_context(context), m_game(game), m_caption(caption)
{
    setObjectName(objectName);
    // Once a close is accepted in closeEvent, the screen is deleted, so it is never reopened; a
    // new screen is built instead.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    // Tracking makes mouseMoveEvent fire without a button held, which is how crossing the bare
    // screen clears the hover state and answer colours.
    setMouseTracking(true);
}

GameScreen::~GameScreen() = default;

void GameScreen::createSharedLabels(const GameScreenLayout &layout)
{
    // The layout is in twips; the pixel size kept here is what load later hands to DesignScale and
    // to the restored-window placement.
    m_designSize = twSize(layout.client);
    resize(m_designSize);

    m_hebrewLetter = new GlyphLabel(this);
    m_hebrewLetter->setObjectName(QStringLiteral("lblHebrewLetter"));
    m_hebrewLetter->setGeometry(twRect(layout.hebrewLetter));
    // Wingdings at 48 points only sets the starting size; load replaces the face with the printed
    // one through setGlyphFace, which keeps this size.
    QFont design(QStringLiteral("Wingdings"));
    design.setPointSizeF(48);
    m_hebrewLetter->setGlyphFont(design);
    m_hebrewLetter->setAutoSize(true);

    // Slot i gets caption 'A' + i, so slot 0 is A and slot 3 is D, the same numbering
    // keyboardSelection derives from key - 'a'.
    for (int i = 3; i >= 0; --i) {
        auto *answer = new AnswerLabel(i, this);
        answer->setObjectName(QStringLiteral("lblAnswer%1").arg(i));
        answer->setGeometry(twRect(layout.answers[i]));
        answer->setLabelFont(uiFont(QStringLiteral("Times New Roman"), 20.25, true));
        answer->setCaption(QString(QChar(u'A' + i)));
        // Clicks go through the pure virtual onAnswerClicked, so each screen's own answer rules
        // decide the result.
        connect(answer, &AnswerLabel::clicked, this, [this](int index) { onAnswerClicked(index); });
        connect(answer, &AnswerLabel::pointerMoved, this, &GameScreen::onAnswerHovered);
        m_answers[i] = answer;
    }

    m_whatLetter = makeLabel(this, "lblWhatLetter", tr("What Is This Letter?:"), layout.whatLetter,
                             uiFont(QStringLiteral("Arial"), 15.75, true));
    m_whatLetter->setWordWrap(true);
    setTextColour(m_whatLetter, bgrColour(0xFF0000));

    // The two faces lie on top of each other; at most one shows.
    m_wrongFace = new FacePicture(FacePicture::Mood::Frowning, FacePicture::Look::LineArt, this);
    m_wrongFace->setObjectName(QStringLiteral("imgWrong"));
    m_wrongFace->setGeometry(twRect(layout.faces));
    m_wrongFace->hide();
    m_correctFace = new FacePicture(FacePicture::Mood::Smiling, FacePicture::Look::LineArt, this);
    m_correctFace->setObjectName(QStringLiteral("imgCorrect"));
    m_correctFace->setGeometry(twRect(layout.faces));
    m_correctFace->setTakesNoInput(true);
    m_correctFace->hide();
}

void GameScreen::createSharedControls(const GameScreenLayout &layout)
{
    const QColor silver = bgrColour(0xC0C0C0);
    m_smileyLine = new AnimatedPicture(this);
    m_smileyLine->setObjectName(QStringLiteral("dxgSmileyLine"));
    m_smileyLine->setGeometry(twRect(layout.smileyLine));
    m_smileyLine->setBackColor(silver);
    m_smileyLine->hide();
    m_dancingSmiley = new AnimatedPicture(this);
    m_dancingSmiley->setObjectName(QStringLiteral("dxgDancingSmiley"));
    m_dancingSmiley->setGeometry(twRect(layout.dancingSmiley));
    m_dancingSmiley->setBackColor(silver);
    m_dancingSmiley->hide();

    const QFont arial = uiFont(QStringLiteral("Arial"), 12);
    const QFont arialBold = uiFont(QStringLiteral("Arial"), 12, true);
    //: frame of the two buttons that set the size of the letter's and the answers' fonts
    m_fontSizeFrame = makeFrame(this, "Frame2", tr("Set Font Size"), layout.fontSizeFrame);
    //: button: sets the font size of the big Hebrew letter
    m_letterFontButton =
        makeButton(m_fontSizeFrame, "cmdFontLetter", tr("Hebrew &Letter"), layout.letterFontButton, arial);
    //: button: sets the font size of the four answers
    m_answerFontButton = makeButton(m_fontSizeFrame, "cmdFontAnswer", tr("&Answers"), layout.answerFontButton, arial);
    //: frame: the Hebrew letter shown printed or handwritten
    m_letterTypeFrame = makeFrame(this, "fraLetterType", tr("Letter Type"), layout.letterTypeFrame);
    //: option: the letter in its printed (block) form
    m_print = makeOption(m_letterTypeFrame, "optPrint", tr("&Print"), layout.print, arialBold);
    //: option: the letter in its handwritten (cursive) form
    m_script = makeOption(m_letterTypeFrame, "optScript", tr("&Script"), layout.script,
                          uiFont(QStringLiteral("Script MT Bold"), 15.75, true));
    //: frame of the switch that turns the game's sound on or off
    m_soundFrame = makeFrame(this, "Frame1", tr("Sound"), layout.soundFrame);
    //: option: sound on
    m_soundOn = makeOption(m_soundFrame, "optSoundOn", tr("&On"), layout.soundOn, arialBold);
    //: option: sound off
    m_soundOff = makeOption(m_soundFrame, "optSoundOff", tr("O&ff"), layout.soundOff, arialBold);
    //: button: leaves the game for the main menu
    m_menuButton = makeButton(this, "cmdMenu", tr("&Menu"), layout.menuButton, arial);
    // The frame has no title; each screen fills it with its own labels through counterLabel.
    m_countersFrame = makeFrame(this, "fraRightWrong", QString(), layout.countersFrame);

    connect(m_print, &QRadioButton::clicked, this, &GameScreen::onPrintClicked);
    connect(m_script, &QRadioButton::clicked, this, &GameScreen::onScriptClicked);
    // The sound switch needs no handler of its own: soundOn() reads m_soundOn whenever hover sound
    // is decided, so only the change is announced.
    connect(m_soundOn, &QRadioButton::clicked, this, &GameScreen::settingsChanged);
    connect(m_soundOff, &QRadioButton::clicked, this, &GameScreen::settingsChanged);
    connect(m_letterFontButton, &QPushButton::clicked, this, &GameScreen::onLetterFontClicked);
    connect(m_answerFontButton, &QPushButton::clicked, this, &GameScreen::onAnswerFontClicked);
    // Menu only closes the window; the confirmation and the leaving signal come from closeEvent.
    connect(m_menuButton, &QPushButton::clicked, this, &QWidget::close);
    // Only these shared controls are watched here; a screen's own focusable controls answer a to d
    // only if the screen passes them to listenForAnswerKeys too.
    for (QWidget *control : std::initializer_list<QWidget *>{m_letterFontButton, m_answerFontButton, m_print, m_script,
                                                             m_soundOn, m_soundOff, m_menuButton})
        listenForAnswerKeys(control);
}

QLabel *GameScreen::counterLabel(const char *name, const QString &text, const QRect &twips, const QFont &font,
                                 const QColor &colour, bool centred)
{
    // Every counter label is top-aligned; centred ones are horizontally centred, the rest
    // left-aligned.
    QLabel *label = makeLabel(m_countersFrame, name, text, twips, font,
                              (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    setTextColour(label, colour);
    return label;
}

void GameScreen::setTabOrderAfter(QWidget *first)
{
    // Each neighbouring pair is linked, so the eight widgets give seven setTabOrder calls,
    // starting from the screen's own button.
    QWidget *order[] = {first,     m_menuButton, m_print, m_script, m_letterFontButton, m_answerFontButton,
                        m_soundOn, m_soundOff};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

QString GameScreen::dataPath(const QString &fixedPath) const
{
    // Plain concatenation with no separator added, so fixedPath must carry its own leading
    // separator.
    return m_context.platform.dataFolder() + fixedPath;
}

void GameScreen::load()
{
    // Every control exists now: the design is fitted to a screen smaller than itself.
    DesignScale::attach(this, this, m_designSize);
    // Shown filling the screen; restored from maximised, at its design size.
    keepFrameOnScreenWhenRestored(this, m_designSize);
    // The steps below run one by one, each through the handler, so a GameError in one step is
    // dealt with there instead of escaping load.
    Platform &platform = m_context.platform;
    // A Hebrew face that cannot be set means the fonts are not where the system looks:
    // copy them there, quietly. A failure of that copy ends the load and goes to the
    // Play button that is opening this screen.
    const Steps steps([&platform](const GameError &e) {
        if (e.number() == GameError::InvalidPropertyValue)
            copyFonts(platform);
        else
            showErrorReport(platform.msgBox(), e);
    });
    // setChecked does not emit clicked, so onPrintClicked does not run here; the printed face is
    // set by its own step two lines below.
    steps([&] { m_print->setChecked(true); });
    steps([&] { m_soundOn->setChecked(true); });
    steps([&] { setGlyphFace(FontFiles::PrintFace); });
    steps([&] {
        // A screen not yet shown may have no screen of its own; the primary screen is used then.
        QScreen *display = screen() ? screen() : QGuiApplication::primaryScreen();
        // The right edge is taken before widening, so the mirrored case can keep it. Example:
        // right edge 599, new width 1920: x becomes 599 - 1920 + 1 = -1320, and the right edge
        // stays at 599.
        const int end = m_smileyLine->geometry().right();
        m_smileyLine->resize(display->geometry().width(), m_smileyLine->height());
        // Mirrored for a language read right to left, it reaches out to the left instead.
        if (TranslatedDesign::isMirrored(m_smileyLine))
            m_smileyLine->move(end - m_smileyLine->width() + 1, m_smileyLine->y());
    });
    steps([&] { m_smileyLine->setFile(platform.files().localPath(dataPath(FeedbackPaths::SmileyLine))); });
    steps([&] { m_dancingSmiley->setFile(platform.files().localPath(dataPath(FeedbackPaths::DancingSmiley))); });
    steps([&] { startScreen(); });
    // Focus goes to Menu after every step, whatever the steps did.
    m_menuButton->setFocus();
}

void GameScreen::showChild(const QString &name)
{
    // An empty name, as for Guest, leaves the bare caption; otherwise the name follows the caption
    // after " - ".
    setWindowTitle(name.isEmpty() ? m_caption : m_caption + QStringLiteral(" - ") + name);
}

bool GameScreen::soundOn() const
{
    return m_soundOn->isChecked();
}

void GameScreen::setGlyphFace(const QString &face)
{
    QFont font = m_hebrewLetter->glyphFont();
    // Both the family list and the family are set to the one face, and merging is off, so
    // QFontInfo reports the face actually matched and not a substitute.
    font.setFamilies({face});
    font.setFamily(face);
    font.setStyleStrategy(QFont::NoFontMerging);
    // The comparison ignores case; on a mismatch the error is raised before the label changes, so
    // the old font stays.
    if (QFontInfo(font).family().compare(face, Qt::CaseInsensitive) != 0)
        raiseError(GameError::InvalidPropertyValue);
    m_hebrewLetter->setGlyphFont(font);
}

void GameScreen::onPrintClicked()
{
    // A GameError from the face change goes to the message box; settingsChanged is still emitted
    // afterwards.
    Steps::reporting(m_context.platform.msgBox())([&] {
        // Acts only when Print is checked after the click; clicking an already checked Print sets
        // the same face again.
        if (m_print->isChecked())
            setGlyphFace(FontFiles::PrintFace);
    });
    emit settingsChanged();
}

void GameScreen::onScriptClicked()
{
    Steps::reporting(m_context.platform.msgBox())([&] {
        if (m_script->isChecked())
            setGlyphFace(FontFiles::ScriptFace);
    });
    emit settingsChanged();
}

ChildSettings GameScreen::settings() const
{
    ChildSettings settings;
    // Any letter type other than Script is stored as Print.
    settings.letterType = m_script->isChecked() ? ChildSettings::LetterType::Script : ChildSettings::LetterType::Print;
    settings.letterSize = m_hebrewLetter->glyphFont().pointSizeF();
    // Only answer A's size is read; the font dialogs and applySettings always give all four
    // answers the same size.
    settings.answerSize = m_answers[0]->font().pointSizeF();
    settings.soundOn = soundOn();
    return settings;
}

void GameScreen::applySettings(const ChildSettings &settings)
{
    // Blocking this screen's signals keeps the click handlers called below from emitting
    // settingsChanged while saved settings are being restored.
    const QSignalBlocker quiet(this);
    if (settings.letterType == ChildSettings::LetterType::Script) {
        m_script->setChecked(true);
        onScriptClicked();
    } else {
        m_print->setChecked(true);
        onPrintClicked();
    }
    // A size of zero or less, such as one never saved, keeps the current size.
    if (settings.letterSize > 0) {
        QFont font = m_hebrewLetter->glyphFont();
        font.setPointSizeF(settings.letterSize);
        m_hebrewLetter->setGlyphFont(font);
    }
    if (settings.answerSize > 0)
        for (AnswerLabel *answer : m_answers) {
            QFont font = answer->font();
            font.setPointSizeF(settings.answerSize);
            answer->setLabelFont(font);
        }
    (settings.soundOn ? m_soundOn : m_soundOff)->setChecked(true);
}

namespace {
FontChoice presetFrom(const QFont &font)
{
    // The family comes from QFontInfo, so the dialog is preset with the face really in use; the
    // size is narrowed to float.
    return {QFontInfo(font).family(), font.bold(), font.italic(), static_cast<float>(font.pointSizeF())};
}
} // namespace

void GameScreen::onLetterFontClicked()
{
    QFont font = m_hebrewLetter->glyphFont();
    // A size of zero or less from the dialog keeps the old size, yet the font is set again and
    // settingsChanged is emitted anyway.
    const float size = m_context.platform.fontPicker().showFont(presetFrom(font), this);
    // Only the size is taken from the dialog; face, bold and italic stay.
    if (size > 0)
        font.setPointSizeF(size);
    m_hebrewLetter->setGlyphFont(font);
    emit settingsChanged();
}

void GameScreen::onAnswerFontClicked()
{
    // The dialog is preset from answer A; its size, if positive, then goes to all four answers.
    const float size = m_context.platform.fontPicker().showFont(presetFrom(m_answers[0]->font()), this);
    for (AnswerLabel *answer : m_answers) {
        QFont font = answer->font();
        if (size > 0)
            font.setPointSizeF(size);
        answer->setLabelFont(font);
    }
    emit settingsChanged();
}

void GameScreen::keyboardSelection(int key)
{
    Steps::reporting(m_context.platform.msgBox())([&] {
        // Example: 'c' gives slot 2, 'D' gives slot 3; any other key returns with nothing done.
        int slot = -1;
        if (key >= 'a' && key <= 'd')
            slot = key - 'a';
        else if (key >= 'A' && key <= 'D')
            slot = key - 'A';
        else
            return;
        // A disabled answer cannot be clicked; its key is ignored too, so an answered
        // question cannot be scored again.
        if (!m_answers[slot]->isEnabled())
            return;
        onAnswerClicked(slot);
    });
}

void GameScreen::listenForAnswerKeys(QWidget *control)
{
    control->installEventFilter(this);
}

bool GameScreen::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses are examined; every event, these included, goes on to the base filter
    // below.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The key at A's place answers A whatever the keyboard layout types there.
        if (!(key->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
            const QChar latin = LayoutFreeKeys::latinOf(key);
            // A key with no Latin letter at its place gives a null character and is ignored.
            if (!latin.isNull())
                keyboardSelection(latin.unicode());
        }
    }
    // The key still reaches the control that has the focus.
    return QWidget::eventFilter(watched, event);
}

void GameScreen::onAnswerHovered(int index)
{
    // Colour and sound apply only while the question's hoverFlag shares a bit with flagOf for the
    // current sound switch; the flag is set to FlagOn after every hover either way.
    QuestionState &q = question();
    if ((q.hoverFlag & flagOf(soundOn())) != 0) {
        m_answers[index]->setForeColor(hoverColour());
        // Every move over the answer would start its sound again: while the pointer stays
        // on the answer whose name is still being spoken, let it finish.
        const Int16 entry = q.optionEntry[index];
        // The name is spoken again when the pointer moves to another answer, or stays on the same
        // one after its sound has ended.
        if (index != m_soundingAnswer || !m_context.sound.isPlayingEntry(entry))
            m_context.sound.playEntry(entry);
        m_soundingAnswer = index;
    }
    q.hoverFlag = FlagOn;
}

void GameScreen::onBareScreenHovered()
{
    // The flag is cleared and all four answers go back to black, whatever colour hovering gave
    // them.
    question().hoverFlag = FlagOff;
    setAnswerColours(Qt::black);
}

void GameScreen::mouseMoveEvent(QMouseEvent *event)
{
    // Forgetting the sounding answer means that coming back to it speaks its name again.
    m_soundingAnswer = NoAnswer;
    onBareScreenHovered();
    event->accept();
}

void GameScreen::startNewQuestion()
{
    runNewQuestion([this] { resetForQuestion(); }, [this] { buildQuestion(); });
}

void GameScreen::buildQuestion()
{
    // The game fills the question through the two callbacks: one sets the big letter's glyph
    // bytes, the other writes a caption into an answer slot.
    m_game.buildQuestion({[this](const QByteArray &glyph) { m_hebrewLetter->setCaption(glyph); },
                          [this](int slot, const QString &caption) { m_answers[slot]->setCaption(caption); }});
}

void GameScreen::showFeedback(bool right)
{
    // A right answer shows both animations and the smiling face.
    if (right) {
        m_smileyLine->show();
        m_dancingSmiley->show();
        m_correctFace->show();
        m_wrongFace->hide();
    } else {
        // A wrong answer swaps only the faces; the animations are left as they were.
        m_wrongFace->show();
        m_correctFace->hide();
    }
}

void GameScreen::setAnswersEnabled(bool enabled)
{
    for (AnswerLabel *answer : m_answers)
        answer->setEnabled(enabled);
}

void GameScreen::setAnswerColours(const QColor &colour)
{
    for (AnswerLabel *answer : m_answers)
        answer->setForeColor(colour);
}

void GameScreen::closeEvent(QCloseEvent *event)
{
    // Confirmation is asked only when the screen wants it; any answer but Yes ignores the close,
    // so the window stays and leaving is not emitted.
    if (askBeforeLeaving()
        && !notAnsweredNo(m_context.platform.msgBox(),
                          {tr("Are you sure you want to quit this game?"), tr("Quit This Game?"), MsgButtons::YesNo,
                           MsgIcon::Warning, MsgResult::Yes})) {
        event->ignore();
        return;
    }
    // The menu comes back; then the screen closes.
    emit leaving();
    event->accept();
}
