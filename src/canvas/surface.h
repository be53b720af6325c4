#pragma once

#include <array>
#include <cstdint>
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
class Surface {
public:
    virtual ~Surface() = default;

    void cls()
    {
        flush();
        onClear();
    }
    // The drawing calls are the hot path of every figure: defined here, so that
    // each costs the caller one virtual call and nothing more, and a relative
    // line on a surface that holds them (holdRelativeLines) not even that.
    void pset(float x, float y) { passDot(x, y, pen_); }
    void pset(float x, float y, Rgb colour) { passDot(x, y, named(colour)); }
    void line(float x1, float y1, float x2, float y2) { passLine(x1, y1, x2, y2, pen_); }
    void line(float x1, float y1, float x2, float y2, Rgb colour) { passLine(x1, y1, x2, y2, named(colour)); }
    void rline(float dx, float dy) { passRelativeLine(dx, dy, pen_); }
    void rline(float dx, float dy, Rgb colour) { passRelativeLine(dx, dy, named(colour)); }
    void setForeColor(Rgb colour);
    void setDrawWidth(int pixels);
    void setDrawStyle(int style);
    void print(std::string_view text, PrintMode mode);

    // Draws the relative lines a surface holds back (see holdRelativeLines).
    // Every other call does so first; a surface that shows what it drew does
    // before it shows it.
    void flush()
    {
        if (heldCount_ != 0)
            release();
    }

    // Lines held back have moved the current point already.
    float currentX() const { return heldEnd(heldCount_).x; }
    float currentY() const { return heldEnd(heldCount_).y; }
    Rgb foreColor() const { return fore_; }
    int drawWidth() const { return width_; }
    int drawStyle() const { return style_; }

    static constexpr int kSolid = 0;
    static constexpr int kDotted = 2;

protected:
    explicit Surface(Rgb foreColor = kNegro) : fore_(foreColor), pen_{foreColor, false} {}

    // The colour a stroke is drawn in, and whether the call named it, in one
    // integer that travels in a register: as a struct of bytes it was stored
    // byte by byte and read back whole on every call, which stalls.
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
    // A relative line, as held back: how far it goes. It ends at the run's
    // start plus its move and the moves before it, added in floats in order.
    struct Move {
        float dx;
        float dy;
    };
    struct Place {
        float x;
        float y;
    };
    // Asks for relative lines in runs: consecutive ones in one ink, the first
    // from (x, y) and each from where the last ended, up to kHeld at a time.
    // They reach onRelativeLines before any other call reaches the surface, in
    // the order they were drawn. A surface whose lines cost less in a run than
    // one call each asks this in its constructor.
    void holdRelativeLines() { holds_ = true; }
    static constexpr int kHeld = 64;
    // Returns where the last line ends.
    virtual Place onRelativeLines(float x, float y, const Move* moves, int count, Ink ink);
    virtual void onForeColor(Rgb) {}
    virtual void onDrawWidth(int) {}
    virtual void onDrawStyle(int) {}
    // Draws the text with its top left at the current point. The base moves the
    // point afterwards, by textWidth along the line or lineHeight down.
    virtual void onPrint(std::string_view text, PrintMode mode) = 0;
    virtual float textWidth(std::string_view) const { return 0.0f; }
    virtual float lineHeight() const { return 0.0f; }

private:
    static Ink named(Rgb colour) { return {colour, true}; }

    void passDot(float x, float y, Ink ink)
    {
        flush();
        onDot(x, y, ink);
        cx_ = x;
        cy_ = y;
    }
    void passLine(float x1, float y1, float x2, float y2, Ink ink)
    {
        flush();
        onLine(x1, y1, x2, y2, ink);
        cx_ = x2;
        cy_ = y2;
    }
    // A held line leaves the current point where the run started, to be
    // moved when the run is drawn: the figures' long chains of moves then do
    // not wait, move after move, for the last point to be stored and read back.
    void passRelativeLine(float dx, float dy, Ink ink)
    {
        if (holds_) {
            hold({dx, dy}, ink);
            return;
        }
        const float x = cx_ + dx;
        const float y = cy_ + dy;
        onRelativeLine(cx_, cy_, dx, dy, x, y, ink);
        cx_ = x;
        cy_ = y;
    }
    void hold(const Move& move, Ink ink)
    {
        if (heldCount_ == 0 || heldCount_ == kHeld || !(ink == heldInk_)) [[unlikely]]
            startRun(ink);
        held_[static_cast<std::size_t>(heldCount_++)] = move;
    }
    void startRun(Ink ink);
    void release();
    Place heldEnd(int count) const;  // of the first count held lines

    float cx_ = 0.0f;  // while lines are held, where their run starts
    float cy_ = 0.0f;
    Rgb fore_;
    Ink pen_;
    int width_ = 1;
    int style_ = kSolid;
    bool holds_ = false;
    int heldCount_ = 0;
    Ink heldInk_{kNegro, false};
    std::array<Move, kHeld> held_{};
};

}  // namespace trevanos
