// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/RegularFile.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace RegularFile {

bool exists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

std::unique_ptr<QFile> open(const QString &path, qint64 maxBytes)
{
    if (path.isEmpty())
        return nullptr;
    auto file = std::make_unique<QFile>();
#ifdef Q_OS_UNIX
    // Opened without waiting (a named pipe would wait for a writer), then checked on the
    // open file itself, so nothing can be swapped in between the check and the read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return nullptr;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > maxBytes
        || !file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
#else
    if (!exists(path) || QFileInfo(path).size() > maxBytes)
        return nullptr;
    file->setFileName(path);
    if (!file->open(QIODevice::ReadOnly))
        return nullptr;
#endif
    return file;
}

std::optional<QByteArray> read(const QString &path, qint64 maxBytes)
{
    const std::unique_ptr<QFile> file = open(path, maxBytes);
    if (!file)
        return std::nullopt;
    // Read in pieces up to one byte past the limit: a file that grows while it is read
    // is refused too.
    QByteArray data;
    data.reserve(qMin(file->size(), maxBytes));
    while (data.size() <= maxBytes) {
        const QByteArray piece = file->read(qMin<qint64>(qint64{64} * 1024, maxBytes + 1 - data.size()));
        if (piece.isEmpty())
            break;
        data += piece;
    }
    if (file->error() != QFileDevice::NoError || data.size() > maxBytes)
        return std::nullopt;
    return data;
}

} // namespace RegularFile
