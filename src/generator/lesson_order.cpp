/*
 * Ranks an example generator's file by its place in a fixed list of lesson files, so that sorting
 * by rank puts the lessons in order.
 */
#include "generator/lesson_order.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace trevanos {

int lessonRank(std::string_view fileName)
{
    static constexpr std::array<std::string_view, 8> kLessonOrder{
        "copo.json", "isla-cuadratica.json", "dragon.json",  "levy.json",
        "cesaro.json", "minkowski.json",     "peano.json", "koch-cuadrada.json"};
    // Names must match exactly, case included; for an unlisted name find returns end, so the rank
    // is 8, after every listed file.
    return static_cast<int>(std::distance(kLessonOrder.begin(), std::find(kLessonOrder.begin(), kLessonOrder.end(), fileName)));
}

}  // namespace trevanos
