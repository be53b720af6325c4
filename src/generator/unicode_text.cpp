// Look-ups in the generated tables (unicode_tables.cpp) and UTF-8 both ways.
#include <algorithm>
#include <iterator>

#include "generator/unicode_text.h"

namespace trevanos::unicode {

// rangeOf's binary search needs each of these tables sorted by first, with ranges that do not
// overlap.
extern const KindRange kGraphemeKinds[];
extern const std::size_t kGraphemeKindCount;
extern const ClassRange kTextClasses[];
extern const std::size_t kTextClassCount;
extern const LowerRun kLowerCase[];
extern const std::size_t kLowerCaseCount;
extern const BaseRun kLatinBases[];
extern const std::size_t kLatinBaseCount;

namespace {

// The range of a sorted table that holds c, if any.
template <class Range>
const Range* rangeOf(const Range* table, std::size_t count, char32_t c)
{
    const Range* end = table + count;
    // upper_bound finds the first range starting after c, so the one before it is the only
    // candidate. With ranges [0x41,0x5A] and [0x61,0x7A], c = 0x50 lands in the first. For c =
    // 0x5F the candidate ends at 0x5A, so the result is null.
    const Range* r = std::upper_bound(table, end, c, [](char32_t x, const Range& range) { return x < range.first; });
    return r != table && c <= std::prev(r)->last ? std::prev(r) : nullptr;
}

constexpr char32_t kHangulFirst = 0xAC00, kHangulLast = 0xD7A3, kHangulTrailing = 28;

}  // namespace

GraphemeKind graphemeKind(char32_t c)
{
    // Precomposed Hangul syllables are computed rather than listed. An index that is a multiple of
    // 28 has no trailing consonant, so U+AC00 is LV and U+AC01 is LVT.
    if (c >= kHangulFirst && c <= kHangulLast)
        return (c - kHangulFirst) % kHangulTrailing == 0 ? GraphemeKind::LV : GraphemeKind::LVT;
    const KindRange* r = rangeOf(kGraphemeKinds, kGraphemeKindCount, c);
    return r ? r->kind : GraphemeKind::Other;
}

TextClass textClass(char32_t c)
{
    const ClassRange* r = rangeOf(kTextClasses, kTextClassCount, c);
    return r ? r->textClass : TextClass::Other;
}

char32_t lowerCase(char32_t c)
{
    const LowerRun* r = rangeOf(kLowerCase, kLowerCaseCount, c);
    // A run with step above 1 lowers only first, first + step and so on. With first 0x100, step 2
    // and delta 1, 0x102 becomes 0x103 and 0x101 is unchanged. The signed 64-bit sum lets a
    // negative delta subtract without unsigned wrap-around.
    if (!r || (r->step > 1 && (c - r->first) % static_cast<char32_t>(r->step) != 0))
        return c;
    return static_cast<char32_t>(static_cast<std::int64_t>(c) + r->delta);
}

char latinBase(char32_t c)
{
    // ASCII letters are answered without the table and keep their case.
    if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'))
        return static_cast<char>(c);
    const BaseRun* r = rangeOf(kLatinBases, kLatinBaseCount, c);
    return r ? r->base : '\0';
}

std::vector<Decoded> decodeUtf8(std::string_view utf8)
{
    std::vector<Decoded> out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // Length 0 marks a byte that cannot start a character: a continuation byte, C0, C1, or F5
        // and above.
        const int length = b < 0x80 ? 1 : b >= 0xC2 && b < 0xE0 ? 2 : b >= 0xE0 && b < 0xF0 ? 3 : b >= 0xF0 && b < 0xF5 ? 4 : 0;
        // 0x7F >> length keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three
        // and 0x07 for four.
        char32_t c = length == 1 ? b : b & (0x7F >> length);
        bool whole = length > 0 && i + static_cast<std::size_t>(length) <= utf8.size();
        for (int k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            whole = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF are no characters.
        static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!whole || c < kLeast[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
            // Only the bad byte is consumed, so decoding resumes at the very next byte. A
            // truncated sequence yields one U+FFFD per byte.
            out.push_back({0xFFFD, ++i});
            continue;
        }
        i += static_cast<std::size_t>(length);
        out.push_back({c, i});
    }
    return out;
}

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace trevanos::unicode
