#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "figures/figure_table.h"
#include "measure/drawn_measures.h"
#include "measure/figure_model.h"
#include "measure/measure_table.h"
#include "measure/number_text.h"
#include "support/by_code.h"

using namespace trevanos;

namespace {

struct FigureLevel {
    int code;
    int nivel;
};

void PrintTo(const FigureLevel& r, std::ostream* os) { *os << figureByCode(r.code)->name << " level " << r.nivel; }

std::vector<FigureLevel> everyFigureAndLevel()
{
    std::vector<FigureLevel> all;
    for (const Figure& f : kFigures)
        for (int n = 1; n <= f.maximum; ++n)
            all.push_back({f.code(), n});
    return all;
}

std::string rowName(const testing::TestParamInfo<FigureLevel>& info)
{
    return std::string(figureByCode(info.param.code)->name) + "_level_" + std::to_string(info.param.nivel);
}

}  // namespace

// The model counts what the figure really draws: every piece once, the
// tree's branches twice (out and back), and the carpet one hole for every
// seven squares it leaves, plus the first.
class ModelCountsDrawnStrokes : public testing::TestWithParam<FigureLevel> {};

TEST_P(ModelCountsDrawnStrokes, AtEveryLevel)
{
    const auto [code, nivel] = GetParam();
    const FigureFacts facts = factsOf(byCode(code));
    const LevelExact exact = exactAt(byCode(code), nivel);
    const DrawnMeasures drawn = measureDrawn(byCode(code), nivel);
    if (code == 7) {
        EXPECT_EQ(drawn.strokes, 6001) << "the fill, one line a twip";
        EXPECT_EQ(drawn.pieces, exact.pieces);
        return;
    }
    EXPECT_EQ(drawn.strokes, facts.passes * exact.pieces);
    // At level 9 seven of the tree's backward moves miss their forward move
    // by a twip or two, so they are pieces of their own.
    const std::int64_t extra = code == 6 && nivel == 9 ? 7 : 0;
    EXPECT_EQ(drawn.pieces, exact.pieces + extra);
}

INSTANTIATE_TEST_SUITE_P(EveryFigure, ModelCountsDrawnStrokes, testing::ValuesIn(everyFigureAndLevel()), rowName);

TEST(ExactValues, KochPerimeterAndAreaFollowTheGeometricSeries)
{
    const double l = 5700;
    const double a1 = std::sqrt(3.0) / 4 * l * l;
    for (int n = 1; n <= 7; ++n) {
        const LevelExact e = exactAt(byCode(0), n);
        EXPECT_NEAR(e.total.value(l), 3 * l * std::pow(4.0 / 3.0, n - 1), 1e-6) << n;
        // The triangle plus 3·4^(k-2) new triangles of side l/3^(k-1) at each level k.
        double area = a1;
        for (int k = 2; k <= n; ++k)
            area += 3 * std::pow(4.0, k - 2) * a1 / std::pow(9.0, k - 1);
        EXPECT_NEAR(e.area->value(l), area, 1e-3) << n;
        const LevelExact anti = exactAt(byCode(1), n);
        EXPECT_NEAR(anti.area->value(l), 2 * a1 - area, 1e-3) << n;
    }
    EXPECT_EQ(exactAt(byCode(0), 2).area->text(), "4/3·A₁");
    EXPECT_EQ(exactAt(byCode(0), 3).piece.text(), "l/9");
    EXPECT_EQ(exactAt(byCode(0), 3).total.text(), "16/3·l");
    EXPECT_EQ(factsOf(byCode(0)).areaLimit->text(), "8/5·A₁");
}

TEST(ExactValues, TheIslandKeepsItsAreaAndTheCarpetLosesANinthALevel)
{
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(exactAt(byCode(5), n).area->text(), "l²") << n;
    for (int n = 1; n <= 7; ++n)
        EXPECT_NEAR(exactAt(byCode(7), n).area->value(6000), 36e6 * std::pow(8.0 / 9.0, n), 1e-3) << n;
    EXPECT_EQ(exactAt(byCode(7), 2).area->text(), "64/81·l²");
}

