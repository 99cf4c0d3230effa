// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/Language.h"

#include "platform/SettingsFile.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

// The code that needs no translation file: install takes it as the reset state and current reports
// it before any install.
const QString English = QStringLiteral("en");

// The one record of what is installed, owning both translators so that they outlive their
// registration with the application.
struct Installed {
    QString code = English;
    std::unique_ptr<QTranslator> game;
    std::unique_ptr<QTranslator> qt;
};

// Built on first call and kept for the program's life, so every function in this namespace shares
// one record.
Installed &installed()
{
    static Installed state;
    return state;
}

// Unregisters before deleting, so the application never holds a pointer to a deleted translator;
// an empty pointer is left alone.
void remove(std::unique_ptr<QTranslator> &translator)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
}

} // namespace

namespace Language {

QStringList available()
{
    return {English, QStringLiteral("he"), QStringLiteral("ru")};
}

QString nativeName(const QString &code)
{
    if (code == QLatin1String("he"))
        return QStringLiteral("עברית");
    if (code == QLatin1String("ru"))
        return QStringLiteral("Русский");
    return QStringLiteral("English");
}

QString fromSystem()
{
    // The first language the user asks for decides: one the game lacks means English.
    const QStringList wanted = QLocale::system().uiLanguages();
    if (wanted.isEmpty())
        return English;
    // For example "ru-RU" gives the locale name "ru_RU", whose part before '_' is "ru"; "fr-FR"
    // gives "fr", which is not available, so English.
    const QString code = QLocale(wanted.constFirst()).name().section(QLatin1Char('_'), 0, 0);
    return available().contains(code) ? code : English;
}

QString chosen(const SettingsFile &settings)
{
    const QString kept = settings.value(QLatin1String(SettingsKey)).toString();
    // An empty or unknown kept value falls through to the system's choice.
    return available().contains(kept) ? kept : fromSystem();
}

bool isRightToLeft(const QString &code)
{
    return code == QLatin1String("he");
}

bool install(const QString &code)
{
    // Everything is first reset to English, so any early return below leaves no translator
    // installed, the code "en" and left-to-right layout.
    Installed &state = installed();
    remove(state.game);
    remove(state.qt);
    state.code = English;
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    // True only for English itself; an unknown code is refused and leaves English in place.
    if (code == English || !available().contains(code))
        return code == English;

    auto game = std::make_unique<QTranslator>();
    // A missing or unreadable game translation returns false with English still current.
    if (!game->load(QStringLiteral(":/i18n/lumarek_%1.qm").arg(code)))
        return false;
    QCoreApplication::installTranslator(game.get());
    state.game = std::move(game);
    // Qt's own words (the buttons of its boxes); without them those stay English.
    auto qt = std::make_unique<QTranslator>();
    // Qt's translation is optional: when it fails to load, install still succeeds, with the game's
    // words translated.
    if (qt->load(QStringLiteral("qtbase_%1").arg(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        state.qt = std::move(qt);
    }
    // The code and direction change only once the game's translation is in place.
    state.code = code;
    QGuiApplication::setLayoutDirection(isRightToLeft(code) ? Qt::RightToLeft : Qt::LeftToRight);
    return true;
}

QString current()
{
    return installed().code;
}

} // namespace Language
