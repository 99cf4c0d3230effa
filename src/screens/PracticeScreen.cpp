// SPDX-License-Identifier: GPL-2.0-or-later
#include "screens/PracticeScreen.h"

#include "content/Items.h"
#include "content/QuizModes.h"
#include "platform/ErrorReport.h"
#include "platform/FontInstaller.h"
#include "platform/Platform.h"
#include "sound/SoundPlayer.h"
#include "widgets/AnswerLabel.h"
#include "widgets/Controls.h"
#include "widgets/DesignScale.h"
#include "widgets/FacePicture.h"
#include "widgets/GlyphLabel.h"
#include "widgets/LayoutFreeKeys.h"
#include "widgets/UiFonts.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QColor Blue = bgrColour(0xFF0000);
const QColor Red = bgrColour(0x0000FF);
const QColor Green = bgrColour(0x008000);
const QColor Greyed = bgrColour(0xC0C0C0);
// Point sizes: the first is used when the settings give no letter size (0 or below); the second is
// for the two letters side by side after a wrong pick.
constexpr double DefaultLetterSize = 120;
constexpr double ExplainLetterSize = 72;
// How often, in milliseconds, sayNext checks whether the entry being spoken has finished so that
// the next one can start.
constexpr int SpeechCheckMs = 50;
// The size the window is laid out for; filling a bigger screen, its text grows with it.
constexpr QSize DesignSize(900, 680);
// The face's side in pixels at design size; resizeEvent scales it with the window.
constexpr int FaceSize = 96;

QLabel *label(QWidget *parent, const char *name, const QFont &font, Qt::Alignment alignment = Qt::AlignCenter)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(font);
    l->setAlignment(alignment);
    l->setWordWrap(true);
    return l;
}

GlyphLabel *glyphLabel(QWidget *parent, const char *name, const QString &face, double size)
{
    auto *g = new GlyphLabel(parent);
    g->setObjectName(QString::fromLatin1(name));
    QFont font(face);
    // NoFontMerging stops Qt from borrowing missing glyphs from another font, so a letter is drawn
    // only in the chosen face.
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setPointSizeF(size);
    g->setGlyphFont(font);
    return g;
}

// Joins with comma and space, so {"x", "y"} gives "x, y". The callers show a sentence of their own
// for an empty list instead.
QString listed(const QStringList &names)
{
    return names.join(QStringLiteral(", "));
}
} // namespace

