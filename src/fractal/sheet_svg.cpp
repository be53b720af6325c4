/*
 * Writes the page surface's drawing calls as SVG text, so the browser's print view rules and
 * places a worksheet as the PDF does. Each call appends an element to body_, and each clip adds a
 * clipPath to defs_, named by the ids_ prefix and a running count. A stack of states holds the
 * current clip and opacity, which state() writes onto every element. document() wraps it all in an
 * svg sized in points.
 */
#include "fractal/sheet_svg.h"

#include <algorithm>
#include <cstdio>

#include "fractal/sheet_paper.h"
#include "picture/svg_text.h"
#include "picture/vector_surface.h"

namespace trevanos {

namespace {

// Hundredths of a point are finer than any printer's dot.
std::string n(double v)
{
    // Example: 12.5 prints "12.50" and becomes "12.5", and -0.001 prints "-0.00", is trimmed to
    // "-0" and returned as "0".
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    std::string s = text;
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.')
        s.pop_back();
    return s == "-0" ? "0" : s;
}

// A scale from twips to points keeps its figures: a box's width in twips is
// many thousands.
std::string precise(double v)
{
    char text[32];
    // n would turn a factor such as 0.00123 into "0"; nine significant digits keep it.
    std::snprintf(text, sizeof text, "%.9g", v);
    return text;
}

std::string hex(Rgb c)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

// A pen as the painter strokes it: square ends unless round, mitred corners.
std::string stroke(const PagePen& pen)
{
    std::string s = " fill=\"none\" stroke=\"" + hex(pen.colour) + "\" stroke-width=\"" + n(pen.width) + "\"";
    s += pen.round ? " stroke-linecap=\"round\"" : " stroke-linecap=\"square\"";
    if (pen.alpha != 255)
        s += " stroke-opacity=\"" + n(pen.alpha / 255.0) + "\"";
    return s;
}

}  // namespace

SheetSvg::SheetSvg(const PageRect& view, WorksheetGrid grid, PaperTurn turn, std::string ids)
    : view_(view), grid_(grid), turn_(turn), ids_(std::move(ids))
{
}

std::string SheetSvg::state() const
{
    // Reads the top state, so the stack must not be empty; restore never pops its bottom entry.
    const State& s = states_.back();
    std::string out;
    if (s.clip >= 0)
        out += " clip-path=\"url(#" + ids_ + "-" + std::to_string(s.clip) + ")\"";
    if (s.opacity < 1)
        out += " opacity=\"" + n(s.opacity) + "\"";
    return out;
}

int SheetSvg::addClip(const PageRect& r)
{
    defs_ += "<clipPath id=\"" + ids_ + "-" + std::to_string(clips_) + "\"><rect x=\"" + n(r.x) + "\" y=\"" + n(r.y) +
             "\" width=\"" + n(r.w) + "\" height=\"" + n(r.h) + "\"/></clipPath>\n";
    // Returns the count before raising it, which becomes the id's suffix.
    return clips_++;
}

void SheetSvg::line(PagePoint a, PagePoint b, const PagePen& pen)
{
    body_ += "<line x1=\"" + n(a.x) + "\" y1=\"" + n(a.y) + "\" x2=\"" + n(b.x) + "\" y2=\"" + n(b.y) + "\"" + stroke(pen) +
             state() + "/>\n";
}

void SheetSvg::rect(const PageRect& r, const PagePen& pen)
{
    body_ += "<rect x=\"" + n(r.x) + "\" y=\"" + n(r.y) + "\" width=\"" + n(r.w) + "\" height=\"" + n(r.h) + "\"" +
             stroke(pen) + " stroke-linejoin=\"miter\"" + state() + "/>\n";
}

// A point is the pen's end: a disc for a round pen, a square for another.
void SheetSvg::dot(PagePoint p, const PagePen& pen)
{
    const std::string fill = " fill=\"" + hex(pen.colour) + "\"" +
                             (pen.alpha != 255 ? " fill-opacity=\"" + n(pen.alpha / 255.0) + "\"" : std::string());
    if (pen.round)
        body_ += "<circle cx=\"" + n(p.x) + "\" cy=\"" + n(p.y) + "\" r=\"" + n(pen.width / 2) + "\"" + fill + state() + "/>\n";
    else
        body_ += "<rect x=\"" + n(p.x - pen.width / 2) + "\" y=\"" + n(p.y - pen.width / 2) + "\" width=\"" + n(pen.width) +
                 "\" height=\"" + n(pen.width) + "\"" + fill + state() + "/>\n";
}

void SheetSvg::restore()
{
    if (states_.size() > 1)
        states_.pop_back();
}

// The state keeps only the newest clip's index.
void SheetSvg::clip(const PageRect& r) { states_.back().clip = addClip(r); }

// As the PDF's painter places a drawing: scaled to fit target with its shape
// kept, centred, and cut to where it lands.
void SheetSvg::drawing(const PageRect& source, const PageRect& target, const std::function<void(Surface&)>& draw)
{
    // With an empty source or target nothing is written and draw is never called.
    if (source.isEmpty() || target.isEmpty())
        return;
    VectorSurface surface;
    draw(surface);
    const VectorDrawing recorded = surface.finish();
    const double scale = std::min(target.w / source.w, target.h / source.h);
    // A zero square at the target's centre, grown by half the scaled source each way, centres the
    // picture. Example: a 1000 by 500 source in a 100 by 100 target scales by 0.1 to a 100 by 50
    // box, 25 points below the target's top.
    const PageRect box = PageRect::squareAt(target.center(), 0).adjusted(-source.w * scale / 2, -source.h * scale / 2,
                                                                         source.w * scale / 2, source.h * scale / 2);
    const int cut = addClip(box);
    // The outer group carries the current clip and opacity, the inner cuts to the box in page
    // coordinates, and the transform maps the source's corner onto the box's.
    body_ += "<g" + state() + "><g clip-path=\"url(#" + ids_ + "-" + std::to_string(cut) + ")\"><g transform=\"translate(" +
             n(box.x) + " " + n(box.y) + ") scale(" + precise(scale) + ") translate(" + n(-source.x) + " " +
             n(-source.y) + ")\">\n" + svgPaths(recorded) + "</g></g></g>\n";
}

PagePoint SheetSvg::gridPoint(const PageRect& area, PagePoint wanted) const
{
    return nearestGridPoint(area, grid_, turn_, wanted);
}

std::string SheetSvg::document() const
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + n(view_.w) + "pt\" height=\"" + n(view_.h) +
           "pt\" viewBox=\"" + n(view_.x) + " " + n(view_.y) + " " + n(view_.w) + " " + n(view_.h) +
           "\" overflow=\"visible\">\n" + (defs_.empty() ? std::string() : "<defs>\n" + defs_ + "</defs>\n") + body_ +
           "</svg>\n";
}

}  // namespace trevanos
