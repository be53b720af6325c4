#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "canvas/rgb.h"

namespace trevanos {

// How a Print call leaves the print position: after the text on the same line,
// or at the left edge of the next line. A blank Print only breaks the line.
enum class PrintMode { Stay, End, Blank };

// The drawing vocabulary of a picture box, in twips (x right, y down), with its
// pen and its current point. The public calls keep the state; a concrete surface
// sees each call through the protected hooks, with the current point as it was
// before the call and every coordinate spelled out.
//
// The carpet fills its squares with vertical lines one twip apart, thousands
// of calls for one rectangle. A surface that paints such a run whole asks for
// runs (gatherColumnRuns): it then sees a run of two or more lines as one
// onColumnRun, handed over when the next call comes or the surface ends the
// run itself, and a vertical line that starts no run as its onLine, just as
// late. Every other surface, the trace among them, sees every line.
class Surface {
public:
    virtual ~Surface() = default;

    void cls()
    {
        runOpen_ = false;  // what it would have drawn is cleared anyway
        if (skipsClear_) {
            skipsClear_ = false;
            return;
        }
        onClear();
    }
    // A whole redraw, as `draw` makes it from its first call, which clears
    // the surface, in about `strokes` strokes: a surface that can keep it as
    // `draw` rather than as its calls, or cut it into bands, does so; any
    // other is given its calls. `draw` prints nothing and draws the same
    // calls every time it is called.
    void drawWhole(const std::function<void(Surface&)>& draw, std::size_t strokes)
    {
        endColumnRun();
        onDrawWhole(draw, strokes);
    }
    // Such a redraw given on a surface that holds what came before it, as
    // its calls after the clearing would be given: the clearing is left out.
    void drawAfterClearing(const std::function<void(Surface&)>& draw)
    {
        endColumnRun();
        skipsClear_ = true;
        draw(*this);
        skipsClear_ = false;
    }
    void pset(float x, float y) { dot(x, y, pen_); }
    void pset(float x, float y, Rgb colour) { dot(x, y, named(colour)); }
    void line(float x1, float y1, float x2, float y2) { segment(x1, y1, x2, y2, pen_); }
    void line(float x1, float y1, float x2, float y2, Rgb colour) { segment(x1, y1, x2, y2, named(colour)); }
    void rline(float dx, float dy) { relativeSegment(dx, dy, pen_); }
    void rline(float dx, float dy, Rgb colour) { relativeSegment(dx, dy, named(colour)); }
    // The lines from (x, y1) to (x, y2) for x = first, first + 1, … last,
    // exactly as that many line calls draw them, given by whole twips; a
    // surface that paints runs whole gets them as one run, not a line at a time.
    void columns(float first, float last, float y1, float y2) { columnLines(first, last, y1, y2, pen_); }
    void columns(float first, float last, float y1, float y2, Rgb colour)
    {
        columnLines(first, last, y1, y2, named(colour));
    }
    void setForeColor(Rgb colour);
    void setDrawWidth(int pixels);
    void setDrawStyle(int style);
    void print(std::string_view text, PrintMode mode);

    // Where a figure's recursion starts a piece: from here on its strokes
    // belong to piece `piece` (-1: to none, a stroke joining pieces) of the
    // call `depth` levels above the bottom. The outermost call marks first;
    // its pieces are the copies of the level before. Nothing is drawn.
    // Only a surface that follows the copies hears of them: the marks come
    // several to a stroke, and every other surface would pay a call for each.
    void copyBegins(int depth, int piece)
    {
        if (followsCopies_)
            onCopyBegins(depth, piece);
    }
    // The square a piece covers where the figure is filled, not stroked: the
    // twips from first to last + 1 across and from y1 to y2 down.
    void copyCovers(int depth, float first, float last, float y1, float y2)
    {
        if (followsCopies_)
            onCopyCovers(depth, first, last, y1, y2);
    }
    // Whether the marks above are heard: a figure need not work out what it
    // would mark where they are not.
    bool followsCopies() const { return followsCopies_; }

    float currentX() const { return cx_; }
    float currentY() const { return cy_; }
    Rgb foreColor() const { return fore_; }
    int drawWidth() const { return width_; }
    int drawStyle() const { return style_; }
    // How far a print of the text would move the print position along its
    // line, and down when a line ends: 0 where the surface measures no text.
    float printedWidth(std::string_view text) const { return measuredWidth(text); }
    float printedLineHeight() const { return measuredLineHeight(); }

    static constexpr int kSolid = 0;
    static constexpr int kDotted = 2;

protected:
    explicit Surface(Rgb foreColor = kBlack) : fore_(foreColor), pen_{foreColor, false} {}

    // The colour a stroke is drawn in, and whether the call named it.
    class Ink {
    public:
        constexpr Ink(Rgb colour, bool given)
            : bits_(std::uint32_t{colour.r} << 16 | std::uint32_t{colour.g} << 8 | colour.b |
                    (given ? kGiven : 0u))
        {
        }
        constexpr Rgb colour() const
        {
            return {static_cast<std::uint8_t>(bits_ >> 16), static_cast<std::uint8_t>(bits_ >> 8),
                    static_cast<std::uint8_t>(bits_)};
        }
        constexpr bool given() const { return (bits_ & kGiven) != 0; }
        // 0xRRGGBB
        constexpr std::uint32_t rgb() const { return bits_ & 0xFFFFFFu; }
        friend constexpr bool operator==(Ink, Ink) = default;

    private:
        static constexpr std::uint32_t kGiven = 1u << 24;
        std::uint32_t bits_;
    };

