// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "progress/PracticePlan.h"

#include <QWidget>

class Platform;
class ProgressStore;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

// A teacher's plan for Practice, for the whole class or for one child: the order new
// letters and new vowels come in, moved up and down in two lists, and how many questions a
// session has. A child follows the class's plan until given one of their own.
class PracticePlanWindow : public QWidget {
    Q_OBJECT
public:
    PracticePlanWindow(Platform &platform, ProgressStore &store, qint64 childId, QWidget *parent = nullptr);

    // The plan as the window shows it now.
    PracticePlan shownPlan() const;

public slots:
    // Whose plan: ProgressStore::TheClass or a child.
    void showPlanOf(qint64 childId);
    // Moves the chosen letter or vowel one place earlier (-1) or later (+1).
    void move(int by);
    void onAlphabetClicked();
    void onSaveClicked();
    void onFollowClassClicked();

private:
    void showPlan(const PracticePlan &plan);
    QListWidget *chosenList() const;

    Platform &m_platform;
    ProgressStore &m_store;
    qint64 m_childId = 0;
    QComboBox *m_for = nullptr;
    QLabel *m_whose = nullptr;
    QListWidget *m_letters = nullptr;
    QListWidget *m_vowels = nullptr;
    QListWidget *m_lastList = nullptr;
    QSpinBox *m_length = nullptr;
    QPushButton *m_followClass = nullptr;
};
