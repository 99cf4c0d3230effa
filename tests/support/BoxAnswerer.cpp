// SPDX-License-Identifier: GPL-2.0-or-later
#include "BoxAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

BoxAnswerer::BoxAnswerer()
{
    connect(&m_timer, &QTimer::timeout, this, &BoxAnswerer::poll);
    // Polling every 100 ms works while a box is open because timers keep firing in the box's own
    // modal event loop.
    m_timer.start(100);
}

void BoxAnswerer::poll()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box->property("answered").toBool())
        return;
    // Marked so that later ticks, before the click closes it, neither record nor click the same
    // box again.
    box->setProperty("answered", true);
    titles.append(box->windowTitle());
    texts.append(box->text());
    if (onBox)
        onBox(box);
    QMessageBox::StandardButton choice = QMessageBox::Ok;
    // Only boxes with a Yes button use up a queued answer; all others get Ok.
    if (box->button(QMessageBox::Yes)) {
        choice = QMessageBox::Yes;
        if (!m_answers.empty()) {
            choice = m_answers.front();
            m_answers.pop_front();
        }
    }
    if (QAbstractButton *button = box->button(choice))
        QTest::mouseClick(button, Qt::LeftButton);
}
