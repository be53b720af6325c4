#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace trevanos {

// A generator's name is one line of at most this many letters.
inline constexpr std::size_t kMaxNameLetters = 100;

// The letters of UTF-8 text as a reader counts them: "é" written as "e" and a
// combining accent is one, and so is a flag or a family emoji.
std::size_t lettersAsRead(std::string_view utf8);

// Whether the UTF-8 text is one line in every Unicode sense: no line feed,
// carriage return, vertical tab, form feed, next line (U+0085), line or
// paragraph separator, nor any other control character.
bool oneLine(std::string_view utf8);

// Whether it may be a generator's name: one line of at most kMaxNameLetters.
bool fitsAsName(std::string_view utf8);

// Its first `count` letters as a reader counts them, never a half letter.
std::string firstLetters(std::string_view utf8, std::size_t count);

// The name a pupil's fractal takes once an example is changed, until the
// pupil gives it one: Spanish, shown in the language spoken (context "Generador").
inline constexpr const char* kOwnFractalName = "Mi fractal";

// Whether the name is one of the examples' as their files write it; every
// face shows these, and kOwnFractalName, in the language spoken.
bool isExampleName(std::string_view name);

}  // namespace trevanos
