#pragma once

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

    void cls();
    void pset(float x, float y);
    void pset(float x, float y, Rgb colour);
    void line(float x1, float y1, float x2, float y2);
    void line(float x1, float y1, float x2, float y2, Rgb colour);
    void rline(float dx, float dy);
    void rline(float dx, float dy, Rgb colour);
    void setForeColor(Rgb colour);
    void setDrawWidth(int pixels);
    void setDrawStyle(int style);
    void print(std::string_view text, PrintMode mode);

    float currentX() const { return cx_; }
    float currentY() const { return cy_; }
    Rgb foreColor() const { return fore_; }
    int drawWidth() const { return width_; }
    int drawStyle() const { return style_; }

    static constexpr int kSolid = 0;
    static constexpr int kDotted = 2;

protected:
    explicit Surface(Rgb foreColor = kNegro) : fore_(foreColor), pen_{foreColor, false} {}

    // The colour a stroke is drawn in, and whether the call named it.
    struct Ink {
        Rgb colour;
        bool given;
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
    virtual void onForeColor(Rgb) {}
    virtual void onDrawWidth(int) {}
    virtual void onDrawStyle(int) {}
    // Draws the text with its top left at the current point. The base moves the
    // point afterwards, by textWidth along the line or lineHeight down.
    virtual void onPrint(std::string_view text, PrintMode mode) = 0;
    virtual float textWidth(std::string_view) const { return 0.0f; }
    virtual float lineHeight() const { return 0.0f; }

private:
    Ink pen() const { return pen_; }

    float cx_ = 0.0f;
    float cy_ = 0.0f;
    Rgb fore_;
    Ink pen_;  // kept whole: built afresh on every call it costs a store-forwarding stall
    int width_ = 1;
    int style_ = kSolid;
};

}  // namespace trevanos
