#include "screens/GameScreen.h"

#include "content/QuizTables.h"
#include "platform/AnimatedPicture.h"
#include "platform/ErrorReport.h"
#include "platform/Platform.h"
#include "platform/Twips.h"
#include "platform/UiFonts.h"
#include "screens/AnswerLabel.h"
#include "shell/Controls.h"
#include "shell/FacePicture.h"
#include "shell/FontFiles.h"
#include "shell/GameApp.h"
#include "shell/GlyphLabel.h"
#include "sound/SoundPlayback.h"

#include <QCloseEvent>
#include <QFontInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace {
QRect px(const QRect &twips)
{
    return twRect(twips.x(), twips.y(), twips.width(), twips.height());
}
} // namespace

GameScreen::GameScreen(QuestionState &question, const QString &objectName, const QString &caption)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                           | Qt::WindowCloseButtonHint),
      m_question(question)
{
    setObjectName(objectName);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setMouseTracking(true);
}

GameScreen::~GameScreen() = default;

void GameScreen::createSharedLabels(const GameScreenLayout &layout)
{
    resize(tw(layout.client.width()), tw(layout.client.height()));

    lblHebrewLetter = new GlyphLabel(this);
    lblHebrewLetter->setObjectName(QStringLiteral("lblHebrewLetter"));
    lblHebrewLetter->setGeometry(px(layout.lblHebrewLetter));
    QFont design(QStringLiteral("Wingdings"));
    design.setPointSizeF(48);
    lblHebrewLetter->setGlyphFont(design);
    lblHebrewLetter->setAutoSize(true);

    for (int i = 3; i >= 0; --i) {
        auto *answer = new AnswerLabel(i, this);
        answer->setObjectName(QStringLiteral("lblAnswer%1").arg(i));
        answer->setGeometry(px(layout.lblAnswer[i]));
        answer->setLabelFont(uiFont(QStringLiteral("Times New Roman"), 20.25, true));
        answer->setCaption(QString(QChar(u'A' + i)));
        connect(answer, &AnswerLabel::clicked, this, [this](int index) { lblAnswer_Click(index); });
        connect(answer, &AnswerLabel::pointerMoved, this, &GameScreen::lblAnswer_MouseMove);
        lblAnswer[i] = answer;
    }

    lblWhatLetter = makeLabel(this, "lblWhatLetter", QStringLiteral("What Is This Letter?:"), layout.lblWhatLetter,
                              uiFont(QStringLiteral("Arial"), 15.75, true));
    lblWhatLetter->setWordWrap(true);
    setTextColour(lblWhatLetter, vbColour(0xFF0000));

    // The two faces lie on top of each other; at most one shows.
    imgWrong = new FacePicture(FacePicture::Mood::Frowning, FacePicture::Look::LineArt, this);
    imgWrong->setObjectName(QStringLiteral("imgWrong"));
    imgWrong->setGeometry(px(layout.imgCorrect));
    imgWrong->hide();
    imgCorrect = new FacePicture(FacePicture::Mood::Smiling, FacePicture::Look::LineArt, this);
    imgCorrect->setObjectName(QStringLiteral("imgCorrect"));
    imgCorrect->setGeometry(px(layout.imgCorrect));
    imgCorrect->setTakesNoInput(true);
    imgCorrect->hide();
}

