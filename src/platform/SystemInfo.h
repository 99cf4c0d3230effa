// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/Services.h"

#include <QString>

#include <cstdint>

class Platform;

// Reads one value of a registry key into keyVal: text values whole (their closing zero
// byte dropped when stored with one), 32-bit numbers as decimal text, other types leave
// keyVal as it came. A value longer than 1024 bytes counts as missing. On any failure
// keyVal is emptied and the result is false. The key is opened for reading only.
bool getKeyValue(Registry &registry, std::uint32_t keyRoot, const QString &keyName, const QString &subKeyRef,
                 QString &keyVal);

// Starts the system's information tool, found through the registry; says that it is
// unavailable when it cannot be found or started.
void startSysInfo(Platform &platform);
