// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/Platform.h"

#include "platform/NativeServices.h"
#include "platform/SystemFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <stdexcept>

Platform::Platform(Parts parts) : m_parts(std::move(parts))
{
    if (!m_parts.msgBox || !m_parts.clock || !m_parts.random || !m_parts.sound || !m_parts.beeper || !m_parts.fontPicker
        || !m_parts.filePicker || !m_parts.registry || !m_parts.launcher || !m_parts.systemFonts || !m_parts.microphone)
        throw std::invalid_argument("every part of the platform must be given");
    if (m_parts.dataFolder.isEmpty())
        m_parts.dataFolder = findDataFolder(m_parts.programFolder);
}

Platform::Parts Platform::nativeParts()
{
    Parts p;
    p.msgBox = std::make_shared<QtMsgBox>();
    p.clock = std::make_shared<SystemClock>();
    p.random = std::make_shared<MixingRandom>();
    p.sound = std::make_shared<LazySoundOutput>();
    p.beeper = std::make_shared<QtBeeper>();
    p.fontPicker = std::make_shared<QtFontPicker>();
    p.filePicker = std::make_shared<QtFilePicker>();
    p.registry = makeSystemRegistry();
    p.launcher = std::make_shared<DetachedLauncher>();
    p.microphone = std::make_shared<LazyMicrophone>();
    p.programFolder = QCoreApplication::applicationDirPath();
    p.fontsFolder = systemFontsFolder();
    p.systemFonts = std::make_shared<FontconfigSystemFonts>(p.fontsFolder);
    p.voicesFolder = userDataFolder() + QStringLiteral("/lumarek/voices");
    p.settingsFile = userConfigFolder() + QStringLiteral("/lumarek/lumarek.conf");
    p.progressFile = userDataFolder() + QStringLiteral("/lumarek/progress.sqlite");
    return p;
}

QString findDataFolder(const QString &programFolder)
{
    // Looked up as the game looks up its files, whatever their letter case.
    if (QFileInfo(FileLookup().localPath(programFolder + QStringLiteral("\\Sounds"))).isDir())
        return programFolder;
    QString installed = QDir::cleanPath(programFolder + QStringLiteral("/" LUMAREK_DATA_FROM_PROGRAM));
    if (QFileInfo(installed).isDir())
        return installed;
    return programFolder;
}

QString systemFontsFolder()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("C:\\Windows\\Fonts");
#elif defined(Q_OS_MACOS)
    return QDir::homePath() + QStringLiteral("/Library/Fonts");
#else
    // The user's own fonts folder, under their data folder. Without a home of their own
    // (HOME unset, or the root of the file system, as for a service) there is none, and
    // nothing is copied: the fonts would otherwise land in "/.local/share/fonts".
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    const QString home = qEnvironmentVariable("HOME");
    const bool usableHome = QDir::isAbsolutePath(home) && QDir(home) != QDir::root() && QFileInfo(home).isDir();
    if (QDir::isAbsolutePath(dataHome))
        return QStandardPaths::writableLocation(QStandardPaths::FontsLocation);
    if (!usableHome)
        return QString();
    // A relative XDG_DATA_HOME names no folder at all, and is passed over.
    return dataHome.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::FontsLocation)
                              : home + QStringLiteral("/.local/share/fonts");
#endif
}

namespace {
QString xdgFolder(const char *variable, const char *fallback)
{
    QString folder = qEnvironmentVariable(variable);
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return QDir::homePath() + QLatin1String(fallback);
    return folder;
}
} // namespace

QString userDataFolder()
{
    return xdgFolder("XDG_DATA_HOME", "/.local/share");
}

QString userConfigFolder()
{
    return xdgFolder("XDG_CONFIG_HOME", "/.config");
}
