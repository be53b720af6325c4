/*
 * Chooses and installs the interface language. A saved or given choice counts only if it is one of
 * the listed codes; otherwise the system's interface languages are tried, and then Spanish. speak
 * swaps every installed translator for those of the program's parts and of Qt's own dialogs. It
 * then records the code that spokenLanguage and spokenLocale report. The remembered choice lives
 * in QSettings under one key.
 */
#include "language/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <array>
#include <memory>
#include <vector>

#include "language/settings.h"

namespace trevanos {

namespace {

constexpr std::array kLanguages{
    Language{"es", "Castellano"}, Language{"ca", "Català"},  Language{"gl", "Galego"},
    Language{"eu", "Euskara"},    Language{"en", "English"},
};

// Every part of the program that has words of its own keeps its translations
// apart (cmake/translations.cmake); a program embeds the parts it has.
constexpr std::array kParts{"core", "window", "render"};

bool spoken(const QString& code)
{
    for (const Language& language : kLanguages)
        if (code == QLatin1String(language.code))
            return true;
    return false;
}

// The translators must stay alive while installed, so this list owns them until speak removes
// them.
std::vector<std::unique_ptr<QTranslator>>& installed()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

QString& current()
{
    static QString code = QStringLiteral("es");
    return code;
}

void install(std::unique_ptr<QTranslator> translator)
{
    // A translator that fails to install is not kept and is destroyed on return.
    if (QCoreApplication::installTranslator(translator.get()))
        installed().push_back(std::move(translator));
}

// Loads a translation into a new translator, or gives nothing where there is none.
std::unique_ptr<QTranslator> loaded(const QString& name, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    // Where a part has no file for the language it is skipped, and its Spanish words show instead.
    if (!translator->load(name, folder))
        return nullptr;
    return translator;
}

const QString kLanguageKey = QStringLiteral("idioma");

}  // namespace

std::span<const Language> languages() { return kLanguages; }

QString resolveLanguage(const QString& choice, const QStringList& uiLanguages)
{
    if (spoken(choice))
        return choice;
    for (const QString& wanted : uiLanguages) {
        // "gl-ES", "eu", "en-GB": the language alone decides.
        QString code = wanted.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (spoken(code))
            return code;
    }
    return QStringLiteral("es");
}

void speak(const QString& code)
{
    const QString language = spoken(code) ? code : QStringLiteral("es");
    // Everything is removed before loading, so no translator from the previous language lingers.
    for (auto& translator : installed())
        QCoreApplication::removeTranslator(translator.get());
    installed().clear();

    for (const char* part : kParts)
        if (auto ours = loaded(QStringLiteral("%1_%2").arg(QLatin1String(part), language), QStringLiteral(":/i18n")))
            install(std::move(ours));
    // Qt's own dialogs: Qt's translation where Debian ships one, else the words
    // the program supplies for them.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (auto qt = loaded(QStringLiteral("qtbase_") + language, qtFolder))
        install(std::move(qt));
    else if (auto supplied = loaded(QStringLiteral("qtbase_") + language, QStringLiteral(":/i18n")))
        install(std::move(supplied));

    current() = language;
    // The default locale follows the language, so numbers and dates format to match.
    QLocale::setDefault(spokenLocale());
}

QString spokenLanguage() { return current(); }

QLocale spokenLocale()
{
    // Other codes go in bare, and QLocale picks its own default territory for them.
    return QLocale(current() == QLatin1String("es") ? QStringLiteral("es_ES") : current());
}

QString rememberedLanguage()
{
    const QString choice = QSettings(kSettingsOrganisation, kSettingsApplication).value(kLanguageKey).toString();
    // An unsaved or unknown value gives an empty string, which resolveLanguage does not accept, so
    // the system languages decide.
    return spoken(choice) ? choice : QString();
}

void rememberLanguage(const QString& choice)
{
    // An unknown choice is stored as empty, which forgets the remembered language.
    QSettings(kSettingsOrganisation, kSettingsApplication).setValue(kLanguageKey, spoken(choice) ? choice : QString());
}

}  // namespace trevanos
