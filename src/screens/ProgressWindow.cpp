// SPDX-License-Identifier: GPL-2.0-or-later
#include "screens/ProgressWindow.h"

#include "platform/MsgBox.h"
#include "platform/Platform.h"
#include "progress/ProgressCsv.h"
#include "progress/ProgressStore.h"
#include "widgets/ChildPicture.h"
#include "widgets/MasteryGrid.h"
#include "widgets/ProgressPdf.h"
#include "widgets/WindowPlacement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Wraps a grid in a frameless scroll area that resizes the grid to fit, so a tall grid scrolls
// inside its tab; focus given to the area passes to the grid itself.
QWidget *scrolled(QWidget *inside, QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    area->setWidget(inside);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusProxy(inside);
    return area;
}

// Builds the row under the tabs that explains the grid colours: for each of the three states, a
// 14-pixel swatch in the colour the grid uses for that state, then the state's name, with the row
// pushed to the left.
QWidget *legend(QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (Mastery state : {Mastery::NotMet, Mastery::Learning, Mastery::Known}) {
        auto *swatch = new QLabel(row);
        swatch->setFixedSize(14, 14);
        swatch->setStyleSheet(
            QStringLiteral("background: %1; border: 1px solid gray;").arg(MasteryGrid::colourOf(state).name()));
        layout->addWidget(swatch);
        layout->addWidget(new QLabel(masteryText(state), row));
        layout->addSpacing(12);
    }
    layout->addStretch(1);
    return row;
}
} // namespace

// The widgets are built first, then reload fills the combo box so that showChild can find the
// chosen id. The window deletes itself when closed.
ProgressWindow::ProgressWindow(Platform &platform, Store store, qint64 chosen, QWidget *parent)
    : QWidget(parent, Qt::Window), m_platform(platform), m_store(std::move(store))
{
    setObjectName(QStringLiteral("frmProgress"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Progress"));

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *childLabel = new QLabel(tr("C&hild:"), this);
    m_children = new QComboBox(this);
    m_children->setObjectName(QStringLiteral("cboChild"));
    m_children->setIconSize(QSize(24, 24));
    m_children->setMinimumContentsLength(16);
    childLabel->setBuddy(m_children);
    top->addWidget(childLabel);
    top->addWidget(m_children);
    top->addStretch(1);
    layout->addLayout(top);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lblSummary"));
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);
    m_totals = new QLabel(this);
    m_totals->setObjectName(QStringLiteral("lblTotals"));
    layout->addWidget(m_totals);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabProgress"));
    // The grids start without a parent; scrolled hands each one to a scroll area, which the tab
    // widget then owns.
    m_letters = new MasteryGrid(MasteryGrid::Letters);
    m_letters->setObjectName(QStringLiteral("grdLetters"));
    m_tabs->addTab(scrolled(m_letters, m_tabs), tr("&Letters"));
    m_syllables = new MasteryGrid(MasteryGrid::Syllables);
    m_syllables->setObjectName(QStringLiteral("grdSyllables"));
    m_tabs->addTab(scrolled(m_syllables, m_tabs), tr("&Syllables"));
    m_confusions = new QListWidget(m_tabs);
    m_confusions->setObjectName(QStringLiteral("lstConfusions"));
    m_tabs->addTab(m_confusions, tr("&Mix-ups"));
    m_sessions = new QTableWidget(0, 4, m_tabs);
    m_sessions->setObjectName(QStringLiteral("tblSessions"));
    m_sessions->setHorizontalHeaderLabels(
        {tr("Date"), tr("Questions"), tr("Right at the first try"), tr("Time played")});
    m_sessions->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_sessions->verticalHeader()->hide();
    m_sessions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabs->addTab(m_sessions, tr("S&essions"));
    m_classGrid = new MasteryGrid(MasteryGrid::Class);
    m_classGrid->setObjectName(QStringLiteral("grdClass"));
    m_tabs->addTab(scrolled(m_classGrid, m_tabs), tr("&The Class"));
    layout->addWidget(m_tabs, 1);
    layout->addWidget(legend(this));

    m_counts = new QLabel(this);
    m_counts->setObjectName(QStringLiteral("lblCounts"));
    m_counts->setMinimumHeight(m_counts->fontMetrics().height());
    layout->addWidget(m_counts);
    // The counts line shows whatever text a grid reports. It is cleared on a tab change and on a
    // new child, so text from another view does not linger.
    for (MasteryGrid *grid : {m_letters, m_syllables, m_classGrid})
        connect(grid, &MasteryGrid::described, m_counts, &QLabel::setText);

    auto *buttons = new QHBoxLayout;
    m_csv = new QPushButton(this);
    m_csv->setObjectName(QStringLiteral("cmdExportCsv"));
    m_everyAnswer = new QCheckBox(tr("with every &answer"), this);
    m_everyAnswer->setObjectName(QStringLiteral("chkEveryAnswer"));
    m_pdf = new QPushButton(this);
    m_pdf->setObjectName(QStringLiteral("cmdExportPdf"));
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    buttons->addWidget(m_csv);
    buttons->addWidget(m_everyAnswer);
    buttons->addWidget(m_pdf);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // Picking a child reads that child's progress again; switching tabs only clears the counts and
    // switches the export captions between the child and the class.
    connect(m_children, &QComboBox::currentIndexChanged, this, [this] { showProgress(); });
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        m_counts->clear();
        updateExportCaptions();
    });
    connect(m_csv, &QPushButton::clicked, this, &ProgressWindow::onExportCsvClicked);
    connect(m_pdf, &QPushButton::clicked, this, &ProgressWindow::onExportPdfClicked);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    reload();
    showChild(chosen);
    // Room for the letters and the legend; less where the screen is smaller.
    QSize size(720, 640);
    // The 720×640 size is capped 40 pixels narrower and 60 shorter than the screen's free area:
    // with 800×600 available, the bound is 760×540, so the window opens at 720×540.
    if (const QScreen *screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(40, 60));
    resize(size);
    centreOnScreen(this);
}

