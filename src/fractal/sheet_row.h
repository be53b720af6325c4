#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace trevanos {

// A length or an area in a cell of a worksheet's table: exact where it has an
// exact form ("ℓ/3"), as a multiple of its unit ("ℓ", "ℓ²", "A₁"), and as it
// is drawn, in the fractal's own units (or their square), to give it in
// centimetres on the page.
struct SheetValue {
    std::optional<std::string> exact;
    double multiple = 0;
    std::string unit;
    double drawn = 0;
    bool area = false;
};

// A row of the table: the level, its pieces, their lengths, the whole length
// and, where the table has that column, the area (none: the cell is left empty).
struct SheetRow {
    int nivel = 1;
    double pieces = 0;
    std::vector<SheetValue> lengths;
    // Two lengths named together ("ℓ y 2·ℓ"), each measured below, rather
    // than a line each with no measure.
    bool lengthsTogether = false;
    SheetValue total;
    std::optional<SheetValue> area;

    // The lines its tallest cell takes.
    int lines() const
    {
        const int named = static_cast<int>(lengths.size());
        return std::max(2, lengthsTogether ? named + 1 : named);
    }
};

}  // namespace trevanos
