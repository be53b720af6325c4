/*
 * Stores surface calls as flat records and plays them back. RecordingSurface turns each hook into
 * one Call appended to a Drawing it does not own, which must outlive it. Texts and whole redraws
 * go into side vectors indexed by the call's n. replay walks a range and reissues each record
 * through the target's public calls, so the target's own hooks act again.
 */
#include "canvas/drawing.h"

#include <algorithm>

namespace trevanos {

void Drawing::clear()
{
    calls_.clear();
    texts_.clear();
    wholes_.clear();
    // This is reset along with wholes_ so that strokes() stays consistent.
    wholeStrokes_ = 0;
}

bool Drawing::isStroke(std::size_t k) const
{
    const Op op = calls_[k].op;
    // Whole counts as a stroke; dots, pen settings, clears and prints do not.
    return op == Op::Line || op == Op::RelativeLine || op == Op::ColumnRun || op == Op::Whole;
}

void Drawing::replay(Surface& s, std::size_t from, std::size_t to) const
{
    // Only to is clipped; from ≥ to draws nothing.
    to = std::min(to, calls_.size());
    for (std::size_t k = from; k < to; ++k) {
        const Call& c = calls_[k];
        switch (c.op) {
        case Op::Clear:
            s.cls();
            break;
        case Op::Dot:
            // given chooses between the recorded colour and the target's own pen.
            c.given ? s.pset(c.a, c.b, c.colour) : s.pset(c.a, c.b);
            break;
        case Op::Line:
            c.given ? s.line(c.a, c.b, c.c, c.d, c.colour) : s.line(c.a, c.b, c.c, c.d);
            break;
        case Op::RelativeLine:
            // Only the offset was kept, so this continues from the target's current point. A slice
            // therefore relies on the calls before it having reached the same target.
            c.given ? s.rline(c.a, c.b, c.colour) : s.rline(c.a, c.b);
            break;
        case Op::ColumnRun:
            RecordingSurface::replayRun(s, c);
            break;
        case Op::ForeColor:
            s.setForeColor(c.colour);
            break;
        case Op::DrawWidth:
            s.setDrawWidth(static_cast<int>(c.n));
            break;
        case Op::DrawStyle:
            s.setDrawStyle(static_cast<int>(c.n));
            break;
        case Op::Print:
            // The text index is n, and the print mode is the stored byte.
            s.print(texts_[c.n], static_cast<PrintMode>(c.mode));
            break;
        case Op::Whole:
            // n is the index into wholes_ assigned by keepWhole.
            s.drawAfterClearing(wholes_[c.n]);
            break;
        }
    }
}

RecordingSurface::RecordingSurface(Drawing& drawing, Rgb foreColor, KeptRuns runs)
    : Surface(foreColor), drawing_(drawing)
{
    // With KeptRuns::Whole the base gathers runs and delivers them through onColumnRun; with Split
    // they arrive as separate lines.
    if (runs == KeptRuns::Whole)
        gatherColumnRuns();
}

void RecordingSurface::replayRun(Surface& target, const Drawing::Call& c)
{
    // a, b, c and d hold first x, y1, last x and y2 in onColumnRun's order, and are put back in
    // the run's order here.
    passColumnRun(target, {c.a, c.c, c.b, c.d, Ink(c.colour, c.given), static_cast<int>(c.n)});
}

void RecordingSurface::add(Drawing::Op op, Ink ink, std::uint32_t n, float a, float b, float c, float d)
{
    // The mode starts at 0; onPrint sets it afterwards.
    drawing_.calls_.push_back({op, ink.given(), 0, ink.colour(), n, a, b, c, d});
}

// given is false, so the colour placeholder is never used on replay.
void RecordingSurface::onClear() { add(Drawing::Op::Clear, {kBlack, false}, 0); }

void RecordingSurface::onDot(float x, float y, Ink ink) { add(Drawing::Op::Dot, ink, 0, x, y); }

void RecordingSurface::onLine(float x1, float y1, float x2, float y2, Ink ink)
{
    add(Drawing::Op::Line, ink, 0, x1, y1, x2, y2);
}

void RecordingSurface::onRelativeLine(float, float, float dx, float dy, float, float, Ink ink)
{
    // The absolute ends are dropped; replay depends on the pen position.
    add(Drawing::Op::RelativeLine, ink, 0, dx, dy);
}

void RecordingSurface::onColumnRun(const ColumnRun& run)
{
    add(Drawing::Op::ColumnRun, run.ink, static_cast<std::uint32_t>(run.lines), run.first, run.y1, run.last, run.y2);
}

void RecordingSurface::onForeColor(Rgb colour) { add(Drawing::Op::ForeColor, {colour, true}, 0); }

void RecordingSurface::onDrawWidth(int pixels)
{
    add(Drawing::Op::DrawWidth, {kBlack, false}, static_cast<std::uint32_t>(pixels));
}

void RecordingSurface::onDrawStyle(int style)
{
    add(Drawing::Op::DrawStyle, {kBlack, false}, static_cast<std::uint32_t>(style));
}

void RecordingSurface::keepWhole(std::function<void(Surface&)> draw, std::size_t strokes)
{
    drawing_.wholes_.push_back(std::move(draw));
    drawing_.wholeStrokes_ += strokes;
    // The index is that of the function just pushed.
    add(Drawing::Op::Whole, {kBlack, false}, static_cast<std::uint32_t>(drawing_.wholes_.size() - 1));
}

void RecordingSurface::onPrint(std::string_view text, PrintMode mode)
{
    drawing_.texts_.emplace_back(text);
    add(Drawing::Op::Print, {kBlack, false}, static_cast<std::uint32_t>(drawing_.texts_.size() - 1));
    // add takes no mode, so the mode is written onto the call just added.
    drawing_.calls_.back().mode = static_cast<std::uint8_t>(mode);
}

}  // namespace trevanos