TEST(ExactValues, SierpinskiCurveEnclosesAlmostFiveTwelfths)
{
    // Level 1 is an octagon-like star of 16 strokes with h = l/8: 11/32 of the square.
    EXPECT_EQ(exactAt(byCode(2), 1).area->text(), "11/32·l²");
    EXPECT_EQ(exactAt(byCode(2), 1).total.text(), "l + 3/2·l·√2");
    EXPECT_NEAR(exactAt(byCode(2), 8).area->value(1), 5.0 / 12, 1e-5);
}

TEST(ExactValues, DragonTreeAndHilbert)
{
    EXPECT_EQ(exactAt(byCode(3), 1).piece.text(), "l·√2/2");
    EXPECT_EQ(exactAt(byCode(3), 2).piece.text(), "l/2");
    EXPECT_EQ(exactAt(byCode(3), 3).total.text(), "2·l·√2");
    EXPECT_EQ(exactAt(byCode(4), 2).total.text(), "15/4·l");
    EXPECT_NEAR(exactAt(byCode(6), 1).total.value(1000), 3000, 1e-9) << "a long branch of 2l and a short one of l";
    EXPECT_NEAR(exactAt(byCode(6), 2).total.value(1000), 3000 + 2 * 3 * 2000.0 / 3, 1e-9);
}

TEST(ExactValues, SimilarityDimensions)
{
    const struct {
        int code;
        double dimension;
        const char* formula;
    } cases[] = {
        {0, 1.2619, "log 4 / log 3"}, {1, 1.2619, "log 4 / log 3"}, {2, 2.0, "log 4 / log 2"},
        {3, 2.0, "log 2 / log √2"},   {4, 2.0, "log 4 / log 2"},    {5, 1.5, "log 8 / log 4"},
        {6, 1.7095, "log 2 / log (3/2)"}, {7, 1.8928, "log 8 / log 3"},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(factsOf(byCode(c.code)).dimension.value(), c.dimension, 5e-5) << c.code;
        EXPECT_EQ(factsOf(byCode(c.code)).dimension.formula(), c.formula);
    }
}

// What was drawn, against the exact values: equal where no length was
// rounded, a little off where it was.
TEST(DrawnMeasures, ShowTheRoundingToWholeTwips)
{
    EXPECT_DOUBLE_EQ(measureDrawn(byCode(5), 2).area.value(), 3400.0 * 3400.0);
    EXPECT_DOUBLE_EQ(measureDrawn(byCode(7), 1).area.value(), 6000.0 * 6000 - 2000.0 * 2000);
    EXPECT_DOUBLE_EQ(measureDrawn(byCode(2), 1).area.value(), 36e6 * 11 / 32);
    EXPECT_DOUBLE_EQ(measureDrawn(byCode(4), 3).total, 63 * 750.0);
    const double slanted = measureDrawn(byCode(0), 3).piece;  // 633 at 30 degrees, each component rounded
    EXPECT_GT(slanted, 632);
    EXPECT_LT(slanted, 633);
    EXPECT_EQ(measureDrawn(byCode(7), 7).piece, 2) << "the smallest hole, l/3^7 ≈ 2,74 twips exactly";
    // At level 7 a third of 23 twips is 7, not 7,67: the snowflake is a tenth shorter than it should be.
    const double drawn = measureDrawn(byCode(0), 7).total;
    EXPECT_NEAR(drawn, 12288 * 7.0, 0.01 * drawn);
    EXPECT_LT(drawn, 0.9 * exactAt(byCode(0), 7).total.value(5700));
}