PracticeScreen::PracticeScreen(GameContext &context, PracticeGame &game, const QString &childName,
                               const ChildSettings &settings)
    : QWidget(nullptr, Qt::Window), m_context(context), m_game(game), m_childName(childName), m_settings(settings)
{
    setObjectName(QStringLiteral("frmPractice"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Lumarek - Practice - %1").arg(childName));
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, Qt::white);
    setPalette(ground);

    // The Script letter type takes the script face, and any other type takes the print face;
    // glyphOf chooses the glyph data the same way.
    const QString face =
        settings.letterType == ChildSettings::LetterType::Script ? FontFiles::ScriptFace : FontFiles::PrintFace;
    const QFont big = uiFont(QStringLiteral("Arial"), 15.75, true);
    // An answer size of 0 or below means the default of 20.25 points.
    const QFont answerFont =
        uiFont(QStringLiteral("Times New Roman"), settings.answerSize > 0 ? settings.answerSize : 20.25, true);
    const QFont buttonFont = uiFont(QStringLiteral("Arial"), 12);

    auto *outer = new QVBoxLayout(this);
    // Page 0 is the question and page 1 the summary; isShowingSummary and the setCurrentIndex
    // calls rely on this order.
    m_pages = new QStackedWidget(this);
    m_pages->setMouseTracking(true);
    outer->addWidget(m_pages);

    // The question.
    auto *questionPage = new QWidget(m_pages);
    questionPage->setObjectName(QStringLiteral("pgQuestion"));
    questionPage->setMouseTracking(true);
    auto *page = new QVBoxLayout(questionPage);
    auto *top = new QHBoxLayout;
    m_number = label(questionPage, "lblQuestionNumber", big, Qt::AlignLeft | Qt::AlignVCenter);
    setTextColour(m_number, Blue);
    top->addWidget(m_number, 1);
    m_menu = new QPushButton(tr("&Menu"), questionPage);
    m_menu->setObjectName(QStringLiteral("cmdMenu"));
    m_menu->setFont(buttonFont);
    top->addWidget(m_menu);
    page->addLayout(top);

    m_whatLetter = label(questionPage, "lblWhatLetter", big);
    setTextColour(m_whatLetter, Blue);
    m_whatLetter->setText(m_game.mode() == SoundsMode ? tr("What Sound Is This?") : tr("What Is This Letter?"));
    page->addWidget(m_whatLetter);
    m_letter = glyphLabel(questionPage, "lblHebrewLetter", face,
                          settings.letterSize > 0 ? settings.letterSize : DefaultLetterSize);
    page->addWidget(m_letter, 0, Qt::AlignHCenter);
    // Room for the vowel mark beneath the letter.
    page->addSpacing(m_letter->fontMetrics().descent() / 2);

    auto *answers = new QGridLayout;
    answers->setHorizontalSpacing(48);
    // Four answer slots laid out two by two: slot i goes to row i/2 and column i%2, so slot 3 sits
    // at row 1, column 1. The slot number is what clicked and pointerMoved carry.
    for (int i = 0; i < 4; ++i) {
        auto *answer = new AnswerLabel(i, questionPage);
        answer->setObjectName(QStringLiteral("lblAnswer%1").arg(i));
        answer->setLabelFont(answerFont);
        answer->setCursor(Qt::PointingHandCursor);
        connect(answer, &AnswerLabel::clicked, this, &PracticeScreen::onAnswerClicked);
        connect(answer, &AnswerLabel::pointerMoved, this, &PracticeScreen::onAnswerHovered);
        answers->addWidget(answer, i / 2, i % 2, Qt::AlignLeft);
        m_answers[i] = answer;
    }
    auto *answersRow = new QHBoxLayout;
    answersRow->addStretch(1);
    answersRow->addLayout(answers);
    answersRow->addStretch(1);
    page->addLayout(answersRow);

    // What a wrong pick was, beside what was asked; hidden until one is made.
    m_explain = new QWidget(questionPage);
    m_explain->setObjectName(QStringLiteral("fraExplain"));
    auto *explain = new QVBoxLayout(m_explain);
    m_explainText = label(m_explain, "lblExplain", big);
    explain->addWidget(m_explainText);
    auto *pair = new QHBoxLayout;
    // Builds a letter above its name and sets the member pointers passed in. The asked letter goes
    // on the left and the picked one on the right, 96 pixels apart, centred by the stretches.
    const auto column = [&](GlyphLabel *&letter, QLabel *&name, const char *letterName, const char *nameName) {
        auto *box = new QVBoxLayout;
        letter = glyphLabel(m_explain, letterName, face, ExplainLetterSize);
        box->addWidget(letter, 0, Qt::AlignHCenter);
        name = label(m_explain, nameName, answerFont);
        box->addWidget(name);
        pair->addLayout(box);
    };
    pair->addStretch(1);
    column(m_askedLetter, m_askedName, "lblAskedLetter", "lblAskedName");
    pair->addSpacing(96);
    column(m_pickedLetter, m_pickedName, "lblPickedLetter", "lblPickedName");
    pair->addStretch(1);
    explain->addLayout(pair);
    m_explain->hide();
    page->addWidget(m_explain);
    page->addStretch(1);

    auto *bottom = new QHBoxLayout;
    m_face = new FacePicture(FacePicture::Mood::Smiling, FacePicture::Look::Sunny, questionPage);
    m_face->setObjectName(QStringLiteral("imgCorrect"));
    m_face->setFixedSize(FaceSize, FaceSize);
    m_face->setTakesNoInput(true);
    bottom->addWidget(m_face);
    bottom->addStretch(1);
    m_next = new QPushButton(tr("&Next Question"), questionPage);
    m_next->setObjectName(QStringLiteral("cmdNext"));
    m_next->setFont(buttonFont);
    m_next->setDefault(true);
    bottom->addWidget(m_next);
    page->addLayout(bottom);
    m_pages->addWidget(questionPage);

    // The summary.
    auto *summaryPage = new QWidget(m_pages);
    summaryPage->setObjectName(QStringLiteral("pgSummary"));
    auto *summary = new QVBoxLayout(summaryPage);
    summary->addStretch(1);
    m_summaryTitle = label(summaryPage, "lblSummaryTitle", uiFont(QStringLiteral("Arial"), 20.25, true));
    setTextColour(m_summaryTitle, Blue);
    summary->addWidget(m_summaryTitle);
    const QFont lines = uiFont(QStringLiteral("Arial"), 14.25);
    m_score = label(summaryPage, "lblScore", lines);
    m_met = label(summaryPage, "lblNew", lines);
    m_known = label(summaryPage, "lblKnownNow", lines);
    m_toPractise = label(summaryPage, "lblToPractise", lines);
    for (QLabel *line : {m_score, m_met, m_known, m_toPractise})
        summary->addWidget(line);
    summary->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_again = new QPushButton(tr("Practise &Again"), summaryPage);
    m_again->setObjectName(QStringLiteral("cmdAgain"));
    m_again->setFont(buttonFont);
    m_again->setDefault(true);
    auto *summaryMenu = new QPushButton(tr("&Menu"), summaryPage);
    summaryMenu->setObjectName(QStringLiteral("cmdSummaryMenu"));
    summaryMenu->setFont(buttonFont);
    buttons->addWidget(m_again);
    buttons->addWidget(summaryMenu);
    buttons->addStretch(1);
    summary->addLayout(buttons);
    m_pages->addWidget(summaryPage);

    m_speech = new QTimer(this);
    m_speech->setInterval(SpeechCheckMs);
    connect(m_speech, &QTimer::timeout, this, &PracticeScreen::sayNext);
    connect(m_next, &QPushButton::clicked, this, &PracticeScreen::onNextClicked);
    // Both Menu buttons close the window, so leaving always goes through closeEvent and its
    // question.
    connect(m_menu, &QPushButton::clicked, this, &QWidget::close);
    connect(summaryMenu, &QPushButton::clicked, this, &QWidget::close);
    connect(m_again, &QPushButton::clicked, this, &PracticeScreen::onAgainClicked);

    // The window starts at design size; resizeEvent scales the text up when it fills a bigger
    // screen.
    resize(DesignSize);
    // The first question is on show before the window is.
    showQuestion();
}

bool PracticeScreen::isShowingSummary() const
{
    return m_pages->currentIndex() == 1;
}

QByteArray PracticeScreen::glyphOf(const ContentItem &item) const
{
    return m_settings.letterType == ChildSettings::LetterType::Script ? item.scriptGlyph : item.printGlyph;
}

int PracticeScreen::entryOf(const ContentItem &item) const
{
    return m_game.mode() == SoundsMode ? item.soundEntry : item.letterEntry;
}

void PracticeScreen::showQuestion()
{
    const PracticeQuestion &q = m_game.question();
    m_pages->setCurrentIndex(0);
    m_number->setText(tr("Question %1 of %2").arg(m_game.questionNumber()).arg(m_game.length()));
    if (q.asked)
        m_letter->setCaption(glyphOf(*q.asked));
    for (int i = 0; i < 4; ++i) {
        const ContentItem *option = q.options[size_t(i)];
        // With arg given three values, %1 is the letter A to D, %2 a mark put first only when
        // names are in Hebrew, and %3 the option's name. Slot 1 reads "B   name". An empty option
        // shows just its letter.
        m_answers[size_t(i)]->setCaption(QStringLiteral("%2%1   %3")
                                             .arg(QChar(u'A' + i),
                                                  namesInHebrew() ? QStringLiteral("\u200F") : QString(),
                                                  option ? shownName(*option) : QString()));
        // Undoes the disabling and colouring from the previous question's answers.
        m_answers[size_t(i)]->setEnabled(true);
        m_answers[size_t(i)]->setForeColor(Qt::black);
    }
    m_explain->hide();
    m_face->hide();
    // Next stays disabled until a right answer; onNextClicked and the Enter key both check this.
    m_next->setEnabled(false);
    m_next->setText(tr("&Next Question"));
    // -1 lets the first hover over any slot be spoken.
    m_hovered = -1;
    // The keys a to d answer; the window itself takes them while no button has to.
    setFocus();
}

void PracticeScreen::onAnswerClicked(int slot)
{
    // Slots come from clicks and from the keys a to d. A number outside 0 to 3, or a slot greyed
    // by an earlier wrong pick, is ignored.
    if (slot < 0 || slot > 3 || !m_answers[size_t(slot)]->isEnabled())
        return;
    // The game judges the pick. If it is not judged or nothing was picked, the screen is left as
    // it is.
    const PracticeGame::Outcome outcome = m_game.answer(slot);
    if (!outcome.judged || !outcome.picked)
        return;
    const ContentItem &asked = *m_game.question().asked;
    const ContentItem &picked = *outcome.picked;
    // Only the chosen label stays enabled, so the others neither speak on hover nor take clicks.
    if (outcome.right) {
        // The right answer stays, in green; the others grey.
        for (AnswerLabel *answer : m_answers)
            answer->setEnabled(answer->index() == slot);
        m_answers[size_t(slot)]->setForeColor(Green);
        m_explainText->setText(tr("Yes! That is %1.").arg(shownName(asked)));
        setTextColour(m_explainText, Green);
        m_askedLetter->setVisible(false);
        m_askedName->setVisible(false);
        m_pickedLetter->setVisible(false);
        m_pickedName->setVisible(false);
        m_explain->show();
        m_face->show();
        if (m_settings.soundOn) {
            // Clears any names still queued from an earlier wrong pick, so they do not play over
            // the celebration.
            m_toSay.clear();
            m_speech->stop();
            Steps::silent()(
                [&] { m_context.sound.playFile(m_context.sound.dataFolder() + m_context.sound.celebrationSound()); });
        }
        // On the last question, Next leads to the summary; onNextClicked tells the two apart
        // through nextQuestion.
        if (outcome.sessionOver)
            m_next->setText(tr("See How It &Went"));
        m_next->setEnabled(true);
        m_next->setFocus();
        return;
    }
    // What was picked, said and shown beside the letter asked: no buzzer, no box to close.
    m_explainText->setText(tr("That is %1.").arg(shownName(picked)));
    setTextColour(m_explainText, Red);
    m_askedLetter->setCaption(glyphOf(asked));
    m_askedName->setText(shownName(asked));
    m_pickedLetter->setCaption(glyphOf(picked));
    m_pickedName->setText(shownName(picked));
    for (QWidget *part : std::initializer_list<QWidget *>{m_askedLetter, m_askedName, m_pickedLetter, m_pickedName})
        part->setVisible(true);
    m_explain->show();
    // Only the slots the game names are greyed. The rest stay open, so the child can try again
    // while Next stays disabled.
    for (int greyed : outcome.greyed) {
        m_answers[size_t(greyed)]->setEnabled(false);
        m_answers[size_t(greyed)]->setForeColor(Greyed);
    }
    // The picked item's name is spoken first, then the asked one's.
    if (m_settings.soundOn)
        say({&picked, &asked});
    // Takes focus back so the keys a to d keep answering.
    setFocus();
}

void PracticeScreen::say(const QList<const ContentItem *> &items)
{
    m_toSay.clear();
    // Items without a sound entry (below 0) are left out of the queue.
    for (const ContentItem *item : items)
        if (entryOf(*item) >= 0)
            m_toSay.append(entryOf(*item));
    // -1 means nothing is being waited on, so sayNext starts the first entry at once.
    m_saying = -1;
    sayNext();
    // The timer runs only if something is still queued after the first entry. With two entries,
    // the first plays now and the timer plays the second once the first ends.
    if (!m_toSay.isEmpty())
        m_speech->start();
}

void PracticeScreen::sayNext()
{
    // While the current entry is still playing, this tick waits. Once the queue is empty, the
    // timer stops itself.
    if (m_saying >= 0 && m_context.sound.isPlayingEntry(Int16(m_saying)))
        return;
    if (m_toSay.isEmpty()) {
        m_speech->stop();
        return;
    }
    m_saying = m_toSay.takeFirst();
    Steps::silent()([&] { m_context.sound.playEntry(Int16(m_saying)); });
}

void PracticeScreen::onAnswerHovered(int slot)
{
    // The name of an answer is spoken once as the pointer comes onto it.
    if (slot == m_hovered || !m_settings.soundOn || !m_answers[size_t(slot)]->isEnabled() || m_speech->isActive())
        return;
    // A slot is spoken only when the pointer comes to a slot other than the last one spoken. The
    // queue being active means a wrong pick's names are playing, and hovering does not cut in on
    // them.
    m_hovered = slot;
    const ContentItem *option = m_game.question().options[size_t(slot)];
    if (option && entryOf(*option) >= 0)
        Steps::silent()([&] { m_context.sound.playEntry(Int16(entryOf(*option))); });
}

void PracticeScreen::mouseMoveEvent(QMouseEvent *event)
{
    // A move over the window itself forgets the last slot, so leaving an answer and coming back
    // onto it speaks its name again.
    m_hovered = -1;
    QWidget::mouseMoveEvent(event);
}

void PracticeScreen::onNextClicked()
{
    // Guards the keyboard path and any other call while Next is disabled.
    if (!m_next->isEnabled())
        return;
    // Cuts off any names still queued before the screen changes.
    m_toSay.clear();
    m_speech->stop();
    // nextQuestion returning false means the session is over, so the summary is shown instead.
    if (m_game.nextQuestion())
        showQuestion();
    else
        showSummary();
}

void PracticeScreen::showSummary()
{
    const PracticeGame::Summary s = m_game.summary();
    m_summaryTitle->setText(tr("Well done, %1!").arg(m_childName));
    m_score->setText(tr("%1 of %2 right at the first try.").arg(s.firstTryRight).arg(s.questions));
    // Each list has its own sentence for the empty case, in place of an empty list after a colon.
    m_met->setText(s.met.isEmpty() ? tr("Nothing new this time.") : tr("New this time: %1.").arg(listed(s.met)));
    m_known->setText(s.knownNow.isEmpty() ? tr("Nothing new is known for sure yet.")
                                          : tr("Known now: %1.").arg(listed(s.knownNow)));
    m_toPractise->setText(s.toPractise.isEmpty() ? tr("Every question was right at the first try.")
                                                 : tr("To practise together: %1.").arg(listed(s.toPractise)));
    m_pages->setCurrentIndex(1);
    m_again->setFocus();
}

void PracticeScreen::onAgainClicked()
{
    // Emitted before showQuestion, so anything a directly connected receiver changes in the game
    // is what gets shown.
    emit againRequested();
    showQuestion();
}

void PracticeScreen::keyPressEvent(QKeyEvent *event)
{
    // Keys are handled only on the question page and without Alt or Ctrl, so mnemonics such as
    // Alt+M and other shortcuts reach the base class.
    if (!isShowingSummary() && !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
        const QChar latin = LayoutFreeKeys::latinOf(event);
        if (latin >= QLatin1Char('a') && latin <= QLatin1Char('d')) {
            // a to d map to slots 0 to 3, so c answers slot 2; onAnswerClicked then ignores greyed
            // slots.
            onAnswerClicked(latin.unicode() - 'a');
            return;
        }
        // Enter takes the Next button's path only when Next is enabled.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_next->isEnabled()) {
            onNextClicked();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void PracticeScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // On a big screen the text, the letters and the face grow with the window; at the
    // window's own size they are as designed.
    const qreal zoom = DesignScale::isFilling()
                           ? qMax(1.0, qMin(qreal(width()) / DesignSize.width(), qreal(height()) / DesignSize.height()))
                           : 1.0;
    // Changes below 0.01 are skipped, so small resizes do not reset every font. Zoom is the
    // smaller of the two ratios and never below 1: at 1800 by 1020 that is min(2.0, 1.5), giving
    // 1.5.
    if (qAbs(zoom - m_zoom) < 0.01)
        return;
    // On the first scaling, the design font of each child widget that has its own font set is
    // recorded. Later zooms start from these, so sizes do not compound.
    if (m_designFonts.isEmpty())
        for (QWidget *part : findChildren<QWidget *>())
            if (part->testAttribute(Qt::WA_SetFont))
                m_designFonts.insert(part, part->font());
    m_zoom = zoom;
    for (auto it = m_designFonts.constBegin(); it != m_designFonts.constEnd(); ++it) {
        QFont font = it.value();
        font.setPointSizeF(font.pointSizeF() * zoom);
        it.key()->setFont(font);
    }
    // The face grows with the text: at zoom 1.5 it becomes 144 pixels square.
    m_face->setFixedSize(qRound(FaceSize * zoom), qRound(FaceSize * zoom));
}

void PracticeScreen::closeEvent(QCloseEvent *event)
{
    // Every answer is kept already; leaving in the middle only asks, as a game does.
    if (!isShowingSummary() && m_game.questionNumber() > 1
        && !notAnsweredNo(m_context.platform.msgBox(),
                          {tr("Are you sure you want to stop practising?"), tr("Stop Practising?"), MsgButtons::YesNo,
                           MsgIcon::Warning, MsgResult::Yes})) {
        event->ignore();
        return;
    }
    // Stops sayNext from playing after the window is gone.
    m_speech->stop();
    // leaving is emitted before the close is accepted, and the window is then deleted because of
    // WA_DeleteOnClose.
    emit leaving();
    event->accept();
}
