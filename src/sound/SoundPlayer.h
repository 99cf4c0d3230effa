// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/Int16.h"

#include <QHash>
#include <QString>

class FileLookup;
class Random;
class SoundOutput;
struct QuizTables;

// All the game's sound goes through here. Playback never waits: the sound goes on while
// the game does, one sound at a time, a new one cutting off the one playing. A file that
// is missing or is no sound gives silence, never a message.
class SoundPlayer {
public:
    SoundPlayer(SoundOutput &output, Random &random, FileLookup &files, const QuizTables &tables, QString dataFolder);

    // Plays a sound file given by its full game path (data folder and relative path).
    void playFile(const QString &path);

    // Plays the recording of a quiz entry: data folder, a backslash, then the entry's
    // sound path. An entry without a sound (the silent syllables) plays nothing. A letter
    // name or a syllable comes from the chosen voice when it has a recording of it that
    // can be played, otherwise from the built-in recordings.
    void playEntry(Int16 entry);
    // True while the recording of this entry, the last sound asked for, still plays.
    bool isPlayingEntry(Int16 entry) const;

    // The voice the game speaks with: the folder of a recorded voice, or empty for the
    // built-in recordings alone.
    void setVoiceFolder(const QString &folder);
    const QString &voiceFolder() const { return m_voiceFolder; }

    // Plays a spoken clip by its file name in the Sounds folder ("Bah.wav") as the game
    // plays it now, and tells which file that is.
    void playClip(const QString &clipFile);
    QString clipPath(const QString &clipFile);

    // A voice's recording of the clip was saved, replaced or taken away: the next play looks
    // for it anew, and the sound output lets go of what it kept of the old file.
    void clipChanged(const QString &clipFile);

    // One of the four cheers, at random, as a path to put after the data folder:
    // "\Sounds\Applause.wav" half as often as each of the other three.
    QString celebrationSound();

    const QString &dataFolder() const { return m_dataFolder; }

private:
    // The file to play for a clip, looked up once and then remembered: the voice's own
    // recording, or the built-in one at the path given.
    QString resolve(const QString &clipFile, const QString &builtInPath);

    SoundOutput &m_output;
    Random &m_random;
    FileLookup &m_files;
    const QuizTables &m_tables;
    QString m_dataFolder;
    QString m_voiceFolder;
    QHash<QString, QString> m_clips; // by clip file name in lower case
    static constexpr int NoEntry = -1;
    int m_lastEntry = NoEntry;
};

// The fixed paths of the other feedback sounds and of the two animations.
namespace FeedbackPaths {
inline const QString TryAgain = QStringLiteral("\\Sounds\\peeeooop.wav");
inline const QString Buzzer = QStringLiteral("\\Sounds\\Buzzer.wav");
inline const QString SmileyLine = QStringLiteral("\\Sounds\\SmileyLine.gif");
inline const QString DancingSmiley = QStringLiteral("\\Sounds\\DancingSmiley.gif");
} // namespace FeedbackPaths
