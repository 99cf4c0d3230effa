/*
 * Looks up the system information tool in the registry and starts it, falling back to a message
 * box. GetKeyValue opens a key for reading, queries one value into a 1024-byte buffer, converts it
 * by its type and closes the key again; its fail path empties the output and closes the key only
 * when it was opened. StartSysInfo launches the stored path directly. Only when the first value
 * cannot be read does it try a folder value and add the program's file name to it.
 */
#include "shell/SysInfo.h"

#include "platform/Files.h"
#include "platform/Maker.h"
#include "platform/Platform.h"

#include <QFileInfo>

namespace {
// Type codes compared with the type that queryValue reports.
constexpr std::uint32_t RegSz = 1;
constexpr std::uint32_t RegDword = 4;

// Key names, value names and text pass through the system's 8-bit code page.
QByteArray narrow(const QString &text)
{
    return text.toLocal8Bit();
}
} // namespace

bool GetKeyValue(std::uint32_t KeyRoot, const QString &KeyName, const QString &SubKeyRef,
                 QString &KeyVal)
{
    Registry &registry = platform().registry();
    Registry::Key key = 0;
    bool opened = false;
    // opened keeps a failed openKey from leading to a close of a key that was never obtained.
    auto fail = [&] {
        KeyVal.clear();
        if (opened)
            registry.closeKey(key);
        return false;
    };

    if (registry.openKey(KeyRoot, narrow(KeyName), Registry::KeyRead, &key) != 0)
        return fail();
    opened = true;

    QByteArray buffer(1024, '\0');
    // length starts at the buffer size and is read back after the query as the size of the value.
    std::uint32_t length = 1024;
    std::uint32_t type = 0;
    if (registry.queryValue(key, narrow(SubKeyRef), &type, &buffer, &length) != 0)
        return fail();

    // Clamped to the buffer so a larger reported size cannot read past it. Example: "ABC" stored
    // with its zero byte reports 4 bytes, and kept becomes "ABC".
    QByteArray kept = buffer.left(static_cast<int>(qMin<std::uint32_t>(length, 1024)));
    if (!kept.isEmpty() && kept.back() == '\0')
        kept.chop(1);

    // Any other type leaves KeyVal unchanged but still returns true.
    if (type == RegSz) {
        KeyVal = QString::fromLocal8Bit(kept);
    } else if (type == RegDword) {
        std::uint32_t number = 0;
        // Bytes are joined low byte first. Example: 10 27 00 00 in hex gives 0x2710, which becomes
        // "10000"; fewer than four bytes use only those present.
        for (int i = 0; i < qMin<qsizetype>(4, kept.size()); ++i)
            number |= std::uint32_t(static_cast<unsigned char>(kept[i])) << (8 * i);
        KeyVal = QString::number(number);
    }
    registry.closeKey(key);
    return true;
}

void StartSysInfo()
{
    QString SysInfoPath;
    try {
        if (GetKeyValue(Registry::HKeyLocalMachine,
                        QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                        QStringLiteral("PATH"), SysInfoPath)) {
            // If this path is read but fails to start, the folder lookup below is not tried and
            // the message is shown.
            if (platform().launcher().start(SysInfoPath))
                return;
        } else if (GetKeyValue(Registry::HKeyLocalMachine,
                               QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                               QStringLiteral("MSINFO"), SysInfoPath)) {
            // The file is checked at the folder path before the name is appended; the launch then
            // uses localPath of the full path.
            if (FileExists(SysInfoPath + QStringLiteral("\\MSINFO32.EXE"), 0)) {
                SysInfoPath += QStringLiteral("\\MSINFO32.EXE");
                if (platform().launcher().start(localPath(SysInfoPath)))
                    return;
            }
        }
    } catch (const std::exception &) {
        // Any failure ends in the message below.
    }
    // Reached whenever no launch returned early, including after an exception.
    platform().msgBox().show({QStringLiteral("System Information Is Unavailable At This Time"),
                              Maker::ProgramTitle, MsgButtons::Ok, MsgIcon::None, MsgResult::Ok});
}
