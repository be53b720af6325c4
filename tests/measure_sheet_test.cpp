#include <gtest/gtest.h>

#include <string>

#include "measure/number_text.h"
#include "measure/sheet_text.h"

using namespace trevanos;

// A cell is quoted only where a spreadsheet would otherwise split it: at the
// list separator of the language's spreadsheets, a quote or a line break.
TEST(SheetText, CsvQuotesWhatTheSpreadsheetWouldSplit)
{
    const struct {
        const char* language;
        std::string cell;
        std::string written;
    } cases[] = {
        {"es", "1,5", "1,5"},                // a decimal comma, with ';' between cells
        {"en", "1,5", "\"1,5\""},            // a comma where ',' parts the cells
        {"es", "a;b", "\"a;b\""},
        {"en", "a;b", "a;b"},
        {"es", "log \"2\"", "\"log \"\"2\"\"\""},  // quotes doubled inside quotes
        {"en", "two\nlines", "\"two\nlines\""},
        {"es", "√3·ℓ", "√3·ℓ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.cell);
        const char separator = std::string(c.language) == "en" ? ',' : ';';
        const std::string csv = spreadsheetCsv({{"x", c.cell}}, numberMarks(c.language));
        EXPECT_EQ(csv, "\xEF\xBB\xBF" + std::string("x") + separator + c.written + "\r\n");
    }
}

TEST(SheetText, TabsBetweenCellsAndALineARow)
{
    EXPECT_EQ(tabbedText({{"Nivel", "Piezas"}, {"1", "3"}, {}}), "Nivel\tPiezas\n1\t3\n\n");
    EXPECT_EQ(spreadsheetCsv({}, numberMarks("es")), "\xEF\xBB\xBF");
}
