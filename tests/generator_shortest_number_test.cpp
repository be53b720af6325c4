#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "generator/shortest_number.h"

using namespace trevanos;

namespace {

std::string toChars(double v)
{
    char buffer[64];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr};
}

}  // namespace

// The browser build writes a generator's numbers without std::to_chars: its
// bytes must be the desktop's, or a file saved on the page would differ.
TEST(ShortestNumber, PrintfWritesWhatToCharsWrites)
{
    const double chosen[] = {0.0, -0.0, 1, -1, 0.5, 1.0 / 3, 2.0 / 3, std::sqrt(3.0) / 6, 0.1, 0.2, 0.3,
                             1e-6, 1e-7, 1.5e-7, 123456, 1234567, 1e15, 1e16, 1e21, 1e22, 1e23, 5e-324,
                             std::numeric_limits<double>::max(), std::numeric_limits<double>::min(), 16, -16,
                             0.0001, 0.00001, 100, 1000, 12345678901234567890.0, 9007199254740993.0,
                             std::nextafter(1.0, 2.0), std::nextafter(0.1, 0.0)};
    for (const double v : chosen)
        EXPECT_EQ(shortestNumberByPrintf(v), toChars(v)) << "chosen " << v;

    std::mt19937_64 random(20261214);
    std::uniform_real_distribution<double> coordinate(-16, 16);
    std::uniform_int_distribution<int> decimals(0, 6);
    for (int i = 0; i < 100000; ++i) {
        // Any bits, a coordinate a pupil drags, and one a lattice rounds.
        std::uint64_t bits = random();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        const double lattice = std::round(coordinate(random) * std::pow(10, decimals(random))) /
                               std::pow(10, decimals(random));
        for (const double v : {any, coordinate(random), lattice}) {
            if (std::isfinite(v))
                ASSERT_EQ(shortestNumberByPrintf(v), toChars(v)) << "bits " << bits;
        }
    }
    EXPECT_EQ(shortestNumber(0.1), "0.1");
}
