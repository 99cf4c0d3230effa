// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

// The maker's name and contact details, shown in error reports and the About box.
// Fictional: the telephone number is in the range kept for fiction and the addresses
// are under example.com.
namespace Maker {
inline const QString Name = QStringLiteral("Brightwick Computer Services");
inline const QString Telephone = QStringLiteral("(555) 555-0142");
inline const QString Website = QStringLiteral("www.brightwick.example.com");
inline const QString Email = QStringLiteral("help@brightwick.example.com");
inline const QString ProgramTitle = QStringLiteral("Lumarek");
} // namespace Maker
