#include "pixels_support.h"

#include <algorithm>

#include "common/int16.h"
#include "figures/figure_table.h"

namespace trevanos::test {

void drawFigureAt(Surface& canvas, int code, int level)
{
    Int16 rumbo = 0;
    canvas.cls();
    drawFigure(*figureByCode(code), canvas, rumbo, level);
}

Rgb colourAt(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return {static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
            static_cast<std::uint8_t>(qBlue(p))};
}

namespace {

bool appearsNear(const QImage& image, int x, int y, Rgb colour)
{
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
        for (int x = 0; x < a.width(); ++x) {
            const Rgb ca = colourAt(a, x, y);
            const Rgb cb = colourAt(b, x, y);
            if (ca != background || cb != background)
                ++d.painted;
            if (ca == cb)
                continue;
            ++d.differing;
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

}  // namespace trevanos::test
