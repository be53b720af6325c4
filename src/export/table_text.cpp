/*
 * Copies a Qt table of cells into the standard-string rows that the sheet text functions take,
 * then turns their result back into Qt types. The qualified calls reach those string-based
 * overloads, and the CSV also takes the spoken language's number marks.
 */
#include "export/table_text.h"

#include "language/spoken_numbers.h"
#include "measure/sheet_text.h"

namespace trevanos {

namespace {

SheetRows sheet(const QList<QStringList>& rows)
{
    SheetRows out;
    for (const QStringList& cells : rows) {
        std::vector<std::string>& row = out.emplace_back();
        for (const QString& cell : cells)
            row.push_back(cell.toStdString());
    }
    return out;
}

}  // namespace

QString tabbedText(const QList<QStringList>& rows) { return QString::fromStdString(trevanos::tabbedText(sheet(rows))); }

QByteArray spreadsheetCsv(const QList<QStringList>& rows)
{
    return QByteArray::fromStdString(trevanos::spreadsheetCsv(sheet(rows), spokenMarks()));
}

}  // namespace trevanos
