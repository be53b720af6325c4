#include "export/measure_words.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>
#include <string>

#include "language/language.h"
#include "measure/spanish_numbers.h"

namespace trevanos {

QString measureWords(std::string_view spanish)
{
    return QCoreApplication::translate("Medidas", std::string(spanish).c_str());
}

QString localNumber(double v, int decimals)
{
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("∞") : QStringLiteral("-∞");
    if (std::isnan(v))
        return {};
    // Rounded first, so that -0.00001 is not written "-0,0000".
    const double scale = std::pow(10.0, decimals);
    double r = std::round(v * scale) / scale;
    if (r == 0.0)
        r = 0.0;
    return spokenNumber(r, 'f', decimals);
}

QString localFormula(const std::string& formula)
{
    return QString::fromStdString(formula).replace(QLatin1Char(','), spokenLocale().decimalPoint());
}

namespace {

QString localPower(const PowerOfTen& p)
{
    return localNumber(p.figures, 3) + QString::fromStdString(timesPowerOfTen(p.exponent));
}

}  // namespace

QString localCell(const std::optional<double>& v)
{
    if (!v)
        return {};
    if (const std::optional<PowerOfTen> p = asPowerOfTen(*v))
        return localPower(*p);
    return localNumber(*v, decimalsFor(*v));
}

QString localSignificant(double v)
{
    if (const std::optional<PowerOfTen> p = asPowerOfTen(v))
        return localPower(*p);
    if (std::fabs(v) >= 10000)
        return localNumber(v, 0);
    return spokenLocale().toString(v, 'g', 4);
}

QString sheetCell(const std::optional<double>& v)
{
    if (!v || std::isinf(*v))
        return localCell(v);
    QLocale plain = spokenLocale();
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    // The tiniest with their four figures, in decimals a spreadsheet reads.
    const std::optional<PowerOfTen> tiny = asPowerOfTen(*v);
    const int decimals = tiny ? 3 - tiny->exponent : decimalsFor(*v);
    const double scale = std::pow(10.0, decimals);
    const double r = std::round(*v * scale) / scale;
    return plain.toString(r == 0.0 ? 0.0 : r, 'f', decimals);
}

namespace {

QStringList texts(const std::vector<std::string>& cells)
{
    QStringList out;
    for (const std::string& s : cells)
        out << QString::fromStdString(s);
    return out;
}

}  // namespace

QStringList measureHeaders()
{
    QStringList out;
    for (const std::string& h : rowHeaders())
        out << measureWords(h);
    return out;
}

QStringList measureCells(const MeasureRow& r)
{
    return texts(rowCells(r, [](const std::optional<double>& v) { return localCell(v).toStdString(); }));
}

QStringList dimensionTexts(const FigureFacts& f)
{
    const std::vector<std::string> cells = dimensionCells(f);
    return {measureWords(cells[0]), localFormula(cells[1]), localNumber(f.dimension.value(), 4)};
}

QList<QStringList> sheetRows(const MeasureTable& t)
{
    QList<QStringList> rows{measureHeaders()};
    for (const MeasureRow& r : t.rows)
        rows << texts(rowCells(r, [](const std::optional<double>& v) { return sheetCell(v).toStdString(); }));
    return rows << dimensionTexts(t.facts);
}

QString measureTabs(const MeasureTable& t)
{
    QString out = measureHeaders().join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const MeasureRow& r : t.rows)
        out += measureCells(r).join(QLatin1Char('\t')) + QLatin1Char('\n');
    return out + dimensionTexts(t.facts).join(QLatin1Char('\t')) + QLatin1Char('\n');
}

}  // namespace trevanos
