// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

// The game speaks a language (its ISO 639-1 code, "en" for English as designed): its
// words translated, its windows read in the language's direction, texts fitted to the
// designed windows, and in Hebrew the answers named in Hebrew script in a Hebrew font.
// Called before any window is made. False when the language could not be loaded (the game
// then speaks English).
bool speakLanguage(const QString &code);
