// SPDX-License-Identifier: GPL-2.0-or-later
#include "screens/ChildrenWindow.h"

#include "platform/MsgBox.h"
#include "platform/Platform.h"
#include "progress/ProgressCsv.h"
#include "progress/ProgressStore.h"
#include "screens/PracticePlanWindow.h"
#include "widgets/ChildPicture.h"
#include "widgets/FacePicture.h"
#include "widgets/WindowPlacement.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// A picture's name as its tooltip shows it; the progress file keeps the English one.
QString pictureTip(const QString &picture)
{
    // Marked with QT_TRANSLATE_NOOP so translation tools collect the English names, which are
    // translated only when looked up.
    static const char *const names[] = {
        //: a picture a child picks to find their own name
        QT_TRANSLATE_NOOP("ChildrenWindow", "sun"),
        //: a picture a child picks to find their own name
        QT_TRANSLATE_NOOP("ChildrenWindow", "moon"),
        //: a picture a child picks to find their own name
        QT_TRANSLATE_NOOP("ChildrenWindow", "star"),
        //: a picture a child picks to find their own name
        QT_TRANSLATE_NOOP("ChildrenWindow", "heart"),
        //: a picture a child picks to find their own name
        QT_TRANSLATE_NOOP("ChildrenWindow", "flower"),
        //: a picture a child picks to find their own name
        QT_TRANSLATE_NOOP("ChildrenWindow", "fish"),
        //: a picture a child picks to find their own name
        QT_TRANSLATE_NOOP("ChildrenWindow", "tree"),
        //: a picture a child picks to find their own name
        QT_TRANSLATE_NOOP("ChildrenWindow", "ball"),
    };
    // Matched on the English name as the progress file keeps it; a picture not listed is shown by
    // that name as it is.
    for (const char *name : names)
        if (picture == QLatin1String(name))
            return QCoreApplication::translate("ChildrenWindow", name);
    return picture;
}

// The picture fewest children have yet, so that a new child's differs from the others'.
QString leastUsed(const QHash<QString, int> &used)
{
    // Missing pictures count as 0, and ties keep the earlier picture in ChildPicture::names()
    // because the test is strict: with the first name used twice, the second once and the third
    // never, best moves to the second, then to the third, and stays there. With no names the
    // result is empty.
    QString best;
    for (const QString &picture : ChildPicture::names())
        if (best.isEmpty() || used.value(picture) < used.value(best))
            best = picture;
    return best;
}

QIcon guestIcon(int size)
{
    // A transparent square with a smiling face painted 2 pixels in from each edge.
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    FacePicture::paintFace(p, QRectF(2, 2, size - 4, size - 4), FacePicture::Mood::Smiling, FacePicture::Look::Sunny);
    return QIcon(pixmap);
}

QToolButton *playerButton(QWidget *parent, const QString &objectName, const QString &text, const QIcon &icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setText(text);
    button->setIcon(icon);
    button->setIconSize(QSize(64, 64));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setMinimumWidth(110);
    button->setAutoRaise(false);
    return button;
}
} // namespace

