/*
 * Rewrites outside text so that control, format and separator characters appear as visible
 * backslash escapes instead of acting on the display.
 */
#include "language/escaped_text.h"

#include <QList>
#include <QString>

namespace trevanos {

namespace {

QString hex(const char* escape, char32_t value, int digits)
{
    return QLatin1String(escape) + QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

bool hidden(char32_t u)
{
    // The two joiners are format characters, but they are kept.
    if (u == 0x200C || u == 0x200D)
        return false;
    switch (QChar::category(u)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

}  // namespace

QString escapedControls(const QString& text)
{
    QString out;
    out.reserve(text.size());
    // toUcs4 makes characters beyond the BMP be judged whole rather than as surrogate halves.
    for (const char32_t u : text.toUcs4()) {
        if (u == U'\n')
            out += QStringLiteral("\\n");
        else if (u == U'\t')
            out += QStringLiteral("\\t");
        else if (u == U'\r')
            out += QStringLiteral("\\r");
        else if (!hidden(u))
            out += QString::fromUcs4(&u, 1);
        else if (u < 0x100)
            out += hex("\\x", u, 2);
        else if (u < 0x10000)
            out += hex("\\u", u, 4);
        else
            out += hex("\\U", u, 8);
    }
    return out;
}

}  // namespace trevanos
