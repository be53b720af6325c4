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
    double left = std::numeric_limits<double>::infinity(), top = left;
    double right = -left, bottom = -left;
    Curve(g).walk(nivel, [&](Point a, Point b) {
        for (const Point p : {a, b}) {
            const double x = static_cast<float>(place.originX + place.scale * p.x);
            const double y = static_cast<float>(place.originY - place.scale * p.y);
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    });
    const double extent = std::max({right - left, bottom - top, 1.0});
    // The far edge lands in the last pixel, not beyond it.
    const MaskFrame frame{left, top, (side - 1) / extent};
    if (pixelsPerTwip)
        *pixelsPerTwip = frame.pixelsPerTwip;
    BoxMask mask(side);
    MaskSurface canvas(mask, frame);
    drawGenerator(g, nivel, place, canvas);
    canvas.finish();
    return mask;
}

int countableLevel(const Generator& g, int nivel, int side)
{
    const Placement place = placementOf(g);
    const Curve curve(g);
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
            length += std::max(std::abs(bx - ax), std::abs(by - ay));
            ++strokes;
        });
        const double extent = std::max({right - left, bottom - top, 1.0});
        if (length * (side - 1) / extent + strokes <= kMaskWalkBudget)
            return n;
    }
    return 1;
}

namespace {

// The shortest replaced piece of the level on the mask: its length is the
// generator's shortest ratio to the power of the replacements above it.
double piecePixels(const Generator& g, int nivel, double pixelsPerTwip)
{
    const std::vector<double> ratios = segmentRatios(g);
    double shortest = 1;
    for (int n = 1; n < nivel; ++n)
        shortest *= *std::min_element(ratios.begin(), ratios.end());
    return shortest * placementOf(g).scale * pixelsPerTwip;
}

}  // namespace

BoxCountResult boxCountGenerator(const Generator& g, int nivel, int side)
{
    BoxCountResult r;
    const BoxMask mask = generatorMask(g, nivel, side, &r.pixelsPerTwip);
    r.counts = countBoxes(mask);
    r.piecePixels = piecePixels(g, nivel, r.pixelsPerTwip);
    const FitRange range = defaultFitRange(mask.side(), r.piecePixels);
    r.fit = fitDimension(r.counts, range.smallest, range.largest);
    return r;
}

BoxCountResult boxCountGeneratorMask(const BoxMask& mask, double pixelsPerTwip, const Generator& g, int nivel)
{
    BoxCountResult r;
    r.pixelsPerTwip = pixelsPerTwip;
    r.counts = countBoxes(mask);
    r.piecePixels = piecePixels(g, nivel, pixelsPerTwip);
    const SteadyRange steady = steadiestFitRange(mask, r.piecePixels);
    r.fit = fitDimension(r.counts, steady.range.smallest, steady.range.largest);
    r.spread = steady.spread;
    r.steadied = steady.steadied;
    return r;
}

}  // namespace trevanos
