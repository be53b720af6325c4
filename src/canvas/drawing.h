#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "canvas/surface.h"

namespace trevanos {

// The calls a canvas received, in order, kept so that they can be drawn again:
// at another resolution when the window grows, through a zoomed view, or a few
// at a time while a construction is shown. Drawn again on a surface with the
// same pen colour, they give exactly what the first surface was given.
//
// A recorder that keeps runs keeps the carpet's runs of vertical lines one
// twip apart (Surface::ColumnRun) as one call each, and a replay hands such a
// call on whole: a surface that takes runs fills it at once, any other gets
// its lines one by one, as the recorder was given them.
class Drawing {
public:
    std::size_t size() const { return calls_.size(); }
    bool empty() const { return calls_.empty(); }
    void clear();

    // Draws calls [from, to) on the target, through its public calls.
    void replay(Surface& target, std::size_t from, std::size_t to) const;
    void replay(Surface& target) const { replay(target, 0, size()); }

    // Whether it prints: a drawing that does cannot be cut into bands.
    bool prints() const { return !texts_.empty(); }
    // About how many strokes it draws, a redraw kept whole counted by its own.
    std::size_t strokes() const { return calls_.size() + wholeStrokes_; }

    // Whether call k draws a stroke (a line or a run of lines), as opposed to
    // setting the pen, marking where it starts with a dot, clearing or
    // printing: what a construction counts and the numbers call a segment.
    bool isStroke(std::size_t k) const;

private:
    friend class RecordingSurface;

    enum class Op : std::uint8_t { Clear, Dot, Line, RelativeLine, ColumnRun, ForeColor, DrawWidth, DrawStyle, Print, Whole };
    struct Call {
        Op op;
        bool given;          // the call named its colour
        std::uint8_t mode;   // a print's PrintMode
        Rgb colour;          // a named colour, or ForeColor's
        std::uint32_t n = 0;  // a width, a style, a print's text, or a run's lines
        float a = 0, b = 0, c = 0, d = 0;  // a run's first x, y1, last x and y2
    };

    std::vector<Call> calls_;
    std::vector<std::string> texts_;
    // Redraws kept as what draws them (Surface::drawWhole): a pupil's curve
    // is drawn again faster than a million calls kept are read back.
    std::vector<std::function<void(Surface&)>> wholes_;
    std::size_t wholeStrokes_ = 0;
};

// Whether a recorder keeps a run of lines as one call. A drawing shown stroke
// by stroke keeps every line, each a step of its own.
enum class KeptRuns { Split, Whole };

// A surface that draws nothing and keeps every call it receives in a Drawing.
class RecordingSurface final : public Surface {
public:
    explicit RecordingSurface(Drawing& drawing, Rgb foreColor = kBlack, KeptRuns runs = KeptRuns::Split);
    // Keeps the run still open: before the drawing is read.
    void finish() { endColumnRun(); }
    // Keeps a run another surface gathered as one call, as if its lines had
    // come one by one to a recorder that keeps runs.
    void keep(const ColumnRun& run) { onColumnRun(run); }
    // Keeps a whole redraw (Surface::drawWhole) as one call: what `draw`
    // draws after its clearing. Every other redraw is kept as its calls.
    void keepWhole(std::function<void(Surface&)> draw, std::size_t strokes);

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

private:
    friend class Drawing;
    static void replayRun(Surface& target, const Drawing::Call& call);
    void add(Drawing::Op op, Ink ink, std::uint32_t n, float a = 0, float b = 0, float c = 0, float d = 0);

    Drawing& drawing_;
};

}  // namespace trevanos
