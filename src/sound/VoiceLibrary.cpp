// SPDX-License-Identifier: GPL-2.0-or-later
#include "sound/VoiceLibrary.h"

#include "platform/AtomicSave.h"
#include "platform/FileLookup.h"
#include "platform/SettingsFile.h"
#include "sound/WavFile.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString VoiceKey = QStringLiteral("voice/name");

// The file of a clip in a voice's folder, found whatever its letter case (a voice copied
// from another computer may write "bah.wav").
QString findClip(const QString &folder, const QString &clipFile)
{
    const QString entry = entryIgnoringCase(folder, clipFile);
    const QString path = folder + QLatin1Char('/') + entry;
    return !entry.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}
} // namespace

VoiceLibrary::VoiceLibrary(QString voicesFolder, QString settingsFile)
    : m_folder(std::move(voicesFolder)), m_settingsFile(std::move(settingsFile))
{}

bool VoiceLibrary::isValidName(const QString &name)
{
    if (name.isEmpty() || name.size() > 40 || name.startsWith(QLatin1Char('.')) || name.front().isSpace()
        || name.back().isSpace())
        return false;
    for (QChar c : name) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
            || c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph
            || QStringView(u"/\\:*?\"<>|").contains(c))
            return false;
    }
    return true;
}

QString VoiceLibrary::nameRules()
{
    return tr("A voice's name has 1 to 40 characters, does not begin with a dot or a space, and has none of these: "
              "/ \\ : * ? \" < > |");
}

QStringList VoiceLibrary::voices() const
{
    QStringList found;
    if (m_folder.isEmpty())
        return found;
    const QFileInfoList entries = QDir(m_folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries)
        if (!entry.isSymLink() && isValidName(entry.fileName()))
            found.append(entry.fileName());
    found.sort(Qt::CaseInsensitive);
    return found;
}

QString VoiceLibrary::nameTaken(const QString &name) const
{
    // A voice is copied from computer to computer, some of which do not tell "Kid" from
    // "kid": names that differ only in their letter case are the same name.
    return entryIgnoringCase(m_folder, name);
}

bool VoiceLibrary::exists(const QString &voice) const
{
    if (m_folder.isEmpty() || !isValidName(voice))
        return false;
    const QFileInfo info(folderOf(voice));
    return info.isDir() && !info.isSymLink();
}

QString VoiceLibrary::folderOf(const QString &voice) const
{
    return isValidName(voice) ? m_folder + QLatin1Char('/') + voice : QString();
}

QString VoiceLibrary::chosen() const
{
    if (m_settingsFile.isEmpty())
        return QString();
    const QString voice = SettingsFile(m_settingsFile).value(VoiceKey).toString();
    return exists(voice) ? voice : QString();
}

QString VoiceLibrary::chosenFolder() const
{
    const QString voice = chosen();
    return voice.isEmpty() ? QString() : folderOf(voice);
}

bool VoiceLibrary::choose(const QString &voice, QString *reason)
{
    if (m_settingsFile.isEmpty())
        return true;
    const QString value = isValidName(voice) ? voice : QString();
    // Nothing is written while the choice stays as it was (none chosen, at first).
    SettingsFile settings(m_settingsFile);
    return settings.value(VoiceKey).toString() == value || settings.setValue(VoiceKey, value, reason);
}

bool VoiceLibrary::create(const QString &name, QString *reason)
{
    if (!isValidName(name)) {
        *reason = nameRules();
        return false;
    }
    if (m_folder.isEmpty()) {
        *reason = tr("There is no folder for voices on this computer.");
        return false;
    }
    if (const QString taken = nameTaken(name); !taken.isEmpty()) {
        *reason = tr("There is already a voice called \"%1\".").arg(taken);
        return false;
    }
    if (!QDir().mkpath(m_folder) || !QDir(m_folder).mkdir(name)) {
        *reason = tr("The folder %1 cannot be written.").arg(QDir::toNativeSeparators(m_folder));
        return false;
    }
    return true;
}

