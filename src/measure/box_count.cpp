/*
 * Counts how many boxes of each power-of-two size cover the set pixels of a square mask, and fits
 * the slope of log boxes against log 1/size. Counting works on a byte copy of the mask, which
 * halve repeatedly shrinks by merging 2×2 cells into one. Shifted counts reuse those levels to
 * offset grids by quarters of a box. steadiestFitRange compares fits over the shifted grids from
 * experimentShifts to pick the size range whose slope varies least. countMask and boxCountFigure
 * run the whole chain.
 */
#include "measure/box_count.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

#include "figures/figure_table.h"
#include "measure/figure_model.h"

namespace trevanos {

namespace {

// One level of boxes: which of the cells of side 2^k hold a set pixel, a
// column after another like the mask.
struct Level {
    // Cells per side: a power of 2, from the mask's side down to 1.
    int side = 0;  // cells across
    std::vector<std::uint8_t> cells;
    bool at(int x, int y) const
    {
        return cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(side) + static_cast<std::size_t>(x)] != 0;
    }
};

// The level where each cell is one pixel: a byte copy of the mask, column by column.
Level firstLevel(const BoxMask& mask)
{
    Level l;
    l.side = mask.side();
    l.cells.resize(static_cast<std::size_t>(l.side) * static_cast<std::size_t>(l.side));
    for (int x = 0; x < l.side; ++x)
        std::copy_n(mask.column(x), l.side, l.cells.begin() + static_cast<std::ptrdiff_t>(x) * l.side);
    return l;
}

// Each cell of the next level is the four cells under it together.
Level halve(const Level& l)
{
    Level h;
    h.side = l.side / 2;
    h.cells.resize(static_cast<std::size_t>(h.side) * static_cast<std::size_t>(h.side));
    for (int x = 0; x < h.side; ++x) {
        // a and b are columns 2x and 2x+1, and each output byte ORs the 2×2 block at rows 2y and
        // 2y+1.
        const std::uint8_t* a = l.cells.data() + static_cast<std::size_t>(2 * x) * static_cast<std::size_t>(l.side);
        const std::uint8_t* b = a + l.side;  // the next column
        std::uint8_t* out = h.cells.data() + static_cast<std::size_t>(x) * static_cast<std::size_t>(h.side);
        for (std::size_t y = 0; y < static_cast<std::size_t>(h.side); ++y)
            out[y] = a[2 * y] | a[2 * y + 1] | b[2 * y] | b[2 * y + 1];
    }
    return h;
}

// Counts bytes equal to 1; at the level of cells 2^k pixels wide, that is the number of such boxes
// holding a set pixel.
std::int64_t setCells(const Level& l) { return std::count(l.cells.begin(), l.cells.end(), std::uint8_t{1}); }

// Boxes of span × span cells whose grid starts (ox, oy) cells before the
// level's corner. The loops go down the columns: x is the outer one.
std::int64_t countSpans(const Level& l, int span, int ox, int oy)
{
    // down is the number of boxes the shifted grid needs down a column, ceil((side + oy) / span).
    // Example: side 8, span 4 and oy 2 give 3, with rows 0–1 in box 0, 2–5 in box 1 and 6–7 in box
    // 2.
    const int down = (l.side + oy + span - 1) / span;
    std::vector<std::uint8_t> columnBoxes(static_cast<std::size_t>(down), 0);
    std::int64_t total = 0;
    int current = -1;
    // Adds the boxes of the finished box column that caught a set cell, then clears them for the
    // next column.
    const auto flush = [&] {
        total += std::count(columnBoxes.begin(), columnBoxes.end(), std::uint8_t{1});
        std::fill(columnBoxes.begin(), columnBoxes.end(), std::uint8_t{0});
    };
    for (int x = 0; x < l.side; ++x) {
        // x runs in order, so the cells of one box column come together, and a change of bx means
        // that column of boxes is complete.
        const int bx = (x + ox) / span;
        if (bx != current) {
            flush();
            current = bx;
        }
        const std::uint8_t* column = l.cells.data() + static_cast<std::size_t>(x) * static_cast<std::size_t>(l.side);
        for (int y = 0; y < l.side; ++y)
            columnBoxes[static_cast<std::size_t>((y + oy) / span)] |= column[y];
    }
    // The last box column is counted after the loop.
    flush();
    return total;
}

void checkSide(const BoxMask& mask)
{
    if (mask.side() < 1 || !std::has_single_bit(static_cast<unsigned>(mask.side())))
        throw std::invalid_argument("el lado de la máscara no es una potencia de 2");
}

}  // namespace

// One count for each size 1, 2, 4 and so on up to the side. Each count is the set cells of the
// level whose cells have that size; the last is the single cell covering the whole mask.
std::vector<BoxCount> countBoxes(const BoxMask& mask)
{
    checkSide(mask);
    std::vector<BoxCount> counts;
    Level l = firstLevel(mask);
    for (int size = 1;; size *= 2) {
        counts.push_back({size, setCells(l)});
        if (l.side == 1)
            break;
        l = halve(l);
    }
    return counts;
}

