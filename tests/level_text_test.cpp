#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <ostream>
#include <string>
#include <string_view>

#include "logic/level_text.h"

using trevanos::Int16;
using trevanos::Overflow;
using trevanos::readLevel;
using trevanos::writeLevel;

TEST(LevelText, WrittenWithOneBlankInTheSignPlace)
{
    EXPECT_EQ(writeLevel(1), " 1");
    EXPECT_EQ(writeLevel(14), " 14");
    EXPECT_EQ(writeLevel(0), " 0");
    EXPECT_EQ(writeLevel(-3), "-3");
}

TEST(LevelText, EveryWrittenLevelReadsBackExactly)
{
    for (int level = -32768; level <= 32767; ++level)
        ASSERT_EQ(readLevel(writeLevel(level)).value(), level) << level;
}

namespace {

struct Reading {
    const char* caption;
    int level;
};

void PrintTo(const Reading& r, std::ostream* os) { *os << testing::PrintToString(r.caption) << " reads " << r.level; }

// The caption spelt out for the test's name: its blanks, tabs and signs named,
// since they are what the row is about.
std::string spelt(std::string_view caption)
{
    if (caption.empty())
        return "empty";
    std::string name;
    bool afterLetter = false;
    for (const char c : caption) {
        const bool letter = std::isalnum(static_cast<unsigned char>(c)) != 0;
        if (!name.empty() && !(letter && afterLetter))
            name += '_';
        afterLetter = letter;
        switch (c) {
        case ' ': name += "blank"; break;
        case '\t': name += "tab"; break;
        case '-': name += "minus"; break;
        case '+': name += "plus"; break;
        case '.': name += "point"; break;
        default: name += c;
        }
    }
    return name;
}

}  // namespace

class LevelTextReads : public testing::TestWithParam<Reading> {};

TEST_P(LevelTextReads, TheLeadingNumberRounded)
{
    EXPECT_EQ(readLevel(GetParam().caption).value(), GetParam().level) << '"' << GetParam().caption << '"';
}

INSTANTIATE_TEST_SUITE_P(Captions, LevelTextReads, testing::Values(
    Reading{"1", 1},               // the caption before any handler wrote it
    Reading{"  7", 7},
    Reading{"\t 9 ", 9},
    Reading{" 1 4", 14},           // blanks between the digits are skipped too
    Reading{"12abc", 12},          // only the leading number counts
    Reading{"", 0},
    Reading{"Nivel", 0},
    Reading{"-", 0},
    Reading{"+5", 5},
    Reading{" -2", -2},
    Reading{"2.5", 2},             // halves go to the even neighbour
    Reading{"3.5", 4},
    Reading{"-2.5", -2},
    Reading{"2.51", 3},
    Reading{"0.49999", 0},
    Reading{"7.5.3", 8},           // a second point ends the number
    Reading{".5", 0}),
    [](const testing::TestParamInfo<Reading>& info) {
        const int level = info.param.level;
        return spelt(info.param.caption) + "_reads_" + (level < 0 ? "minus_" : "") + std::to_string(std::abs(level));
    });

TEST(LevelText, ANumberBeyondSixteenBitsIsAnOverflow)
{
    EXPECT_THROW(readLevel("32768"), Overflow);
    EXPECT_THROW(readLevel("-32768.6"), Overflow);
    EXPECT_EQ(readLevel("32767.4").value(), 32767);
}
