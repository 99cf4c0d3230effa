// SPDX-License-Identifier: GPL-2.0-or-later
#include "screens/VoiceStudioWindow.h"

#include "content/SpokenClips.h"
#include "platform/AtomicSave.h"
#include "platform/FontInstaller.h"
#include "platform/MsgBox.h"
#include "platform/Platform.h"
#include "sound/SoundPlayer.h"
#include "sound/VoiceLibrary.h"
#include "sound/WavFile.h"
#include "widgets/GlyphLabel.h"
#include "widgets/UiFonts.h"
#include "widgets/WindowPlacement.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The messages a person can act on, marked for translation here and shown through tr().
const char NothingHeardText[] =
    QT_TRANSLATE_NOOP("VoiceStudioWindow", "Nothing was heard. Try again closer to the microphone.");
// watchMicrophone compares the status line with tr() of these texts, so they also mark which
// microphone message the line shows.
const char NoMicrophoneText[] = QT_TRANSLATE_NOOP(
    "VoiceStudioWindow",
    "No microphone was found, so nothing can be recorded now. You can still play the clips, go back to "
    "the built-in clips and make, rename, delete and choose voices.");
const char MicrophoneGoneText[] =
    QT_TRANSLATE_NOOP("VoiceStudioWindow",
                      "The microphone is gone or sends no sound (unplugged?), so the recording stopped and nothing was "
                      "kept. Plug it in again, then press R.");
const char MicrophoneBackText[] = QT_TRANSLATE_NOOP("VoiceStudioWindow", "A microphone is ready: press R to record.");
} // namespace

const QString VoiceStudioWindow::NothingHeard = QString::fromUtf8(NothingHeardText);
const QString VoiceStudioWindow::NoMicrophone = QString::fromUtf8(NoMicrophoneText);
const QString VoiceStudioWindow::MicrophoneGone = QString::fromUtf8(MicrophoneGoneText);
const QString VoiceStudioWindow::MicrophoneBack = QString::fromUtf8(MicrophoneBackText);

