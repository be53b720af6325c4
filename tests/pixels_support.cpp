/*
 * Helpers that the pixel tests share. drawFigureAt clears a surface and draws one figure at a
 * level. LinesOneByOne stands in front of a target surface, passes each call on to it, and breaks
 * polylines after every line. The image functions all read pixels through colourAt as RGB,
 * ignoring alpha. compareImages uses appearsNear to tell a shifted pixel from a stray one.
 * asciiArt gives a small picture in text for exact matches, piecesOf counts connected regions by
 * flood fill, and shareOf measures how much of a rectangle has a colour.
 */
#include "pixels_support.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "common/int16.h"
#include "figures/figure_table.h"

namespace trevanos::test {

void drawFigureAt(Surface& canvas, int code, int level)
{
    // rumbo starts at zero for each figure, so earlier drawing has no effect on it.
    Int16 rumbo = 0;
    canvas.cls();
    drawFigure(*figureByCode(code), canvas, rumbo, level);
}

// The base surface starts with the target's pen colour, so the two surfaces agree before any call.
LinesOneByOne::LinesOneByOne(Surface& target) : Surface(target.foreColor()), target_(target) {}

void LinesOneByOne::onClear() { target_.cls(); }
void LinesOneByOne::onDot(float x, float y, Ink ink) { target_.pset(x, y, ink.colour()); }

void LinesOneByOne::onLine(float x1, float y1, float x2, float y2, Ink ink)
{
    target_.line(x1, y1, x2, y2, ink.colour());
    // The empty print comes after each line, so the next line starts a new polyline on the target.
    target_.print("", PrintMode::Stay);
}

void LinesOneByOne::onForeColor(Rgb colour) { target_.setForeColor(colour); }
void LinesOneByOne::onDrawWidth(int pixels) { target_.setDrawWidth(pixels); }
void LinesOneByOne::onDrawStyle(int style) { target_.setDrawStyle(style); }

// The target moves its current point as this one does, so the text lands
// where it would; this one then moves by what the target moved.
void LinesOneByOne::onPrint(std::string_view text, PrintMode mode)
{
    const float x = target_.currentX();
    const float y = target_.currentY();
    target_.print(text, mode);
    // If the target's point moves from x 600 to 900, advance_ becomes 300. textWidth and
    // lineHeight ignore their argument and return these last movements, so they hold only for the
    // text just printed.
    advance_ = target_.currentX() - x;
    lineHeight_ = target_.currentY() - y;
}

float LinesOneByOne::textWidth(std::string_view) const { return advance_; }
float LinesOneByOne::lineHeight() const { return lineHeight_; }

Rgb colourAt(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return {static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
            static_cast<std::uint8_t>(qBlue(p))};
}

namespace {

bool appearsNear(const QImage& image, int x, int y, Rgb colour)
{
    // Clamping keeps the 3×3 window inside the image at its edges; the window includes the pixel
    // itself.
    for (int v = std::max(0, y - 1); v <= std::min(image.height() - 1, y + 1); ++v)
        for (int u = std::max(0, x - 1); u <= std::min(image.width() - 1, x + 1); ++u)
            if (colourAt(image, u, v) == colour)
                return true;
    return false;
}

}  // namespace

Difference compareImages(const QImage& a, const QImage& b, Rgb background)
{
    Difference d;
    for (int y = 0; y < a.height(); ++y) {
        // The loops cover a's size, so b must be at least as large.
        for (int x = 0; x < a.width(); ++x) {
            const Rgb ca = colourAt(a, x, y);
            const Rgb cb = colourAt(b, x, y);
            // A pixel counts as painted before the equality check, so pixels both renderings paint
            // alike still count toward the total.
            if (ca != background || cb != background)
                ++d.painted;
            if (ca == cb)
                continue;
            ++d.differing;
            // Each side's colour is looked for within one pixel in the other image: a line moved
            // by one pixel is not stray, a missing stroke is.
            if ((ca != background && !appearsNear(b, x, y, ca)) || (cb != background && !appearsNear(a, x, y, cb)))
                ++d.stray;
        }
    }
    return d;
}

std::string asciiArt(const QImage& image, Rgb background)
{
    std::string art;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            art += colourAt(image, x, y) == background ? '.' : '#';
        art += '\n';
    }
    return art;
}

int piecesOf(const QImage& image, Rgb colour)
{
    const int w = image.width();
    const int h = image.height();
    // One flag per pixel, indexed as y * w + x.
    std::vector<char> seen(static_cast<std::size_t>(w) * h, 0);
    std::vector<std::pair<int, int>> todo;
    int pieces = 0;
    for (int y0 = 0; y0 < h; ++y0) {
        for (int x0 = 0; x0 < w; ++x0) {
            if (seen[y0 * w + x0] || colourAt(image, x0, y0) != colour)
                continue;
            ++pieces;
            todo.push_back({x0, y0});
            // A pixel is marked when it is pushed, not when it is popped, so no pixel enters the
            // stack twice.
            seen[y0 * w + x0] = 1;
            while (!todo.empty()) {
                const auto [x, y] = todo.back();
                todo.pop_back();
                // All eight neighbours are searched, so two pixels that touch only at a corner
                // form one piece.
                for (int v = std::max(0, y - 1); v <= std::min(h - 1, y + 1); ++v)
                    for (int u = std::max(0, x - 1); u <= std::min(w - 1, x + 1); ++u)
                        if (!seen[v * w + u] && colourAt(image, u, v) == colour) {
                            seen[v * w + u] = 1;
                            todo.push_back({u, v});
                        }
            }
        }
    }
    return pieces;
}

double shareOf(const QImage& image, const QRect& area, Rgb colour)
{
    long n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += colourAt(image, x, y) == colour ? 1 : 0;
    // QRect's right and bottom are inclusive, so the loops visit exactly width × height pixels; 50
    // matching pixels in a 10×20 area give 0.25.
    return static_cast<double>(n) / (static_cast<double>(area.width()) * area.height());
}

}  // namespace trevanos::test