// Takes the progress by move; chosen is the id of the player chosen so far, with 0 standing for
// Guest throughout this window.
ChildrenWindow::ChildrenWindow(Platform &platform, Progress progress, qint64 chosen, QWidget *parent)
    : QWidget(parent, Qt::Window), m_platform(platform), m_progress(std::move(progress)), m_chosen(chosen)
{
    setObjectName(QStringLiteral("frmChildren"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Children"));

    auto *layout = new QVBoxLayout(this);
    auto *who = new QLabel(tr("Who is playing?"), this);
    QFont big = who->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    who->setFont(big);
    layout->addWidget(who);
    auto *players = new QWidget(this);
    players->setObjectName(QStringLiteral("players"));
    m_players = new QGridLayout(players);
    layout->addWidget(players);

    auto *manage = new QGroupBox(tr("Children"), this);
    manage->setObjectName(QStringLiteral("fraChildren"));
    auto *manageLayout = new QVBoxLayout(manage);
    m_list = new QListWidget(manage);
    m_list->setObjectName(QStringLiteral("lstChildren"));
    m_list->setIconSize(QSize(32, 32));
    manageLayout->addWidget(m_list);
    auto *nameRow = new QHBoxLayout;
    auto *nameLabel = new QLabel(tr("&Name:"), manage);
    m_name = new QLineEdit(manage);
    m_name->setObjectName(QStringLiteral("txtName"));
    m_name->setMaxLength(60);
    nameLabel->setBuddy(m_name);
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(m_name, 1);
    manageLayout->addLayout(nameRow);
    auto *pictureRow = new QHBoxLayout;
    // The group is exclusive by default, so checking one picture unchecks the others.
    m_pictures = new QButtonGroup(this);
    for (const QString &picture : ChildPicture::names()) {
        auto *option = new QToolButton(manage);
        // The picture's name is kept after the prefix in the object name; chosenPicture and
        // offerUnusedPicture read it back from there.
        option->setObjectName(QStringLiteral("optPicture_") + picture);
        option->setCheckable(true);
        option->setIcon(ChildPicture::icon(picture, 40));
        option->setIconSize(QSize(40, 40));
        option->setToolTip(pictureTip(picture));
        m_pictures->addButton(option);
        pictureRow->addWidget(option);
    }
    // One picture is checked from the start, so there is always a choice; this needs
    // ChildPicture::names() to hold at least one name.
    m_pictures->buttons().constFirst()->setChecked(true);
    pictureRow->addStretch(1);
    manageLayout->addLayout(pictureRow);
    auto *buttons = new QHBoxLayout;
    auto *add = new QPushButton(tr("&Add"), manage);
    add->setObjectName(QStringLiteral("cmdAdd"));
    auto *rename = new QPushButton(tr("&Rename"), manage);
    rename->setObjectName(QStringLiteral("cmdRename"));
    auto *remove = new QPushButton(tr("Re&move"), manage);
    remove->setObjectName(QStringLiteral("cmdRemove"));
    buttons->addWidget(add);
    buttons->addWidget(rename);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    auto *import = new QPushButton(tr("&Import Class List..."), manage);
    import->setObjectName(QStringLiteral("cmdImport"));
    buttons->addWidget(import);
    m_plan = new QPushButton(tr("Practice &Plan..."), manage);
    m_plan->setObjectName(QStringLiteral("cmdPracticePlan"));
    buttons->addWidget(m_plan);
    manageLayout->addLayout(buttons);
    layout->addWidget(manage);

    auto *close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    auto *closeRow = new QHBoxLayout;
    closeRow->addStretch(1);
    closeRow->addWidget(close);
    layout->addLayout(closeRow);

    connect(add, &QPushButton::clicked, this, &ChildrenWindow::onAddClicked);
    connect(rename, &QPushButton::clicked, this, &ChildrenWindow::onRenameClicked);
    connect(remove, &QPushButton::clicked, this, &ChildrenWindow::onRemoveClicked);
    connect(import, &QPushButton::clicked, this, &ChildrenWindow::onImportClicked);
    connect(m_plan, &QPushButton::clicked, this, &ChildrenWindow::onPlanClicked);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Enter in the name field adds the child, as the Add button does.
    connect(m_name, &QLineEdit::returnPressed, this, &ChildrenWindow::onAddClicked);
    // Picking a child in the list copies its name into the field, ready to be changed for Rename.
    connect(m_list, &QListWidget::currentRowChanged, this, [this] {
        if (QListWidgetItem *item = m_list->currentItem())
            m_name->setText(item->text());
    });
    // Escape closes the window like the Close button.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    // The list is made first, as the focus test below reads its count.
    refresh();
    offerUnusedPicture();
    // With nobody kept yet, the first thing to do is to type a name.
    if (m_list->count() == 0)
        m_name->setFocus();
    // Sized to the contents before centring, so the centring uses the final size.
    adjustSize();
    centreOnScreen(this);
}

void ChildrenWindow::refresh()
{
    // Every old button and its layout item are deleted before the players are laid out again.
    while (QLayoutItem *item = m_players->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_list->clear();
    // Disabled until a store with at least one child is found.
    m_plan->setEnabled(false);
    QWidget *players = m_players->parentWidget();
    // Guest always comes first, with id 0.
    QList<std::tuple<qint64, QString, QIcon>> everyone = {{0, tr("Guest"), guestIcon(64)}};
    // kept may be unset or give no store; then only Guest is shown and the list stays empty.
    if (ProgressStore *store = m_progress.kept ? m_progress.kept() : nullptr) {
        for (const ChildRecord &child : store->children()) {
            everyone.append({child.id, child.name, ChildPicture::icon(child.picture, 64)});
            auto *item = new QListWidgetItem(ChildPicture::icon(child.picture, 32), child.name, m_list);
            item->setData(Qt::UserRole, child.id);
            // Hebrew names read from the right.
            if (child.name.isRightToLeft())
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        // A plan is for children: there is one to make once there is a child.
        m_plan->setEnabled(m_list->count() > 0);
    }
    // Five to a row: the player at index i goes to row i / 5 and column i % 5, so with Guest and
    // six children the sixth child, at index 6, stands at row 1, column 1.
    const int columns = 5;
    for (int i = 0; i < everyone.size(); ++i) {
        const auto &[id, name, icon] = everyone[i];
        // The digit before a name chooses it from the keyboard: 1 for Guest, then each child.
        const QString number = i < 9 ? QStringLiteral("&%1 ").arg(i + 1) : QString();
        QToolButton *button = playerButton(
            players, id == 0 ? QStringLiteral("cmdGuest") : QStringLiteral("cmdChild%1").arg(id), number + name, icon);
        button->setCheckable(true);
        // The buttons are checkable but in no group, so only the button whose id matches m_chosen
        // shows checked.
        button->setChecked(id == m_chosen);
        // The chosen child's button has the keys when the window opens; later the list is
        // made again while the parent types names, and the keys stay where they are.
        if (id == m_chosen && !m_name->hasFocus() && !m_list->hasFocus())
            button->setFocus();
        // The id is copied into the lambda, as the tuple it comes from lives only during this
        // call.
        connect(button, &QToolButton::clicked, this, [this, childId = id] { choose(childId); });
        m_players->addWidget(button, i / columns, i % columns);
    }
}

qint64 ChildrenWindow::selectedChild() const
{
    const QListWidgetItem *item = m_list->currentItem();
    // Gives 0 when no row is current, the same id as Guest, which Rename and Remove take as
    // nothing picked.
    return item ? item->data(Qt::UserRole).toLongLong() : 0;
}

QString ChildrenWindow::chosenPicture() const
{
    const QAbstractButton *checked = m_pictures->checkedButton();
    // Strips the prefix from the checked button's object name; with none checked, gives the first
    // picture.
    return checked ? checked->objectName().mid(int(qstrlen("optPicture_"))) : ChildPicture::names().constFirst();
}

PracticePlanWindow *ChildrenWindow::onPlanClicked()
{
    // Without a store nothing opens and the caller gets null.
    ProgressStore *store = m_progress.kept ? m_progress.kept() : nullptr;
    if (!store)
        return nullptr;
    // The plan of the child chosen in the list, or the class's.
    if (!m_planWindow)
        m_planWindow = new PracticePlanWindow(m_platform, *store, selectedChild(), this);
    else
        m_planWindow->showPlanOf(selectedChild());
    // The same plan window, a child of this one, is brought to the front on every click.
    m_planWindow->show();
    m_planWindow->raise();
    m_planWindow->activateWindow();
    return m_planWindow;
}

bool ChildrenWindow::failed(ProgressStore *store)
{
    // The store's own problem text is shown when there is a store, otherwise the sentence ends
    // empty; the result is always true.
    m_platform.msgBox().show({tr("This could not be saved: %1").arg(store ? store->problem() : QString()),
                              tr("Children"), MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok});
    return true;
}

void ChildrenWindow::onAddClicked()
{
    // Runs of white space are folded and the ends trimmed, so '  a   b ' becomes 'a b' and a name
    // of only spaces counts as none.
    const QString name = m_name->text().simplified();
    if (name.isEmpty()) {
        m_platform.msgBox().show(
            {tr("Please type the child's name first."), tr("Children"), MsgButtons::Ok, MsgIcon::None, MsgResult::Ok});
        m_name->setFocus();
        return;
    }
    // Here the store comes from keep, not kept; a missing store and an id of 0 from addChild are
    // both reported as a failure.
    ProgressStore *store = m_progress.keep ? m_progress.keep() : nullptr;
    if (!store || store->addChild(name, chosenPicture()) == 0) {
        failed(store);
        return;
    }
    // After a success the field is emptied, the players and the list are made again, and the least
    // used picture is offered for the next child.
    m_name->clear();
    refresh();
    offerUnusedPicture();
}

void ChildrenWindow::offerUnusedPicture()
{
    // Counts how many kept children use each picture; without a store every count is 0 and the
    // first picture is offered.
    QHash<QString, int> used;
    if (ProgressStore *store = m_progress.kept ? m_progress.kept() : nullptr)
        for (const ChildRecord &child : store->children())
            ++used[child.picture];
    const QString picture = leastUsed(used);
    for (QAbstractButton *option : m_pictures->buttons())
        if (option->objectName() == QStringLiteral("optPicture_") + picture)
            option->setChecked(true);
}

void ChildrenWindow::onRenameClicked()
{
    const qint64 child = selectedChild();
    const QString name = m_name->text().simplified();
    ProgressStore *store = m_progress.kept ? m_progress.kept() : nullptr;
    // Nothing happens, and no message shows, when no child is selected, the name is empty or there
    // is no store.
    if (child == 0 || name.isEmpty() || !store)
        return;
    if (!store->renameChild(child, name)) {
        failed(store);
        return;
    }
    // When the chosen child is renamed, listeners get its new name with the same id and picture.
    if (child == m_chosen)
        for (const ChildRecord &c : store->children())
            if (c.id == child)
                emit childChosen(c.id, c.name, c.picture);
    refresh();
}

void ChildrenWindow::onRemoveClicked()
{
    const qint64 child = selectedChild();
    ProgressStore *store = m_progress.kept ? m_progress.kept() : nullptr;
    if (child == 0 || !store)
        return;
    // A child id other than 0 means a current item exists, so its text can be read.
    const QString name = m_list->currentItem()->text();
    const MsgResult sure = m_platform.msgBox().show(
        {tr("Remove %1 and everything kept of their progress? This cannot be undone.").arg(name), tr("Remove a Child"),
         MsgButtons::YesNo, MsgIcon::Warning, MsgResult::No});
    // Anything but Yes keeps the child.
    if (sure != MsgResult::Yes)
        return;
    if (!store->removeChild(child)) {
        failed(store);
        return;
    }
    // Removing the chosen child sends the choice back to Guest.
    if (child == m_chosen) {
        m_chosen = 0;
        emit childChosen(0, QString(), QString());
    }
    m_name->clear();
    refresh();
}

void ChildrenWindow::onImportClicked()
{
    const QString path = m_platform.filePicker().openFile(this, tr("Import a Class List"),
                                                          tr("Class lists (*.csv *.txt);;All files (*)"));
    // An empty path ends the import without a message.
    if (path.isEmpty())
        return;
    auto tell = [this](const QString &text, MsgIcon icon) {
        m_platform.msgBox().show({text, tr("Import a Class List"), MsgButtons::Ok, icon, MsgResult::Ok});
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        tell(tr("The class list could not be read: %1").arg(file.errorString()), MsgIcon::Warning);
        return;
    }
    // Read no more than a class list can be, and one byte to tell that there is more.
    const ProgressCsv::ClassList list = ProgressCsv::readClassList(file.read(ProgressCsv::LargestList + 1));
    // A problem from the reader stops the import before the store is touched.
    if (!list.problem.isEmpty()) {
        tell(list.problem, MsgIcon::Warning);
        return;
    }
    // The store is asked for only once the list has been read; without one, the failure message
    // has no problem text.
    ProgressStore *store = m_progress.keep ? m_progress.keep() : nullptr;
    if (!store) {
        failed(store);
        return;
    }
    // Names are compared exactly with the children kept before the import, and pictures are
    // counted so that new children spread among them.
    QStringList present;
    QHash<QString, int> used;
    for (const ChildRecord &child : store->children()) {
        present.append(child.name);
        ++used[child.picture];
    }
    int added = 0;
    int already = 0;
    for (const QString &name : list.names) {
        if (present.contains(name)) {
            ++already;
            continue;
        }
        // The counts go up as children are added: with P pictures and none used yet, the first P
        // new children get one each and the next starts again with the first.
        const QString picture = leastUsed(used);
        if (store->addChild(name, picture) == 0) {
            // The players are made again before the message, so the children added before the
            // failure already show.
            refresh();
            failed(store);
            return;
        }
        ++used[picture];
        ++added;
    }
    refresh();
    // One sentence gives the added count, and a second comes only when some names were already
    // there: 3 added and 1 present gives two sentences.
    QString text = added == 1 ? tr("1 child was added.") : tr("%1 children were added.").arg(added);
    if (already > 0)
        text +=
            QLatin1Char(' ') + (already == 1 ? tr("1 was here already.") : tr("%1 were here already.").arg(already));
    tell(text, MsgIcon::None);
}

void ChildrenWindow::choose(qint64 childId)
{
    QString name, picture;
    // Guest, id 0, needs no store; otherwise the name and picture come from the kept child with
    // that id.
    if (ProgressStore *store = childId ? m_progress.kept() : nullptr)
        for (const ChildRecord &c : store->children())
            if (c.id == childId) {
                name = c.name;
                picture = c.picture;
            }
    // An id that no kept child has falls back to Guest.
    if (childId != 0 && name.isEmpty())
        childId = 0;
    m_chosen = childId;
    // The choice is emitted before the window closes, which also deletes it.
    emit childChosen(childId, name, picture);
    close();
}
