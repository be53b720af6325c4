/*
 * Reads a figure from the command line, as a number by code and otherwise by name, and joins the
 * drivers' names for help and error messages.
 */
#include "figure_argument.h"

#include <QStringList>

namespace trevanos {

const Figure* parseFigure(const QString& text)
{
    bool isNumber = false;
    const int code = text.toInt(&isNumber);
    if (isNumber)
        return figureByCode(code);
    return figureByName(text.toStdString());
}

// The size is passed along with the data, so the conversion does not rely on a terminating zero.
QString driverName(const Figure& f) { return QString::fromUtf8(f.name.data(), static_cast<qsizetype>(f.name.size())); }

QString figureNames()
{
    QStringList names;
    for (const Figure& f : kFigures)
        names << driverName(f);
    return names.join(QStringLiteral(", "));
}

}  // namespace trevanos
