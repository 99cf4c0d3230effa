// SPDX-License-Identifier: GPL-2.0-or-later
#include "screens/PracticePlanWindow.h"

#include "content/Items.h"
#include "content/LookAlikes.h"
#include "content/QuizModes.h"
#include "content/Vowels.h"
#include "platform/MsgBox.h"
#include "platform/Platform.h"
#include "progress/ProgressStore.h"
#include "quiz/PracticeChooser.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
constexpr int IdRole = Qt::UserRole;

// Makes one of the two order lists. InternalMove lets the teacher drag rows within the list as
// well as move them with Teach Earlier and Teach Later. The font is 1.4 times the list's own, so
// 10 pt becomes 14 pt.
QListWidget *orderList(QWidget *parent, const char *name)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setDragDropMode(QAbstractItemView::InternalMove);
    list->setMinimumHeight(240);
    QFont font = list->font();
    font.setPointSizeF(font.pointSizeF() * 1.4);
    list->setFont(font);
    return list;
}

// Refills a list with (id, text) pairs in the given order. The current item's id is read before
// clear(), so the same id is selected again if it is still there; if it is not, no row is current.
void fill(QListWidget *list, const QList<std::pair<QString, QString>> &idsAndTexts)
{
    const QString chosen = list->currentItem() ? list->currentItem()->data(IdRole).toString() : QString();
    list->clear();
    for (const auto &[id, text] : idsAndTexts) {
        auto *item = new QListWidgetItem(text, list);
        item->setData(IdRole, id);
        if (id == chosen)
            list->setCurrentItem(item);
    }
}

// Reads the ids in the rows' present order, so drags and moves are what shownPlan hands to write.
QStringList idsOf(const QListWidget *list)
{
    QStringList ids;
    for (int row = 0; row < list->count(); ++row)
        ids.append(list->item(row)->data(IdRole).toString());
    return ids;
}
} // namespace

