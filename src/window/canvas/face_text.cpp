/*
 * Turns a model's FaceText into text on the screen. It translates the Spanish source in its
 * context, formats each argument according to its kind, and replaces %1 to %9 in one left-to-right
 * pass. Inserted text is never scanned again.
 */
#include "window/canvas/face_text.h"

#include <QCoreApplication>
#include <QStringList>

#include "export/figure_names.h"
#include "language/spoken_numbers.h"

namespace trevanos {

namespace {

// Names are translated, whole numbers are written in digits, counts are spelled out, and other
// values are given to three significant digits.
QString argument(const FaceText::Argument& a)
{
    using As = FaceText::Argument::As;
    switch (a.as) {
    case As::Name:
        return fractalName(a.name);
    case As::Whole:
        return QString::number(static_cast<qlonglong>(a.value));
    case As::Count:
        return spokenNumber(static_cast<qlonglong>(a.value));
    case As::Significant:
        return spokenSignificant(a.value, 3);
    }
    return {};
}

}  // namespace

QString faceText(const FaceText& text)
{
    // An empty text yields an empty string without calling translate.
    if (text.empty())
        return {};
    const QString translated = QCoreApplication::translate(text.context, text.spanish);
    QStringList args;
    for (const FaceText::Argument& a : text.args)
        args << argument(a);
    QString out;
    for (qsizetype i = 0; i < translated.size(); ++i) {
        const QChar c = translated[i];
        // Only one digit is read: "%2" gives k = 1, the second argument, and "%10" reads as %1
        // followed by "0". A character that is not a digit gives a negative k.
        const qsizetype k = c == QLatin1Char('%') && i + 1 < translated.size() ? translated[i + 1].digitValue() - 1 : -1;
        // A marker past the last argument, such as %3 with two arguments, is copied as written.
        if (k >= 0 && k < args.size()) {
            out += args[k];
            // Skips the digit that has just been replaced.
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace trevanos
