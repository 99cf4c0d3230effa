#include "platform/FontInstaller.h"

#include "platform/FileLookup.h"
#include "platform/GameError.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QSaveFile>

namespace {
QString sourcePath(const Platform &platform, const QString &file)
{
    return platform.dataFolder() + QLatin1Char('\\') + file;
}

QString destinationPath(const Platform &platform, const QString &file)
{
    return QDir(platform.fontsFolder()).filePath(file);
}

void copyFont(Platform &platform, const QString &file)
{
#ifndef Q_OS_WIN
    // The user's own fonts folder may not exist yet on a fresh account.
    QDir().mkpath(platform.fontsFolder());
#endif
    copyWholeFile(platform.files().localPath(sourcePath(platform, file)), destinationPath(platform, file));
}
} // namespace

void copyWholeFile(const QString &source, const QString &destination)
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

void copyMissingFonts(Platform &platform)
{
    const struct {
        QString file;
        QString face;
    } fonts[] = {{FontFiles::ScriptFile, FontFiles::ScriptFace}, {FontFiles::PrintFile, FontFiles::PrintFace}};
    for (const auto &[file, face] : fonts) {
        try {
            // A font that the system already keeps for everyone (the game's package puts
            // them there) counts as installed: no copy goes into the user's folder.
            if (!platform.files().fileExists(destinationPath(platform, file))
                && !platform.systemFonts().holdsFace(face))
                copyFont(platform, file);
        } catch (const std::exception &) {
            // Skipped without a message; the next file is still looked for.
        }
    }
}

void copyFonts(Platform &platform)
{
    copyFont(platform, FontFiles::ScriptFile);
    copyFont(platform, FontFiles::PrintFile);
}

ProgramFonts::ProgramFonts(const QString &dataFolder, FileLookup &files)
{
    for (const QString &file : {FontFiles::PrintFile, FontFiles::ScriptFile}) {
        const QString path = files.localPath(dataFolder + QLatin1Char('\\') + file);
        if (!QFileInfo(path).isFile())
            continue;
        const int id = QFontDatabase::addApplicationFont(path);
        if (id >= 0)
            m_ids.append(id);
    }
}

ProgramFonts::~ProgramFonts()
{
    for (int id : std::as_const(m_ids))
        QFontDatabase::removeApplicationFont(id);
}
