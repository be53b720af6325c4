#pragma once

#include <array>

#include "canvas/surface.h"
#include "fractal/fractal.h"

namespace trevanos {

// The colours of the copies, in the order pieces are numbered: Okabe and
// Ito's eight, which pupils who tell red from green badly still tell apart,
// the yellow last, as it shows least on the canvas's grey. A ninth copy
// takes the first colour again.
inline constexpr std::array<Rgb, 8> kCopyColours{{
    {0, 114, 178},    // blue
    {230, 159, 0},    // orange
    {0, 158, 115},    // bluish green
    {213, 94, 0},     // vermilion
    {204, 121, 167},  // reddish purple
    {86, 180, 233},   // sky blue
    {0, 0, 0},        // black
    {240, 228, 66},   // yellow
}};
// What joins the copies, and the whole of a level that has none.
inline constexpr Rgb kJoinGrey{128, 128, 128};

Rgb copyColour(int copy);

// Passes a fractal's drawing on to another surface with each stroke of the
// pen in the colour of the copy of the level before it lies in, as the
// figure's outermost call marks its pieces; grids, frames and holes, in
// colours of their own, keep them.
class CopyColouring final : public Surface {
public:
    CopyColouring(Surface& target, const Fractal& fractal);
    // Hands the run still open to the target, before its picture is read.
    void finish() { endColumnRun(); }

protected:
    void onClear() override;
    void onDot(float x, float y, Ink ink) override;
    void onLine(float x1, float y1, float x2, float y2, Ink ink) override;
    void onRelativeLine(float x1, float y1, float dx, float dy, float x2, float y2, Ink ink) override;
    void onColumnRun(const ColumnRun& run) override;
    void onForeColor(Rgb colour) override;
    void onDrawWidth(int pixels) override;
    void onDrawStyle(int style) override;
    void onPrint(std::string_view text, PrintMode mode) override;
    void onCopyBegins(int depth, int piece) override;
    void onCopyCovers(int depth, float first, float last, float y1, float y2) override;

private:
    Rgb colourOf(Ink ink) const;

    Surface& target_;
    const Fractal& fractal_;
    int outermost_ = -1;  // the depth of the first mark: its pieces are the copies
    int round_ = -1;      // which of the outermost calls is drawing, from 0
    int copy_ = -1;
};

// The level with its copies coloured, drawn on the canvas from a cleared
// one; the level before is not drawn under it, as the copies show it.
void drawCopies(Surface& canvas, const Fractal& fractal, int nivel);

}  // namespace trevanos
