/*
 * Turns a table of cells into text, either tab-separated for the clipboard or as CSV for a file.
 * Neither function keeps any state: each walks the rows in order and builds one string.
 */
#include "measure/sheet_text.h"

namespace trevanos {

std::string tabbedText(const SheetRows& rows)
{
    std::string out;
    for (const std::vector<std::string>& cells : rows) {
        for (std::size_t k = 0; k < cells.size(); ++k)
            out += (k ? "\t" : "") + cells[k];
        out += '\n';
    }
    return out;
}

std::string spreadsheetCsv(const SheetRows& rows, NumberMarks marks)
{
    // Only the decimal mark picks the separator: "," gives ';', and any other mark, "." included,
    // gives ','.
    const char separator = marks.decimal == "," ? ';' : ',';
    std::string out = "\xEF\xBB\xBF";
    for (const std::vector<std::string>& cells : rows) {
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const std::string& cell = cells[k];
            if (k)
                out += separator;
            // A cell is quoted only if it holds the separator, a quote, LF or CR; with ';' the
            // cell 1,5 stays bare, but with ',' it is written "1,5".
            if (cell.find_first_of(std::string{separator, '"', '\n', '\r'}) == std::string::npos) {
                out += cell;
                continue;
            }
            out += '"';
            for (const char c : cell)
                out += c == '"' ? std::string("\"\"") : std::string(1, c);
            out += '"';
        }
        out += "\r\n";
    }
    return out;
}

}  // namespace trevanos
