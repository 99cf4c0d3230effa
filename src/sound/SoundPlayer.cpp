#include "sound/SoundPlayer.h"

#include "content/QuizTables.h"
#include "platform/FileLookup.h"
#include "platform/Services.h"

#include <QFileInfo>

SoundPlayer::SoundPlayer(SoundOutput &output, Random &random, FileLookup &files, const QuizTables &tables,
                         QString dataFolder)
    : m_output(output), m_random(random), m_files(files), m_tables(tables), m_dataFolder(std::move(dataFolder))
{}

void SoundPlayer::playFile(const QString &path)
{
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
    playFile(m_dataFolder + QLatin1Char('\\') + m_tables.entrySound.at(entry));
    m_lastEntry = entry;
}

bool SoundPlayer::isPlayingEntry(Int16 entry) const
{
    return m_lastEntry == entry && m_output.isPlaying();
}

QString SoundPlayer::celebrationSound()
{
    for (;;) {
        const float r = m_random.rnd();
        switch (roundToInt16(4.0 * static_cast<double>(r) + 1.0)) {
        case 1: return QStringLiteral("\\Sounds\\Applause.wav");
        case 2: return QStringLiteral("\\Sounds\\Applause2.wav");
        case 3: return QStringLiteral("\\Sounds\\Fanfare.wav");
        case 4: return QStringLiteral("\\Sounds\\YayKids.wav");
        default: break; // 0 cannot happen; 5 is drawn again
        }
    }
}
