/*
 * Fills a translated core text with its parts. filled translates the Spanish frame in the text's
 * context, drops '&' access-key markers, renders each part as spoken text, number, ratio, formula
 * or escaped words, and then swaps %1 to %99 for those parts in a single left-to-right scan.
 * spokenText and spokenRichText differ only in whether the parts are HTML-escaped first.
 */
#include "export/spoken_text.h"

#include <QCoreApplication>
#include <QStringList>

#include "language/escaped_text.h"
#include "language/spoken_numbers.h"

namespace trevanos {

namespace {

QString partText(const TextPart& p)
{
    switch (p.kind) {
    case TextPart::Kind::Text:
        // A Text part is itself a CoreText, so nested texts are translated and filled recursively.
        return spokenText(p.text);
    case TextPart::Kind::Number:
        return spokenNumber(p.value, p.decimals);
    case TextPart::Kind::Ratio:
        return spokenRatio(p.value);
    case TextPart::Kind::Formula:
        return spokenFormula(p.words);
    case TextPart::Kind::Words:
        break;
    }
    // Words parts are shown as given, untranslated, with only control characters escaped.
    return escapedControls(QString::fromStdString(p.words));
}

int digitAt(const QString& s, qsizetype i)
{
    // Returns -1 past the end or for a non-digit, so a '%' at the end of the frame is copied as it
    // is.
    return i < s.size() && s[i] >= QLatin1Char('0') && s[i] <= QLatin1Char('9') ? s[i].unicode() - u'0' : -1;
}

// %1 to %99 as QString::arg reads them, replaced in one pass.
QString filled(const CoreText& text, bool rich)
{
    if (text.empty())
        return {};
    QString frame = text.context ? QCoreApplication::translate(text.context, text.spanish.c_str())
                                 : QString::fromStdString(text.spanish);
    // The '&' markers are removed from the frame before the parts go in, so an '&' inside a part
    // survives.
    if (text.accessKey)
        frame.remove(QLatin1Char('&'));
    QStringList parts;
    for (const TextPart& p : text.parts)
        parts << (rich ? partText(p).toHtmlEscaped() : partText(p));
    QString out;
    for (qsizetype i = 0; i < frame.size(); ++i) {
        int index = frame[i] == QLatin1Char('%') ? digitAt(frame, i + 1) : -1;
        qsizetype length = 2;
        // Two digits are read greedily: with three parts, "%12" does not fall back to %1 followed
        // by '2'; it is out of range and copied literally.
        if (index >= 0 && digitAt(frame, i + 2) >= 0) {
            index = index * 10 + digitAt(frame, i + 2);
            length = 3;
        }
        // Copying the part and moving past it means its own "%2" is never read again. "%0" and
        // numbers above the part count stay as written.
        if (index >= 1 && index <= parts.size()) {
            out += parts[index - 1];
            i += length - 1;
        } else {
            out += frame[i];
        }
    }
    if (text.capitalised && !out.isEmpty())
        out[0] = out[0].toUpper();
    return out;
}

}  // namespace

QString spokenText(const CoreText& text) { return filled(text, false); }

QString spokenRichText(const CoreText& text) { return filled(text, true); }

}  // namespace trevanos