    virtual void onClear() = 0;
    virtual void onDrawWhole(const std::function<void(Surface&)>& draw, std::size_t) { draw(*this); }
    virtual void onDot(float x, float y, Ink ink) = 0;
    virtual void onLine(float x1, float y1, float x2, float y2, Ink ink) = 0;
    // A relative line ends where the current point moves to; a surface that only
    // draws need not tell it from an absolute one.
    virtual void onRelativeLine(float x1, float y1, float dx, float dy, float x2, float y2, Ink ink)
    {
        (void)dx;
        (void)dy;
        onLine(x1, y1, x2, y2, ink);
    }
    virtual void onForeColor(Rgb) {}
    virtual void onCopyBegins(int, int) {}
    virtual void onCopyCovers(int, float, float, float, float) {}
    virtual void onDrawWidth(int) {}
    virtual void onDrawStyle(int) {}
    // Draws the text with its top left at the current point. The base moves the
    // point afterwards, by textWidth along the line or lineHeight down.
    virtual void onPrint(std::string_view text, PrintMode mode) = 0;
    virtual float textWidth(std::string_view) const { return 0.0f; }
    virtual float lineHeight() const { return 0.0f; }
    // The same, asked before any print: a surface whose advance is only known
    // once it has printed measures the text another way.
    virtual float measuredWidth(std::string_view text) const { return textWidth(text); }
    virtual float measuredLineHeight() const { return lineHeight(); }

    // Lines from (x, y1) to (x, y2) for x = first, first + 1, … last, in one
    // colour, solid and DrawWidth 1: the twips from first to last + 1 across
    // and from y1 to y2 down, filled.
    struct ColumnRun {
        float first = 0;
        float last = 0;
        float y1 = 0;
        float y2 = 0;
        Ink ink{kBlack, false};
        int lines = 0;  // last - first + 1
    };
    // Called once, by a surface that paints runs whole.
    void gatherColumnRuns() { gathers_ = true; }
    // Asks for copyBegins and copyCovers, which are dropped otherwise.
    void followCopies() { followsCopies_ = true; }
    // Draws a run's lines on another surface exactly as drawing them one by
    // one would, the target's pen standing for an ink not named; a target
    // that gathers runs takes it whole, not a line at a time.
    static void passColumnRun(Surface& target, const ColumnRun& run) { target.columnRun(run); }
    // The base hands the lines over one by one.
    virtual void onColumnRun(const ColumnRun& run);
    // Hands over the run still open: before the surface's result is read.
    void endColumnRun()
    {
        if (runOpen_)
            handOverRun();
    }
    // Takes over another surface's pen and current point, as if it had been
    // given the same calls; neither holds a run still open.
    void takePenFrom(const Surface& other)
    {
        cx_ = other.cx_;
        cy_ = other.cy_;
        fore_ = other.fore_;
        pen_ = other.pen_;
        width_ = other.width_;
        style_ = other.style_;
    }

private:
    static Ink named(Rgb colour) { return {colour, true}; }

    void columnLines(float first, float last, float y1, float y2, Ink ink)
    {
        if (last >= first)
            columnRun({first, last, y1, y2, ink, static_cast<int>(last - first) + 1});
    }

    void dot(float x, float y, Ink ink)
    {
        endColumnRun();
        onDot(x, y, ink);
        cx_ = x;
        cy_ = y;
    }
    void segment(float x1, float y1, float x2, float y2, Ink ink)
    {
        if (!(gathers_ && gathered(x1, y1, x2, y2, ink)))
            onLine(x1, y1, x2, y2, ink);
        cx_ = x2;
        cy_ = y2;
    }
    void relativeSegment(float dx, float dy, Ink ink)
    {
        endColumnRun();
        const float x = cx_ + dx;
        const float y = cy_ + dy;
        onRelativeLine(cx_, cy_, dx, dy, x, y, ink);
        cx_ = x;
        cy_ = y;
    }

    // Whether the line joins the run, or opens one; the run it ends, if any,
    // is handed over first.
    bool gathered(float x1, float y1, float x2, float y2, Ink ink)
    {
        ColumnRun& run = run_;
        if (runOpen_) {
            if (x1 == x2 && x1 == run.last + 1.0f && y1 == run.y1 && y2 == run.y2 && ink.rgb() == run.ink.rgb() &&
                x1 < kWholeTwips) {
                run.last = x1;
                ++run.lines;
                return true;
            }
            handOverRun();
        }
        if (x1 != x2 || y1 == y2 || width_ != 1 || style_ != kSolid || !(x1 > -kWholeTwips && x1 < kWholeTwips))
            return false;
        run = {x1, x1, y1, y2, ink, 1};
        runOpen_ = true;
        runFromX_ = cx_;
        runFromY_ = cy_;
        return true;
    }
    void handOverRun();
    void columnRun(const ColumnRun& run);

    // Below this x + 1 is exact, so lines one twip apart never meet.
    static constexpr float kWholeTwips = 1 << 23;

    float cx_ = 0.0f;
    float cy_ = 0.0f;
    Rgb fore_;
    Ink pen_;
    int width_ = 1;
    int style_ = kSolid;
    bool gathers_ = false;
    bool followsCopies_ = false;
    bool runOpen_ = false;
    bool skipsClear_ = false;
    // Handed over where it lies: a copy read at once would straddle the
    // stores that just grew it, and stall.
    ColumnRun run_;
    float runFromX_ = 0.0f;  // the current point before the run's first line
    float runFromY_ = 0.0f;
};

}  // namespace trevanos
