// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The voices recorded in the game. A voice has a name ("Our class", "Sephardi") and is a
// folder of its own under the voices folder, holding its recordings under the file names
// of the Sounds folder ("Bah.wav"). A voice may hold only some of the clips: the game takes
// the rest from its built-in recordings. The voice the game speaks with is remembered
// between runs; none chosen means the built-in voice.
class VoiceLibrary {
    Q_DECLARE_TR_FUNCTIONS(VoiceLibrary)

public:
    VoiceLibrary(QString voicesFolder, QString settingsFile);

    // A name the player types can never change where a file goes: 1 to 40 characters, no
    // leading dot or space, no trailing space, no control characters, and none of
    // / \ : * ? " < > | (the last ones so that a voice can be copied to any computer).
    static bool isValidName(const QString &name);
    static QString nameRules();

    const QString &voicesFolder() const { return m_folder; }
    // The voices there are, by name; folders with names the game would not give, hidden
    // folders and links are left out.
    QStringList voices() const;
    bool exists(const QString &voice) const;
    QString folderOf(const QString &voice) const;

    // The voice the game speaks with; empty for the built-in one (also when the voice chosen
    // earlier is gone).
    QString chosen() const;
    QString chosenFolder() const;
    // Kept between runs; false, with the reason in words, when the settings file cannot
    // keep it (the game then speaks with the voice for this run only).
    bool choose(const QString &voice, QString *reason = nullptr);

    // Each gives false with the reason in words when it cannot be done.
    bool create(const QString &name, QString *reason);
    bool rename(const QString &from, const QString &to, QString *reason);
    bool remove(const QString &voice, QString *reason);

    // The clips of which the voice has a recording that the game can play.
    QStringList recordedClips(const QString &voice) const;

    // Saves a recording whole or not at all; the earlier one stays when saving fails.
    bool saveClip(const QString &voice, const QString &clipFile, const QByteArray &wav, QString *reason);
    // Takes the voice's recording of a clip away, so the built-in one plays again.
    bool removeClip(const QString &voice, const QString &clipFile, QString *reason);

private:
    // The entry of the voices folder that already has this name, whatever its letter case.
    QString nameTaken(const QString &name) const;

    QString m_folder;
    QString m_settingsFile;
};
