#pragma once

#include "platform/Services.h"

#include <QHash>
#include <QString>

class QSoundEffect;

// True when the file is a WAV that can be played: a RIFF/WAVE file with a PCM format and
// a data chunk that holds sound and lies within the file.
bool isPlayableWav(const QString &path);

// Sound through QSoundEffect (WAV). Each file is loaded once and kept, so the second
// play of a letter's name starts at once. Never waits on a load. A missing or damaged
// file is never handed to QSoundEffect at all: a file it cannot decode would stay
// "loading" for ever, and deleting such an effect blocks.
class QtSoundOutput : public SoundOutput {
public:
    QtSoundOutput();
    ~QtSoundOutput() override;
    void play(const QString &localPath) override;
    void forget(const QString &localPath) override;

    bool isPlaying() const override;
    // What is playing now, for tests and measurements.
    QString currentFile() const;
    QSoundEffect *currentEffect() const { return m_current; }

private:
    QHash<QString, QSoundEffect *> m_effects; // null for a file found unplayable
    QSoundEffect *m_current = nullptr;
};
