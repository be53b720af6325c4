/*
 * Finds which boxes of a power-of-two grid over a square mask hold a set pixel. The result comes
 * either as a flat column-major grid or as a list of cells. boxesWithFigure is built on
 * coarseMask, so the two always agree.
 */
#include "measure/box_cells.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace trevanos {

std::vector<bool> coarseMask(const BoxMask& mask, int size)
{
    // size must be a power of 2 from 1 up to the mask's side; anything else throws
    // invalid_argument.
    if (size < 1 || size > mask.side() || !std::has_single_bit(static_cast<unsigned>(size)))
        throw std::invalid_argument("el lado de la caja no es una potencia de 2 dentro de la máscara");
    const int cells = mask.side() / size;
    std::vector<bool> set(static_cast<std::size_t>(cells) * static_cast<std::size_t>(cells), false);
    for (int x = 0; x < mask.side(); ++x) {
        const std::uint8_t* column = mask.column(x);
        // Example: side 8 and size 4 give 2 cells. Pixel column 5 lies in box column 1, whose
        // cells start at index 2, so a set byte at y 4 marks index 3.
        const std::size_t first = static_cast<std::size_t>(x / size) * static_cast<std::size_t>(cells);
        // Whole boxes down the column at once: most of a figure's mask is empty.
        for (int y = 0; y < mask.side(); y += size)
            if (std::find(column + y, column + y + size, std::uint8_t{1}) != column + y + size)
                set[first + static_cast<std::size_t>(y / size)] = true;
    }
    return set;
}

std::vector<BoxCell> boxesWithFigure(const BoxMask& mask, int size)
{
    // coarseMask validates size. Cells are listed column by column, each column top to bottom.
    const std::vector<bool> set = coarseMask(mask, size);
    const int cells = mask.side() / size;
    std::vector<BoxCell> boxes;
    for (int column = 0; column < cells; ++column)
        for (int row = 0; row < cells; ++row)
            if (set[static_cast<std::size_t>(column) * static_cast<std::size_t>(cells) + static_cast<std::size_t>(row)])
                boxes.push_back({column, row});
    return boxes;
}

}  // namespace trevanos
