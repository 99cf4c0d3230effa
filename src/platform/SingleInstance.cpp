// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QRegularExpression>
#include <QThread>

#include <unistd.h>

namespace {
const QByteArray Show = "show\n";
}

SingleInstance::SingleInstance(QString name, QObject *parent)
    : QObject(parent), m_path(folder() + QLatin1Char('/') + name)
{}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultName()
{
    // The user, and the display the windows go to ("lumarek-1000-:0").
    QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("WAYLAND_DISPLAY");
    display.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9:._-]")), QStringLiteral("_"));
    return QStringLiteral("lumarek-%1-%2").arg(getuid()).arg(display.left(40));
}

QString SingleInstance::folder()
{
    const QFileInfo runtime(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    if (runtime.isAbsolute() && runtime.isDir() && runtime.isWritable() && runtime.ownerId() == getuid())
        return runtime.absoluteFilePath();
    return QDir::tempPath();
}

bool SingleInstance::askTheRunningCopy(int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(m_path);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(Show);
    socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::lead()
{
    if (askTheRunningCopy(500))
        return false;
    // Two copies started at once: the one that holds the lock listens; the other waits
    // for it to, and asks it.
    m_lock = std::make_unique<QLockFile>(m_path + QStringLiteral(".lock"));
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 3000) {
            if (askTheRunningCopy(200))
                return false;
            QThread::msleep(100);
        }
        // The other copy is stuck or gone: this one plays, without a second-start watch.
        return true;
    }
    QLocalServer::removeServer(m_path); // left by a copy that was killed
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_path))
        return true;
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().contains(Show))
                    emit anotherStarted();
                socket->disconnectFromServer();
            });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    return true;
}
