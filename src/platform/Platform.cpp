#include "platform/Platform.h"

#include "platform/NativeServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {
template <class T, class Make>
T &ensure(std::shared_ptr<T> &slot, Make make)
{
    if (!slot)
        slot = make();
    return *slot;
}
} // namespace

MsgBox &Platform::msgBox() { return ensure(msgBoxes, [] { return std::make_shared<QtMsgBox>(); }); }
Clock &Platform::clock() { return ensure(clocks, [] { return std::make_shared<SystemClock>(); }); }
Random &Platform::random() { return ensure(randoms, [] { return std::make_shared<MixingRandom>(); }); }
SoundOutput &Platform::sound() { return ensure(sounds, [] { return std::make_shared<LazySoundOutput>(); }); }
Beeper &Platform::beeper() { return ensure(beepers, [] { return std::make_shared<QtBeeper>(); }); }
FontPicker &Platform::fontPicker()
{
    return ensure(fontPickers, [] { return std::make_shared<QtFontPicker>(); });
}
Registry &Platform::registry()
{
    return ensure(registries, [] { return std::shared_ptr<Registry>(makeSystemRegistry()); });
}
Launcher &Platform::launcher()
{
    return ensure(launchers, [] { return std::make_shared<DetachedLauncher>(); });
}

QString Platform::programFolder() const
{
    if (!programFolderPath.isEmpty())
        return programFolderPath;
    return QCoreApplication::applicationDirPath();
}

QString Platform::fontsFolder() const
{
    if (!fontsFolderPath.isEmpty())
        return fontsFolderPath;
    return systemFontsFolder();
}

Platform Platform::native()
{
    Platform p;
    p.msgBoxes = std::make_shared<QtMsgBox>();
    p.clocks = std::make_shared<SystemClock>();
    p.randoms = std::make_shared<MixingRandom>();
    p.sounds = std::make_shared<LazySoundOutput>();
    p.beepers = std::make_shared<QtBeeper>();
    p.fontPickers = std::make_shared<QtFontPicker>();
    p.registries = makeSystemRegistry();
    p.launchers = std::make_shared<DetachedLauncher>();
    return p;
}

Platform &platform()
{
    static Platform instance;
    return instance;
}

QString systemFontsFolder()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("C:\\Windows\\Fonts");
#elif defined(Q_OS_MACOS)
    return QDir::homePath() + QStringLiteral("/Library/Fonts");
#else
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty() || !QDir::isAbsolutePath(dataHome))
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    return dataHome + QStringLiteral("/fonts");
#endif
}
