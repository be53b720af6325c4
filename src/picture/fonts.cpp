/*
 * Registers Qt font substitutions so that requests for the design's families fall back to the
 * listed alternatives, then builds the explanation box's font from one of those families.
 */
#include "picture/fonts.h"

#include <QStringList>

namespace trevanos {

void installFontSubstitutes()
{
    // Qt adds these names to any substitutes already registered for the family, and tries them in
    // the order given.
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos")});
    QFont::insertSubstitutions(QStringLiteral("Book Antiqua"),
                               {QStringLiteral("P052"), QStringLiteral("Palatino Linotype"),
                                QStringLiteral("Palatino"), QStringLiteral("TeX Gyre Pagella")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("Arial")});
}

QFont boxFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.0);
    // The hint lets Qt choose some sans-serif face when neither Arial nor a substitute is
    // installed.
    f.setStyleHint(QFont::SansSerif);
    return f;
}

}  // namespace trevanos
