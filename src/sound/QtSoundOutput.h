// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/Services.h"

#include <QString>

#include <memory>

class SoundWorker;
struct SoundRequests;

// Sound through Qt Multimedia, on a thread of its own with its own event loop: the game's
// window never waits on the sound server, whatever it does (a server that stalls or
// vanishes only silences the game). A request replaces any request the sound thread has
// not taken yet, so a server that comes back plays the latest sound, not a queue of
// them. Each recording is read once, checked (see readPlayableWav) and kept (up to
// 32 MB in all), so a letter's name plays at once the second time; a file that cannot be
// played gives silence. A sound's last samples are left to play out on the server: the
// stream is let go only a while after Qt has handed them over, or for the next sound.
class QtSoundOutput : public SoundOutput {
public:
    QtSoundOutput();
    ~QtSoundOutput() override;
    void play(const QString &localPath) override;
    void prepare() override;
    // The recording at this path changed on disk: it is read anew the next time.
    void forget(const QString &localPath) override;

    // Cheap and safe from any thread: what the sound thread last said. True from a
    // request until the sound thread has found the file unplayable or the sound has ended.
    bool isPlaying() const override;
    // The file now playing, or empty.
    QString currentFile() const;

private:
    std::shared_ptr<SoundRequests> m_requests;
    SoundWorker *m_worker = nullptr; // lives on the sound thread, which deletes it
};
