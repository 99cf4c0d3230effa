// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

// One game per player and display. The first copy started listens on a socket in the
// player's private runtime folder; a copy started while it runs (a second click on the
// launcher) asks it to come to the front and ends, instead of opening a second game on
// top of the first. The sockets are local to the machine, in a folder only the player can
// reach; nothing goes over a network.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // The name tells copies apart that must not meet: another user, another display.
    explicit SingleInstance(QString name = defaultName(), QObject *parent = nullptr);
    ~SingleInstance() override;
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // True when this is the first copy (it now listens); false when another copy runs and
    // has been asked to come to the front.
    bool lead();

    static QString defaultName();
    // The folder of the socket: the runtime folder, else the temporary folder.
    static QString folder();

signals:
    // Another copy was started: show the game.
    void anotherStarted();

private:
    bool askTheRunningCopy(int timeoutMs) const;

    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};