namespace {
enum Column { GlyphColumn, NameColumn, MarkColumn };
// The glyph strings of a clip are stored under a role of their own, which GlyphDelegate reads both
// to paint and to size the cell.
constexpr int GlyphsRole = Qt::UserRole + 1;

// What the list says of a clip: recorded in this voice, or the built-in clip.
QString recordedMark()
{
    //: a clip the chosen voice has a recording of
    return QCoreApplication::translate("VoiceStudioWindow", "\u2714 recorded");
}

// The mark text is also the clip's state: firstClipToRecord, refreshButtons and revertToBuiltIn
// compare it with recordedMark(), so the two marks must stay different in every translation.
QString builtInMark()
{
    //: a clip the chosen voice has no recording of: the game plays its own
    return QCoreApplication::translate("VoiceStudioWindow", "built-in");
}

QFont printedLetters(double pointSize)
{
    QFont font(FontFiles::PrintFace);
    font.setPointSizeF(pointSize);
    // NoFontMerging keeps Qt from drawing characters missing from the face with another font.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

// Draws the glyph strings of a clip in the printed-letter font, side by side.
class GlyphDelegate : public QStyledItemDelegate {
public:
    explicit GlyphDelegate(QObject *parent) : QStyledItemDelegate(parent), m_font(printedLetters(18)) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        // The standard item, background and selection included, is drawn with its text removed,
        // and the glyphs are painted over it.
        plain.text.clear();
        plain.widget->style()->drawControl(QStyle::CE_ItemViewItem, &plain, painter, plain.widget);
        painter->save();
        painter->setFont(m_font);
        // The strings run left to right in list order, whatever the layout direction of the
        // program.
        painter->setLayoutDirection(Qt::LeftToRight);
        painter->setPen(
            option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        const QFontMetricsF metrics(m_font);
        qreal x = option.rect.left() + 6;
        // The baseline centres the text in the row: a row 40 high with ascent 30 and descent 8
        // gets its baseline at top + (40 + 30 − 8) / 2 = top + 31.
        const qreal baseline = option.rect.top() + (option.rect.height() + metrics.ascent() - metrics.descent()) / 2;
        for (const QByteArray &glyphs : index.data(GlyphsRole).value<QByteArrayList>()) {
            const QString text = GlyphLabel::glyphText(glyphs);
            painter->drawText(QPointF(x, baseline), text);
            // Each string is followed by a gap of 0.6 of the font's height.
            x += metrics.horizontalAdvance(text) + metrics.height() * 0.6;
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        const QFontMetricsF metrics(m_font);
        // The width matches paint: 6 on the left, the strings and their gaps, 6 on the right;
        // strings 50 and 30 wide in a font 20 high give 12 + 50 + 12 + 30 + 12 = 116.
        qreal width = 12;
        for (const QByteArray &glyphs : index.data(GlyphsRole).value<QByteArrayList>())
            width += metrics.horizontalAdvance(GlyphLabel::glyphText(glyphs)) + metrics.height() * 0.6;
        // Rows are 1.25 font heights tall, rounded up.
        return QSize(qCeil(width), qCeil(metrics.height() * 1.25));
    }

private:
    QFont m_font;
};

QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Enter is the studio's own key (keep the take and go on): a button that has the focus
    // after a click must not take it. Space still presses the button that has the focus.
    b->setAutoDefault(false);
    return b;
}
} // namespace

VoiceStudioWindow::VoiceStudioWindow(Platform &platform, VoiceLibrary &voices, SoundPlayer &sound, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      m_platform(platform), m_voices(voices), m_sound(sound)
{
    setObjectName(QStringLiteral("frmVoices"));
    setAttribute(Qt::WA_DeleteOnClose);
    // What a killed run left in the temporary folder goes now.
    ScratchFolder::removeAbandoned();
    setWindowTitle(tr("Voices"));
    setModal(false);
    setFont(uiFont(QStringLiteral("Arial"), 10));

    // The voice: which one the game speaks with, and making, renaming and deleting voices.
    auto *voiceLabel = new QLabel(tr("&Voice the game speaks with:"), this);
    m_voiceBox = new QComboBox(this);
    m_voiceBox->setObjectName(QStringLiteral("cboVoice"));
    m_voiceBox->setMinimumContentsLength(18);
    voiceLabel->setBuddy(m_voiceBox);
    auto *nameLabel = new QLabel(tr("N&ame:"), this);
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("txtVoiceName"));
    m_nameEdit->setMaxLength(40);
    m_nameEdit->setPlaceholderText(tr("e.g. Our class"));
    nameLabel->setBuddy(m_nameEdit);
    m_newVoice = button(this, "cmdNewVoice", tr("&New voice"));
    m_renameVoice = button(this, "cmdRenameVoice", tr("Rena&me voice"));
    m_deleteVoice = button(this, "cmdDeleteVoice", tr("&Delete voice"));
    // Two rows, so the studio fits a small screen: the voice chosen; then a name for a voice
    // and what to do with it.
    auto *voiceRows = new QGridLayout;
    voiceRows->addWidget(voiceLabel, 0, 0);
    auto *chosenRow = new QHBoxLayout;
    chosenRow->addWidget(m_voiceBox);
    chosenRow->addStretch(1);
    voiceRows->addLayout(chosenRow, 0, 1);
    voiceRows->addWidget(nameLabel, 1, 0, Qt::AlignRight);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(m_nameEdit, 1);
    nameRow->addWidget(m_newVoice);
    nameRow->addWidget(m_renameVoice);
    nameRow->addWidget(m_deleteVoice);
    voiceRows->addLayout(nameRow, 1, 1);
    voiceRows->setColumnStretch(1, 1);

    // Every clip the game speaks.
    const QList<SpokenClip> &clips = spokenClips();
    m_clips = new QTableWidget(int(clips.size()), 3, this);
    m_clips->setObjectName(QStringLiteral("lstClips"));
    m_clips->setHorizontalHeaderLabels({
        //: heading of the list of clips: the letters a clip says
        tr("Letters"),
        //: heading of the list of clips: the clip's name
        tr("Name"),
        //: heading of the list of clips: whether the chosen voice has a recording of the clip
        tr("This voice"),
    });
    m_clips->verticalHeader()->hide();
    m_clips->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_clips->setSelectionMode(QAbstractItemView::SingleSelection);
    m_clips->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With Tab navigation off, Tab leaves the table for the next control in the tab order instead
    // of moving between cells.
    m_clips->setTabKeyNavigation(false);
    m_clips->setItemDelegateForColumn(GlyphColumn, new GlyphDelegate(m_clips));
    for (int i = 0; i < clips.size(); ++i) {
        auto *glyphs = new QTableWidgetItem;
        glyphs->setData(GlyphsRole, QVariant::fromValue(QByteArrayList(clips[i].glyphs)));
        m_clips->setItem(i, GlyphColumn, glyphs);
        m_clips->setItem(i, NameColumn, new QTableWidgetItem(shownName(clips[i])));
        // Every row starts as built-in; the real marks come when fillVoices runs onVoiceChosen and
        // so refreshMarks.
        m_clips->setItem(i, MarkColumn, new QTableWidgetItem(builtInMark()));
    }
    m_clips->resizeColumnsToContents();
    m_clips->resizeRowsToContents();
    m_clips->horizontalHeader()->setStretchLastSection(true);
    // The list is kept at least as wide as its columns plus 40, so the letters and names show
    // without scrolling sideways.
    m_clips->setMinimumWidth(m_clips->horizontalHeader()->length() + 40);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("lblCount"));

