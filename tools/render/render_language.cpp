/*
 * Chooses the messages' language from the gettext environment variables, and lists and checks the
 * --lang codes against the language table. SpeakingFor switches the spoken language for one scope
 * and then restores the one spoken before.
 */
#include "render_language.h"

#include "language/language.h"

namespace trevanos {

namespace {

bool isCLocale(const QString& locale)
{
    return locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX") ||
           locale.startsWith(QLatin1String("C."));
}

}  // namespace

QString messageLanguage(const QString& language, const QString& lcAll, const QString& lcMessages,
                        const QString& lang)
{
    // Empty parts are dropped, so LANGUAGE="ca::gl" gives ca then gl; the locale is appended after
    // them as the least wanted.
    QStringList wanted = language.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    QString locale = lcAll;
    if (locale.isEmpty())
        locale = lcMessages;
    if (locale.isEmpty())
        locale = lang;
    wanted << (isCLocale(locale) ? QStringLiteral("en") : locale);
    return resolveLanguage(QString(), wanted);
}

QString messageLanguage()
{
    return messageLanguage(qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
                           qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG"));
}

QString languageCodes()
{
    QStringList codes;
    for (const Language& l : languages())
        codes << QLatin1String(l.code);
    return codes.join(QStringLiteral(", "));
}

bool isLanguageCode(const QString& code)
{
    for (const Language& l : languages())
        if (code == QLatin1String(l.code))
            return true;
    return false;
}

SpeakingFor::SpeakingFor(const QString& code) : before_(spokenLanguage())
{
    if (code != before_)
        speak(code);
}

SpeakingFor::~SpeakingFor()
{
    // Compared with the language spoken now rather than with code, so the earlier language comes
    // back whatever was spoken meanwhile.
    if (spokenLanguage() != before_)
        speak(before_);
}

}  // namespace trevanos
