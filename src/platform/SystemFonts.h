// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/Services.h"

#include <QString>

#include <utility>

// The system's font list as fontconfig keeps it. A face counts as held when a font file of
// that family lies outside the user's home and the user's own fonts folder: a font that
// the system keeps for everyone, such as one installed by the game's package, and not a
// copy that an earlier run of the game put in the user's folder.
class FontconfigSystemFonts : public SystemFonts {
public:
    explicit FontconfigSystemFonts(QString userFontsFolder) : m_userFonts(std::move(userFontsFolder)) {}
    bool holdsFace(const QString &face) override;

private:
    QString m_userFonts;
};
