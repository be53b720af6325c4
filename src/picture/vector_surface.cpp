/*
 * Records Surface calls as a VectorDrawing. Dots and lines go into the last stroke group while its
 * colour, width and style match the current pen, and into a new group otherwise. Column runs
 * become rectangles in fill groups. addSegment extends the open polyline when a line starts where
 * it ended, and drops the middle point when the line goes straight on. The length of each real
 * stroke is kept until finish, which closes any open column run, derives the hairline from those
 * lengths and moves the drawing out.
 */
#include "picture/vector_surface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "canvas/twips.h"

namespace trevanos {

namespace {

// lround rounds halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
int twip(float v) { return static_cast<int>(std::lround(v)); }

// Half the median stroke, between 3 and 15 twips; see VectorDrawing.
int hairlineFor(std::vector<float>& lengths)
{
    // A drawing made only of dots or rectangles has no strokes to measure, so it gets a pen one
    // screen pixel wide.
    if (lengths.empty())
        return kTwipsPerPixel;
    const auto middle = lengths.begin() + static_cast<std::ptrdiff_t>(lengths.size() / 2);
    // nth_element reorders lengths in place, which does no harm because finish clears them. For
    // {12, 30, 12, 12} the middle index is 2, its value is 12, and the hairline is 6.
    std::nth_element(lengths.begin(), middle, lengths.end());
    return std::clamp(static_cast<int>(std::lround(*middle / 2)), 3, kTwipsPerPixel);
}

// b goes on from a to b in the direction of a's last segment.
bool goesStraightOn(TwipPoint p0, TwipPoint p1, TwipPoint p2)
{
    const std::int64_t ax = p1.x - p0.x;
    const std::int64_t ay = p1.y - p0.y;
    const std::int64_t bx = p2.x - p1.x;
    const std::int64_t by = p2.y - p1.y;
    // A zero cross product means the two segments are parallel, and a positive dot product means
    // the second does not turn back. For (0,0), (12,0), (24,0) the dot product is 144, so the
    // result is true. For (0,0), (12,0), (0,0) it is -144, so the result is false. The 64-bit
    // products cannot overflow on int differences.
    return ax * by == ay * bx && ax * bx + ay * by > 0;
}

}  // namespace

VectorSurface::VectorSurface(Rgb foreColor) : Surface(foreColor) { gatherColumnRuns(); }

VectorDrawing VectorSurface::finish()
{
    endColumnRun();
    drawing_.hairline = hairlineFor(lengths_);
    lengths_.clear();
    return std::move(drawing_);
}

void VectorSurface::onClear()
{
    drawing_.groups.clear();
    lengths_.clear();
}

VectorGroup& VectorSurface::strokeGroup(Rgb colour)
{
    const bool dotted = drawStyle() == kDotted;
    auto& groups = drawing_.groups;
    // Groups are kept in drawing order, so a change of pen, or a fill group in between, starts a
    // new group instead of reopening an earlier one.
    if (groups.empty() || groups.back().filled || !(groups.back().colour == colour) ||
        groups.back().drawWidth != drawWidth() || groups.back().dotted != dotted)
        groups.push_back({colour, drawWidth(), dotted, false, {}, {}, {}, {}});
    return groups.back();
}

VectorGroup& VectorSurface::fillGroup(Rgb colour)
{
    auto& groups = drawing_.groups;
    if (groups.empty() || !groups.back().filled || !(groups.back().colour == colour))
        groups.push_back({colour, 1, false, true, {}, {}, {}, {}});
    return groups.back();
}

void VectorSurface::onDot(float x, float y, Ink ink)
{
    strokeGroup(ink.colour()).dots.push_back({twip(x), twip(y)});
}

void VectorSurface::onLine(float x1, float y1, float x2, float y2, Ink ink)
{
    const TwipPoint from{twip(x1), twip(y1)};
    const TwipPoint to{twip(x2), twip(y2)};
    // A solid line of no length becomes a dot and is not counted toward the hairline. A dotted
    // line of no length is still recorded as a line.
    if (from == to && drawStyle() == kSolid) {
        onDot(x1, y1, ink);
        return;
    }
    lengths_.push_back(std::hypot(x2 - x1, y2 - y1));
    addSegment(from, to, ink.colour());
}

void VectorSurface::onColumnRun(const ColumnRun& run)
{
    const int top = twip(std::min(run.y1, run.y2));
    const int left = twip(run.first);
    // The width counts columns inclusively. With first 10, last 19 and y from 5 to 40, the
    // rectangle is at (10, 5), 10 twips wide and 35 high.
    fillGroup(run.ink.colour()).rects.push_back({left, top, twip(run.last) - left + 1, twip(std::max(run.y1, run.y2)) - top});
}

void VectorSurface::addSegment(TwipPoint from, TwipPoint to, Rgb colour)
{
    VectorGroup& group = strokeGroup(colour);
    auto& points = group.points;
    // A segment joins only when it starts at the last point of this group's last polyline.
    const bool joins = !points.empty() && points.back() == from;
    if (!joins) {
        group.starts.push_back(points.size());
        points.push_back(from);
        points.push_back(to);
        return;
    }
    // points[size - 2] must belong to the same polyline as the last point. Dotted groups keep
    // every point.
    const bool hasSegment = points.size() - group.starts.back() >= 2;
    if (hasSegment && !group.dotted && goesStraightOn(points[points.size() - 2], from, to))
        points.back() = to;
    else
        points.push_back(to);
}

}  // namespace trevanos
