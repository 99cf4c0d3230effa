// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/FontInstaller.h"

#include "platform/AtomicSave.h"
#include "platform/FileLookup.h"
#include "platform/GameError.h"
#include "platform/Platform.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QRawFont>
#include <QStorageInfo>

namespace {
QString sourcePath(const Platform &platform, const QString &file)
{
    return platform.dataFolder() + QLatin1Char('\\') + file;
}

QString destinationPath(const Platform &platform, const QString &file)
{
    return QDir(platform.fontsFolder()).filePath(file);
}

quint32 be16(const QByteArray &b, qsizetype at)
{
    return quint32(quint8(b[at])) << 8 | quint32(quint8(b[at + 1]));
}

quint32 be32(const QByteArray &b, qsizetype at)
{
    return be16(b, at) << 16 | be16(b, at + 2);
}

// The whole of a file to copy: it must be an ordinary file that can be read.
QByteArray readSource(const QString &source)
{
    if (!RegularFile::exists(source))
        raiseError(GameError::FileNotFound);
    const std::optional<QByteArray> data = RegularFile::read(source);
    if (!data)
        raiseError(GameError::PermissionDenied);
    return *data;
}

// True when the fonts folder holds a copy of the file that loads as a font. Anything else
// under that name (a copy cut short, an empty file, a link to something that is no font)
// counts as not there, so that it is replaced.
bool installedCopyLoads(Platform &platform, const QString &file)
{
    const QString destination = destinationPath(platform, file);
    if (platform.fontsFolder().isEmpty() || !platform.files().fileExists(destination))
        return false;
    const std::optional<QByteArray> data = RegularFile::read(platform.files().localPath(destination));
    return data && fontDataLoads(*data);
}

void copyFont(Platform &platform, const QString &file)
{
    // Without a home folder there is no fonts folder of the user's to copy into.
    if (platform.fontsFolder().isEmpty())
        raiseError(GameError::PathNotFound);
    const QByteArray font = readSource(platform.files().localPath(sourcePath(platform, file)));
    // A damaged font is as good as missing, and is never copied.
    if (!fontDataLoads(font))
        raiseError(GameError::FileNotFound);
#ifndef Q_OS_WIN
    // The user's own fonts folder may not exist yet on a fresh account.
    QDir().mkpath(platform.fontsFolder());
#endif
    writeWholeFile(destinationPath(platform, file), font);
}
} // namespace

bool fontDataLoads(const QByteArray &data)
{
    if (data.size() < 12)
        return false;
    const quint32 version = be32(data, 0);
    if (version == 0x74746366) // 'ttcf': a collection, whose own tables the font engine checks
        return QRawFont(data, 12).isValid();
    if (version != 0x00010000 && version != 0x74727565 && version != 0x4F54544F) // TrueType, 'true', 'OTTO'
        return false;
    // Every table must lie inside the file: a font cut short may still open, and then
    // draws empty boxes.
    const qsizetype tables = be16(data, 4);
    if (tables < 1 || 12 + 16 * tables > data.size())
        return false;
    for (qsizetype i = 0; i < tables; ++i) {
        const qsizetype record = 12 + 16 * i;
        if (qint64(be32(data, record + 8)) + qint64(be32(data, record + 12)) > data.size())
            return false;
    }
    const QRawFont raw(data, 12);
    return raw.isValid() && !raw.familyName().isEmpty();
}

void writeWholeFile(const QString &destination, const QByteArray &data)
{
    const QFileInfo target(destination);
    if (!target.absoluteDir().exists())
        raiseError(GameError::PathNotFound);
    // The fonts folder may itself be a link the user made (to fonts kept elsewhere): that
    // one is followed; a link at the font's own name is replaced, never written through.
    SaveFailure failure = SaveFailure::None;
    if (saveAtomically(target.absoluteDir().canonicalPath(), target.fileName(), data, nullptr, &failure))
        return;
    switch (failure) {
    case SaveFailure::NotCreated: raiseError(GameError::PermissionDenied);
    case SaveFailure::NotWrittenWhole:
        raiseError(QStorageInfo(target.absolutePath()).bytesAvailable() < data.size() ? GameError::DiskFull
                                                                                      : GameError::DeviceIOError);
    case SaveFailure::NoFolder: raiseError(GameError::PathNotFound);
    case SaveFailure::None:
    case SaveFailure::BadName:
    case SaveFailure::NotReplaced: break;
    }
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
            if (!installedCopyLoads(platform, file) && !platform.systemFonts().holdsFace(face))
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
        const std::optional<QByteArray> font =
            RegularFile::read(files.localPath(dataFolder + QLatin1Char('\\') + file));
        if (!font || !fontDataLoads(*font))
            continue;
        const int id = QFontDatabase::addApplicationFontFromData(*font);
        if (id >= 0)
            m_ids.append(id);
    }
}

ProgramFonts::~ProgramFonts()
{
    for (int id : std::as_const(m_ids))
        QFontDatabase::removeApplicationFont(id);
}
