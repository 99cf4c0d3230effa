// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class QFile;

// The game's own files (recordings, animations, fonts) are read whole, and only when they
// are ordinary files of a sane size: a named pipe, a device or a folder in their place
// would block the game or never end, and a huge file would fill the memory. The checks
// never wait: nothing is read from anything but an ordinary file.
namespace RegularFile {

// The largest recording, animation or font the game reads; its own are far smaller.
constexpr qint64 SaneLimit = qint64{10} * 1024 * 1024;

// True when the path names an ordinary file (following links), without opening it.
bool exists(const QString &path);

// The whole content of an ordinary file of at most maxBytes bytes; nothing when the path
// is anything else, cannot be read, or holds more.
std::optional<QByteArray> read(const QString &path, qint64 maxBytes = SaneLimit);

// The same file opened for reading, after the same checks, for a look at part of it;
// null when read() would give nothing for a file of that size.
std::unique_ptr<QFile> open(const QString &path, qint64 maxBytes = SaneLimit);

} // namespace RegularFile
