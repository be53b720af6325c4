#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What a name's letters and a file's name need to know of each character,
// from the Unicode data files (scripts/unicode-tables writes the tables).
namespace trevanos::unicode {

// A character's part in a letter as a reader counts it (a grapheme cluster):
// its grapheme break value; Pictographic for an emoji-like one; and, for the
// Indic scripts whose virama joins two consonants into one letter, such a
// consonant (otherwise Other) and such a virama (otherwise Extend).
enum class GraphemeKind : std::uint8_t {
    Other, CR, LF, Control, Extend, Zwj, RegionalIndicator, Prepend, SpacingMark, L, V, T, LV, LVT, Pictographic,
    IndicConsonant, IndicLinker
};

// Whether a character is a letter or a number, a mark on one, or a blank.
enum class TextClass : std::uint8_t { Other, LetterOrNumber, Mark, Space };

struct KindRange {
    char32_t first, last;
    GraphemeKind kind;
};
struct ClassRange {
    char32_t first, last;
    TextClass textClass;
};
// first, first + step, ... last each lower-cased by adding delta.
struct LowerRun {
    char32_t first, last;
    int step, delta;
};
struct BaseRun {
    char32_t first, last;
    char base;
};

GraphemeKind graphemeKind(char32_t c);
TextClass textClass(char32_t c);
char32_t lowerCase(char32_t c);
// The letter a..z or A..Z that the character's canonical decomposition starts
// with ('e' for "é", 'A' for "Å"), or 0.
char latinBase(char32_t c);

// A character of UTF-8 text and the byte just after it.
struct Decoded {
    char32_t c;
    std::size_t end;
};
// The characters of UTF-8 text; a byte that starts no well-formed character
// is read as U+FFFD, as a text box would show it.
std::vector<Decoded> decodeUtf8(std::string_view utf8);
void appendUtf8(std::string& out, char32_t c);

}  // namespace trevanos::unicode