std::vector<BoxCount> countBoxesShifted(const BoxMask& mask, GridShift shift)
{
    checkSide(mask);
    std::vector<BoxCount> counts;
    Level l = firstLevel(mask);
    int cell = 1;  // pixels per cell of l
    // Sizes start at 4 so that a quarter box is at least one pixel; a mask under 4 pixels gives no
    // counts.
    for (int size = 4; size <= mask.side(); size *= 2) {
        // Cells a quarter of the box wide: the shift is a whole number of them.
        while (cell < size / 4) {
            l = halve(l);
            cell *= 2;
        }
        // Each box spans 4 cells, so a shift in quarters is that many cells. Example: size 16 uses
        // cells of 4 pixels, and quartersX 2 moves the grid 8 pixels.
        counts.push_back({size, countSpans(l, 4, shift.quartersX, shift.quartersY)});
    }
    return counts;
}

// A least-squares line through (log10(1/size), log10 boxes) for the sizes within [smallest,
// largest] that have boxes. Its slope is the dimension estimate. With fewer than two points, only
// the range and the point count are set.
DimensionFit fitDimension(const std::vector<BoxCount>& counts, int smallest, int largest)
{
    DimensionFit f;
    f.smallest = smallest;
    f.largest = largest;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const BoxCount& c : counts) {
        if (c.size < smallest || c.size > largest || c.boxes <= 0)
            continue;
        const double x = std::log10(1.0 / c.size);
        const double y = std::log10(static_cast<double>(c.boxes));
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
        ++f.points;
    }
    if (f.points < 2)
        return f;
    const double n = f.points;
    f.slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    f.intercept = (sy - f.slope * sx) / n;
    return f;
}

FitRange defaultFitRange(int side, double piecePixels)
{
    // Example: side 1024 with pieces of 5 pixels gives largest 64. smallest then doubles 2, 4, 8,
    // 16, stopping once it reaches 2 × 5, so the range is 16 to 64.
    const int largest = std::max(2, side / 16);
    int smallest = 2;
    while (smallest < 2 * piecePixels && smallest < largest / 4)
        smallest *= 2;
    return {smallest, largest};
}

SteadyRange steadiestFitRange(const BoxMask& mask, double piecePixels)
{
    checkSide(mask);
    const int side = mask.side();
    int lowest = 4;  // the shifted grids start there
    // lowest is the first size from 4 at least twice a piece; highest is the largest size tried.
    while (lowest < 2 * piecePixels)
        lowest *= 2;
    const int highest = side / 8;  // above, a dozen boxes cover the figure
    SteadyRange best{defaultFitRange(side, piecePixels), 0, false};
    // Without room for a range spanning a factor of 4, the default range is returned unsteadied
    // with spread 0.
    if (lowest * 4 > highest)
        return best;
    std::vector<std::vector<BoxCount>> grids;
    for (const GridShift s : experimentShifts())
        grids.push_back(countBoxesShifted(mask, s));
    std::vector<SteadyRange> ranges;
    // Tries every pair of sizes at least a factor 4 apart between lowest and highest. Each range's
    // spread is the gap between the largest and smallest slope across the shifted grids. Example:
    // side 1024 with pieces of 3 pixels gives lowest 8, highest 128 and six ranges.
    for (int from = lowest; from * 4 <= highest; from *= 2)
        for (int to = from * 4; to <= highest; to *= 2) {
            double low = 0, high = 0;
            for (std::size_t g = 0; g < grids.size(); ++g) {
                const double slope = fitDimension(grids[g], from, to).slope;
                low = g == 0 ? slope : std::min(low, slope);
                high = g == 0 ? slope : std::max(high, slope);
            }
            ranges.push_back({{from, to}, high - low, true});
        }
    // ranges cannot be empty here: the check above leaves room for from = lowest and to = 4 ×
    // lowest.
    double steadiest = ranges.front().spread;
    for (const SteadyRange& r : ranges)
        steadiest = std::min(steadiest, r.spread);
    // Of the ranges within a hundredth of the steadiest, the widest: more
    // sizes make a better estimate.
    for (const SteadyRange& r : ranges)
        if (r.spread <= steadiest + 0.01 &&
            (!best.steadied || r.range.largest / r.range.smallest > best.range.largest / best.range.smallest))
            best = r;
    return best;
}

BoxCountResult boxCountFigure(const Figure& figure, int nivel, int side)
{
    double pixelsPerTwip = 0;
    // drawMask fills pixelsPerTwip, which then turns the piece length into pixels.
    const BoxMask mask = drawMask(figure, nivel, side, &pixelsPerTwip);
    return countMask(mask, pixelsPerTwip, exactAt(figure, nivel).piece.value(factsOf(figure).l) * pixelsPerTwip);
}

BoxCountResult countMask(const BoxMask& mask, double pixelsPerTwip, double piecePixels)
{
    BoxCountResult r;
    r.pixelsPerTwip = pixelsPerTwip;
    r.counts = countBoxes(mask);
    // Every count is kept in the result, but the fit uses only the steadiest range.
    const SteadyRange steady = steadiestFitRange(mask, piecePixels);
    r.fit = fitDimension(r.counts, steady.range.smallest, steady.range.largest);
    r.spread = steady.spread;
    r.steadied = steady.steadied;
    r.piecePixels = piecePixels;
    return r;
}

std::vector<GridShift> experimentShifts()
{
    // Offsets in quarters of a box. The first is the unshifted grid, and steadiestFitRange seeds
    // its slope minimum and maximum from it.
    return {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 1}, {3, 3}, {1, 3}, {3, 1}};
}

}  // namespace trevanos
