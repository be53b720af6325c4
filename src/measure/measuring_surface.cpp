/*
 * A drawing surface that paints nothing and gathers measures from the lines it is handed. Lines in
 * the pen's colour pass through stroke, which counts them, adds to a shoelace sum for enclosed()
 * and, unless distinctOnly skips a retraced stroke, adds its length. Vertical lines and column
 * runs also add rectangles to the pen's or the white tally, whatever their other role. onClear
 * resets every counter, so one surface can measure figure after figure.
 */
#include "measure/measuring_surface.h"

#include <algorithm>
#include <cmath>

namespace trevanos {

MeasuringSurface::MeasuringSurface(Rgb pen, bool distinctOnly)
    : Surface(pen), pen_(pen), distinctOnly_(distinctOnly)
{
    gatherColumnRuns();
}

// Shoelace formula: twiceArea_ sums x1·y2 − x2·y1 over the strokes. For (0,0)→(1,0)→(1,1)→(0,1)
// the terms are 0, 1 and 1; closing (0,1)→(0,0) adds 0, so the area is 2/2 = 1. The absolute value
// makes either winding positive.
double MeasuringSurface::enclosed() const
{
    if (!first_)
        return 0.0;
    // The closing side, from where the pen stopped back to where it began.
    const double closing = static_cast<double>(lastX_) * first_->second - static_cast<double>(first_->first) * lastY_;
    return std::fabs(twiceArea_ + closing) / 2.0;
}

// Only the pen colour and distinctOnly survive a clear.
void MeasuringSurface::onClear()
{
    strokes_ = 0;
    distinct_ = 0;
    length_ = 0;
    shortest_ = 0;
    twiceArea_ = 0;
    first_.reset();
    penRuns_ = {};
    whiteRuns_ = {};
    seen_.clear();
}

// A lone vertical line comes with width 0: no area, a perimeter of 2h, and a smallest side of 0.
// Width 2 from y 10 to 4 gives h 6, area 12, perimeter 16 and smallest side 2.
void MeasuringSurface::Rectangles::add(double width, float y1, float y2)
{
    const double h = std::fabs(static_cast<double>(y2) - y1);
    ++count;
    area += width * h;
    perimeter += 2 * (width + h);
    const double side = std::min(width, h);
    if (count == 1 || side < smallest)
        smallest = side;
}

// Whole twips from -32768 on fit in 16 bits each; a stroke is keyed by its
// two ends, the smaller first, so that a retraced branch finds its key.
bool MeasuringSurface::seenBefore(float x1, float y1, float x2, float y2)
{
    // x and y are truncated to whole twips, shifted by 32768 so they are not negative, and packed
    // into the high and low 16 bits.
    const auto end = [](float x, float y) {
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(x) + 32768) << 16 |
               static_cast<std::uint32_t>(static_cast<std::int32_t>(y) + 32768);
    };
    std::uint32_t a = end(x1, y1);
    std::uint32_t b = end(x2, y2);
    // Ordering the two ends gives a stroke and its reverse the same 64-bit key.
    if (a > b)
        std::swap(a, b);
    // insert reports false when the key is already there, which means the stroke was drawn before.
    return !seen_.insert(std::uint64_t{a} << 32 | b).second;
}

void MeasuringSurface::onLine(float x1, float y1, float x2, float y2, Ink ink)
{
    const Rgb c = ink.colour();
    const bool vertical = x1 == x2;
    // White lines never count as strokes; only vertical white ones add a hole of no width.
    if (c == kWhite) {
        if (vertical)
            whiteRuns_.add(0, y1, y2);
        return;
    }
    if (!(c == pen_))
        return;
    if (vertical)
        penRuns_.add(0, y1, y2);
    stroke(x1, y1, x2, y2);
}

void MeasuringSurface::onColumnRun(const ColumnRun& run)
{
    const Rgb c = run.ink.colour();
    const double width = static_cast<double>(run.last) - run.first;
    if (c == kWhite) {
        whiteRuns_.add(width, run.y1, run.y2);
        return;
    }
    if (!(c == pen_))
        return;
    penRuns_.add(width, run.y1, run.y2);
    float x = run.first;
    // Each line of the run is stroked one twip to the right of the last, starting at run.first.
    for (int n = 0; n < run.lines; ++n, x += 1.0f)
        stroke(x, run.y1, x, run.y2);
}

void MeasuringSurface::stroke(float x1, float y1, float x2, float y2)
{
    // Every stroke counts and adds to the shoelace sum, repeats included. A branch traced out and
    // back adds x1·y2 − x2·y1 and then its negative, so it leaves the area unchanged.
    ++strokes_;
    if (!first_)
        first_ = std::make_pair(x1, y1);
    twiceArea_ += static_cast<double>(x1) * y2 - static_cast<double>(x2) * y1;
    lastX_ = x2;
    lastY_ = y2;
    if (distinctOnly_ && seenBefore(x1, y1, x2, y2))
        return;
    ++distinct_;
    const double len = std::hypot(static_cast<double>(x2) - x1, static_cast<double>(y2) - y1);
    length_ += len;
    // A stroke of zero length never becomes the shortest, and shortest_ 0 means none has been seen
    // yet.
    if (len > 0 && (shortest_ == 0 || len < shortest_))
        shortest_ = len;
}

}  // namespace trevanos