bool VoiceLibrary::rename(const QString &from, const QString &to, QString *reason)
{
    if (!isValidName(to)) {
        *reason = nameRules();
        return false;
    }
    if (!exists(from)) {
        *reason = tr("There is no voice called \"%1\".").arg(from);
        return false;
    }
    if (from == to)
        return true;
    // Another voice of that name, unless only the letter case changes.
    if (const QString taken = nameTaken(to); !taken.isEmpty() && from.compare(to, Qt::CaseInsensitive) != 0) {
        *reason = tr("There is already a voice called \"%1\".").arg(taken);
        return false;
    }
    if (!QDir(m_folder).rename(from, to)) {
        //: %1 is the voice's name, %2 the voices folder
        *reason = tr("The voice \"%1\" could not be renamed: the folder %2 cannot be written.")
                      .arg(from, QDir::toNativeSeparators(m_folder));
        return false;
    }
    if (!m_settingsFile.isEmpty() && SettingsFile(m_settingsFile).value(VoiceKey).toString() == from)
        choose(to);
    return true;
}

bool VoiceLibrary::remove(const QString &voice, QString *reason)
{
    if (!exists(voice)) {
        *reason = tr("There is no voice called \"%1\".").arg(voice);
        return false;
    }
    // exists() has made sure that the folder is no link: what is removed lies inside it,
    // and links inside it are removed themselves, not followed.
    if (!QDir(folderOf(voice)).removeRecursively()) {
        //: %1 is the voice's name, %2 its folder
        *reason = tr("The voice \"%1\" could not be deleted whole: the folder %2 cannot be written.")
                      .arg(voice, QDir::toNativeSeparators(folderOf(voice)));
        return false;
    }
    if (!m_settingsFile.isEmpty() && SettingsFile(m_settingsFile).value(VoiceKey).toString() == voice)
        choose(QString());
    return true;
}

QStringList VoiceLibrary::recordedClips(const QString &voice) const
{
    QStringList clips;
    if (!exists(voice))
        return clips;
    const QFileInfoList entries = QDir(folderOf(voice)).entryInfoList({QStringLiteral("*.wav")}, QDir::Files);
    for (const QFileInfo &entry : entries)
        if (Wav::isUsableClip(entry.filePath()))
            clips.append(entry.fileName());
    return clips;
}

bool VoiceLibrary::saveClip(const QString &voice, const QString &clipFile, const QByteArray &wav, QString *reason)
{
    QString why;
    if (!exists(voice)) {
        //: why a recording could not be saved, given inside "...cannot be written (%2)..."
        why = tr("the voice's folder is missing or is a link");
    } else {
        // A file of another letter case stands for the same clip: it gives way.
        const QString old = findClip(folderOf(voice), clipFile);
        if (saveAtomically(folderOf(voice), clipFile, wav, &why)) {
            if (!old.isEmpty() && QFileInfo(old).fileName() != clipFile)
                removeFromFolder(folderOf(voice), QFileInfo(old).fileName());
            return true;
        }
    }
    //: %1 is the voice's folder, %2 why it cannot be written
    *reason = tr("The recording could not be saved: the folder %1 cannot be written (%2). The earlier recording is "
                 "kept.")
                  .arg(QDir::toNativeSeparators(folderOf(voice)), why);
    return false;
}

bool VoiceLibrary::removeClip(const QString &voice, const QString &clipFile, QString *reason)
{
    QString why;
    const QString old = exists(voice) ? findClip(folderOf(voice), clipFile) : QString();
    if (old.isEmpty() || removeFromFolder(folderOf(voice), QFileInfo(old).fileName(), &why))
        return true;
    //: %1 is the voice's folder, %2 why it cannot be written
    *reason = tr("The recording could not be taken away: the folder %1 cannot be written (%2).")
                  .arg(QDir::toNativeSeparators(folderOf(voice)), why);
    return false;
}
