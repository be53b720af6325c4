/*
 * Passes each drawing call to the first target and then the second through both(), the same
 * arguments to each; the targets are held by reference, so both must outlive the tee.
 */
#include "logic/surface_tee.h"

namespace trevanos {

// The tee's own pen starts as the first target's colour.
SurfaceTee::SurfaceTee(Surface& first, Surface& second)
    : Surface(first.foreColor()), first_(first), second_(second)
{
}

void SurfaceTee::onClear()
{
    both([](Surface& s) { s.cls(); });
}

void SurfaceTee::onDot(float x, float y, Ink ink)
{
    // An ink that is not given stays not given, so each target draws in its own pen colour.
    both([&](Surface& s) { ink.given() ? s.pset(x, y, ink.colour()) : s.pset(x, y); });
}

void SurfaceTee::onLine(float x1, float y1, float x2, float y2, Ink ink)
{
    both([&](Surface& s) { ink.given() ? s.line(x1, y1, x2, y2, ink.colour()) : s.line(x1, y1, x2, y2); });
}

// The targets' current points are where this one's is, so a relative line stays relative.
void SurfaceTee::onRelativeLine(float, float, float dx, float dy, float, float, Ink ink)
{
    both([&](Surface& s) { ink.given() ? s.rline(dx, dy, ink.colour()) : s.rline(dx, dy); });
}

void SurfaceTee::onForeColor(Rgb colour)
{
    both([&](Surface& s) { s.setForeColor(colour); });
}

void SurfaceTee::onDrawWidth(int pixels)
{
    both([&](Surface& s) { s.setDrawWidth(pixels); });
}

void SurfaceTee::onDrawStyle(int style)
{
    both([&](Surface& s) { s.setDrawStyle(style); });
}

void SurfaceTee::onPrint(std::string_view text, PrintMode mode)
{
    both([&](Surface& s) { s.print(text, mode); });
}

}  // namespace trevanos
