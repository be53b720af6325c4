#include "generator/stem_of_words.h"

#include "generator/unicode_text.h"

namespace trevanos {

namespace {

// Hangul jamo typed one by one become the syllable they spell, as composing
// the text in Unicode's normal form C would make them: "ᄀ" "ᅡ" "ᆨ" is "각".
char32_t joinedJamo(char32_t before, char32_t c)
{
    constexpr char32_t kSyllables = 0xAC00, kLeading = 0x1100, kVowels = 0x1161, kTrailing = 0x11A7;
    constexpr char32_t kVowelCount = 21, kTrailingCount = 28, kSyllableCount = 19 * 21 * 28;
    if (before >= kLeading && before < kLeading + 19 && c >= kVowels && c < kVowels + kVowelCount)
        return kSyllables + ((before - kLeading) * kVowelCount + (c - kVowels)) * kTrailingCount;
    if (before >= kSyllables && before < kSyllables + kSyllableCount && (before - kSyllables) % kTrailingCount == 0 &&
        c > kTrailing && c < kTrailing + kTrailingCount)
        return before + (c - kTrailing);
    return 0;
}

}  // namespace

// Letters beyond a..z stay, with their marks: file systems take them, and a
// name of Hebrew or Chinese letters alone would otherwise leave no name at all.
std::string fileStemFrom(std::string_view utf8)
{
    using unicode::TextClass;
    std::string stem;
    bool latin = false;  // whether the last letter kept was one of a..z or 0..9
    char32_t last = 0;   // the last character kept
    std::size_t lastAt = 0;
    const auto dashed = [&] { return stem.empty() || stem.back() == '-'; };
    const auto keep = [&](char32_t c) {
        if (const char32_t syllable = joinedJamo(last, c)) {
            stem.resize(lastAt);
            c = syllable;
        }
        lastAt = stem.size();
        last = c;
        unicode::appendUtf8(stem, c);
    };
    for (const unicode::Decoded& d : unicode::decodeUtf8(utf8)) {
        const char base = unicode::latinBase(d.c);
        const char32_t c = base ? static_cast<char32_t>(base | 0x20) : unicode::lowerCase(d.c);
        const TextClass kind = base ? TextClass::LetterOrNumber : unicode::textClass(c);
        if (kind == TextClass::LetterOrNumber) {
            latin = c < 0x80;
            keep(c);
        } else if (kind == TextClass::Mark) {
            if (!latin && !dashed())
                keep(c);
        } else if ((kind == TextClass::Space || c == U'\'' || c == U'\u2019') && !dashed()) {
            keep(U'-');
        }
    }
    return stem;
}

std::string fileStemOr(std::string_view name, std::string_view otherwise)
{
    const std::string stem = fileStemFrom(name);
    return stem.empty() ? fileStemFrom(otherwise) : stem;
}

}  // namespace trevanos
