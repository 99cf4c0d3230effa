#pragma once

#include "shell/GlyphLabel.h"

#include <QWidget>

#include <array>

// One label of the syllable chart: its caption is the glyph string, its Tag the name
// and its ToolTipText the sound path of one Sounds-mode entry.
class ChartLabel : public GlyphLabel {
    Q_OBJECT
public:
    ChartLabel(int index, QWidget *parent);
    int Index;
    QString Tag;
    QString ToolTipText;

signals:
    void clicked(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

// The syllable chart: the source of Sounds mode's content. It is loaded, never shown,
// when a Sounds game starts, and unloaded when the game screen is left.
class frmHebrewSounds : public QWidget {
    Q_OBJECT
public:
    explicit frmHebrewSounds(QWidget *parent = nullptr);

    std::array<ChartLabel *, 262> lblHebrewSound{};

    void lblHebrewSound_Click(int index);
};
