/*
 * Describes each dot or line call as a Stroke and gives it to the judge. A kept stroke goes to the
 * target in the Fate's colour, the call's named colour, or the target's pen. Clears, widths,
 * styles and prints pass unjudged.
 */
#include "animation/stroke_filter.h"

#include <utility>

namespace trevanos {

// This surface's pen starts as the target's, so an unnamed stroke's colour is the one the target
// would use.
StrokeFilter::StrokeFilter(Surface& target, Judge judge)
    : Surface(target.foreColor()), target_(target), judge_(std::move(judge))
{
}

StrokeFilter::Stroke StrokeFilter::stroke(bool dot, float x1, float y1, float x2, float y2, Ink ink) const
{
    // The width is this filter's current draw width at the time of the call.
    return {dot, x1, y1, x2, y2, ink.colour(), ink.given(), drawWidth()};
}

std::optional<Rgb> StrokeFilter::colourFor(const Fate& fate, Ink ink)
{
    if (fate.colour)
        return fate.colour;
    // With no colour from the Fate and none named, it returns nullopt, so the target's call stays
    // a plain one in its own pen.
    return ink.given() ? std::optional<Rgb>(ink.colour()) : std::nullopt;
}

void StrokeFilter::onClear() { target_.cls(); }

void StrokeFilter::onDot(float x, float y, Ink ink)
{
    const Fate fate = judge_(stroke(true, x, y, x, y, ink));
    if (!fate.drawn)
        return;
    if (const auto c = colourFor(fate, ink))
        target_.pset(x, y, *c);
    else
        target_.pset(x, y);
}

void StrokeFilter::onLine(float x1, float y1, float x2, float y2, Ink ink)
{
    const Fate fate = judge_(stroke(false, x1, y1, x2, y2, ink));
    if (!fate.drawn)
        return;
    if (const auto c = colourFor(fate, ink))
        target_.line(x1, y1, x2, y2, *c);
    else
        target_.line(x1, y1, x2, y2);
}

void StrokeFilter::onRelativeLine(float x1, float y1, float dx, float dy, float x2, float y2, Ink ink)
{
    // The stroke is judged by its absolute ends, like any other line.
    const Fate fate = judge_(stroke(false, x1, y1, x2, y2, ink));
    if (!fate.drawn)
        return;
    const auto c = colourFor(fate, ink);
    // If an earlier stroke was left out, the target's pen is elsewhere and an rline would start
    // wrong, so an absolute line is sent. When the pen is exactly at (x1, y1), the relative form
    // is kept.
    if (target_.currentX() != x1 || target_.currentY() != y1) {
        if (c)
            target_.line(x1, y1, x2, y2, *c);
        else
            target_.line(x1, y1, x2, y2);
    } else if (c) {
        target_.rline(dx, dy, *c);
    } else {
        target_.rline(dx, dy);
    }
}

void StrokeFilter::onDrawWidth(int pixels) { target_.setDrawWidth(pixels); }

void StrokeFilter::onDrawStyle(int style) { target_.setDrawStyle(style); }

void StrokeFilter::onPrint(std::string_view text, PrintMode mode) { target_.print(text, mode); }

}  // namespace trevanos
