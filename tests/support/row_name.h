#pragma once

#include <cctype>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace trevanos::test {

// Words as a test name: letters and digits kept, a minus sign in front of a
// number spelt out, every other run of signs and blanks one underscore.
inline std::string wordsAsName(std::string_view words)
{
    std::string name;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto c = static_cast<unsigned char>(words[i]);
        const bool digitNext = i + 1 < words.size() && std::isdigit(static_cast<unsigned char>(words[i + 1]));
        const bool wordBefore = i > 0 && std::isalnum(static_cast<unsigned char>(words[i - 1]));
        if (std::isalnum(c)) {
            name += static_cast<char>(c);
            continue;
        }
        if (c == '-' && digitNext && !wordBefore)
            name += name.empty() || name.back() == '_' ? "minus_" : "_minus_";
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}

// A parameterised row named after what it holds: its `what`.
template <typename Row>
std::string rowName(const ::testing::TestParamInfo<Row>& info)
{
    return wordsAsName(info.param.what);
}

// A parameterised row named after the words its PrintTo writes, so that the
// test's name and its failure messages say the same.
struct NamedAsPrinted {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return wordsAsName(::testing::PrintToString(info.param));
    }
};

}  // namespace trevanos::test
