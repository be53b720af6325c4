// A generator's name rule (generator/generator_name.h) for the page, which has
// no Qt: the same lines refused, and letters counted as the desktop counts
// them for the scripts a classroom writes (a letter with its combining marks,
// joiners and variation selectors is one). Grapheme rules beyond those, such
// as a flag's pair of regional indicators, count each part here.
#include "generator/generator_name.h"

#include <vector>

namespace trevanos {

namespace {

std::vector<char32_t> codePoints(std::string_view utf8)
{
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? b : b & (0x7F >> length);
        for (int k = 1; k < length && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out.push_back(c);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// Joins the letter before it into one letter as a reader counts.
bool extends(char32_t c)
{
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0483 && c <= 0x0489) || (c >= 0x0591 && c <= 0x05C7) ||
           (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || (c >= 0x0900 && c <= 0x0903) ||
           (c >= 0x093A && c <= 0x094F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F) ||
           c == 0x200C || c == 0x200D || (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0100 && c <= 0xE01EF);
}

}  // namespace

std::size_t lettersAsRead(std::string_view utf8)
{
    std::size_t letters = 0;
    bool joined = false;  // the last one was a zero-width joiner
    for (const char32_t c : codePoints(utf8)) {
        if (letters == 0 || !(extends(c) || joined))
            ++letters;
        joined = c == 0x200D;
    }
    return letters;
}

bool oneLine(std::string_view utf8)
{
    for (const char32_t c : codePoints(utf8))
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029)
            return false;
    return true;
}

bool fitsAsName(std::string_view utf8) { return oneLine(utf8) && lettersAsRead(utf8) <= kMaxNameLetters; }

std::string firstLetters(std::string_view utf8, std::size_t count)
{
    std::size_t end = 0;
    for (std::size_t i = 1; i <= utf8.size(); ++i)
        if (lettersAsRead(utf8.substr(0, i)) <= count && (i == utf8.size() || (utf8[i] & 0xC0) != 0x80))
            end = i;
    return std::string(utf8.substr(0, end));
}

}  // namespace trevanos
