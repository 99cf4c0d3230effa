// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariant>

// A small settings file of the user's, in the INI format QSettings writes, kept with the
// same care as the game's other files: read only when an ordinary file stands at its name
// (a named pipe there would block the game, a device never end), checked without waiting;
// written whole by putting a new file in its place, so that a link standing at the name
// is replaced itself and never written through, and a device is never touched.
class SettingsFile {
    Q_DECLARE_TR_FUNCTIONS(SettingsFile)

public:
    explicit SettingsFile(QString path);

    const QString &path() const { return m_path; }
    // The value from the file as it is now; the default when the file, or the key, is not
    // there, or the name is not an ordinary file.
    QVariant value(const QString &key, const QVariant &defaultValue = {}) const;
    // Writes the value (the file's other keys kept). False, with the reason in words, when
    // it could not be kept; nothing is written when the value is already there.
    bool setValue(const QString &key, const QVariant &value, QString *reason = nullptr);

    // The largest settings file read; the game's own are a few dozen bytes.
    static constexpr qint64 SaneLimit = qint64(64) * 1024;

private:
    QString m_path;
};
