#pragma once

#include "platform/Services.h"

#include <QString>

#include <cstdint>

// Reads one value of a registry key into KeyVal: text values whole (their closing zero
// byte dropped when stored with one), 32-bit numbers as decimal text, other types leave
// KeyVal as it came. A value longer than 1024 bytes counts as missing. On any failure
// KeyVal is emptied and the result is false. The key is opened for reading only.
bool GetKeyValue(std::uint32_t KeyRoot, const QString &KeyName, const QString &SubKeyRef,
                 QString &KeyVal);

// Starts the system's information tool, found through the registry; says that it is
// unavailable when it cannot be found or started.
void StartSysInfo();
