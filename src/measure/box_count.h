#pragma once

#include <cstdint>
#include <vector>

#include "measure/box_mask.h"

namespace trevanos {

// How many boxes of side size pixels hold a set pixel.
struct BoxCount {
    int size;
    std::int64_t boxes;
};

// A grid moved by a fraction of its box: (0, 0) is the grid from the mask's
// corner, (1/2, 0) a grid half a box to the right.
struct GridShift {
    int quartersX;  // in quarters of a box, 0..3
    int quartersY;
};

// Boxes of side 1, 2, 4, … up to the mask's side (a power of 2), on grids
// that start at the mask's corner.
std::vector<BoxCount> countBoxes(const BoxMask& mask);

// The same on a shifted grid, for boxes of side 4 and up: a box's quarter is
// a whole number of pixels there.
std::vector<BoxCount> countBoxesShifted(const BoxMask& mask, GridShift shift);

// The straight line through the points (log(1/size), log boxes), logarithms in
// base 10 as at school, for the sizes smallest..largest, by least squares; its
// slope estimates the dimension.
struct DimensionFit {
    double slope = 0;
    double intercept = 0;
    int smallest = 0;
    int largest = 0;
    int points = 0;
};
DimensionFit fitDimension(const std::vector<BoxCount>& counts, int smallest, int largest);

// The box sizes to fit by default: from twice the figure's finest piece, where
// its detail stops, up to a sixteenth of the mask, where a few boxes cover all.
struct FitRange {
    int smallest;
    int largest;
};
FitRange defaultFitRange(int side, double piecePixels);

// The range the lab and the command line fit by default: of the ranges of at
// least three sizes from twice the finest piece up to a quarter of the mask,
// the one whose slope changes least when the grid is shifted (the widest of
// those that change as little), with how far apart the shifted slopes lie;
// defaultFitRange where no such range fits.
struct SteadyRange {
    FitRange range;
    double spread = 0;  // highest minus lowest slope over the shifted grids
    bool steadied = false;
};
SteadyRange steadiestFitRange(const BoxMask& mask, double piecePixels);

// The estimate for a figure at a level, as the command line and the lab give it:
// the counts on its mask, fitted over the default range.
struct BoxCountResult {
    std::vector<BoxCount> counts;
    DimensionFit fit;
    double pixelsPerTwip = 0;
    double spread = 0;  // of the shifted grids' slopes over the fitted range
    bool steadied = false;  // the range chosen by steadiestFitRange, not the fallback
    double piecePixels = 0;  // the figure's finest piece on the mask
};
BoxCountResult boxCountFigure(const Figure& figure, int nivel, int side);
// The same on a mask of any drawing, at pixelsPerTwip, whose finest piece
// is piecePixels long on it.
BoxCountResult countMask(const BoxMask& mask, double pixelsPerTwip, double piecePixels);

// The grids the shifted experiment tries, the unshifted one first.
std::vector<GridShift> experimentShifts();

}  // namespace trevanos
