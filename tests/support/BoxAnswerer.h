// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <deque>

// Answers the real modal message boxes of the game while they are open, as a player would
// by clicking: OK boxes with OK, Yes/No boxes with the next queued answer (Yes when none
// is queued). Records the title and text of every box it answered.
class BoxAnswerer : public QObject {
    Q_OBJECT
public:
    BoxAnswerer();
    void queue(QMessageBox::StandardButton answer) { m_answers.push_back(answer); }
    // Runs once a box is seen, before it is answered (for screenshots).
    std::function<void(QMessageBox *)> onBox;

    QStringList titles;
    QStringList texts;

private:
    void poll();
    QTimer m_timer;
    std::deque<QMessageBox::StandardButton> m_answers;
};
