// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/SettingsFile.h"

#include "platform/AtomicSave.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace {

// QSettings reads and writes only files: it gets a private copy in a folder of its own.
class PrivateCopy {
public:
    explicit PrivateCopy(const QByteArray &bytes)
    {
        if (!m_folder.isValid())
            return;
        QFile file(path());
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush())
            m_settings = std::make_unique<QSettings>(path(), QSettings::IniFormat);
    }
    QSettings *settings() const { return m_settings.get(); }
    // False when what was copied is no settings (QSettings would then refuse to write).
    bool readable() const
    {
        if (!m_settings)
            return false;
        m_settings->allKeys(); // reads the copy
        return m_settings->status() == QSettings::NoError;
    }
    std::optional<QByteArray> bytes() const
    {
        if (!m_settings)
            return std::nullopt;
        m_settings->sync();
        if (m_settings->status() != QSettings::NoError)
            return std::nullopt;
        return RegularFile::read(path(), SettingsFile::SaneLimit);
    }

private:
    QString path() const { return m_folder.filePath(QStringLiteral("settings.ini")); }
    QTemporaryDir m_folder;
    std::unique_ptr<QSettings> m_settings;
};

} // namespace

SettingsFile::SettingsFile(QString path) : m_path(std::move(path)) {}

QVariant SettingsFile::value(const QString &key, const QVariant &defaultValue) const
{
    const std::optional<QByteArray> bytes = RegularFile::read(m_path, SaneLimit);
    if (!bytes || bytes->isEmpty())
        return defaultValue;
    const PrivateCopy copy(*bytes);
    return copy.settings() ? copy.settings()->value(key, defaultValue) : defaultValue;
}

bool SettingsFile::setValue(const QString &key, const QVariant &value, QString *reason)
{
    const QFileInfo info(m_path);
    const QString where = QDir::toNativeSeparators(m_path);
    // Whatever stands at the name that is not an ordinary file is left as it is.
    if (info.exists() && !info.isSymLink() && !info.isFile()) {
        if (reason)
            //: %1 is the settings file's path
            *reason = tr("The settings could not be kept: %1 is not a file.").arg(where);
        return false;
    }
    // What is there now, unless it is no settings at all: then the new file starts afresh.
    std::optional<PrivateCopy> copy(std::in_place, RegularFile::read(m_path, SaneLimit).value_or(QByteArray()));
    if (copy->settings() && !copy->readable())
        copy.emplace(QByteArray());
    if (!copy->settings()) {
        if (reason)
            *reason = tr("The settings could not be kept: no temporary file could be made.");
        return false;
    }
    if (copy->settings()->contains(key) && copy->settings()->value(key) == value)
        return true;
    copy->settings()->setValue(key, value);
    const std::optional<QByteArray> bytes = copy->bytes();
    QString why;
    if (!QDir().mkpath(info.absolutePath()) || !bytes
        || !saveAtomically(info.absolutePath(), info.fileName(), *bytes, &why)) {
        if (reason)
            //: %1 is the settings file's path, %2 why it could not be written (may be empty)
            *reason = tr("The settings could not be kept in %1. %2").arg(where, why).trimmed();
        return false;
    }
    return true;
}