// Rebuilds the class list from one itemCounts(0) call and one timestamp, refills the combo box,
// then reselects the child shown before. If that child is gone, the first entry is shown instead.
void ProgressWindow::reload()
{
    const qint64 shown = shownChild();
    m_class.clear();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<ChildRecord> children;
    if (ProgressStore *kept = store()) {
        children = kept->children();
        const QList<ItemCounts> counts = kept->itemCounts(0);
        for (const ChildRecord &child : children)
            m_class.append(ChildProgress::fromCounts(child, counts, now));
    }
    // Blocking the combo box's signals keeps clearing and refilling it from running showProgress
    // for every passing index; showChild runs it once at the end.
    const QSignalBlocker quiet(m_children);
    m_children->clear();
    for (const ChildRecord &child : children)
        m_children->addItem(ChildPicture::icon(child.picture, 24), child.name, child.id);
    m_classGrid->setChildren(m_class);
    showChild(shown);
}

qint64 ProgressWindow::shownChild() const
{
    // With an empty combo box, currentData is invalid and converts to 0, which the window treats
    // as nobody kept.
    return m_children->currentData().toLongLong();
}

void ProgressWindow::showChild(qint64 childId)
{
    // An id missing from the list, 0 included, falls back to the first entry. The blocker stops
    // the index change from calling showProgress a second time.
    const int index = m_children->findData(childId);
    {
        const QSignalBlocker quiet(m_children);
        m_children->setCurrentIndex(index >= 0 ? index : 0);
    }
    showProgress();
}

bool ProgressWindow::classShown() const
{
    // The class grid sits inside a scroll area, so the test asks whether the current page contains
    // the grid rather than comparing the page itself.
    return m_tabs->currentWidget() && m_tabs->currentWidget()->isAncestorOf(m_classGrid);
}

