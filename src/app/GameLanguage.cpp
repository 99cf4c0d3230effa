// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/GameLanguage.h"

#include "content/Items.h"
#include "platform/Language.h"
#include "widgets/AnswerLabel.h"
#include "widgets/TranslatedDesign.h"

bool speakLanguage(const QString &code)
{
    const bool loaded = Language::install(code);
    const QString spoken = Language::current();
    TranslatedDesign::setFittingTexts(spoken != QLatin1String("en"));
    // A child who reads Hebrew reads the answers in Hebrew script, with their vowel marks.
    const bool hebrew = Language::isRightToLeft(spoken);
    setNamesInHebrew(hebrew);
    AnswerLabel::setNamesFamily(hebrew ? QStringLiteral("David CLM") : QString());
    return loaded;
}