void GameScreen::createSharedControls(const GameScreenLayout &layout)
{
    const QColor silver = vbColour(0xC0C0C0);
    dxgSmileyLine = new AnimatedPicture(this);
    dxgSmileyLine->setObjectName(QStringLiteral("dxgSmileyLine"));
    dxgSmileyLine->setGeometry(px(layout.dxgSmileyLine));
    dxgSmileyLine->setBackColor(silver);
    dxgSmileyLine->hide();
    dxgDancingSmiley = new AnimatedPicture(this);
    dxgDancingSmiley->setObjectName(QStringLiteral("dxgDancingSmiley"));
    dxgDancingSmiley->setGeometry(px(layout.dxgDancingSmiley));
    dxgDancingSmiley->setBackColor(silver);
    dxgDancingSmiley->hide();

    const QFont arial = uiFont(QStringLiteral("Arial"), 12);
    const QFont arialBold = uiFont(QStringLiteral("Arial"), 12, true);
    Frame2 = makeFrame(this, "Frame2", QStringLiteral("Set Font Size"), layout.Frame2);
    cmdFontLetter = makeButton(Frame2, "cmdFontLetter", QStringLiteral("Hebrew &Letter"), layout.cmdFontLetter, arial);
    cmdFontAnswer = makeButton(Frame2, "cmdFontAnswer", QStringLiteral("&Answers"), layout.cmdFontAnswer, arial);
    fraLetterType = makeFrame(this, "fraLetterType", QStringLiteral("Letter Type"), layout.fraLetterType);
    optPrint = makeOption(fraLetterType, "optPrint", QStringLiteral("&Print"), layout.optPrint, arialBold);
    optScript = makeOption(fraLetterType, "optScript", QStringLiteral("&Script"), layout.optScript,
                           uiFont(QStringLiteral("Script MT Bold"), 15.75, true));
    Frame1 = makeFrame(this, "Frame1", QStringLiteral("Sound"), layout.Frame1);
    optSoundOn = makeOption(Frame1, "optSoundOn", QStringLiteral("&On"), layout.optSoundOn, arialBold);
    optSoundOff = makeOption(Frame1, "optSoundOff", QStringLiteral("O&ff"), layout.optSoundOff, arialBold);
    cmdMenu = makeButton(this, "cmdMenu", QStringLiteral("&Menu"), layout.cmdMenu, arial);
    fraRightWrong = makeFrame(this, "fraRightWrong", QString(), layout.fraRightWrong);

    connect(optPrint, &QRadioButton::clicked, this, &GameScreen::optPrint_Click);
    connect(optScript, &QRadioButton::clicked, this, &GameScreen::optScript_Click);
    connect(cmdFontLetter, &QPushButton::clicked, this, &GameScreen::cmdFontLetter_Click);
    connect(cmdFontAnswer, &QPushButton::clicked, this, &GameScreen::cmdFontAnswer_Click);
    connect(cmdMenu, &QPushButton::clicked, this, &QWidget::close);
    for (QWidget *control : std::initializer_list<QWidget *>{cmdFontLetter, cmdFontAnswer, optPrint, optScript,
                                                             optSoundOn, optSoundOff, cmdMenu})
        listenForAnswerKeys(control);
}

QLabel *GameScreen::counterLabel(const char *name, const QString &text, const QRect &twips, const QFont &font,
                                 const QColor &colour, bool centred)
{
    QLabel *label = makeLabel(fraRightWrong, name, text, twips, font,
                              (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    setTextColour(label, colour);
    return label;
}

void GameScreen::setTabOrderAfter(QWidget *first)
{
    QWidget *order[] = {first, cmdMenu, optPrint, optScript, cmdFontLetter, cmdFontAnswer, optSoundOn, optSoundOff};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void GameScreen::Form_Load()
{
    // A Hebrew face that cannot be set means the fonts are not where the system looks:
    // copy them there, quietly. A failure of that copy ends the load and goes to the
    // Play button that is opening this screen.
    const Steps steps([](const GameError &e) {
        if (e.number() == GameError::InvalidPropertyValue)
            CopyFonts();
        else
            showErrorReport(e);
    });
    steps([&] { optPrint->setChecked(true); });
    steps([&] { optSoundOn->setChecked(true); });
    steps([&] { setGlyphFace(FontFiles::PrintFace); });
    steps([&] {
        QScreen *display = screen() ? screen() : QGuiApplication::primaryScreen();
        dxgSmileyLine->resize(display->geometry().width(), dxgSmileyLine->height());
    });
    steps([&] { dxgSmileyLine->setFile(platform().programFolder() + FeedbackPaths::SmileyLine); });
    steps([&] { dxgDancingSmiley->setFile(platform().programFolder() + FeedbackPaths::DancingSmiley); });
    steps([&] { startScreen(); });
    cmdMenu->setFocus();
}

bool GameScreen::soundOn() const
{
    return optSoundOn->isChecked();
}

void GameScreen::setGlyphFace(const QString &face)
{
    QFont font = lblHebrewLetter->glyphFont();
    font.setFamilies({face});
    font.setFamily(face);
    font.setStyleStrategy(QFont::NoFontMerging);
    if (QFontInfo(font).family().compare(face, Qt::CaseInsensitive) != 0)
        raiseError(GameError::InvalidPropertyValue);
    lblHebrewLetter->setGlyphFont(font);
}

void GameScreen::optPrint_Click()
{
    Steps::reporting()([&] {
        if (optPrint->isChecked())
            setGlyphFace(FontFiles::PrintFace);
    });
}

void GameScreen::optScript_Click()
{
    Steps::reporting()([&] {
        if (optScript->isChecked())
            setGlyphFace(FontFiles::ScriptFace);
    });
}

namespace {
FontChoice presetFrom(const QFont &font)
{
    return {QFontInfo(font).family(), font.bold(), font.italic(), static_cast<float>(font.pointSizeF())};
}
} // namespace

void GameScreen::cmdFontLetter_Click()
{
    QFont font = lblHebrewLetter->glyphFont();
    const float size = platform().fontPicker().showFont(presetFrom(font), this);
    // Only the size is taken from the dialog; face, bold and italic stay.
    if (size > 0)
        font.setPointSizeF(size);
    lblHebrewLetter->setGlyphFont(font);
}

void GameScreen::cmdFontAnswer_Click()
{
    const float size = platform().fontPicker().showFont(presetFrom(lblAnswer[0]->font()), this);
    for (AnswerLabel *answer : lblAnswer) {
        QFont font = answer->font();
        if (size > 0)
            font.setPointSizeF(size);
        answer->setLabelFont(font);
    }
}

void GameScreen::KeyboardSelection(int keyAscii)
{
    Steps::reporting()([&] {
        int slot = -1;
        switch (keyAscii) {
        case 'a': case 'A': slot = 0; break;
        case 'b': case 'B': slot = 1; break;
        case 'c': case 'C': slot = 2; break;
        case 'd': case 'D': slot = 3; break;
        default: return;
        }
        // A disabled answer cannot be clicked; its key is ignored too, so an answered
        // question cannot be scored again.
        if (!lblAnswer[slot]->isEnabled())
            return;
        lblAnswer_Click(slot);
    });
}

void GameScreen::listenForAnswerKeys(QWidget *control)
{
    control->installEventFilter(this);
}

bool GameScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        if (text.size() == 1 && !(key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)))
            KeyboardSelection(text.at(0).unicode());
    }
    // The key still reaches the control that has the focus.
    return QWidget::eventFilter(watched, event);
}

