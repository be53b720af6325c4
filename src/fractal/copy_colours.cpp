/*
 * Recolours a figure's drawing by copy: CopyColouring stands between the figure and the real
 * canvas, relays each call, and gives strokes without an ink of their own the colour of the copy
 * now open. Only the copyBegins marks at the first depth seen count; piece 0 opens a new round,
 * and the fractal maps the round and piece to a copy number. drawCopies sets this up and must call
 * finish so the last open column run reaches the target.
 */
#include "fractal/copy_colours.h"

namespace trevanos {

Rgb copyColour(int copy)
{
    if (copy < 0)
        return kJoinGrey;
    // Copy 9 takes index 1, orange; a negative copy is the grey of the joins.
    return kCopyColours[static_cast<std::size_t>(copy) % kCopyColours.size()];
}

CopyColouring::CopyColouring(Surface& target, const Fractal& fractal)
    : Surface(target.foreColor()), target_(target), fractal_(fractal)
{
    gatherColumnRuns();
    followCopies();
}

Rgb CopyColouring::colourOf(Ink ink) const { return ink.given() ? ink.colour() : copyColour(copy_); }

void CopyColouring::onClear()
{
    target_.cls();
    // Clearing starts a fresh drawing, so the next mark sets the outermost depth again and rounds
    // count from 0.
    outermost_ = round_ = copy_ = -1;
}

void CopyColouring::onDot(float x, float y, Ink ink) { target_.pset(x, y, colourOf(ink)); }

void CopyColouring::onLine(float x1, float y1, float x2, float y2, Ink ink)
{
    target_.line(x1, y1, x2, y2, colourOf(ink));
}

// Passed on as relative, so that the target joins a turtle's strokes as it
// joins them on the plain canvas.
void CopyColouring::onRelativeLine(float, float, float dx, float dy, float, float, Ink ink)
{
    target_.rline(dx, dy, colourOf(ink));
}

void CopyColouring::onColumnRun(const ColumnRun& run)
{
    ColumnRun coloured = run;
    // Marked as given, so the target keeps the chosen colour instead of its own fore colour.
    coloured.ink = Ink(colourOf(run.ink), true);
    passColumnRun(target_, coloured);
}

void CopyColouring::onForeColor(Rgb colour) { target_.setForeColor(colour); }
void CopyColouring::onDrawWidth(int pixels) { target_.setDrawWidth(pixels); }
void CopyColouring::onDrawStyle(int style) { target_.setDrawStyle(style); }
void CopyColouring::onPrint(std::string_view text, PrintMode mode) { target_.print(text, mode); }

// A run still open was drawn before the mark, in the copy it began in.
void CopyColouring::onCopyBegins(int depth, int piece)
{
    endColumnRun();
    if (outermost_ < 0)
        outermost_ = depth;
    if (depth != outermost_)
        return;
    // In the snowflake each of the triangle's three sides opens with piece 0, so rounds run 0, 1,
    // 2; the max covers a first mark that is not piece 0.
    if (piece == 0)
        ++round_;
    copy_ = piece < 0 ? -1 : fractal_.copyOf(std::max(round_, 0), piece);
}

void CopyColouring::onCopyCovers(int depth, float first, float last, float y1, float y2)
{
    endColumnRun();
    // Holes of the carpet are filled in the copy's colour only at the outermost depth and while a
    // copy is open.
    if (depth == outermost_ && copy_ >= 0)
        target_.columns(first, last, y1, y2, copyColour(copy_));
}

void drawCopies(Surface& canvas, const Fractal& fractal, int nivel)
{
    CopyColouring coloured(canvas, fractal);
    fractal.draw(coloured, nivel, false);
    coloured.finish();
}

}  // namespace trevanos
