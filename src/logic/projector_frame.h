#pragma once

#include <vector>

#include "canvas/surface.h"
#include "logic/view_steps.h"

namespace trevanos {

// Where a figure lies on its canvas, in twips, and how short its shortest
// stroke is: what the projector fits to the screen and sizes its pen by.
struct Extent {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    bool empty = true;
    // The shortest line with any length, outside the runs that fill the
    // carpet's squares (those are areas, not strokes); 0 where there is none.
    double shortest = 0;

    float width() const { return right - left; }
    float height() const { return bottom - top; }
};

// A canvas that draws nothing and gathers the extent of everything drawn on it.
class ExtentSurface final : public Surface {
public:
    ExtentSurface();
    // Ends the run still open; call once the figure is drawn.
    const Extent& extent();

protected:
    void onClear() override;
    void onDot(float x, float y, Ink ink) override;
    void onLine(float x1, float y1, float x2, float y2, Ink ink) override;
    void onColumnRun(const ColumnRun& run) override;
    void onPrint(std::string_view, PrintMode) override {}

private:
    void take(float x, float y);

    Extent extent_;
};

// The view of the canvas that puts an extent on a screen: `scale` device
// pixels per logical pixel (15 twips) from the twip point (originX, originY)
// at the screen's top left.
struct ProjectorFrame {
    double scale = 1;
    double originX = 0;
    double originY = 0;
};

// How the projector looks at a figure: zoomed about a twip point, above its words.
struct ProjectorZoom {
    static constexpr double kMax = kMaxZoom;
    double zoom = 1.0;
    // The twip point at the screen's middle; the extent's middle when not set.
    bool centred = true;
    double centreX = 0;
    double centreY = 0;
    // Lines of words under the figure, which it leaves free: the caption, and
    // the two of numbers when they are shown.
    int wordLines = 1;
    // The share of the screen's width at its right kept for the link's QR
    // code; 0 where none is shown.
    double codeShare = 0;
};

// The code never takes more than this share of the width from the figure.
inline constexpr double kMostCodeShare = 0.6;

// Each side of the screen keeps this share of its length free.
inline constexpr double kProjectorMargin = 0.04;
// The bottom keeps more: the caption's band, a line of letters a 26th of the
// screen's height in its box, so that the figure's name never covers the figure.
inline constexpr double kProjectorCaptionBand = 0.075;
// Each further line of words under the caption (the numbers) takes this much more.
inline constexpr double kProjectorLineBand = 0.046;
// The lines the numbers take under the caption.
inline constexpr int kNumbersLines = 2;
// The lines of words under the figure, with the numbers or without.
constexpr int wordLinesWith(bool numbers) { return numbers ? 1 + kNumbersLines : 1; }

// The share of the screen's height at its bottom that the figure leaves to that many lines of words.
double wordsBand(int lines);

// The frame in which the extent, at zoom 1, fills the screen but for the
// margins and the band of the zoom's lines of words, in the middle of what
// they leave; zoomed, the frame is that many times larger about the zoom's
// centre, which stays within the extent.
ProjectorFrame fitFrame(const Extent& extent, int widthPixels, int heightPixels, const ProjectorZoom& zoom);

// The centre the zoom is about, kept within the extent.
void keepCentreInside(ProjectorZoom& zoom, const Extent& extent);

// Zooms to z (kept within 1..kMax), keeping the twip under the device pixel
// (x, y) of a screen of widthPixels x heightPixels where it is.
void zoomAbout(ProjectorZoom& zoom, const Extent& extent, int widthPixels, int heightPixels, double z, double x,
               double y);
// Moves the figure by (dx, dy) device pixels, as a drag does, while zoomed.
void pan(ProjectorZoom& zoom, const Extent& extent, int widthPixels, int heightPixels, double dx, double dy);

// A part of the screen, in device pixels.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The screen parted for `count` levels side by side: equal panels across,
// above the band the screen's own lines of words take. Each is fitted as a
// screen of its own, its caption's band left for its level's label.
std::vector<PixelRect> stripPanels(int widthPixels, int heightPixels, int count, int wordLines);
// Where a panel's label goes: the band at its bottom that fitFrame leaves free.
PixelRect panelLabel(const PixelRect& panel);

// The projector's pens: one device pixel, or a share of the screen's height.
enum class PenChoice { Fine, Medium, Thick };

// The pen's width in device pixels on a screen of that many lines, where the
// figure's shortest stroke is drawn `shortestPixels` long: never more than a
// third of it, so that the corridors between strokes stay open, nor than one
// and an eighth of it, so that a curve that fills the plane stays as light
// as it was; at least one.
int penPixels(PenChoice pen, int screenLines, double shortestPixels);
// The widest any pen may be by that rule, the figure's own wide pens too.
int widestPen(double shortestPixels);

}  // namespace trevanos
