#include "picture/vector_surface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "canvas/twips.h"

namespace trevanos {

namespace {

int twip(float v) { return static_cast<int>(std::lround(v)); }

// Half the median stroke, between 3 and 15 twips; see VectorDrawing.
int hairlineFor(std::vector<float>& lengths)
{
    if (lengths.empty())
        return kTwipsPerPixel;
    const auto middle = lengths.begin() + static_cast<std::ptrdiff_t>(lengths.size() / 2);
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
    return ax * by == ay * bx && ax * bx + ay * by > 0;
}

}  // namespace

VectorSurface::VectorSurface(Rgb foreColor) : Surface(foreColor) {}

VectorDrawing VectorSurface::finish()
{
    endRun();
    drawing_.hairline = hairlineFor(lengths_);
    lengths_.clear();
    return std::move(drawing_);
}

void VectorSurface::onClear()
{
    inRun_ = false;
    drawing_.groups.clear();
    lengths_.clear();
}

VectorGroup& VectorSurface::strokeGroup(Rgb colour)
{
    const bool dotted = drawStyle() == kDotted;
    auto& groups = drawing_.groups;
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
    endRun();
    strokeGroup(ink.colour()).dots.push_back({twip(x), twip(y)});
}

void VectorSurface::onLine(float x1, float y1, float x2, float y2, Ink ink)
{
    const TwipPoint from{twip(x1), twip(y1)};
    const TwipPoint to{twip(x2), twip(y2)};
    if (from == to && drawStyle() == kSolid) {
        onDot(x1, y1, ink);
        return;
    }
    const bool fillStroke = from.x == to.x && drawWidth() == 1 && drawStyle() == kSolid;
    if (fillStroke && extendsRun(from.x, from.y, to.y, ink.colour())) {
        run_.x1 = from.x;
        return;
    }
    endRun();
    if (fillStroke) {
        inRun_ = true;
        run_ = {from.x, from.x, from.y, to.y, ink.colour()};
        return;
    }
    lengths_.push_back(std::hypot(x2 - x1, y2 - y1));
    addSegment(from, to, ink.colour());
}

bool VectorSurface::extendsRun(int x, int yFrom, int yTo, Rgb colour) const
{
    return inRun_ && x == run_.x1 + 1 && run_.colour == colour &&
           std::min(yFrom, yTo) == std::min(run_.yFrom, run_.yTo) &&
           std::max(yFrom, yTo) == std::max(run_.yFrom, run_.yTo);
}

void VectorSurface::endRun()
{
    if (!inRun_)
        return;
    inRun_ = false;
    if (run_.x1 == run_.x0) {
        lengths_.push_back(static_cast<float>(std::abs(run_.yTo - run_.yFrom)));
        addSegment({run_.x0, run_.yFrom}, {run_.x0, run_.yTo}, run_.colour);
        return;
    }
    const int top = std::min(run_.yFrom, run_.yTo);
    fillGroup(run_.colour).rects.push_back(
        {run_.x0, top, run_.x1 - run_.x0 + 1, std::max(run_.yFrom, run_.yTo) - top});
}

void VectorSurface::addSegment(TwipPoint from, TwipPoint to, Rgb colour)
{
    VectorGroup& group = strokeGroup(colour);
    auto& points = group.points;
    const bool joins = !points.empty() && points.back() == from;
    if (!joins) {
        group.starts.push_back(points.size());
        points.push_back(from);
        points.push_back(to);
        return;
    }
    const bool hasSegment = points.size() - group.starts.back() >= 2;
    if (hasSegment && !group.dotted && goesStraightOn(points[points.size() - 2], from, to))
        points.back() = to;
    else
        points.push_back(to);
}

}  // namespace trevanos
