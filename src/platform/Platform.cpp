#include "platform/Platform.h"

#include "platform/NativeServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <stdexcept>

Platform::Platform(Parts parts) : m_parts(std::move(parts))
{
    if (!m_parts.msgBox || !m_parts.clock || !m_parts.random || !m_parts.sound || !m_parts.beeper || !m_parts.fontPicker
        || !m_parts.registry || !m_parts.launcher)
        throw std::invalid_argument("every part of the platform must be given");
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
    p.registry = makeSystemRegistry();
    p.launcher = std::make_shared<DetachedLauncher>();
    p.programFolder = QCoreApplication::applicationDirPath();
    p.fontsFolder = systemFontsFolder();
    return p;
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
