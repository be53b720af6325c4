#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace trevanos {

// A table of cells as a spreadsheet set to the spoken language takes it.

// For the clipboard: tabs between the cells, a line a row. A spreadsheet
// pastes it into columns whatever its list separator.
QString tabbedText(const QList<QStringList>& rows);

// For a .csv file: the list separator of the spoken language's spreadsheets,
// ';' where numbers have a decimal comma and ',' where they have a point;
// quotes around a cell that holds the separator, a quote or a line break;
// CRLF line ends and a UTF-8 byte order mark, by which spreadsheets know the
// encoding and read "√" and "²" as they are.
QByteArray spreadsheetCsv(const QList<QStringList>& rows);

}  // namespace trevanos
