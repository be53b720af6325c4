#pragma once

#include <cstdint>

namespace trevanos {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kRed{255, 0, 0};          // the figure canvas's pen, headings, diagram strokes
inline constexpr Rgb kBlack{0, 0, 0};           // frames and body text
inline constexpr Rgb kSkyBlue{192, 255, 255};   // the Hilbert grid and the carpet's dividing lines
inline constexpr Rgb kWhite{255, 255, 255};    // the carpet's holes, the explanation box
inline constexpr Rgb kCanvasGrey{224, 224, 224};  // the figure canvas's background

}  // namespace trevanos
