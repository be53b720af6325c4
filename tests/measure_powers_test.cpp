#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "figures/figure_table.h"
#include "measure/figure_model.h"
#include "measure/measure_table.h"
#include "measure/power_forms.h"
#include "support/by_code.h"

using namespace trevanos;

namespace {

// Reads back the few signs a power form is written in (whole numbers, l, A₁,
// √2, brackets, + − · /, superscript exponents) with l = 1, so that every
// level of every figure can be checked against its exact value.
class PowerReader {
public:
    explicit PowerReader(std::string_view text) : rest_(text) {}

    double read()
    {
        const double v = sum();
        if (!rest_.empty())
            throw std::runtime_error("left unread: " + std::string(rest_));
        return v;
    }

private:
    bool take(std::string_view sign)
    {
        while (rest_.starts_with(' '))
            rest_.remove_prefix(1);
        if (!rest_.starts_with(sign))
            return false;
        rest_.remove_prefix(sign.size());
        return true;
    }

    double sum()
    {
        double v = product();
        for (;;) {
            if (take("+"))
                v += product();
            else if (take("−"))
                v -= product();
            else
                return v;
        }
    }

    double product()
    {
        double v = power();
        for (;;) {
            if (take("·"))
                v *= power();
            else if (take("/"))
                v /= power();
            else
                return v;
        }
    }

    double power()
    {
        const double base = primary();
        static const std::string_view digits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
        int exponent = 0;
        bool any = false;
        for (bool more = true; more;) {
            more = false;
            for (int d = 0; d < 10; ++d)
                if (rest_.starts_with(digits[d])) {
                    rest_.remove_prefix(digits[d].size());
                    exponent = exponent * 10 + d;
                    any = more = true;
                }
        }
        return any ? std::pow(base, exponent) : base;
    }

    double primary()
    {
        if (take("(")) {
            const double v = sum();
            if (!take(")"))
                throw std::runtime_error("unclosed bracket");
            return v;
        }
        if (take("l"))
            return 1.0;
        if (take("A₁"))
            return std::sqrt(3.0) / 4.0;
        if (take("√2"))
            return std::sqrt(2.0);
        std::size_t n = 0;
        while (n < rest_.size() && rest_[n] >= '0' && rest_[n] <= '9')
            ++n;
        if (n == 0)
            throw std::runtime_error("not a number: " + std::string(rest_));
        const double v = std::stod(std::string(rest_.substr(0, n)));
        rest_.remove_prefix(n);
        return v;
    }

    std::string_view rest_;
};

double readPower(const std::string& text) { return PowerReader(text).read(); }

// Powers of √2 and long sums round differently from the fraction's value.
void expectSame(const std::string& power, double exact)
{
    EXPECT_NEAR(readPower(power), exact, 1e-12 * std::max(1.0, exact)) << power;
}

}  // namespace

// Every power form of every level of the eight figures is the exact value it
// stands for, and every level but the first has one for its pieces and its
// piece: a wrong exponent or a base off by one shows here.
TEST(PowerForms, EveryLevelOfEveryFigureIsItsExactValue)
{
    for (const Figure& figure : kFigures) {
        for (int n = 1; n <= figure.maximum; ++n) {
            SCOPED_TRACE(std::string(figure.name) + " level " + std::to_string(n));
            const LevelExact e = exactAt(figure, n);
            const LevelPowers p = powersAt(figure, n);
            if (n == 1) {
                EXPECT_TRUE(p.pieces.empty() && p.piece.empty() && p.total.empty() && p.area.empty());
                continue;
            }
            ASSERT_FALSE(p.pieces.empty());
            ASSERT_FALSE(p.piece.empty());
            expectSame(p.pieces, static_cast<double>(e.pieces));
            expectSame(p.piece, e.piece.value(1.0));
            if (!p.total.empty())
                expectSame(p.total, e.total.value(1.0));
            EXPECT_EQ(p.area.empty(), !e.area.has_value() || e.area->value(1.0) == 1.0) << p.area;
            if (!p.area.empty())
                expectSame(p.area, e.area->value(1.0));
        }
    }
}

// What the class reads on the projector: the snowflake's first and seventh
// levels and its limit, the carpet's area going to nothing, the dragon's
// √2 and a figure with no area.
TEST(PowerForms, ClassCellsWriteThePowerAndTheShortFraction)
{
    struct Case {
        int code;
        int row;  // -1: the limit
        std::vector<std::string> cells;
    };
    const Case cases[] = {
        {0, 1, {"1", "3", "ℓ", "3·ℓ", "A₁"}},
        {0, 7, {"7", "3·4⁶ = 12288", "ℓ/3⁶ = ℓ/729", "3·(4/3)⁶·ℓ", "(8/5 − 3/5·(4/9)⁶)·A₁"}},
        {0, -1, {"∞", "∞", "0", "∞", "8/5·A₁"}},
        {1, -1, {"∞", "∞", "0", "∞", "2/5·A₁"}},
        {7, 3, {"3", "8³ = 512", "ℓ/3³ = ℓ/27", "4·ℓ + 4/5·((8/3)³ − 1)·ℓ", "(8/9)³·ℓ²"}},
        {7, -1, {"∞", "∞", "0", "∞", "0"}},
        {3, 5, {"5", "2⁵ = 32", "ℓ/(√2)⁵ = ℓ·√2/8", "(√2)⁵·ℓ", ""}},
        {5, 2, {"2", "4·8 = 32", "ℓ/4", "4·2·ℓ", "ℓ²"}},
    };
    for (const Case& c : cases) {
        const MeasureTable t = measureTable(byCode(c.code), false);
        const MeasureRow& r = c.row < 0 ? t.rows.back() : t.rows[static_cast<std::size_t>(c.row - 1)];
        EXPECT_EQ(classCells(r), c.cells) << byCode(c.code).name << " row " << c.row;
    }
    EXPECT_EQ(classHeaders().size(), classCells(measureTable(byCode(4), false).rows[0]).size());
}

// The class's rows keep the level shown among seven, near the middle where
// the figure has room, and never run past its first or last level.
TEST(PowerForms, ClassLevelsKeepTheShownLevelAmongSeven)
{
    struct Case {
        int levels;
        int nivel;
        int first;
        int last;
    };
    const Case cases[] = {
        {7, 7, 1, 7}, {12, 1, 1, 7}, {12, 6, 3, 9}, {12, 12, 6, 12}, {3, 2, 1, 3}, {1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        const LevelSpan span = classLevels(c.levels, c.nivel);
        EXPECT_EQ(span.first, c.first) << c.levels << " levels, level " << c.nivel;
        EXPECT_EQ(span.last, c.last) << c.levels << " levels, level " << c.nivel;
    }
}
