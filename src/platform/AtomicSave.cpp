// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/AtomicSave.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
bool plainName(const QString &fileName)
{
    return !fileName.isEmpty() && !fileName.contains(QLatin1Char('/')) && !fileName.contains(QLatin1Char('\\'))
           && fileName != QLatin1String(".") && fileName != QLatin1String("..");
}

void tell(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
}

#ifdef Q_OS_UNIX
QString lastError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The folder, opened without following a link at its own name.
class Folder {
public:
    explicit Folder(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC))
    {}
    ~Folder()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        at += written;
        left -= written;
    }
    return true;
}

// True when the file holds exactly the bytes: what the disk really kept, read back.
bool readsBack(int fd, const QByteArray &bytes)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0 || status.st_size != bytes.size())
        return false;
    QByteArray back(bytes.size(), Qt::Uninitialized);
    qsizetype at = 0;
    while (at < back.size()) {
        const ssize_t got = ::pread(fd, back.data() + at, size_t(back.size() - at), at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        at += got;
    }
    return back == bytes;
}
#endif
} // namespace

bool saveAtomically(const QString &folder, const QString &fileName, const QByteArray &bytes, QString *reason,
                    SaveFailure *failure)
{
    const auto fail = [reason, failure](SaveFailure kind, const QString &text) {
        tell(reason, text);
        if (failure)
            *failure = kind;
        return false;
    };
    if (failure)
        *failure = SaveFailure::None;
    if (!plainName(fileName))
        //: why a file could not be saved or removed, given inside a longer message
        return fail(SaveFailure::BadName, QCoreApplication::translate("AtomicSave", "not a plain file name"));
#ifdef Q_OS_UNIX
    const Folder dir(folder);
    if (dir.fd() < 0)
        return fail(SaveFailure::NoFolder,
                    errno == ELOOP || errno == ENOTDIR
                        //: why a file could not be saved or removed, given inside a longer message
                        ? QCoreApplication::translate("AtomicSave", "the folder is a link or no folder")
                        : lastError());
    const QByteArray finalName = QFile::encodeName(fileName);
    QByteArray tempName;
    int fd = -1;
    for (int attempt = 0; attempt < 20 && fd < 0; ++attempt) {
        // A hidden name, so that no one takes the half-written file for a finished one.
        tempName = "." + finalName + "." + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        fd = ::openat(dir.fd(), tempName.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return fail(SaveFailure::NotCreated, lastError());
    bool whole = writeAll(fd, bytes) && ::fsync(fd) == 0;
    QString why = whole ? QString() : lastError();
    if (whole && !readsBack(fd, bytes)) {
        whole = false;
        //: why a file could not be saved or removed, given inside a longer message
        why = QCoreApplication::translate("AtomicSave", "the file did not read back as written");
    }
    if (::close(fd) != 0 && whole) {
        whole = false;
        why = lastError();
    }
    if (!whole) {
        ::unlinkat(dir.fd(), tempName.constData(), 0);
        return fail(SaveFailure::NotWrittenWhole, why);
    }
    if (::renameat(dir.fd(), tempName.constData(), dir.fd(), finalName.constData()) != 0) {
        why = lastError();
        ::unlinkat(dir.fd(), tempName.constData(), 0);
        return fail(SaveFailure::NotReplaced, why);
    }
    ::fsync(dir.fd()); // the rename itself reaches the disk
    return true;
#else
    const QFileInfo info(folder);
    if (info.isSymLink() || !info.isDir())
        //: why a file could not be saved or removed, given inside a longer message
        return fail(SaveFailure::NoFolder,
                    QCoreApplication::translate("AtomicSave", "the folder is a link or no folder"));
    const QString target = folder + QLatin1Char('/') + fileName;
    const QString temp = folder + QStringLiteral("/.") + fileName + QLatin1Char('.')
                         + QString::number(QRandomGenerator::global()->generate(), 36) + QStringLiteral(".tmp");
    QFile file(temp);
    if (!file.open(QIODevice::ReadWrite | QIODevice::NewOnly))
        return fail(SaveFailure::NotCreated, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.seek(0) || file.readAll() != bytes) {
        const QString why = file.errorString();
        file.remove();
        return fail(SaveFailure::NotWrittenWhole, why);
    }
    file.close();
    QFile::remove(target);
    if (!QFile::rename(temp, target)) {
        QFile::remove(temp);
        //: why a file could not be saved or removed, given inside a longer message
        return fail(SaveFailure::NotReplaced,
                    QCoreApplication::translate("AtomicSave", "the file could not be replaced"));
    }
    return true;
#endif
}

bool removeFromFolder(const QString &folder, const QString &fileName, QString *reason)
{
    if (!plainName(fileName)) {
        //: why a file could not be saved or removed, given inside a longer message
        tell(reason, QCoreApplication::translate("AtomicSave", "not a plain file name"));
        return false;
    }
#ifdef Q_OS_UNIX
    const Folder dir(folder);
    if (dir.fd() < 0) {
        tell(reason, errno == ENOENT ? QString() : lastError());
        return errno == ENOENT;
    }
    if (::unlinkat(dir.fd(), QFile::encodeName(fileName).constData(), 0) != 0 && errno != ENOENT) {
        tell(reason, lastError());
        return false;
    }
    return true;
#else
    const QString target = folder + QLatin1Char('/') + fileName;
    if (QFileInfo(target).exists() && !QFile::remove(target)) {
        //: why a file could not be saved or removed, given inside a longer message
        tell(reason, QCoreApplication::translate("AtomicSave", "the file could not be removed"));
        return false;
    }
    return true;
#endif
}

int removeUnfinishedSaves(const QString &folder, qint64 olderThanSeconds)
{
    // ".NAME.xxxx.tmp", as saveAtomically names its new files.
    static const QRegularExpression Unfinished(QStringLiteral("^\\..+\\.[0-9a-z]{1,13}\\.tmp$"));
    const QFileInfo place(folder);
    if (place.isSymLink() || !place.isDir())
        return 0;
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-olderThanSeconds);
    int removed = 0;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries)
        if (Unfinished.match(entry.fileName()).hasMatch() && entry.lastModified().toUTC() < before
            && removeFromFolder(folder, entry.fileName()))
            ++removed;
    return removed;
}
