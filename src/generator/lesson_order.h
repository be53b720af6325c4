#pragma once

#include <string_view>

namespace trevanos {

// Where an example generator's file comes in the lessons: the snowflake
// first; a file the lessons do not take comes after all of theirs.
int lessonRank(std::string_view fileName);

}  // namespace trevanos
