#pragma once

#include <cctype>
#include <string>

#include <gtest/gtest.h>

namespace trevanos::test {

// A parameterised row named after what it holds: its `what`, with every
// character a test name may not hold turned into an underscore.
template <typename Row>
std::string rowName(const testing::TestParamInfo<Row>& info)
{
    std::string name;
    for (const char c : std::string(info.param.what))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

}  // namespace trevanos::test
