// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "progress/ChildProgress.h"

#include <QList>

#include <QWidget>
#include <functional>

class MasteryGrid;
class Platform;
class ProgressStore;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTabWidget;

// What each child knows, for a parent or a teacher: a child's letters and syllables
// coloured by state, their mix-ups and sessions, and the whole class by letters; with
// spreadsheet (CSV) and printable (PDF) reports of a child or of the class.
class ProgressWindow : public QWidget {
    Q_OBJECT
public:
    // Where the children are kept: null while nobody is. The chosen child is shown first.
    using Store = std::function<ProgressStore *()>;
    ProgressWindow(Platform &platform, Store store, qint64 chosen, QWidget *parent = nullptr);

    // The child shown (0 with nobody kept).
    qint64 shownChild() const;
    void showChild(qint64 childId);
    // Reads the store again.
    void reload();

public slots:
    void onExportCsvClicked();
    void onExportPdfClicked();

private:
    bool classShown() const;
    void showProgress();
    void updateExportCaptions();
    QString suggestedPath(const QString &suffix) const;
    void tellNotWritten(const QString &path);

    Platform &m_platform;
    ProgressStore *store() const { return m_store ? m_store() : nullptr; }

    Store m_store;
    QList<ChildProgress> m_class;
    ChildProgress m_child;
    QComboBox *m_children = nullptr;
    QLabel *m_summary = nullptr;
    QLabel *m_totals = nullptr;
    QTabWidget *m_tabs = nullptr;
    MasteryGrid *m_letters = nullptr;
    MasteryGrid *m_syllables = nullptr;
    MasteryGrid *m_classGrid = nullptr;
    QListWidget *m_confusions = nullptr;
    QTableWidget *m_sessions = nullptr;
    QLabel *m_counts = nullptr;
    QCheckBox *m_everyAnswer = nullptr;
    QPushButton *m_csv = nullptr;
    QPushButton *m_pdf = nullptr;
};
