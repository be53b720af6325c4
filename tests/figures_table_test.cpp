#include <gtest/gtest.h>

#include <climits>

#include "figures/figure_table.h"

using namespace trevanos;

// A code or a name from outside (the command line, the settings, a button's
// index) becomes a row once; anything else is refused there.
TEST(FigureTable, ACodeOrADriverNameFindsItsRowAndNothingElseDoes)
{
    for (const Figure& f : kFigures) {
        EXPECT_EQ(figureByCode(f.code()), &f) << f.name;
        EXPECT_EQ(figureByName(f.name), &f) << f.name;
        EXPECT_EQ(&figureOf(f.id), &f) << f.name;
    }
    for (const int code : {-1, 8, 9, INT_MIN, INT_MAX})
        EXPECT_EQ(figureByCode(code), nullptr) << code;
    for (const char* name : {"", "koch", "Copo", "copo "})
        EXPECT_EQ(figureByName(name), nullptr) << name;
}

