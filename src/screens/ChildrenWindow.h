// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class Platform;
class PracticePlanWindow;
class ProgressStore;
class QButtonGroup;
class QGridLayout;
class QLineEdit;
class QListWidget;
class QPushButton;

// Who is playing: a big button for every child (their picture and name) and one for Guest,
// so a child who cannot read yet finds their own; one click chooses. Below, a parent or a
// teacher adds, renames and removes children.
class ChildrenWindow : public QWidget {
    Q_OBJECT
public:
    // Where the children are kept: the progress file when there is one (null when there is
    // none yet), and the same, started when needed, for the first child added.
    struct Progress {
        std::function<ProgressStore *()> kept;
        std::function<ProgressStore *()> keep;
    };

    ChildrenWindow(Platform &platform, Progress progress, qint64 chosen, QWidget *parent = nullptr);

public slots:
    void onAddClicked();
    void onRenameClicked();
    void onRemoveClicked();
    // Adds the children of a class list (a CSV file, a name on each line) not here yet.
    void onImportClicked();
    // A teacher's plan for Practice: of the child chosen in the list, or of the class.
    PracticePlanWindow *onPlanClicked();
    // Chooses the child (0: Guest) and closes.
    void choose(qint64 childId);

signals:
    // id 0 is Guest; name and picture are empty then.
    void childChosen(qint64 childId, const QString &name, const QString &picture);

private:
    void refresh();
    // Checks the picture fewest children have, for the next child added.
    void offerUnusedPicture();
    qint64 selectedChild() const;
    QString chosenPicture() const;
    bool failed(ProgressStore *store);

    Platform &m_platform;
    Progress m_progress;
    qint64 m_chosen;
    QGridLayout *m_players = nullptr;
    QListWidget *m_list = nullptr;
    QLineEdit *m_name = nullptr;
    QButtonGroup *m_pictures = nullptr;
    QPushButton *m_plan = nullptr;
    QPointer<PracticePlanWindow> m_planWindow;
};
