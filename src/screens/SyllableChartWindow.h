// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "widgets/GlyphLabel.h"

#include <QWidget>

#include <array>

class Steps;
class SoundPlayer;
struct QuizTables;

// One label of the syllable chart: its caption is the glyph string; it also carries the
// name and the sound path of one Sounds-mode entry.
class ChartLabel : public GlyphLabel {
    Q_OBJECT
public:
    ChartLabel(int index, QWidget *parent);

    int index() const { return m_index; }
    const QString &name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    const QString &soundPath() const { return m_soundPath; }
    void setSoundPath(const QString &path) { m_soundPath = path; }

signals:
    void clicked(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_index;
    QString m_name;
    QString m_soundPath;
    bool m_pressed = false;
};

// The syllable chart: the source of Sounds mode's content. It is loaded, never shown,
// when a Sounds game starts, and unloaded when the game screen is left. Loading it fills
// the quiz tables from its labels.
class SyllableChartWindow : public QWidget {
    Q_OBJECT
public:
    SyllableChartWindow(QuizTables &tables, SoundPlayer &sound, QWidget *parent = nullptr);

    // Copies each label into the same entry of the quiz tables: caption into the glyph
    // table, name into the name table, sound path into the sound table, entry by entry,
    // each copy a step of its own under the given error handling.
    void copyIntoTables(const Steps &steps);

public slots:
    // A click plays the entry's recording and turns its label red.
    void onLabelClicked(int index);

private:
    QuizTables &m_tables;
    SoundPlayer &m_sound;
    std::array<ChartLabel *, 262> m_labels{};
};
