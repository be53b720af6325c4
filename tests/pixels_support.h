#pragma once

#include <QImage>
#include <QRect>
#include <ostream>
#include <string>
#include <string_view>

#include "canvas/rgb.h"
#include "canvas/surface.h"
#include "support/row_name.h"

namespace trevanos {

// Colours in failure messages as RGB(r, g, b).
inline void PrintTo(Rgb c, std::ostream* os)
{
    *os << "RGB(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
}

}  // namespace trevanos

namespace trevanos::test {

// A figure at a level as the window's redraw puts it on a cleared canvas.
void drawFigureAt(Surface& canvas, int code, int level);

// Passes every call on to another surface, but ends the polyline after each
// line by printing nothing: the lines are drawn one by one, as QPainter draws
// them, without the raster surface's joins.
class LinesOneByOne final : public Surface {
public:
    explicit LinesOneByOne(Surface& target);

protected:
    void onClear() override;
    void onDot(float x, float y, Ink ink) override;
    void onLine(float x1, float y1, float x2, float y2, Ink ink) override;
    void onForeColor(Rgb colour) override;
    void onDrawWidth(int pixels) override;
    void onDrawStyle(int style) override;
    void onPrint(std::string_view text, PrintMode mode) override;
    float textWidth(std::string_view text) const override;
    float lineHeight() const override;

private:
    Surface& target_;
    float advance_ = 0;
    float lineHeight_ = 0;
};

// The colour of one pixel of an image.
Rgb colourAt(const QImage& image, int x, int y);

// How two renderings of the same calls differ. A pixel counts as painted when
// either rendering shows something other than the background there; it is
// stray when one rendering paints it in a colour that the other shows nowhere
// within one pixel of it, as a missing or misplaced stroke would leave it.
struct Difference {
    long painted = 0;
    long differing = 0;
    long stray = 0;
    double share() const { return painted ? static_cast<double>(differing) / painted : 0.0; }
};
Difference compareImages(const QImage& a, const QImage& b, Rgb background);

// Rows of '#' (any colour but the background) and '.', for exact small pictures.
std::string asciiArt(const QImage& image, Rgb background);

// The pieces the pixels of one colour fall into, counting pixels that touch at
// a side or a corner as one piece.
int piecesOf(const QImage& image, Rgb colour);

// The share of the pixels of a rectangle that have a colour.
double shareOf(const QImage& image, const QRect& area, Rgb colour);

}  // namespace trevanos::test
