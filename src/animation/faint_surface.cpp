/*
 * Builds a StrokeFilter whose judge draws every stroke in one tint, fixed from the target's pen
 * when the filter is constructed.
 */
#include "animation/faint_surface.h"

namespace trevanos {

namespace {

// Rounds to nearest: c = 0 gives 179, and c = 255 stays 255.
std::uint8_t towardWhite(std::uint8_t c) { return static_cast<std::uint8_t>((3 * c + 7 * 255 + 5) / 10); }

}  // namespace

FaintSurface::FaintSurface(Surface& target)
    : StrokeFilter(target, [faint = tint(target.foreColor())](const Stroke&) { return Fate{true, faint}; })
{
}

Rgb FaintSurface::tint(Rgb pen) { return {towardWhite(pen.r), towardWhite(pen.g), towardWhite(pen.b)}; }

}  // namespace trevanos
