/*
 * Keeps the school's address in the program's QSettings under one key, trimmed both when read and
 * when written. It checks an address by trying to make a link from it, and shortens an address for
 * display under a code.
 */
#include "window/share/school_address.h"

#include <QSettings>

#include "export/spoken_text.h"
#include "language/settings.h"
#include "shown/share_link.h"

namespace trevanos {

namespace {

constexpr const char* kAddressKey = "compartir/pagina";

}  // namespace

QString schoolAddress()
{
    return QSettings(kSettingsOrganisation, kSettingsApplication).value(kAddressKey).toString().trimmed();
}

void rememberSchoolAddress(const QString& address)
{
    QSettings(kSettingsOrganisation, kSettingsApplication).setValue(kAddressKey, address.trimmed());
}

// The link of the simplest state: its refusal, if any, is the address's.
QString schoolAddressRefusal(const QString& address)
{
    // An empty SharedState is used, so any refusal can only come from the address itself.
    const ShareLink made = shareLink(address.trimmed().toStdString(), SharedState{});
    return made.link.empty() ? spokenText(made.refusal) : QString();
}

QString shortAddress(const QString& address)
{
    QString s = address.trimmed();
    s = s.left(s.indexOf(QLatin1Char('#')) < 0 ? s.size() : s.indexOf(QLatin1Char('#')));
    // Each scheme is stripped without regard to case, so the example becomes "x.org/p/".
    for (const QLatin1String scheme : {QLatin1String("https://"), QLatin1String("http://")})
        if (s.startsWith(scheme, Qt::CaseInsensitive))
            s = s.mid(scheme.size());
    // Every trailing slash goes: "x.org/p//" becomes "x.org/p".
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s;
}

}  // namespace trevanos