void ProgressWindow::showProgress()
{
    const qint64 id = shownChild();
    // The child's progress is reset first, so an id that no stored child matches shows an empty
    // view instead of the previous child.
    m_child = ChildProgress();
    ProgressStore *kept = store();
    if (kept && id != 0)
        for (const ChildRecord &child : kept->children())
            if (child.id == id)
                m_child = ChildProgress::read(*kept, child, QDateTime::currentDateTimeUtc());
    const bool anyone = id != 0;
    m_summary->setText(anyone ? parentSummary(m_child)
                              : tr("Nobody is kept yet: add the children in the Children window."));
    m_totals->setText(anyone ? totalLines(m_child).join(QStringLiteral("   ")) : QString());
    m_letters->setChildren({m_child});
    m_syllables->setChildren({m_child});
    m_confusions->clear();
    for (const Confusion &confusion : m_child.confusions())
        m_confusions->addItem(confusionText(confusion));
    // The "No mix-ups yet." line appears only when a child is shown; with nobody kept the list
    // stays empty.
    if (anyone && m_child.confusions().isEmpty())
        m_confusions->addItem(tr("No mix-ups yet."));
    const QList<Session> &sessions = m_child.sessions();
    m_sessions->setRowCount(int(sessions.size()));
    // The latest first.
    for (int row = 0; row < sessions.size(); ++row) {
        // Rows run from the end of the list backwards: with three sessions, row 0 shows session 2
        // and row 2 shows session 0.
        const Session &session = sessions.at(sessions.size() - 1 - row);
        const QStringList cells{session.started.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                                QString::number(session.questions), QString::number(session.firstTryRight),
                                tr("%1 min").arg((session.secondsPlayed + 30) / 60)};
        for (int column = 0; column < cells.size(); ++column)
            m_sessions->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
    m_counts->clear();
    // Both exports are off while nobody is kept; the click handlers also check this.
    m_csv->setEnabled(anyone);
    m_pdf->setEnabled(anyone);
    updateExportCaptions();
}

void ProgressWindow::updateExportCaptions()
{
    const QString who = classShown() ? tr("the class") : m_child.child().name;
    m_csv->setText(tr("&CSV for %1...").arg(who));
    m_pdf->setText(tr("&PDF for %1...").arg(who));
}

QString ProgressWindow::suggestedPath(const QString &suffix) const
{
    // If the platform gives no documents folder, or it does not exist, the home folder is used
    // instead.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QString name = classShown() ? tr("class") : m_child.child().name;
    // Nothing in a name that a file name cannot hold.
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name.replace(QLatin1Char('\\'), QLatin1Char('-'));
    // A name starting with a dot gets an underscore in front, so ".Amy" becomes "_.Amy".
    if (name.startsWith(QLatin1Char('.')))
        name.prepend(QLatin1Char('_'));
    // For example, a child named Amy gets "Amy progress.csv" in the documents folder; with every
    // answer checked, it is "Amy progress answers.csv".
    return QDir(folder).filePath(tr("%1 progress").arg(name) + suffix);
}

void ProgressWindow::tellNotWritten(const QString &path)
{
    m_platform.msgBox().show({tr("The report could not be written to %1.").arg(QDir::toNativeSeparators(path)),
                              tr("Progress"), MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok});
}

void ProgressWindow::onExportCsvClicked()
{
    ProgressStore *kept = store();
    if (!kept || shownChild() == 0)
        return;
    const bool everyAnswer = m_everyAnswer->isChecked();
    const QString path = m_platform.filePicker().saveFile(
        this, tr("Save a Spreadsheet"), suggestedPath(everyAnswer ? tr(" answers.csv") : QStringLiteral(".csv")),
        tr("Spreadsheets (*.csv)"));
    // An empty path means the file picker was cancelled, so nothing is written.
    if (path.isEmpty())
        return;
    // The export covers the whole class while the class tab is shown, and only the shown child
    // otherwise.
    QList<ChildProgress> who = classShown() ? m_class : QList<ChildProgress>{m_child};
    QByteArray content;
    if (everyAnswer) {
        QList<ChildRecord> children;
        for (const ChildProgress &child : who)
            children.append(child.child());
        // The every-answer export reads each child's answers back from the store, so it needs the
        // plain child records. The item export works from progress already computed.
        content = ProgressCsv::answers(*kept, children);
    } else {
        content = ProgressCsv::items(who);
    }
    // QSaveFile replaces the target only on commit. A failed open, a short write or a failed
    // commit leaves any existing file as it was, and all three give the same message.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        tellNotWritten(path);
}

void ProgressWindow::onExportPdfClicked()
{
    if (!store() || shownChild() == 0)
        return;
    const QString path = m_platform.filePicker().saveFile(
        this, tr("Save a Report"), suggestedPath(QStringLiteral(".pdf")), tr("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    // The PDF follows the same choice between class and child as the CSV; a false return from the
    // writer is reported with the path it was given.
    const bool written = classShown() ? ProgressPdf::writeClass(path, m_class) : ProgressPdf::writeChild(path, m_child);
    if (!written)
        tellNotWritten(path);
}
