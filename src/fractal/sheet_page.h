#pragma once

#include <algorithm>
#include <cmath>
#include <functional>

#include "canvas/rgb.h"
#include "canvas/surface.h"

namespace trevanos {

// The paper behind the plain ruled sheet a pupil draws the next level on.
enum class WorksheetGrid { Squares, Dots, Isometric, None };

// The isometric paper stands (columns of points, triangles with an upright
// side, as the built-in snowflakes have) or lies (rows of points, triangles
// with a level side, as a pupil's triangular lattice has).
enum class PaperTurn { Standing, Lying };

// Page units are points: A4 is 595 × 842.
inline constexpr double kSheetMargin = 42;
inline constexpr double kSheetWidth = 595 - 2 * kSheetMargin;
inline constexpr double kCellSide = 72 / 2.54 / 2;  // half a centimetre
inline constexpr double kCmPerPoint = 2.54 / 72;

// The most strokes or squares a pupil draws whole; a larger next level is
// continued from one marked piece.
inline constexpr long long kMostDrawnWhole = 64;

// The pen that marks that piece, and the lines that grow from it; the grey
// of the boxes' frames.
inline constexpr Rgb kSheetMark{0, 90, 200};
inline constexpr Rgb kFrameGrey{150, 150, 150};

// A point of the page, or of a fractal's own drawing before it is placed.
struct PagePoint {
    double x = 0;
    double y = 0;

    friend PagePoint operator+(PagePoint a, PagePoint b) { return {a.x + b.x, a.y + b.y}; }
    friend PagePoint operator-(PagePoint a, PagePoint b) { return {a.x - b.x, a.y - b.y}; }
    friend PagePoint operator*(PagePoint a, double k) { return {a.x * k, a.y * k}; }
    friend PagePoint operator/(PagePoint a, double k) { return {a.x / k, a.y / k}; }
    friend bool operator==(PagePoint, PagePoint) = default;
};

// A rectangle, y down or up as the drawing it belongs to; its sides are kept
// as the page's painter keeps them, so that a rectangle worked out here lands
// on the same point of the page.
struct PageRect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    // The rectangle with these opposite corners, whichever way round.
    static PageRect spanning(PagePoint a, PagePoint b)
    {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    // The square of side side centred on c.
    static PageRect squareAt(PagePoint c, double side) { return {c.x - side / 2, c.y - side / 2, side, side}; }

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    double width() const { return w; }
    double height() const { return h; }
    PagePoint topLeft() const { return {x, y}; }
    PagePoint bottomRight() const { return {right(), bottom()}; }
    PagePoint bottomLeft() const { return {x, bottom()}; }
    PagePoint topRight() const { return {right(), y}; }
    PagePoint center() const { return {x + w / 2, y + h / 2}; }
    bool isEmpty() const { return w <= 0 || h <= 0; }
    bool isNull() const { return w == 0 && h == 0; }
    bool contains(PagePoint p) const { return w != 0 && h != 0 && p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }
    bool intersects(const PageRect& r) const
    {
        return !isEmpty() && !r.isEmpty() && x < r.right() && r.x < right() && y < r.bottom() && r.y < bottom();
    }
    PageRect adjusted(double dx1, double dy1, double dx2, double dy2) const
    {
        return {x + dx1, y + dy1, w + dx2 - dx1, h + dy2 - dy1};
    }
    PageRect united(const PageRect& r) const
    {
        if (isNull())
            return r;
        if (r.isNull())
            return *this;
        const double l = std::min(x, r.x);
        const double t = std::min(y, r.y);
        return {l, t, std::max(right(), r.right()) - l, std::max(bottom(), r.bottom()) - t};
    }
};

struct PageLine {
    PagePoint p1;
    PagePoint p2;

    double dx() const { return p2.x - p1.x; }
    double dy() const { return p2.y - p1.y; }
    double length() const { return std::hypot(dx(), dy()); }
    PagePoint center() const { return {0.5 * p1.x + 0.5 * p2.x, 0.5 * p1.y + 0.5 * p2.y}; }
    PageRect bounds() const { return PageRect::spanning(p1, p2); }
};

struct PagePen {
    Rgb colour;
    double width = 1;
    bool round = false;  // round ends, for strokes; square ones for frames
    int alpha = 255;
};

// The pens of the boxes' frames and of the mark around the piece to continue.
inline constexpr PagePen kSheetFramePen{kFrameGrey, 0.5};
inline constexpr PagePen kSheetMarkPen{kSheetMark, 1.2};
// The rest of a level around a piece enlarged: the strokes' red, three parts
// to seven of the white paper, mixed here rather than drawn at an opacity,
// which darkened every joint and made a PDF hold each stroke as an outline.
inline constexpr PagePen kSheetFaintPen{Rgb{255, 179, 179}, 1.2, true};

// Where a worksheet is drawn: an A4 page in points, y down. The PDF writer is
// one; a page that draws no Qt can be another.
class PageSurface {
public:
    virtual ~PageSurface() = default;

    virtual void line(PagePoint a, PagePoint b, const PagePen& pen) = 0;
    virtual void rect(const PageRect& r, const PagePen& pen) = 0;
    virtual void dot(PagePoint p, const PagePen& pen) = 0;
    // What is drawn until restore is cut to the clip and drawn at the opacity.
    virtual void save() = 0;
    virtual void restore() = 0;
    virtual void clip(const PageRect& r) = 0;
    virtual void opacity(double o) = 0;
    // A drawing made through a Surface in twips, its part source fitted into
    // target as the levels' pictures are, one path per pen.
    virtual void drawing(const PageRect& source, const PageRect& target, const std::function<void(Surface&)>& draw) = 0;
    // The point of the sheet's paper nearest to wanted, in the paper's area.
    virtual PagePoint gridPoint(const PageRect& area, PagePoint wanted) const = 0;
};

}  // namespace trevanos
