#pragma once

#include <QString>

#include "language/language.h"

// Tests share one process: each speaks its language and gives Spanish back.
class Speaking {
public:
    explicit Speaking(const char* code) { trevanos::speak(QString::fromLatin1(code)); }
    ~Speaking() { trevanos::speak(QStringLiteral("es")); }
    Speaking(const Speaking&) = delete;
    Speaking& operator=(const Speaking&) = delete;
};