void GameScreen::lblAnswer_MouseMove(int index)
{
    QuestionState &q = m_question;
    if ((q.HoverFlag & (soundOn() ? -1 : 0)) != 0) {
        lblAnswer[index]->setForeColor(hoverColour());
        PlayEntrySound(q.OptionEntry[index]);
    }
    q.HoverFlag = -1;
}

void GameScreen::Form_MouseMove()
{
    m_question.HoverFlag = 0;
    setAnswerColours(Qt::black);
}

void GameScreen::mouseMoveEvent(QMouseEvent *event)
{
    Form_MouseMove();
    event->accept();
}

void GameScreen::NewQuestion()
{
    RunNewQuestion([this] { resetForQuestion(); }, [this] { buildQuestion(); });
}

void GameScreen::buildQuestion()
{
    BuildQuestion(m_question, {[this](const QByteArray &glyph) { lblHebrewLetter->setCaption(glyph); },
                               [this](int slot, const QString &caption) { lblAnswer[slot]->setCaption(caption); }});
}

void GameScreen::showFeedback(bool right)
{
    if (right) {
        dxgSmileyLine->show();
        dxgDancingSmiley->show();
        imgCorrect->show();
        imgWrong->hide();
    } else {
        imgWrong->show();
        imgCorrect->hide();
    }
}

void GameScreen::setAnswersEnabled(bool enabled)
{
    for (AnswerLabel *answer : lblAnswer)
        answer->setEnabled(enabled);
}

void GameScreen::setAnswerColours(const QColor &colour)
{
    for (AnswerLabel *answer : lblAnswer)
        answer->setForeColor(colour);
}

void GameScreen::closeEvent(QCloseEvent *event)
{
    if (askBeforeLeaving()
        && !notAnsweredNo(platform().msgBox(), {QStringLiteral("Are you sure you want to quit this game?"),
                                                QStringLiteral("Quit This Game?"), MsgButtons::YesNo,
                                                MsgIcon::Warning, MsgResult::Yes})) {
        event->ignore();
        return;
    }
    leaveForMenu();
    event->accept();
}

void GameScreen::leaveForMenu()
{
    GameApp::instance().showMenu();
    GameApp::instance().unloadChart();
}
