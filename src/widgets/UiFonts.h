// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QFont>
#include <QString>

// A font asked for by the face name of the window designs ("Arial", "Cooper Black"), with
// free look-alikes behind it for machines that do not have that face.
QFont uiFont(const QString &face, double pointSize, bool bold = false);
