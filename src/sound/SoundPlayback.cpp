/*
 * Turns game paths into local files and hands them to the platform's sound output, builds the path
 * of a quiz entry's recording under the program folder, and draws a random cheer.
 */
#include "sound/SoundPlayback.h"

#include "content/QuizTables.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "quiz/RandomEntry.h"

#include <QFileInfo>

void PlaySoundFile(const QString &path)
{
    const QString local = localPath(path);
    // A folder (such as the program folder and a bare backslash) is no sound file.
    if (local.isEmpty() || QFileInfo(local).isDir()) {
        platform().sound().play(QString());
        return;
    }
    platform().sound().play(local);
}

void PlayEntrySound(std::int16_t entry)
{
    PlaySoundFile(platform().programFolder() + QLatin1Char('\\') + modConstants().EntrySound.at(entry));
}

QString CelebrationSound()
{
    for (;;) {
        const float r = platform().random().rnd();
        // 4r+1 is rounded to a whole number, so r = 0.1 gives 1.4 and Applause, while r = 0.9
        // gives 4.6, rounds to 5 and is drawn again.
        const std::int16_t x = CInt(4.0 * static_cast<double>(r) + 1.0);
        switch (x) {
        case 1: return QStringLiteral("\\Sounds\\Applause.wav");
        case 2: return QStringLiteral("\\Sounds\\Applause2.wav");
        case 3: return QStringLiteral("\\Sounds\\Fanfare.wav");
        case 4: return QStringLiteral("\\Sounds\\YayKids.wav");
        default: break; // 0 cannot happen; 5 is drawn again
        }
    }
}
