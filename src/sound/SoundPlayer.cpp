// SPDX-License-Identifier: GPL-2.0-or-later
#include "sound/SoundPlayer.h"

#include "content/QuizTables.h"
#include "content/SpokenClips.h"
#include "platform/FileLookup.h"
#include "platform/Services.h"
#include "sound/WavFile.h"

#include <QDir>
#include <QFileInfo>

SoundPlayer::SoundPlayer(SoundOutput &output, Random &random, FileLookup &files, const QuizTables &tables,
                         QString dataFolder)
    : m_output(output), m_random(random), m_files(files), m_tables(tables), m_dataFolder(std::move(dataFolder))
{}

void SoundPlayer::playFile(const QString &path)
{
    // Any file played clears the entry, so isPlayingEntry stays false for sounds that are not
    // entries.
    m_lastEntry = NoEntry;
    const QString local = m_files.localPath(path);
    // A folder (such as the data folder and a bare backslash) is no sound file.
    if (local.isEmpty() || QFileInfo(local).isDir()) {
        m_output.play(QString());
        return;
    }
    m_output.play(local);
}

void SoundPlayer::playEntry(Int16 entry)
{
    const QString &sound = m_tables.entrySound.at(entry);
    // Not a spoken clip: played as a plain file. For a spoken clip, backslashes become slashes so
    // the file name, such as "Bah.wav" from "Sounds\Bah.wav", is the key for resolve.
    if (spokenClipIndex(sound) < 0)
        playFile(m_dataFolder + QLatin1Char('\\') + sound);
    else
        m_output.play(resolve(QFileInfo(QString(sound).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName(),
                              m_dataFolder + QLatin1Char('\\') + sound));
    // Set after playing, because playFile clears it.
    m_lastEntry = entry;
}

bool SoundPlayer::isPlayingEntry(Int16 entry) const
{
    // Both are needed: the output may still be playing a newer sound that is not this entry.
    return m_lastEntry == entry && m_output.isPlaying();
}

void SoundPlayer::setVoiceFolder(const QString &folder)
{
    if (folder == m_voiceFolder)
        return;
    m_voiceFolder = folder;
    // Paths remembered for the old voice may point into its folder, so every clip is looked up
    // again.
    m_clips.clear();
}

QString SoundPlayer::resolve(const QString &clipFile, const QString &builtInPath)
{
    // Lower case, so Bah.wav and BAH.WAV share one remembered path.
    const QString key = clipFile.toLower();
    if (auto found = m_clips.constFind(key); found != m_clips.constEnd())
        return *found;
    QString path;
    if (!m_voiceFolder.isEmpty()) {
        // A recording of another letter case stands for the same clip.
        const QString entry = entryIgnoringCase(m_voiceFolder, clipFile);
        path = entry.isEmpty() ? QString() : m_voiceFolder + QLatin1Char('/') + entry;
        // A damaged or foreign file gives way to the built-in recording.
        if (!path.isEmpty() && !Wav::isUsableClip(path))
            path.clear();
    }
    if (path.isEmpty())
        path = m_files.localPath(builtInPath);
    // An empty result is remembered too, so a clip found nowhere is not searched for again until
    // clipChanged or a change of voice.
    m_clips.insert(key, path);
    return path;
}

void SoundPlayer::playClip(const QString &clipFile)
{
    m_lastEntry = NoEntry;
    m_output.play(clipPath(clipFile));
}

QString SoundPlayer::clipPath(const QString &clipFile)
{
    return resolve(clipFile, m_dataFolder + QStringLiteral("\\Sounds\\") + clipFile);
}

void SoundPlayer::clipChanged(const QString &clipFile)
{
    // The output forgets the file it used before, and also the voice folder's path, which it may
    // have kept from an earlier read even when the clip last resolved elsewhere.
    if (const QString old = m_clips.take(clipFile.toLower()); !old.isEmpty())
        m_output.forget(old);
    if (!m_voiceFolder.isEmpty())
        m_output.forget(m_voiceFolder + QLatin1Char('/') + clipFile);
}

QString SoundPlayer::celebrationSound()
{
    for (;;) {
        const float r = m_random.rnd();
        // The same draw as CelebrationSound: 4r+1 rounded, with 5 drawn again, so Applause comes
        // half as often.
        switch (roundToInt16(4.0 * static_cast<double>(r) + 1.0)) {
        case 1: return QStringLiteral("\\Sounds\\Applause.wav");
        case 2: return QStringLiteral("\\Sounds\\Applause2.wav");
        case 3: return QStringLiteral("\\Sounds\\Fanfare.wav");
        case 4: return QStringLiteral("\\Sounds\\YayKids.wav");
        default: break; // 0 cannot happen; 5 is drawn again
        }
    }
}
