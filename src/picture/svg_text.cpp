/*
 * Writes a VectorDrawing as SVG text in twips. svgText adds the header, title and background, and
 * svgPaths turns each group into path elements: rectangles for filled groups, and strokes plus dot
 * squares for the others. PathData tracks the current point and the last command letter, so
 * coordinates are relative and repeated letters are dropped. Each path element gets a fresh
 * PathData, so its first 'm' is relative to (0,0), which SVG reads as absolute.
 */
#include "picture/svg_text.h"

#include <charconv>
#include <cstdio>

namespace trevanos {

namespace {

// Path data: moves relative to the point before, the command letter written
// only when it changes, no blank before a minus sign.
class PathData {
public:
    explicit PathData(std::string& out) : out_(out) {}

    void moveTo(TwipPoint p) { command('m', p.x - at_.x, p.y - at_.y, p); }
    void lineTo(TwipPoint p)
    {
        const int dx = p.x - at_.x;
        const int dy = p.y - at_.y;
        // From (100,200), a line to (160,200) writes h60 and one to (100,150) writes v-50.
        if (dy == 0)
            command('h', dx, p);
        else if (dx == 0)
            command('v', dy, p);
        else
            command('l', dx, dy, p);
    }

private:
    void command(char letter, int a, TwipPoint to)
    {
        letterOr(letter, a);
        number(a);
        at_ = to;
    }
    void command(char letter, int a, int b, TwipPoint to)
    {
        letterOr(letter, a);
        number(a);
        // A minus sign already separates numbers, so a blank is needed only before b ≥ 0: m10 20
        // but m10-20.
        if (b >= 0)
            out_ += ' ';
        number(b);
        at_ = to;
    }
    // A move's pair is followed by lines, so 'm' is never repeated implicitly.
    void letterOr(char letter, int first)
    {
        // A repeated letter other than m is left out and a blank separates a non-negative number,
        // so h60 then h40 gives h60 40, and h60 then h-40 gives h60-40.
        if (letter != last_ || letter == 'm')
            out_ += letter;
        else if (first >= 0)
            out_ += ' ';
        last_ = letter;
    }
    void number(int v)
    {
        char digits[16];
        // Sixteen characters hold any 32-bit int, so to_chars cannot run out of room.
        const auto result = std::to_chars(digits, digits + sizeof digits, v);
        out_.append(digits, result.ptr);
    }

    std::string& out_;
    TwipPoint at_{};
    char last_ = 0;
};

std::string hex(Rgb c)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

std::string number(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// From the top left corner round; a filled subpath closes by itself.
void square(PathData& d, const TwipRect& r)
{
    d.moveTo({r.left, r.top});
    d.lineTo({r.left + r.width, r.top});
    d.lineTo({r.left + r.width, r.top + r.height});
    d.lineTo({r.left, r.top + r.height});
}

void strokes(std::string& out, const VectorDrawing& drawing, const VectorGroup& g)
{
    const int width = drawing.penWidth(g);
    if (!g.points.empty()) {
        out += "<path fill=\"none\" stroke=\"" + hex(g.colour) + "\" stroke-width=\"" + std::to_string(width) +
               "\" stroke-linejoin=\"round\"";
        // Wider pens are round, as on the screen; a dotted one is on and off
        // by the screen's pixel.
        if (g.drawWidth > 1)
            out += " stroke-linecap=\"round\"";
        if (g.dotted)
            out += " stroke-dasharray=\"15\"";
        out += " d=\"";
        PathData d(out);
        for (std::size_t k = 0; k < g.starts.size(); ++k) {
            // starts holds the index of each subpath's first point; a subpath runs to the next
            // start or to the end of points.
            const std::size_t end = k + 1 < g.starts.size() ? g.starts[k + 1] : g.points.size();
            d.moveTo(g.points[g.starts[k]]);
            for (std::size_t i = g.starts[k] + 1; i < end; ++i)
                d.lineTo(g.points[i]);
        }
        out += "\"/>\n";
    }
    if (!g.dots.empty()) {
        // Dots are filled, not stroked, so their size comes from dotSquare and not from the stroke
        // width.
        out += "<path fill=\"" + hex(g.colour) + "\" d=\"";
        PathData d(out);
        for (const TwipPoint& p : g.dots)
            square(d, drawing.dotSquare(g, p));
        out += "\"/>\n";
    }
}

void fills(std::string& out, const VectorGroup& g)
{
    out += "<path fill=\"" + hex(g.colour) + "\" d=\"";
    PathData d(out);
    for (const TwipRect& r : g.rects)
        square(d, r);
    out += "\"/>\n";
}

// The four characters markup gives a meaning to, as the desktop's strings
// have always been escaped (QString::toHtmlEscaped).
std::string escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace

std::string svgText(const VectorDrawing& drawing, int w, int h, std::string_view title)
{
    std::string out;
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // The size in millimetres is given with %g's six significant figures: 2760 twips is 2760 /
    // 1440 × 25.4 = 48.6833 mm.
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + number(w / 1440.0 * 25.4) +
           "mm\" height=\"" + number(h / 1440.0 * 25.4) + "mm\" viewBox=\"0 0 " + std::to_string(w) + " " +
           std::to_string(h) + "\">\n";
    out += "<title>" + escaped(title) + "</title>\n";
    // The background is always white, whatever colours the drawing's groups use.
    out += "<rect width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" fill=\"#ffffff\"/>\n";
    out += svgPaths(drawing);
    out += "</svg>\n";
    return out;
}

std::string svgPaths(const VectorDrawing& drawing)
{
    std::string out;
    for (const VectorGroup& g : drawing.groups) {
        // Filled groups write only their rectangles; other groups write their strokes and dots.
        if (g.filled)
            fills(out, g);
        else
            strokes(out, drawing, g);
    }
    return out;
}

}  // namespace trevanos