TEST(NumberText, DecimalCommaAndAsManyDecimalsAsTheSizeWants)
{
    const struct {
        double v;
        const char* text;
    } cases[] = {
        {1.2618595, "1,2619"}, {633.3333, "633,33"}, {12288, "12288"}, {14068571.4, "14068571"},
        {0.5, "0,5000"},       {-0.25, "-0,2500"},  {INFINITY, "∞"},  {0.0, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decimalComma(c.v, decimalsFor(c.v)), c.text) << c.v;
    EXPECT_EQ(decimalComma(-0.00001, 2), "0,00") << "no minus before a zero";
    EXPECT_EQ(decimalPoint(1.26186, 3), "1.262");
}

// A pupil's generator at its deepest level has segments a few millionths of
// ℓ long: none of them may read as zero.
TEST(NumberText, TheTiniestCellsWithAPowerOfTen)
{
    const struct {
        double v;
        const char* text;
    } cases[] = {
        {5.5859e-6, "5,586·10⁻⁶"},      {0.00012345, "1,235·10⁻⁴"}, {0.00099996, "1,000·10⁻³"},
        {0.001, "0,0010"},               {-2.5e-12, "-2,500·10⁻¹²"}, {1e-40, "1,000·10⁻⁴⁰"},
        {0.0, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tableCell(c.v, kCoreMarks), c.text) << c.v;
    EXPECT_EQ(tableCell(std::nullopt, kCoreMarks), "");
}

// The marks of each language, written without Qt for the browser's page as for
// the window: grouping from five digits in Spanish, four elsewhere; Basque's
// true minus; ratios and zooms never in e-notation; spreadsheet cells never
// grouped and never with a power of ten.
TEST(NumberText, EachLanguagesMarks)
{
    const struct {
        const char* code;
        const char* small;
        const char* negative;
        const char* significant;
        const char* rounded_up;
        const char* sheet_big;
        const char* sheet_tiny;
    } cases[] = {
        {"es", "1234,5", "-12.345,50", "1,262", "10.000", "1234,50", "0,000005586"},
        {"ca", "1.234,5", "-12.345,50", "1,262", "10.000", "1234,50", "0,000005586"},
        {"gl", "1.234,5", "-12.345,50", "1,262", "10.000", "1234,50", "0,000005586"},
        {"eu", "1.234,5", "−12.345,50", "1,262", "10.000", "1234,50", "0,000005586"},
        {"en", "1,234.5", "-12,345.50", "1.262", "10,000", "1234.50", "0.000005586"},
        {"xx", "1234,5", "-12.345,50", "1,262", "10.000", "1234,50", "0,000005586"},
    };
    for (const auto& c : cases) {
        const NumberMarks marks = numberMarks(c.code);
        EXPECT_EQ(fixedNumber(1234.5, 1, marks), c.small) << c.code;
        EXPECT_EQ(fixedNumber(-12345.5, 2, marks), c.negative) << c.code;
        EXPECT_EQ(significantNumber(1.26186, 4, marks), c.significant) << c.code;
        EXPECT_EQ(ratioNumber(9999.7, marks), c.rounded_up) << c.code;
        EXPECT_EQ(spreadsheetCell(1234.5, marks), c.sheet_big) << c.code;
        EXPECT_EQ(spreadsheetCell(5.5859e-6, marks), c.sheet_tiny) << c.code;
    }
    const NumberMarks es = numberMarks("es");
    EXPECT_EQ(wholeNumber(1048576, es), "1.048.576") << "every group of a million";
    EXPECT_EQ(wholeNumber(-1234, es), "-1234");
    EXPECT_EQ(significantNumber(1.5, 3, es), "1,5") << "no trailing zeros";
    EXPECT_EQ(significantNumber(2.0, 3, es), "2");
    EXPECT_EQ(significantNumber(0.00012345, 3, es), "0,000123");
    EXPECT_EQ(ratioNumber(5.5859e-6, es), "5,586·10⁻⁶");
    EXPECT_EQ(spreadsheetCell(INFINITY, es), "∞");
    EXPECT_EQ(spreadsheetCell(123456.0, numberMarks("en")), "123456");
    EXPECT_EQ(formulaText("log 4 / log 3,3512", numberMarks("en")), "log 4 / log 3.3512");
}

TEST(MeasureTableText, CsvHasTheNamedColumnsAndPointDecimals)
{
    const MeasureTable t = measureTable(byCode(0), false);
    const std::string csv = tableCsv(t);
    const std::string header = csv.substr(0, csv.find('\n'));
    for (const char* column : {"nivel", "piezas", "dimension", "pieza_twips", "total_twips", "area_twips2"})
        EXPECT_NE(("," + header + ",").find(std::string(",") + column + ","), std::string::npos) << column;
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 7 + 1) << "header, levels, limit";
    EXPECT_NE(csv.find("\n2,12,,l/3,1900,,4·l,22800,,4/3·A₁,18758110,,1.2619\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find(",1.2619\n"), std::string::npos);
    EXPECT_NE(csv.find("\ninf,inf,"), std::string::npos);
}

// The measures as drawn only when asked for: by default a row has the level,
// the pieces and each measure exact, as a fraction and in centimetres.
TEST(MeasureTableText, SpreadsheetTextHasTabsAndDecimalCommas)
{
    struct Case {
        bool drawn;
        const char* header;
        const char* level2;
        std::size_t cells;
    };
    for (const Case& c : {Case{false, "Nivel\tPiezas\tPieza (exacta)\tPieza (cm)\tTotal (exacta)\t", "\n2\t64\tℓ/9\t1,1759\t", 8},
                          Case{true, "Nivel\tPiezas\tPiezas dibujadas\tPieza (exacta)\t", "\n2\t64\t64\tℓ/9\t1,1759\t", 12}}) {
        const MeasureTable t = measureTable(byCode(7), true);
        const std::string tabs = tableTabs(t, c.drawn);
        EXPECT_EQ(tabs.rfind(c.header, 0), 0u) << tabs;
        EXPECT_NE(tabs.find(c.level2), std::string::npos) << tabs << "666,67 twips in centimetres";
        EXPECT_NE(tabs.find("Dimensión\tlog 8 / log 3\t1,8928"), std::string::npos);
        // Numbers carry commas only: any point would be a thousands separator to a Spanish spreadsheet.
        EXPECT_EQ(tabs.find('.'), std::string::npos);
        EXPECT_EQ(rowHeaders(c.drawn).size(), c.cells);
        for (const MeasureRow& r : t.rows)
            EXPECT_EQ(rowCells(r, kCoreMarks, tableCell, c.drawn).size(), c.cells);
    }
    // Every drawn column is left out, and only those.
    for (const MeasureColumn& column : shownColumns(false))
        EXPECT_EQ(std::string(column.key).find("dibujad"), std::string::npos) << column.key;
}

// The note on the drawn measures: the rounding for every fractal, and why
// the drawing shrinks for the snowflake, whose exact area only grows.
TEST(MeasureTableText, DrawnNoteExplainsTheShrinkingSnowflakes)
{
    EXPECT_EQ(drawnNote(nullptr).size(), 1u);
    for (const Figure& f : kFigures) {
        const std::vector<std::string> note = drawnNote(&f);
        const bool snowflake = f.id == FigureId::Copo;
        ASSERT_EQ(note.size(), snowflake ? 2u : 1u) << f.name;
        EXPECT_NE(note[0].find("twips enteros"), std::string::npos);
        if (snowflake) {
            EXPECT_NE(note[1].find("5103"), std::string::npos);
            // The sentence's claim, checked on the drawing: the drawn area
            // falls over the top levels while the exact one grows.
            EXPECT_LT(*measureDrawn(f, 7).area, *measureDrawn(f, 5).area);
            EXPECT_GT(exactAt(f, 7).area->value(1.0), exactAt(f, 5).area->value(1.0));
        }
    }
}