    // The clip selected, and what can be done with it.
    m_glyphRow = new QHBoxLayout;
    m_glyphRow->setSpacing(24);
    m_clipName = new QLabel(this);
    m_clipName->setObjectName(QStringLiteral("lblClipName"));
    m_clipName->setFont(uiFont(QStringLiteral("Arial"), 18, true));
    m_play = button(this, "cmdPlayClip", tr("&Play what the game plays"));
    m_record = button(this, "cmdRecord", tr("&Record"));
    m_level = new QProgressBar(this);
    m_level->setObjectName(QStringLiteral("barLevel"));
    m_level->setRange(0, 100);
    m_level->setTextVisible(false);
    m_level->setFocusPolicy(Qt::NoFocus);
    m_hear = button(this, "cmdHearTake", tr("&Hear the take"));
    m_keep = button(this, "cmdKeepTake", tr("&Keep it and go on"));
    m_throwAway = button(this, "cmdThrowAway", tr("&Throw it away"));
    m_builtIn = button(this, "cmdBuiltIn", tr("Back to the &built-in clip"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setWordWrap(true);
    // The status line keeps the height of two lines even when empty or short.
    m_status->setMinimumHeight(QFontMetrics(m_status->font()).lineSpacing() * 2);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    //: R, Enter, P, H, T, B and Esc are the keys themselves, whatever the language
    auto *keys = new QLabel(tr("Keys: R records and stops \u2022 Enter keeps the take and goes to the next "
                               "clip \u2022 P plays \u2022 H hears the take \u2022 T throws it away \u2022 "
                               "B goes back to the built-in clip \u2022 Esc closes"),
                            this);
    keys->setWordWrap(true);
    auto *close = button(this, "cmdClose", tr("&Close"));

    // The clip: its letters and name side by side, and what can be done with it.
    auto *clipRow = new QHBoxLayout;
    clipRow->addLayout(m_glyphRow);
    clipRow->addSpacing(16);
    clipRow->addWidget(m_clipName);
    clipRow->addStretch(1);
    auto *side = new QVBoxLayout;
    side->addLayout(clipRow);
    side->addSpacing(8);
    auto *grid = new QGridLayout;
    grid->addWidget(m_play, 0, 0, 1, 2);
    grid->addWidget(m_record, 1, 0);
    grid->addWidget(m_level, 1, 1);
    grid->addWidget(m_hear, 2, 0);
    grid->addWidget(m_keep, 2, 1);
    grid->addWidget(m_throwAway, 3, 0);
    grid->addWidget(m_builtIn, 3, 1);
    side->addLayout(grid);
    side->addStretch(1);

    auto *listSide = new QVBoxLayout;
    listSide->addWidget(m_clips, 1);
    listSide->addWidget(m_count);
    auto *body = new QHBoxLayout;
    body->addLayout(listSide, 3);
    body->addSpacing(12);
    body->addLayout(side, 2);
    // What the studio says and the keys, across the whole width, where long lines need few
    // rows.
    auto *closeRow = new QHBoxLayout;
    closeRow->addWidget(keys, 1);
    closeRow->addSpacing(12);
    closeRow->addWidget(close, 0, Qt::AlignBottom);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(voiceRows);
    layout->addLayout(body, 1);
    layout->addWidget(m_status);
    layout->addLayout(closeRow);

    setTabOrder(m_voiceBox, m_nameEdit);
    setTabOrder(m_nameEdit, m_newVoice);
    setTabOrder(m_newVoice, m_renameVoice);
    setTabOrder(m_renameVoice, m_deleteVoice);
    setTabOrder(m_deleteVoice, m_clips);
    setTabOrder(m_clips, m_play);
    setTabOrder(m_play, m_record);
    setTabOrder(m_record, m_hear);
    setTabOrder(m_hear, m_keep);
    setTabOrder(m_keep, m_throwAway);
    setTabOrder(m_throwAway, m_builtIn);
    setTabOrder(m_builtIn, close);

    // fillVoices blocks this connection and calls onVoiceChosen itself, so refilling the box runs
    // it once.
    connect(m_voiceBox, &QComboBox::currentIndexChanged, this, &VoiceStudioWindow::onVoiceChosen);
    connect(m_newVoice, &QPushButton::clicked, this, &VoiceStudioWindow::newVoice);
    connect(m_renameVoice, &QPushButton::clicked, this, &VoiceStudioWindow::renameVoice);
    connect(m_deleteVoice, &QPushButton::clicked, this, &VoiceStudioWindow::deleteVoice);
    connect(m_clips, &QTableWidget::currentCellChanged, this, &VoiceStudioWindow::onClipSelected);
    connect(m_play, &QPushButton::clicked, this, &VoiceStudioWindow::playClip);
    connect(m_record, &QPushButton::clicked, this, &VoiceStudioWindow::toggleRecording);
    connect(m_hear, &QPushButton::clicked, this, &VoiceStudioWindow::hearTake);
    connect(m_keep, &QPushButton::clicked, this, &VoiceStudioWindow::keepTake);
    connect(m_throwAway, &QPushButton::clicked, this, &VoiceStudioWindow::throwTakeAway);
    connect(m_builtIn, &QPushButton::clicked, this, &VoiceStudioWindow::revertToBuiltIn);
    connect(close, &QPushButton::clicked, this, &VoiceStudioWindow::close);
    // Single keys for the work of recording a whole voice in a row; typing a name in the
    // name field takes its letters first.
    const std::pair<Qt::Key, void (VoiceStudioWindow::*)()> singleKeys[] = {
        {Qt::Key_R, &VoiceStudioWindow::toggleRecording}, {Qt::Key_P, &VoiceStudioWindow::playClip},
        {Qt::Key_H, &VoiceStudioWindow::hearTake},        {Qt::Key_T, &VoiceStudioWindow::throwTakeAway},
        {Qt::Key_K, &VoiceStudioWindow::keepTake},        {Qt::Key_B, &VoiceStudioWindow::revertToBuiltIn},
    };
    // K and Enter both keep the take; the other keys match the buttons' own mnemonics.
    for (const auto &[key, slot] : singleKeys)
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, slot);

    // fillVoices comes first: the marks it fills through onVoiceChosen are what firstClipToRecord
    // reads.
    fillVoices(m_voices.chosen());
    // At the first clip the voice still lacks: where the recording was left off.
    m_clips->setCurrentCell(firstClipToRecord(), NameColumn);
    m_clips->setFocus();
    // As large as it is useful, within the screen.
    const QSize room = screen() ? screen()->availableGeometry().size() * 0.92 : QSize(1000, 660);
    resize(QSize(1000, 660).boundedTo(room).expandedTo(minimumSizeHint()));
    centreOnScreen(this);
    // The presence seen now is the baseline watchMicrophone compares with.
    m_hadMicrophone = m_platform.microphone().available();
    if (!m_hadMicrophone)
        say(tr(NoMicrophoneText));
    m_microphoneWatch = new QTimer(this);
    // The microphone is polled every half second while the studio is open.
    m_microphoneWatch->setInterval(500);
    connect(m_microphoneWatch, &QTimer::timeout, this, &VoiceStudioWindow::watchMicrophone);
    m_microphoneWatch->start();
}

void VoiceStudioWindow::watchMicrophone()
{
    const bool present = m_platform.microphone().available();
    // Only a change in presence acts; a steady state says nothing new.
    if (present == m_hadMicrophone)
        return;
    m_hadMicrophone = present;
    // What the status line says of the microphone follows it; anything else stays.
    const QString said = m_status->text();
    // A returning microphone replaces only one of the two microphone messages. A vanished one is
    // announced unless a recording runs, which onMicrophoneLost reports, or the gone message
    // already shows.
    if (present && (said == tr(NoMicrophoneText) || said == tr(MicrophoneGoneText)))
        say(tr(MicrophoneBackText));
    else if (!present && !isRecording() && said != tr(MicrophoneGoneText))
        say(tr(NoMicrophoneText));
}

VoiceStudioWindow::~VoiceStudioWindow()
{
    // A recording in progress stops, and the sound output is told to forget the last take file.
    dropRecording();
    if (!m_takeFile.isEmpty())
        m_platform.sound().forget(m_takeFile);
}

int VoiceStudioWindow::currentClip() const
{
    return m_clips->currentRow();
}

QString VoiceStudioWindow::currentVoice() const
{
    return m_voiceBox->currentData().toString();
}

QString VoiceStudioWindow::clipName(int clip) const
{
    // A row out of range, such as -1 when no take exists, gives an empty name.
    return clip >= 0 && clip < spokenClips().size() ? shownName(spokenClips().at(clip)) : QString();
}

void VoiceStudioWindow::say(const QString &text)
{
    m_status->setText(text);
}

void VoiceStudioWindow::fillVoices(const QString &select)
{
    // The blocker keeps clear, addItem and setCurrentIndex from firing currentIndexChanged.
    const QSignalBlocker quiet(m_voiceBox);
    m_voiceBox->clear();
    // The built-in voice carries empty data, so an empty currentVoice() means the built-in voice
    // throughout the window.
    m_voiceBox->addItem(tr("Built-in voice"), QString());
    for (const QString &voice : m_voices.voices())
        m_voiceBox->addItem(voice, voice);
    // A name not in the box gives findData −1, which max turns into row 0, the built-in voice.
    m_voiceBox->setCurrentIndex(std::max(0, m_voiceBox->findData(select)));
    onVoiceChosen();
}

void VoiceStudioWindow::onVoiceChosen()
{
    say(QString()); // what was said was of the voice before
    // A recording or a take belongs to the voice before, so both go before the switch.
    dropRecording();
    dropTake(tr("The take was not kept: another voice was chosen."));
    const QString voice = currentVoice();
    // What a save cut short left in the voice's folder goes now.
    if (!voice.isEmpty())
        removeUnfinishedSaves(m_voices.folderOf(voice));
    QString reason;
    const bool kept = m_voices.choose(voice, &reason);
    // The sound player gets an empty folder for the built-in voice, the voice's folder otherwise.
    m_sound.setVoiceFolder(voice.isEmpty() ? QString() : m_voices.folderOf(voice));
    m_nameEdit->setText(voice);
    refreshMarks();
    refreshButtons();
    // Said once: the choice is not tried again until another voice is chosen.
    if (!kept)
        //: %1 is why the voice could not be chosen, a sentence of its own
        say(tr("%1 The game speaks with this voice until it ends.").arg(reason));
}

void VoiceStudioWindow::refreshMarks()
{
    const QString voice = currentVoice();
    QStringList recorded = voice.isEmpty() ? QStringList() : m_voices.recordedClips(voice);
    // Recorded file names are matched to clip files without regard to case.
    for (QString &file : recorded)
        file = file.toLower();
    int count = 0;
    const QList<SpokenClip> &clips = spokenClips();
    for (int i = 0; i < clips.size(); ++i) {
        const bool own = recorded.contains(clips[i].file.toLower());
        count += own ? 1 : 0;
        m_clips->item(i, MarkColumn)->setText(own ? recordedMark() : builtInMark());
    }
    // Shows the count, such as "12 of 40 recorded".
    m_count->setText(tr("%1 of %2 recorded").arg(count).arg(clips.size()));
}

int VoiceStudioWindow::firstClipToRecord() const
{
    // The built-in voice, and a voice with every clip recorded, both start at row 0.
    if (currentVoice().isEmpty())
        return 0;
    for (int i = 0; i < m_clips->rowCount(); ++i)
        if (m_clips->item(i, MarkColumn)->text() != recordedMark())
            return i;
    return 0;
}

void VoiceStudioWindow::refreshButtons()
{
    const bool ownVoice = !currentVoice().isEmpty();
    const bool clip = currentClip() >= 0;
    m_renameVoice->setEnabled(ownVoice);
    m_deleteVoice->setEnabled(ownVoice);
    m_play->setEnabled(clip && !isRecording());
    m_record->setEnabled(clip);
    // The one button records and stops.
    m_record->setText(isRecording() ? tr("&Stop") : tr("&Record"));
    m_hear->setEnabled(hasTake() && !isRecording());
    m_keep->setEnabled(hasTake() && !isRecording());
    m_throwAway->setEnabled(hasTake() && !isRecording());
    // Going back is offered only for the own voice's clip that is marked recorded, and not while
    // recording.
    m_builtIn->setEnabled(ownVoice && clip && !isRecording()
                          && m_clips->item(currentClip(), MarkColumn)->text() == recordedMark());
    if (!isRecording())
        m_level->setValue(0);
}

void VoiceStudioWindow::onClipSelected()
{
    say(QString()); // what was said was of the clip before
    // A recording belongs to m_recordingClip: choosing another row stops and discards it, while
    // the same row keeps it running.
    if (isRecording() && m_recordingClip != currentClip()) {
        dropRecording();
        say(tr("The recording was stopped: another clip was chosen."));
    }
    if (hasTake() && m_takeClip != currentClip())
        dropTake(tr("The take of \"%1\" was not kept.").arg(clipName(m_takeClip)));
    // The letter labels of the clip before are removed from the row and deleted; a layout item
    // with no widget deletes nothing.
    while (QLayoutItem *item = m_glyphRow->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const int clip = currentClip();
    if (clip >= 0) {
        for (const QByteArray &glyphs : spokenClips().at(clip).glyphs) {
            auto *label = new GlyphLabel(this);
            label->setGlyphFont(printedLetters(44));
            label->setCaption(glyphs);
            // The minimum size holds each glyph label at its full size when the row is short of
            // room.
            label->setMinimumSize(label->sizeHint());
            m_glyphRow->addWidget(label);
        }
        const SpokenClip &c = spokenClips().at(clip);
        m_clipName->setText(shownName(c));
    }
    refreshButtons();
}

void VoiceStudioWindow::playClip()
{
    if (currentClip() < 0 || isRecording())
        return;
    // It plays through m_sound, whose voice folder onVoiceChosen set.
    m_sound.playClip(spokenClips().at(currentClip()).file);
}

void VoiceStudioWindow::toggleRecording()
{
    if (isRecording())
        finishRecording();
    else
        startRecording();
}

void VoiceStudioWindow::startRecording()
{
    const int clip = currentClip();
    if (clip < 0)
        return;
    // The built-in voice holds no recordings of its own, so recording asks for a named voice
    // first.
    if (currentVoice().isEmpty()) {
        say(tr("The built-in voice cannot be recorded over. Type a name for your own voice, such as "
               "\"Our class\", and press New voice; then record."));
        return;
    }
    Microphone &microphone = m_platform.microphone();
    if (!microphone.available()) {
        m_hadMicrophone = false; // and the line goes once one is plugged in
        say(tr(NoMicrophoneText));
        return;
    }
    // An earlier take is dropped without a message, as the new recording replaces it.
    dropTake();
    // Nothing else plays while the microphone listens.
    m_platform.sound().play(QString());
    m_recorder = std::make_unique<Takes::Recorder>(Takes::SampleRate);
    m_recordingClip = clip;
    // m_stopping is cleared before the microphone starts, as onSamples checks it from the first
    // batch.
    m_stopping = false;
    if (!microphone.start(
            Takes::SampleRate, [this](const std::int16_t *samples, std::size_t count) { onSamples(samples, count); },
            [this] { onMicrophoneLost(); })) {
        // A microphone that does not open leaves no recorder and no take.
        m_recorder.reset();
        say(tr("The microphone could not be opened. Check that it is connected and that no other "
               "program is using it, then try again."));
        refreshButtons();
        return;
    }
    say(tr("Recording \"%1\"\u2026 Say it now. The recording stops by itself when you stop speaking "
           "(or press R).")
            .arg(clipName(clip)));
    refreshButtons();
}

void VoiceStudioWindow::onSamples(const std::int16_t *samples, std::size_t count)
{
    // Batches that arrive after a stop is due, or after the recorder went, are ignored.
    if (!m_recorder || m_stopping)
        return;
    m_recorder->add(samples, count);
    // The meter is scaled by 100 for the bar's 0 to 100 range: 0.37 shows 37.
    m_level->setValue(int(m_recorder->meter() * 100));
    if (m_recorder->done()) {
        // Stopped once this batch has been handed over, not inside it.
        m_stopping = true;
        // With the window as context, the call runs once the event loop is back and never after
        // the window is gone; it checks again, since a manual stop or a drop can come first.
        QTimer::singleShot(0, this, [this] {
            if (m_recorder && m_stopping)
                finishRecording();
        });
    }
}

void VoiceStudioWindow::onMicrophoneLost()
{
    if (!m_recorder)
        return;
    // What was recorded is discarded, not turned into a take.
    m_recorder.reset();
    m_stopping = false;
    m_recordingClip = -1;
    m_level->setValue(0);
    // The presence is read again so that watchMicrophone announces the microphone when it returns.
    m_hadMicrophone = m_platform.microphone().available();
    say(tr(MicrophoneGoneText));
    refreshButtons();
}

void VoiceStudioWindow::dropRecording()
{
    if (!m_recorder)
        return;
    m_platform.microphone().stop();
    m_recorder.reset();
    m_stopping = false;
    m_recordingClip = -1;
}

void VoiceStudioWindow::finishRecording()
{
    if (!m_recorder)
        return;
    // The microphone stops before the samples are cleaned, and the recording state is cleared
    // before the take is judged, so neither way out leaves a recording running.
    m_platform.microphone().stop();
    const Takes::Cleaned take = Takes::clean(m_recorder->samples(), Takes::SampleRate);
    const int clip = m_recordingClip;
    m_recorder.reset();
    m_stopping = false;
    m_recordingClip = -1;
    if (!take.heard) {
        say(tr(NothingHeardText));
        refreshButtons();
        return;
    }
    // The cleaned samples become WAV bytes held in memory; m_take is what keepTake saves.
    m_take = Wav::encodeMono16(take.samples, Takes::SampleRate);
    m_takeClip = clip;
    // Each take gets a file of its own, so the sound output never plays an older one.
    if (!m_takeFile.isEmpty())
        m_platform.sound().forget(m_takeFile);
    // The counter only grows: the third take of a session is take-3.wav in the scratch folder.
    m_takeFile = m_takes.filePath(QStringLiteral("take-%1.wav").arg(++m_takeCount));
    QFile file(m_takeFile);
    // If writing fails the file name is cleared: the take can still be kept from m_take, but
    // hearTake has nothing to play.
    if (!file.open(QIODevice::WriteOnly) || file.write(m_take) != m_take.size())
        m_takeFile.clear();
    file.close();
    say(tr("Listen to the new take of \"%1\". Enter keeps it and goes to the next clip; R records it "
           "again; T throws it away.")
            .arg(clipName(clip)));
    refreshButtons();
    // The new take plays at once so it can be judged.
    hearTake();
}

void VoiceStudioWindow::hearTake()
{
    if (hasTake() && !isRecording() && !m_takeFile.isEmpty())
        m_platform.sound().play(m_takeFile);
}

void VoiceStudioWindow::dropTake(const QString &why)
{
    if (!hasTake())
        return;
    // Only the bytes and the clip go; the file on disk stays until the next take or the destructor
    // forgets it.
    m_take.clear();
    m_takeClip = -1;
    if (!why.isEmpty())
        say(why);
    refreshButtons();
}

void VoiceStudioWindow::throwTakeAway()
{
    if (!hasTake() || isRecording())
        return;
    dropTake(tr("The take was thrown away. Press R to record \"%1\" again.").arg(clipName(currentClip())));
}

void VoiceStudioWindow::keepTake()
{
    if (!hasTake() || isRecording())
        return;
    const QString voice = currentVoice();
    // The take is saved for the clip it was recorded for; onClipSelected drops a take once another
    // clip is chosen.
    const SpokenClip &clip = spokenClips().at(m_takeClip);
    QString reason;
    // On failure the take is kept, so the person can try again; closeEvent relies on this.
    if (!m_voices.saveClip(voice, clip.file, m_take, &reason)) {
        say(reason);
        return;
    }
    m_sound.clipChanged(clip.file);
    m_take.clear();
    const int kept = m_takeClip;
    m_takeClip = -1;
    refreshMarks();
    if (kept + 1 < m_clips->rowCount()) {
        // Moving the row runs onClipSelected, which clears the status line, so the message is set
        // after the move; m_take and m_takeClip are cleared first, so the move drops nothing.
        m_clips->setCurrentCell(kept + 1, NameColumn);
        say(tr("\"%1\" is kept. Next: \"%2\". Press R to record it.").arg(shownName(clip), clipName(kept + 1)));
    } else {
        say(tr("\"%1\" is kept. That was the last clip.").arg(shownName(clip)));
    }
    refreshButtons();
}

void VoiceStudioWindow::revertToBuiltIn()
{
    const QString voice = currentVoice();
    const int clip = currentClip();
    if (voice.isEmpty() || clip < 0 || isRecording() || m_clips->item(clip, MarkColumn)->text() != recordedMark())
        return;
    const SpokenClip &c = spokenClips().at(clip);
    // Nothing is deleted unless the person answers Yes.
    if (!notAnsweredNo(m_platform.msgBox(),
                       {tr("Go back to the built-in clip of \"%1\"? The recording of it in the voice \"%2\" "
                           "will be deleted.")
                            .arg(shownName(c), voice),
                        tr("Voices"), MsgButtons::YesNo, MsgIcon::None, MsgResult::No}))
        return;
    QString reason;
    if (!m_voices.removeClip(voice, c.file, &reason)) {
        say(reason);
        return;
    }
    m_sound.clipChanged(c.file);
    refreshMarks();
    refreshButtons();
    say(tr("\"%1\" is the built-in clip again.").arg(shownName(c)));
}

void VoiceStudioWindow::newVoice()
{
    // Surrounding spaces are trimmed from the name before it is used.
    const QString name = m_nameEdit->text().trimmed();
    QString reason;
    if (name.isEmpty()) {
        say(tr("Type a name for the new voice in the Name field, then press New voice."));
        m_nameEdit->setFocus();
        return;
    }
    if (!m_voices.create(name, &reason)) {
        say(reason);
        return;
    }
    // Refilling selects the new voice, and onVoiceChosen makes it the game's voice.
    fillVoices(name);
    say(tr("The voice \"%1\" is made, and the game speaks with it. Choose a clip and press R to record "
           "it; every clip you do not record is the built-in one.")
            .arg(name));
    // Focus goes back to the list, so the next R records instead of typing into the name.
    m_clips->setFocus();
}

void VoiceStudioWindow::renameVoice()
{
    const QString voice = currentVoice();
    const QString name = m_nameEdit->text().trimmed();
    if (voice.isEmpty())
        return;
    // An empty or unchanged name renames nothing.
    if (name.isEmpty() || name == voice) {
        say(tr("Type the new name in the Name field, then press Rename voice."));
        m_nameEdit->setFocus();
        return;
    }
    QString reason;
    if (!m_voices.rename(voice, name, &reason)) {
        say(reason);
        return;
    }
    fillVoices(name);
    say(tr("The voice \"%1\" is now called \"%2\".").arg(voice, name));
    // Back to recording: the next R records, rather than typing into the name.
    m_clips->setFocus();
}

void VoiceStudioWindow::deleteVoice()
{
    const QString voice = currentVoice();
    if (voice.isEmpty())
        return;
    // The number of recordings is shown in the question, so the person sees what is lost.
    const qsizetype recordings = m_voices.recordedClips(voice).size();
    if (!notAnsweredNo(
            m_platform.msgBox(),
            {tr("Delete the voice \"%1\" and its %2 recordings? This cannot be undone.").arg(voice).arg(recordings),
             tr("Voices"), MsgButtons::YesNo, MsgIcon::Warning, MsgResult::No}))
        return;
    // A recording or take of the voice goes before its files do.
    dropRecording();
    dropTake();
    QString reason;
    const bool removed = m_voices.remove(voice, &reason);
    // If removing fails, the same voice stays selected and the reason is shown.
    fillVoices(removed ? QString() : voice);
    say(removed ? tr("The voice \"%1\" is deleted; the game speaks with the built-in voice.").arg(voice) : reason);
}

void VoiceStudioWindow::keyPressEvent(QKeyEvent *event)
{
    // Enter keeps the take and goes on, wherever the focus is: on a button just clicked,
    // on Close when the others are disabled, or in the name field.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        keepTake();
        event->accept();
        return;
    }
    // Other keys, Esc among them, go to QDialog, whose Esc calls reject().
    QDialog::keyPressEvent(event);
}

void VoiceStudioWindow::reject()
{
    // Esc closes through closeEvent, so an unsaved take is asked about rather than the dialog only
    // hiding.
    close();
}

void VoiceStudioWindow::closeEvent(QCloseEvent *event)
{
    // A recording still running is discarded, not turned into a take.
    dropRecording();
    if (hasTake()) {
        const bool keep =
            notAnsweredNo(m_platform.msgBox(), {tr("Keep the new take of \"%1\"?").arg(clipName(m_takeClip)),
                                                tr("Voices"), MsgButtons::YesNo, MsgIcon::None, MsgResult::Yes});
        if (keep) {
            keepTake();
            if (hasTake()) { // it could not be saved: the studio stays, with the message
                event->ignore();
                return;
            }
        }
    }
    // After a No, or a take already saved, nothing is left to keep, and the studio closes.
    dropTake();
    event->accept();
}
