#include "logic/level_text.h"

#include <charconv>
#include <cstdlib>

namespace trevanos {

std::string writeLevel(Int16 nivel)
{
    std::string text = std::to_string(nivel.value());
    if (nivel >= 0)
        text.insert(text.begin(), ' ');
    return text;
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// The number is gathered without its blanks, then converted in one go, so a
// decimal fraction is read exactly as written before it is rounded.
Int16 readLevel(std::string_view caption)
{
    std::string number;
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < caption.size() && isBlank(caption[i]))
            ++i;
    };
    skipBlanks();
    if (i < caption.size() && (caption[i] == '-' || caption[i] == '+')) {
        if (caption[i] == '-')
            number += '-';
        ++i;
    }
    bool point = false;
    for (skipBlanks(); i < caption.size(); ++i, skipBlanks()) {
        if (isDigit(caption[i]))
            number += caption[i];
        else if (caption[i] == '.' && !point)
            number += caption[i], point = true;
        else
            break;
    }
    double value = 0.0;
#ifdef __EMSCRIPTEN__
    // Its libc++ reads no floating point with from_chars; its strtod reads the
    // C locale, the only one the browser's build has.
    value = std::strtod(number.c_str(), nullptr);  // no digits: 0
#else
    std::from_chars(number.data(), number.data() + number.size(), value);  // no digits: stays 0
#endif
    return Int16::fromDouble(value);  // halves go to the even neighbour
}

}  // namespace trevanos
