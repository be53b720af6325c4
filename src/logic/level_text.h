#pragma once

#include <string>
#include <string_view>

#include "common/int16.h"

namespace trevanos {

// The level lives in the caption of the level display between events. It is
// written as its digits after one blank, the sign position of a positive number.
std::string writeLevel(Int16 nivel);

// Reads the leading number of a caption, blanks skipped (before it and between
// its digits), rounded to the nearest integer with halves to the even
// neighbour. A caption with no number reads 0; one beyond 16 bits raises Overflow.
Int16 readLevel(std::string_view caption);

}  // namespace trevanos
