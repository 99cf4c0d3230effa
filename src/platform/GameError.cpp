// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/GameError.h"

#include <new>

GameError::GameError(int number) : GameError(number, describe(number)) {}

GameError::GameError(int number, QString description)
    : m_number(number), m_description(std::move(description)),
      m_what((QString::number(number) + QLatin1Char(' ') + m_description).toUtf8())
{}

QString GameError::describe(int number)
{
    switch (number) {
    case InvalidProcedureCall: return QStringLiteral("Invalid procedure call or argument");
    case Overflow: return QStringLiteral("Overflow");
    case OutOfMemory: return QStringLiteral("Out of memory");
    case SubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    case DivisionByZero: return QStringLiteral("Division by zero");
    case TypeMismatch: return QStringLiteral("Type mismatch");
    case FileNotFound: return QStringLiteral("File not found");
    case FileAlreadyOpen: return QStringLiteral("File already open");
    case DeviceIOError: return QStringLiteral("Device I/O error");
    case DiskFull: return QStringLiteral("Disk full");
    case PermissionDenied: return QStringLiteral("Permission denied");
    case PathFileAccessError: return QStringLiteral("Path/File access error");
    case PathNotFound: return QStringLiteral("Path not found");
    case InvalidPropertyValue: return QStringLiteral("Invalid property value");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

GameError GameError::from(const std::exception &e)
{
    if (auto *own = dynamic_cast<const GameError *>(&e))
        return *own;
    if (dynamic_cast<const std::bad_alloc *>(&e))
        return GameError(OutOfMemory);
    return GameError(InvalidProcedureCall);
}

void raiseError(int number)
{
    throw GameError(number);
}
