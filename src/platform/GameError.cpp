// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/GameError.h"

#include <new>

// Delegates to the two-argument constructor with the standard text, so an error made from a number
// alone reports, for example, "6 Overflow" from what().
GameError::GameError(int number) : GameError(number, describe(number)) {}

// Members start in declaration order, so m_what is built after m_description and reads the
// moved-in member, not the moved-from parameter.
GameError::GameError(int number, QString description)
    : m_number(number), m_description(std::move(description)),
      m_what((QString::number(number) + QLatin1Char(' ') + m_description).toUtf8())
{}

QString GameError::describe(int number)
{
    // Any number outside the list, such as 1234, gets the generic application-defined text while
    // keeping its own number.
    switch (number) {
    case InvalidProcedureCall: return tr("Invalid procedure call or argument");
    case Overflow: return tr("Overflow");
    case OutOfMemory: return tr("Out of memory");
    case SubscriptOutOfRange: return tr("Subscript out of range");
    case DivisionByZero: return tr("Division by zero");
    case TypeMismatch: return tr("Type mismatch");
    case FileNotFound: return tr("File not found");
    case FileAlreadyOpen: return tr("File already open");
    case DeviceIOError: return tr("Device I/O error");
    case DiskFull: return tr("Disk full");
    case PermissionDenied: return tr("Permission denied");
    case PathFileAccessError: return tr("Path/File access error");
    case PathNotFound: return tr("Path not found");
    case InvalidPropertyValue: return tr("Invalid property value");
    default: return tr("Application-defined or object-defined error");
    }
}

// Keeps a GameError's number and description unchanged, turns a bad_alloc into error 7, and turns
// every other exception into error 5.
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
