// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/SystemInfo.h"

#include "platform/FileLookup.h"
#include "platform/Maker.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
// Registry type codes for text and for a 32-bit number; a value of any other type leaves keyVal as
// it came.
constexpr std::uint32_t RegSz = 1;
constexpr std::uint32_t RegDword = 4;

// Key names, value names and text pass through the system's 8-bit code page.
QByteArray narrow(const QString &text)
{
    return text.toLocal8Bit();
}
} // namespace

bool getKeyValue(Registry &registry, std::uint32_t keyRoot, const QString &keyName, const QString &subKeyRef,
                 QString &keyVal)
{
    Registry::Key key = 0;
    bool opened = false;
    // Each failure path empties keyVal, and closes the key only when openKey succeeded, so a
    // failed open never closes a handle it did not get.
    auto fail = [&] {
        keyVal.clear();
        if (opened)
            registry.closeKey(key);
        return false;
    };

    if (registry.openKey(keyRoot, narrow(keyName), Registry::KeyRead, &key) != 0)
        return fail();
    opened = true;

    // The buffer holds 1024 bytes, so a larger value makes queryValue fail and counts as missing.
    QByteArray buffer(1024, '\0');
    std::uint32_t length = 1024;
    std::uint32_t type = 0;
    if (registry.queryValue(key, narrow(subKeyRef), &type, &buffer, &length) != 0)
        return fail();

    // The reported length may exceed the buffer, so it is capped at 1024. A stored closing zero is
    // then dropped: "C:\Tools" plus its zero is 9 bytes, kept as 8 characters.
    QByteArray kept = buffer.left(static_cast<int>(qMin<std::uint32_t>(length, 1024)));
    if (!kept.isEmpty() && kept.back() == '\0')
        kept.chop(1);

    if (type == RegSz) {
        keyVal = QString::fromLocal8Bit(kept);
    } else if (type == RegDword) {
        std::uint32_t number = 0;
        // Bytes are put together low byte first: 0x10, 0, 0, 0 gives 16. Fewer than four bytes
        // leave the high bytes zero.
        for (int i = 0; i < qMin<qsizetype>(4, kept.size()); ++i)
            number |= std::uint32_t(static_cast<unsigned char>(kept[i])) << (8 * i);
        keyVal = QString::number(number);
    }
    registry.closeKey(key);
    return true;
}

void startSysInfo(Platform &platform)
{
    Registry &registry = platform.registry();
    QString sysInfoPath;
    try {
        // The first key holds the tool's full path. The second key, which holds a folder, is tried
        // only when the first cannot be read. When the first key reads but the start fails, the
        // second key is not tried.
        if (getKeyValue(registry, Registry::HKeyLocalMachine,
                        QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"), QStringLiteral("PATH"),
                        sysInfoPath)) {
            if (platform.launcher().start(sysInfoPath))
                return;
        } else if (getKeyValue(registry, Registry::HKeyLocalMachine,
                               QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"), QStringLiteral("MSINFO"),
                               sysInfoPath)) {
            if (platform.files().fileExists(sysInfoPath + QStringLiteral("\\MSINFO32.EXE"))) {
                sysInfoPath += QStringLiteral("\\MSINFO32.EXE");
                // The folder is checked for the executable first; the joined path is then turned
                // into a local path before launching.
                if (platform.launcher().start(platform.files().localPath(sysInfoPath)))
                    return;
            }
        }
    } catch (const std::exception &) {
        // Any failure ends in the message below.
    }
    // Reached after every failure: a missing key, a missing file, a failed start or a thrown
    // std::exception.
    platform.msgBox().show({QCoreApplication::translate("SystemInfo", "System Information Is Unavailable At This Time"),
                            Maker::ProgramTitle, MsgButtons::Ok, MsgIcon::None, MsgResult::Ok});
}
