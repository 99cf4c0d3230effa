#pragma once

#include <QString>

#include <cstdint>

// All the game's sound goes through here. Playback never waits: the sound goes on while
// the game does, one sound at a time, a new one cutting off the one playing. A file that
// is missing or is no sound gives silence, never a message.

// Plays a sound file given by its full game path (program folder and relative path).
void PlaySoundFile(const QString &path);

// Plays the recording of a quiz entry: program folder, a backslash, then the entry's
// sound path. An entry without a sound (the silent syllables) plays nothing.
void PlayEntrySound(std::int16_t entry);

// One of the four cheers, at random, as a path to put after the program folder:
// "\Sounds\Applause.wav" half as often as each of the other three.
QString CelebrationSound();

// The fixed paths of the other feedback sounds and of the two animations.
namespace FeedbackPaths {
inline const QString TryAgain = QStringLiteral("\\Sounds\\peeeooop.wav");
inline const QString Buzzer = QStringLiteral("\\Sounds\\Buzzer.wav");
inline const QString SmileyLine = QStringLiteral("\\Sounds\\SmileyLine.gif");
inline const QString DancingSmiley = QStringLiteral("\\Sounds\\DancingSmiley.gif");
} // namespace FeedbackPaths
