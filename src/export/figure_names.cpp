#include "export/figure_names.h"

#include <QCoreApplication>

namespace trevanos {

QString figureCaption(const Figure& figura)
{
    return QCoreApplication::translate("Figura", figura.caption.data());
}

QString figureName(const Figure& figura) { return figureCaption(figura).remove(QLatin1Char('&')); }

QString figureAndLevel(const Figure& figura, Int16 nivel)
{
    return QStringLiteral("%1, nivel %2").arg(figureName(figura)).arg(nivel.value());
}

// Decomposed, "dragón" is "drago" followed by a combining accent, which is
// dropped with every other mark; so are ñ's tilde and ü's diaeresis.
QString figureFileStem(const Figure& figura, Int16 nivel)
{
    const QString words = QStringLiteral("%1 nivel %2").arg(figureName(figura)).arg(nivel.value());
    QString stem;
    for (const QChar c : words.normalized(QString::NormalizationForm_D).toLower()) {
        if (c.isLetterOrNumber() && c.unicode() < 128)
            stem += c;
        else if (c.isSpace() && !stem.endsWith(QLatin1Char('-')))
            stem += QLatin1Char('-');
    }
    return stem;
}

}  // namespace trevanos
