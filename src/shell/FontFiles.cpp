#include "shell/FontFiles.h"

#include "platform/Files.h"
#include "platform/GameError.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QSaveFile>

namespace {
QString sourcePath(const QString &file)
{
    return platform().programFolder() + QLatin1Char('\\') + file;
}

QString destinationPath(const QString &file)
{
    return QDir(platform().fontsFolder()).filePath(file);
}

void prepareFontsFolder()
{
#ifndef Q_OS_WIN
    // The user's own fonts folder may not exist yet on a fresh account.
    QDir().mkpath(platform().fontsFolder());
#endif
}

void copyFont(const QString &file)
{
    prepareFontsFolder();
    CopyWholeFile(localPath(sourcePath(file)), destinationPath(file));
}
} // namespace

void CopyWholeFile(const QString &source, const QString &destination)
{
    QFile in(source);
    if (!QFileInfo(source).isFile())
        raiseError(GameError::FileNotFound);
    if (!in.open(QIODevice::ReadOnly))
        raiseError(GameError::PermissionDenied);
    const QFileInfo target(destination);
    if (!target.absoluteDir().exists())
        raiseError(GameError::PathNotFound);
    if (target.isDir())
        raiseError(GameError::PathFileAccessError);
    // Written to a temporary file beside the destination and then put in its place, so
    // an interrupted copy never leaves half a font behind.
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly))
        raiseError(GameError::PermissionDenied);
    const QByteArray data = in.readAll();
    if (in.error() != QFileDevice::NoError)
        raiseError(GameError::DeviceIOError);
    if (out.write(data) != data.size() || !out.commit())
        raiseError(GameError::PathFileAccessError);
}

void CopyMissingFonts()
{
    for (const QString &file : {FontFiles::ScriptFile, FontFiles::PrintFile}) {
        try {
            if (!FileExists(destinationPath(file), 0))
                copyFont(file);
        } catch (const std::exception &) {
            // Skipped without a message; the next file is still looked for.
        }
    }
}

void CopyFonts()
{
    copyFont(FontFiles::ScriptFile);
    copyFont(FontFiles::PrintFile);
}

namespace {
QList<int> &loadedFonts()
{
    static QList<int> ids;
    return ids;
}
} // namespace

void LoadGameFonts()
{
    for (const QString &file : {FontFiles::PrintFile, FontFiles::ScriptFile}) {
        const QString path = localPath(sourcePath(file));
        if (!QFileInfo(path).isFile())
            continue;
        const int id = QFontDatabase::addApplicationFont(path);
        if (id >= 0)
            loadedFonts().append(id);
    }
}

void UnloadGameFonts()
{
    for (int id : loadedFonts())
        QFontDatabase::removeApplicationFont(id);
    loadedFonts().clear();
}
