#pragma once

#include <QString>

namespace trevanos {

// The address where the school's copy of the page lives, from which the
// window makes its links; kept with the program's other settings. Empty
// until the teacher gives one.
QString schoolAddress();
void rememberSchoolAddress(const QString& address);

// Why an address cannot make links, in one line in the language spoken
// (http or https, and a host); empty where it can.
QString schoolAddressRefusal(const QString& address);

// The address as a class reads it under a code: without "https://" and
// without the slash at its end ("escuela.example/morvela").
QString shortAddress(const QString& address);

}  // namespace trevanos
