// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/ScratchFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {
const QString Prefix = QStringLiteral("Lumarek-");

// A pid counts as running when kill with signal 0 succeeds, or fails with EPERM because the
// process exists but belongs to someone else. Zero and negative pids never count, since kill would
// then address a process group rather than one process.
bool running(qint64 pid)
{
    return pid > 0 && (kill(pid_t(pid), 0) == 0 || errno == EPERM);
}
} // namespace

QString ScratchFolder::temporaryFolder()
{
    const QFileInfo given(QDir::tempPath());
    // A relative or unwritable temporary path falls back to /tmp, so that newTemplate() and
    // removeAbandoned() look in the same absolute folder.
    if (given.isDir() && given.isWritable() && given.isAbsolute())
        return given.absoluteFilePath();
    return QStringLiteral("/tmp");
}

QString ScratchFolder::newTemplate()
{
    return temporaryFolder() + QLatin1Char('/') + Prefix + QString::number(QCoreApplication::applicationPid())
           + QStringLiteral("-XXXXXX");
}

int ScratchFolder::removeAbandoned()
{
    // The pid is captured from the name; the six characters stand where newTemplate() puts XXXXXX.
    static const QRegularExpression Name(QStringLiteral("^Lumarek-(\\d+)-[A-Za-z0-9]{6}$"));
    const QDir folder(temporaryFolder());
    int removed = 0;
    const QFileInfoList entries =
        folder.entryInfoList({Prefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &entry : entries) {
        const QRegularExpressionMatch match = Name.match(entry.fileName());
        // Only this user's own folders (never a link), of runs that have ended.
        if (!match.hasMatch() || entry.isSymLink() || entry.ownerId() != getuid()
            || running(match.captured(1).toLongLong()))
            continue;
        // A folder whose removal fails is not counted.
        if (QDir(entry.absoluteFilePath()).removeRecursively())
            ++removed;
    }
    return removed;
}
