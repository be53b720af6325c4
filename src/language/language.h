#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <span>

namespace trevanos {

// A language the program speaks, by its code and by its own name for itself.
struct Language {
    const char* code;
    const char* name;
};

// Spanish first: the program's own words are Spanish, and any other language
// falls back to them.
std::span<const Language> languages();

// The language to speak for a choice: a code of languages(), or empty for the
// system's language, the first of the user's languages (QLocale::uiLanguages,
// most preferred first) that the program speaks, and Spanish where none is.
QString resolveLanguage(const QString& choice, const QStringList& uiLanguages);

// Speaks the language of a code from now on: installs the program's
// translations and Qt's own for its dialogs (or, where Qt has none, the few
// words the program supplies), removes those of the language before, and makes
// the language's locale the default, so that numbers follow it. Each installed
// translator sends QEvent::LanguageChange to every widget.
void speak(const QString& code);

// The code spoken now.
QString spokenLanguage();

// Its locale, for numbers: Spain's for Spanish. Unlike QLocale()'s default, it
// is Spanish in a program that has not called speak, whatever the system's.
QLocale spokenLocale();

// The user's choice as the settings remember it: a code, or empty for the
// system's language.
QString rememberedLanguage();
void rememberLanguage(const QString& choice);

}  // namespace trevanos