PracticePlanWindow::PracticePlanWindow(Platform &platform, ProgressStore &store, qint64 childId, QWidget *parent)
    : QWidget(parent, Qt::Window), m_platform(platform), m_store(store)
{
    setObjectName(QStringLiteral("frmPracticePlan"));
    // The window deletes itself once closed, so nothing may keep a pointer to it afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Practice Plan"));

    auto *layout = new QVBoxLayout(this);
    auto *forRow = new QHBoxLayout;
    auto *forLabel = new QLabel(tr("Plan &for:"), this);
    m_for = new QComboBox(this);
    m_for->setObjectName(QStringLiteral("cboPlanFor"));
    forLabel->setBuddy(m_for);
    // The first entry stands for the whole class, with ProgressStore::TheClass as its data; each
    // child follows with their id as data, and showPlanOf finds entries by that data.
    m_for->addItem(tr("The whole class"), ProgressStore::TheClass);
    for (const ChildRecord &child : store.children())
        m_for->addItem(child.name, child.id);
    forRow->addWidget(forLabel);
    forRow->addWidget(m_for, 1);
    layout->addLayout(forRow);
    m_whose = new QLabel(this);
    m_whose->setObjectName(QStringLiteral("lblWhosePlan"));
    m_whose->setWordWrap(true);
    layout->addWidget(m_whose);

    auto *lists = new QHBoxLayout;
    auto *letters = new QGroupBox(tr("New letters come in this order"), this);
    (new QVBoxLayout(letters))->addWidget(m_letters = orderList(letters, "lstLetterOrder"));
    auto *vowels = new QGroupBox(tr("New vowels come in this order"), this);
    (new QVBoxLayout(vowels))->addWidget(m_vowels = orderList(vowels, "lstVowelOrder"));
    lists->addWidget(letters);
    lists->addWidget(vowels);
    layout->addLayout(lists);

    auto *moves = new QHBoxLayout;
    auto *earlier = new QPushButton(tr("Teach &Earlier"), this);
    earlier->setObjectName(QStringLiteral("cmdEarlier"));
    auto *later = new QPushButton(tr("Teach &Later"), this);
    later->setObjectName(QStringLiteral("cmdLater"));
    auto *alphabet = new QPushButton(tr("&Usual Order"), this);
    alphabet->setObjectName(QStringLiteral("cmdUsualOrder"));
    moves->addWidget(earlier);
    moves->addWidget(later);
    moves->addWidget(alphabet);
    moves->addStretch(1);
    layout->addLayout(moves);

    auto *lengthRow = new QHBoxLayout;
    auto *lengthLabel = new QLabel(tr("&Questions in a session:"), this);
    m_length = new QSpinBox(this);
    m_length->setObjectName(QStringLiteral("spnSessionLength"));
    m_length->setRange(PracticePlan::ShortestSession, PracticePlan::LongestSession);
    lengthLabel->setBuddy(m_length);
    lengthRow->addWidget(lengthLabel);
    lengthRow->addWidget(m_length);
    lengthRow->addStretch(1);
    layout->addLayout(lengthRow);

    auto *buttons = new QHBoxLayout;
    m_followClass = new QPushButton(tr("Follow the C&lass's Plan"), this);
    m_followClass->setObjectName(QStringLiteral("cmdFollowClass"));
    auto *save = new QPushButton(tr("&Save"), this);
    save->setObjectName(QStringLiteral("cmdSavePlan"));
    save->setDefault(true);
    auto *close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    buttons->addWidget(m_followClass);
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // Teach Earlier and Teach Later act on the letters list until the vowels list's current row
    // changes.
    m_lastList = m_letters;
    // Whichever list last had its current row change becomes the list that move works on. Clicking
    // a button does not change that.
    for (QListWidget *list : {m_letters, m_vowels})
        connect(list, &QListWidget::currentRowChanged, this, [this, list] { m_lastList = list; });
    connect(earlier, &QPushButton::clicked, this, [this] { move(-1); });
    connect(later, &QPushButton::clicked, this, [this] { move(+1); });
    connect(alphabet, &QPushButton::clicked, this, &PracticePlanWindow::onAlphabetClicked);
    connect(save, &QPushButton::clicked, this, &PracticePlanWindow::onSaveClicked);
    connect(m_followClass, &QPushButton::clicked, this, &PracticePlanWindow::onFollowClassClicked);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Choosing another entry shows that entry's plan, read from the store.
    connect(m_for, &QComboBox::currentIndexChanged, this,
            [this](int index) { showPlanOf(m_for->itemData(index).toLongLong()); });

    // An id not found in the combo falls back to the first entry, the class.
    const int at = m_for->findData(childId);
    m_for->setCurrentIndex(at < 0 ? 0 : at);
    // Called here as well, because setting the index the combo already has emits no signal. When
    // the index did change, the plan is simply shown twice.
    showPlanOf(m_for->currentData().toLongLong());
}

void PracticePlanWindow::showPlanOf(qint64 childId)
{
    // Kept so that Save and Follow the Class's Plan act on whoever is on show.
    m_childId = childId;
    const int at = m_for->findData(childId);
    // When the combo shows another entry, setting it re-enters this method with the same id, and
    // there the index matches, so the rest runs there. An id missing from the combo leaves the
    // combo as it is.
    if (at >= 0 && at != m_for->currentIndex()) {
        m_for->setCurrentIndex(at); // shows the plan again, through the combo's signal
        return;
    }
    const bool own = PracticePlan::isOwn(m_store, childId);
    if (childId == ProgressStore::TheClass)
        m_whose->setText(tr("Every child follows this plan, unless given one of their own."));
    else if (own)
        m_whose->setText(tr("%1 has a plan of their own.").arg(m_for->currentText()));
    else
        m_whose->setText(
            tr("%1 follows the class's plan. Saving gives them one of their own.").arg(m_for->currentText()));
    // Forgetting a plan is offered only where PracticePlan::isOwn says there is one to forget.
    m_followClass->setEnabled(own);
    showPlan(PracticePlan::read(m_store, childId));
}

