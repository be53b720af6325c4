#pragma once

#include <string>
#include <vector>

#include "measure/number_text.h"

namespace trevanos {

// A table of cells (UTF-8) as a spreadsheet set to a language takes it.
using SheetRows = std::vector<std::vector<std::string>>;

// For the clipboard: tabs between the cells, a line a row. A spreadsheet
// pastes it into columns whatever its list separator.
std::string tabbedText(const SheetRows& rows);

// For a .csv file: the list separator of the spreadsheets of a language with
// these marks, ';' where numbers have a decimal comma and ',' where they have
// a point; quotes around a cell that holds the separator, a quote or a line
// break; CRLF line ends and a UTF-8 byte order mark, by which spreadsheets
// know the encoding and read "√" and "²" as they are.
std::string spreadsheetCsv(const SheetRows& rows, NumberMarks marks);

}  // namespace trevanos
