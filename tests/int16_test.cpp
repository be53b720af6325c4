/*
 * Checks the Int16 type against the 16-bit range -32768 to 32767: quotients truncate toward zero,
 * remainders take the dividend's sign, and any step that leaves the range, whether arithmetic,
 * compound, converting or dividing by zero, throws Overflow. The range's own ends still fit, and
 * fromDouble rounds halves to the even neighbour.
 */
#include <gtest/gtest.h>

#include <functional>

#include "common/int16.h"

using trevanos::Int16;
using trevanos::Overflow;

TEST(Int16, QuotientsTruncateTowardZeroAndRemaindersKeepTheDividendsSign)
{
    EXPECT_EQ((Int16(5700) / 3).value(), 1900);
    EXPECT_EQ((Int16(-7) / 2).value(), -3);
    // -390 % 360 gives -30, not 330: the remainder is not folded into 0..359.
    EXPECT_EQ((Int16(-300 - 90) % 360).value(), -30);
    EXPECT_EQ((Int16(-120) % 360).value(), -120);
    EXPECT_EQ((Int16(390) % 360).value(), 30);
}

TEST(Int16, EveryOperationThatLeavesTheRangeRaisesOverflow)
{
    // Each case is wrapped in a lambda so that the throw happens inside EXPECT_THROW; building the
    // values directly would throw before the check runs.
    const std::vector<std::pair<const char*, std::function<Int16()>>> cases = {
        {"sum", [] { return Int16(32767) + 1; }},
        {"difference", [] { return Int16(-32768) - 1; }},
        {"product", [] { return Int16(200) * 200; }},
        {"negation", [] { return -Int16(-32768); }},
        {"quotient", [] { return Int16(-32768) / -1; }},
        {"division by zero", [] { return Int16(1) / 0; }},
        {"remainder by zero", [] { return Int16(1) % 0; }},
        {"from int", [] { return Int16(40000); }},
        {"from double", [] { return Int16::fromDouble(32767.6); }},
        {"from NaN", [] { return Int16::fromDouble(std::nan("")); }},
        {"compound sum", [] { Int16 i = 32000; i += 1000; return i; }},
    };
    for (const auto& [name, op] : cases)
        EXPECT_THROW(op(), Overflow) << name;
}

TEST(Int16, EdgesOfTheRangeStillFit)
{
    EXPECT_EQ((Int16(32766) + 1).value(), 32767);
    EXPECT_EQ((Int16(-32767) - 1).value(), -32768);
    EXPECT_EQ(Int16::fromDouble(-32768.0).value(), -32768);
}

TEST(Int16, DoublesRoundHalvesToTheEvenNeighbour)
{
    // 2.5 gives 2 and 3.5 gives 4, where rounding halves away from zero would give 3 for the
    // first.
    EXPECT_EQ(Int16::fromDouble(2.5).value(), 2);
    EXPECT_EQ(Int16::fromDouble(3.5).value(), 4);
    EXPECT_EQ(Int16::fromDouble(-2.5).value(), -2);
    EXPECT_EQ(Int16::fromDouble(2.4999).value(), 2);
}
