#include "animation/faint_surface.h"

namespace trevanos {

namespace {

std::uint8_t towardWhite(std::uint8_t c) { return static_cast<std::uint8_t>((3 * c + 7 * 255 + 5) / 10); }

}  // namespace

FaintSurface::FaintSurface(Surface& target)
    : Surface(target.foreColor()), target_(target), tint_(tint(target.foreColor()))
{
}

Rgb FaintSurface::tint(Rgb pen) { return {towardWhite(pen.r), towardWhite(pen.g), towardWhite(pen.b)}; }

void FaintSurface::onClear() { target_.cls(); }

void FaintSurface::onDot(float x, float y, Ink) { target_.pset(x, y, tint_); }

void FaintSurface::onLine(float x1, float y1, float x2, float y2, Ink) { target_.line(x1, y1, x2, y2, tint_); }

// Passed on as a relative line, so the target's current point moves as ours does
// and its polylines join as they would have.
void FaintSurface::onRelativeLine(float, float, float dx, float dy, float, float, Ink) { target_.rline(dx, dy, tint_); }

void FaintSurface::onDrawWidth(int pixels) { target_.setDrawWidth(pixels); }

void FaintSurface::onDrawStyle(int style) { target_.setDrawStyle(style); }

void FaintSurface::onPrint(std::string_view text, PrintMode mode)
{
    const Rgb pen = target_.foreColor();
    target_.setForeColor(tint_);
    target_.print(text, mode);
    target_.setForeColor(pen);
}

}  // namespace trevanos
