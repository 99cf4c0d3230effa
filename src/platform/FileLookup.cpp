// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/FileLookup.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

QString entryIgnoringCase(const QString &folder, const QString &name)
{
    // An empty folder means the working folder, the base of relative paths.
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    if (name.isEmpty())
        return QString();
    // The exact name wins; a link of that name also counts even when its target is gone, since
    // exists() follows links.
    if (QFileInfo::exists(dir.filePath(name)) || QFileInfo(dir.filePath(name)).isSymLink())
        return name;
    // Sorting by name makes the first case-insensitive match the same on every call.
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return QString();
}

namespace {
QString resolveIgnoringCase(const QString &path)
{
    if (QFileInfo::exists(path))
        return path;
    // Splitting drops empty parts, so "a//b" and a trailing '/' collapse; a leading '/' is kept as
    // the root.
    const bool absolute = path.startsWith(QLatin1Char('/'));
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts[i];
        // Joining after the root adds no second slash: "/" and "usr" give "/usr".
        const QString joined = current.isEmpty()                    ? part
                               : current.endsWith(QLatin1Char('/')) ? current + part
                                                                    : current + QLatin1Char('/') + part;
        if (QFileInfo::exists(joined)) {
            current = joined;
            continue;
        }
        const QString match = entryIgnoringCase(current, part);
        // One part with no match ends the whole look-up.
        if (match.isEmpty())
            return QString();
        current = current.isEmpty()                    ? match
                  : current.endsWith(QLatin1Char('/')) ? current + match
                                                       : current + QLatin1Char('/') + match;
    }
    return current;
}
} // namespace

QString FileLookup::localPath(const QString &gamePath)
{
    QString path = gamePath;
    // "Sounds\Oh.Wav" becomes "Sounds/Oh.Wav", and is also the cache key, so both spellings share
    // an entry.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.isEmpty())
        return path;
    if (auto it = m_found.constFind(path); it != m_found.constEnd())
        return *it;
    QString found = resolveIgnoringCase(path);
    // Failures are not remembered, so a file made later is found on the next call.
    if (found.isEmpty())
        return path;
    m_found.insert(path, found);
    return found;
}

bool FileLookup::fileExists(const QString &gamePath)
{
    if (gamePath.isEmpty())
        return false;
    const QFileInfo info(localPath(gamePath));
    return info.exists() && info.isFile() && !info.isHidden();
}
