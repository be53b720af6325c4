/*
 * Converts the level between a 16-bit integer and its display text: writing puts a space before
 * non-negative numbers, and reading skips blanks, takes an optional sign, digits and a decimal
 * fraction, and stops at any other character.
 */
#include "window/level_text.h"

#include <cctype>
#include <cmath>

namespace trevanos {

std::string writeLevel(Int16 nivel)
{
    std::string text = std::to_string(nivel.value());
    // The space stands where a minus would, so 5 shows " 5" and -5 shows "-5".
    if (nivel >= 0)
        text.insert(text.begin(), ' ');
    return text;
}

Int16 readLevel(std::string_view caption)
{
    std::size_t i = 0;
    while (i < caption.size() && (caption[i] == ' ' || caption[i] == '\t'))
        ++i;
    double sign = 1.0;
    if (i < caption.size() && (caption[i] == '-' || caption[i] == '+')) {
        sign = caption[i] == '-' ? -1.0 : 1.0;
        ++i;
    }
    double value = 0.0;
    // Text without digits reads as 0; " 2.5" reads 2.5 and rounds to 2.
    while (i < caption.size() && std::isdigit(static_cast<unsigned char>(caption[i])))
        value = value * 10 + (caption[i++] - '0');
    if (i < caption.size() && caption[i] == '.') {
        double scale = 0.1;
        for (++i; i < caption.size() && std::isdigit(static_cast<unsigned char>(caption[i])); ++i) {
            value += (caption[i] - '0') * scale;
            scale /= 10;
        }
    }
    return Int16::fromDouble(sign * value);  // nearbyint: halves go to the even neighbour
}

}  // namespace trevanos
