#pragma once

#include <string>

namespace trevanos {

// The shortest text that reads back as exactly v, as std::to_chars(v) writes
// it: plain digits or d.ddde±XX, whichever is shorter, plain on a tie.
std::string shortestNumber(double v);

// The same bytes without std::to_chars, which libc++ 14 (the browser build's)
// lacks for doubles: printf's digits at ever more precision until they read
// back, then laid out as to_chars lays them.
std::string shortestNumberByPrintf(double v);

}  // namespace trevanos
