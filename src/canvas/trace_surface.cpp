#include "canvas/trace_surface.h"

namespace trevanos {

void TraceSurface::ink(Ink ink)
{
    if (ink.given())
        out_.colour(ink.colour());
    out_.endLine();
}

void TraceSurface::onClear()
{
    out_.word("cls").endLine();
}

void TraceSurface::onDot(float x, float y, Ink i)
{
    out_.word("pset").number(x).number(y);
    ink(i);
}

void TraceSurface::onLine(float x1, float y1, float x2, float y2, Ink i)
{
    out_.word("line").number(x1).number(y1).number(x2).number(y2);
    ink(i);
}

// Only the offsets are written, so the trace keeps rline as it was called.
void TraceSurface::onRelativeLine(float, float, float dx, float dy, float, float, Ink i)
{
    out_.word("rline").number(dx).number(dy);
    ink(i);
}

void TraceSurface::onForeColor(Rgb colour)
{
    out_.word("forecolor").colour(colour).endLine();
}

void TraceSurface::onDrawWidth(int pixels)
{
    out_.word("drawwidth").number(pixels).endLine();
}

void TraceSurface::onDrawStyle(int style)
{
    out_.word("drawstyle").number(style).endLine();
}

void TraceSurface::onPrint(std::string_view text, PrintMode mode)
{
    out_.word("print");
    switch (mode) {
    case PrintMode::Stay:
        out_.word("stay").quoted(text);
        break;
    case PrintMode::End:
        out_.word("end").quoted(text);
        break;
    case PrintMode::Blank:
        // A blank print writes end with no quoted text.
        out_.word("end");
        break;
    }
    out_.endLine();
}

}  // namespace trevanos
