#include "canvas/surface.h"

namespace trevanos {

void Surface::setForeColor(Rgb colour)
{
    endColumnRun();
    fore_ = colour;
    pen_ = {colour, false};
    onForeColor(colour);
}

void Surface::setDrawWidth(int pixels)
{
    endColumnRun();
    width_ = pixels;
    onDrawWidth(pixels);
}

void Surface::setDrawStyle(int style)
{
    endColumnRun();
    style_ = style;
    onDrawStyle(style);
}

void Surface::print(std::string_view text, PrintMode mode)
{
    endColumnRun();
    onPrint(text, mode);
    if (mode == PrintMode::Stay) {
        cx_ += textWidth(text);
    } else {
        cx_ = 0.0f;
        cy_ += lineHeight();
    }
}

void Surface::onColumnRun(const ColumnRun& run)
{
    float x = run.first;
    for (int n = 0; n < run.lines; ++n, x += 1.0f)
        onLine(x, run.y1, x, run.y2, run.ink);
}

// The run's first line opens a run or continues the one open, as it would
// line by line, and the others join it.
void Surface::columnRun(const ColumnRun& run)
{
    const Ink ink = run.ink.given() ? run.ink : pen_;
    if (run.lines < 1)
        return;
    if (gathers_ && run.last < kWholeTwips && gathered(run.first, run.y1, run.first, run.y2, ink)) {
        run_.last = run.last;
        run_.lines += run.lines - 1;
        cx_ = run.last;
        cy_ = run.y2;
        return;
    }
    float x = run.first;
    for (int n = 0; n < run.lines; ++n, x += 1.0f)
        segment(x, run.y1, x, run.y2, ink);
}

// The surface sees the run with the current point as it was before its first
// line, as it would have seen that line.
void Surface::handOverRun()
{
    const ColumnRun& run = run_;
    runOpen_ = false;
    const float x = cx_;
    const float y = cy_;
    cx_ = runFromX_;
    cy_ = runFromY_;
    if (run.lines == 1)
        onLine(run.first, run.y1, run.first, run.y2, run.ink);
    else
        onColumnRun(run);
    cx_ = x;
    cy_ = y;
}

}  // namespace trevanos
