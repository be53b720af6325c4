/*
 * Puts the measurement table into the spoken language for the window, the clipboard and
 * spreadsheets. Spanish words from the model go through Qt's translator in the "Medidas" context,
 * while cells the model has already formatted, such as numbers and marks, are only converted to
 * QString. Headers and the dimension row are built the same way for every output; only the row
 * cells change, as table cells or as spreadsheet cells.
 */
#include "export/measure_words.h"

#include <QCoreApplication>
#include <string>

#include "language/spoken_numbers.h"

namespace trevanos {

QString measureWords(std::string_view spanish)
{
    return QCoreApplication::translate("Medidas", std::string(spanish).c_str());
}

namespace {

// Converts without translating: these cells are already spoken numbers and marks, not Spanish
// words.
QStringList texts(const std::vector<std::string>& cells)
{
    QStringList out;
    for (const std::string& s : cells)
        out << QString::fromStdString(s);
    return out;
}

}  // namespace

QStringList measureHeaders(bool drawn)
{
    QStringList out;
    for (const std::string& h : rowHeaders(drawn))
        out << measureWords(h);
    return out;
}

QStringList measureCells(const MeasureRow& r, bool drawn)
{
    return texts(rowCells(r, spokenMarks(), tableCell, drawn));
}

QStringList dimensionTexts(const FigureFacts& f)
{
    const std::vector<std::string> cells = dimensionCells(f);
    // The name is translated, the formula spoken, and the dimension given to four decimals.
    return {measureWords(cells[0]), spokenFormula(cells[1]), spokenNumber(f.dimension.value(), 4)};
}

QList<QStringList> sheetRows(const MeasureTable& t, bool drawn)
{
    // The rows use spreadsheetCell, unlike measureCells' tableCell, while the header and dimension
    // rows match the window's.
    QList<QStringList> rows{measureHeaders(drawn)};
    for (const MeasureRow& r : t.rows)
        rows << texts(rowCells(r, spokenMarks(), spreadsheetCell, drawn));
    return rows << dimensionTexts(t.facts);
}

QString measureTabs(const MeasureTable& t, bool drawn)
{
    QString out = measureHeaders(drawn).join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const MeasureRow& r : t.rows)
        out += measureCells(r, drawn).join(QLatin1Char('\t')) + QLatin1Char('\n');
    return out + dimensionTexts(t.facts).join(QLatin1Char('\t')) + QLatin1Char('\n');
}

}  // namespace trevanos
