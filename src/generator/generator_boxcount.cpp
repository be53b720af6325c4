/*
 * Box-counts a pupil's generator: a level is drawn into a mask with placementOf's placement, its
 * boxes are counted, and the dimension is fitted over a range whose small end follows the finest
 * piece in pixels. countableLevel chooses the deepest level whose drawing stays within
 * kMaskWalkBudget.
 */
#include "generator/generator_boxcount.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "generator/generator_curve.h"
#include "generator/generator_dimension.h"
#include "measure/box_mask.h"

namespace trevanos {

BoxMask generatorMask(const Generator& g, int nivel, int side, double* pixelsPerTwip)
{
    const Placement place = placementOf(g);
    return maskOf([&](Surface& s) { drawGenerator(g, nivel, place, s); }, side, pixelsPerTwip);
}

int countableLevel(const Generator& g, int nivel, int side)
{
    const Placement place = placementOf(g);
    const Curve curve(g);
    // Starting from the level asked for and going down, each level's curve is walked with the same
    // placement the drawing uses.
    for (int n = nivel; n > 1; --n) {
        double left = std::numeric_limits<double>::infinity(), top = left;
        double right = -left, bottom = -left;
        double length = 0;  // along each stroke's major axis, in twips
        double strokes = 0;
        curve.walk(n, [&](Point a, Point b) {
            const double ax = place.originX + place.scale * a.x, ay = place.originY - place.scale * a.y;
            const double bx = place.originX + place.scale * b.x, by = place.originY - place.scale * b.y;
            left = std::min({left, ax, bx});
            right = std::max({right, ax, bx});
            top = std::min({top, ay, by});
            bottom = std::max({bottom, ay, by});
            // The longer axis of a stroke stands for the number of pixels it crosses.
            length += std::max(std::abs(bx - ax), std::abs(by - ay));
            ++strokes;
        });
        const double extent = std::max({right - left, bottom - top, 1.0});
        // length·(side − 1)/extent turns twips into mask pixels, plus one per stroke; if no level
        // fits, level 1 is used.
        if (length * (side - 1) / extent + strokes <= kMaskWalkBudget)
            return n;
    }
    return 1;
}

double finestPiece(const Generator& g, int nivel)
{
    const std::vector<double> ratios = segmentRatios(g);
    double shortest = 1;
    // The smallest ratio applied nivel − 1 times gives the shortest piece, 1 at level 1, in units
    // of the generator's length.
    for (int n = 1; n < nivel; ++n)
        shortest *= *std::min_element(ratios.begin(), ratios.end());
    return shortest * placementOf(g).scale;
}

BoxCountResult boxCountGenerator(const Generator& g, int nivel, int side)
{
    BoxCountResult r;
    const BoxMask mask = generatorMask(g, nivel, side, &r.pixelsPerTwip);
    r.counts = countBoxes(mask);
    r.piecePixels = finestPiece(g, nivel) * r.pixelsPerTwip;
    const FitRange range = defaultFitRange(mask.side(), r.piecePixels);
    r.fit = fitDimension(r.counts, range.smallest, range.largest);
    return r;
}

BoxCountResult boxCountGeneratorMask(const BoxMask& mask, double pixelsPerTwip, const Generator& g, int nivel)
{
    // Counts a mask already drawn, with the same finest piece as boxCountGenerator.
    return countMask(mask, pixelsPerTwip, finestPiece(g, nivel) * pixelsPerTwip);
}

}  // namespace trevanos
