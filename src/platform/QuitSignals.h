// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

// The signals that ask a program to end (SIGTERM from a session that logs out or a `kill`,
// SIGINT from Ctrl+C in a terminal, SIGHUP from a closed terminal), turned into a Qt signal
// on the main thread, so that the game ends as after its Quit button, its temporary files
// removed, rather than dying where it stands.
class QuitSignals : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;
    QuitSignals(const QuitSignals &) = delete;
    QuitSignals &operator=(const QuitSignals &) = delete;

signals:
    void received(int signal);

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
};
