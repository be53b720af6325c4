#pragma once

#include <cctype>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace trevanos::test {

// Words as a test name: letters and digits kept, "+" and "=" spelt out, a
// minus sign spelt out where it stands alone or in front of a number, every
// other run of signs and blanks one underscore.
inline std::string wordsAsName(std::string_view words)
{
    std::string name;
    const auto append = [&name](std::string_view word) {
        if (!name.empty() && name.back() != '_')
            name += '_';
        name += word;
        name += '_';
    };
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto c = static_cast<unsigned char>(words[i]);
        const bool wordBefore = i > 0 && std::isalnum(static_cast<unsigned char>(words[i - 1]));
        const auto next = i + 1 < words.size() ? static_cast<unsigned char>(words[i + 1]) : ' ';
        if (std::isalnum(c))
            name += static_cast<char>(c);
        else if (c == '+')
            append("plus");
        else if (c == '=')
            append("is");
        else if (c == '-' && !wordBefore && (std::isdigit(next) || std::isspace(next)))
            append("minus");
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
