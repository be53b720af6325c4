#pragma once

#include <QString>
#include <QStringList>

namespace trevanos {

// The language of the command's messages, chosen as gettext programs choose
// theirs: LANGUAGE (codes separated by ':', most wanted first), then the
// first of LC_ALL, LC_MESSAGES and LANG that is set. The C and POSIX locales,
// and no locale at all, give English, as scripts that set LANG=C expect of a
// command line; a locale the program does not speak gives its Spanish.
QString messageLanguage(const QString& language, const QString& lcAll, const QString& lcMessages,
                        const QString& lang);

// The same, read from the process's environment.
QString messageLanguage();

// The codes --lang takes, "es, ca, gl, eu, en".
QString languageCodes();
bool isLanguageCode(const QString& code);

// Speaks a language for as long as it lives, then the one spoken before: the
// pictures and texts made meanwhile are in the language asked for with
// --lang, while the messages around them stay in the messages' language.
class SpeakingFor {
public:
    explicit SpeakingFor(const QString& code);
    ~SpeakingFor();
    SpeakingFor(const SpeakingFor&) = delete;
    SpeakingFor& operator=(const SpeakingFor&) = delete;

private:
    QString before_;
};

}  // namespace trevanos
