#pragma once

#include "platform/Int16.h"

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
    // sound path. An entry without a sound (the silent syllables) plays nothing.
    void playEntry(Int16 entry);
    // True while the recording of this entry, the last sound asked for, still plays.
    bool isPlayingEntry(Int16 entry) const;

    // One of the four cheers, at random, as a path to put after the data folder:
    // "\Sounds\Applause.wav" half as often as each of the other three.
    QString celebrationSound();

    const QString &dataFolder() const { return m_dataFolder; }

private:
    SoundOutput &m_output;
    Random &m_random;
    FileLookup &m_files;
    const QuizTables &m_tables;
    QString m_dataFolder;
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