void PracticePlanWindow::showPlan(const PracticePlan &plan)
{
    QList<std::pair<QString, QString>> letters;
    // Each letter row shows the item's text, three spaces, then its shown name, in the plan's
    // letter order.
    for (const ContentItem *item : teachingOrder(LettersMode, plan.letters))
        letters.append({item->id, QStringLiteral("%1   %2").arg(item->text, shownName(*item))});
    fill(m_letters, letters);
    // A vowel is shown on bet, as the child will meet it.
    QList<std::pair<QString, QString>> vowels;
    QStringList seen;
    // Sounds items come in the plan's vowel order. Only the first item for each teaching vowel
    // with the given consonant is kept, so each vowel gets one row, and its row id is idOf(vowel)
    // rather than the item's own id.
    for (const ContentItem *item : teachingOrder(SoundsMode, {}, plan.vowels)) {
        const QString vowel = vowelOf(item->text);
        if (seen.contains(vowel) || !teachingVowels().contains(vowel))
            continue;
        if (consonantOf(item->text) != QStringLiteral("\u05D1\u05BC"))
            continue;
        seen.append(vowel);
        vowels.append(
            {idOf(vowel), QStringLiteral("%1   %2 (%3)").arg(item->text, vowelName(vowel), shownName(*item))});
    }
    fill(m_vowels, vowels);
    // QSpinBox clamps a stored length to the range set on it in the constructor.
    m_length->setValue(plan.sessionLength);
}

PracticePlan PracticePlanWindow::shownPlan() const
{
    // Built from the screen, not the store, so unsaved moves and drags are included.
    PracticePlan plan;
    plan.letters = idsOf(m_letters);
    plan.vowels = idsOf(m_vowels);
    plan.sessionLength = m_length->value();
    return plan;
}

QListWidget *PracticePlanWindow::chosenList() const
{
    return m_lastList;
}

void PracticePlanWindow::move(int by)
{
    QListWidget *list = chosenList();
    const int row = list->currentRow();
    // With no current row (-1), or at the first row with -1, or at the last row with +1, nothing
    // moves. For example, row 2 with +1 goes to row 3 only if the list has at least four rows.
    const int to = row + by;
    if (row < 0 || to < 0 || to >= list->count())
        return;
    QListWidgetItem *item = list->takeItem(row);
    list->insertItem(to, item);
    // The moved row stays selected, so clicking again keeps moving the same item.
    list->setCurrentRow(to);
    // Set again in case the row change above pointed it elsewhere; the moved list stays the chosen
    // one.
    m_lastList = list;
}

void PracticePlanWindow::onAlphabetClicked()
{
    // A default PracticePlan is shown as the usual order. The session length on screen is kept,
    // and nothing is stored until Save.
    PracticePlan usual;
    usual.sessionLength = m_length->value();
    showPlan(usual);
}

void PracticePlanWindow::onSaveClicked()
{
    // If the write fails, the store's problem text is shown and the unsaved plan stays on screen.
    if (!shownPlan().write(m_store, m_childId)) {
        m_platform.msgBox().show({tr("This could not be saved: %1").arg(m_store.problem()), tr("Practice Plan"),
                                  MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok});
        return;
    }
    // Reading back from the store updates the label and the Follow the Class's Plan button, since
    // a child who is saved now has a plan of their own.
    showPlanOf(m_childId);
}

void PracticePlanWindow::onFollowClassClicked()
{
    if (!PracticePlan::forget(m_store, m_childId)) {
        m_platform.msgBox().show({tr("This could not be saved: %1").arg(m_store.problem()), tr("Practice Plan"),
                                  MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok});
        return;
    }
    // The child's own plan is gone, so the reload shows the plan they follow now.
    showPlanOf(m_childId);
}
