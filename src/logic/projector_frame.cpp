#include "logic/projector_frame.h"

#include <algorithm>
#include <cmath>

#include "canvas/twips.h"
#include "raster/raster_pen.h"

namespace trevanos {

namespace {

// Lines of the screen per pixel of the medium and the thick pen: 3 and 6
// pixels on a 1080-line screen, twice that on a 4K one.
constexpr double kMediumLines = 360.0;
constexpr double kThickLines = 180.0;

}  // namespace

ExtentSurface::ExtentSurface() : Surface(kRed) { gatherColumnRuns(); }

const Extent& ExtentSurface::extent()
{
    endColumnRun();
    return extent_;
}

void ExtentSurface::onClear() { extent_ = {}; }

void ExtentSurface::take(float x, float y)
{
    if (extent_.empty) {
        extent_.left = extent_.right = x;
        extent_.top = extent_.bottom = y;
        extent_.empty = false;
        return;
    }
    extent_.left = std::min(extent_.left, x);
    extent_.right = std::max(extent_.right, x);
    extent_.top = std::min(extent_.top, y);
    extent_.bottom = std::max(extent_.bottom, y);
}

void ExtentSurface::onDot(float x, float y, Ink) { take(x, y); }

void ExtentSurface::onLine(float x1, float y1, float x2, float y2, Ink)
{
    take(x1, y1);
    take(x2, y2);
    const double length = std::hypot(double{x2} - x1, double{y2} - y1);
    if (length > 0 && (extent_.shortest == 0 || length < extent_.shortest))
        extent_.shortest = length;
}

void ExtentSurface::onColumnRun(const ColumnRun& run)
{
    take(run.first, run.y1);
    take(run.last, run.y2);
}

void keepCentreInside(ProjectorZoom& zoom, const Extent& extent)
{
    const double middleX = (double{extent.left} + extent.right) / 2;
    const double middleY = (double{extent.top} + extent.bottom) / 2;
    zoom.zoom = std::clamp(zoom.zoom, 1.0, ProjectorZoom::kMax);
    if (zoom.centred || zoom.zoom == 1.0) {
        zoom = {zoom.zoom, true, middleX, middleY, zoom.wordLines, zoom.codeShare};
        return;
    }
    zoom.centreX = std::clamp(zoom.centreX, double{extent.left}, double{extent.right});
    zoom.centreY = std::clamp(zoom.centreY, double{extent.top}, double{extent.bottom});
}

// A figure of no width (or height) is fitted by its other side alone; a
// point, or nothing, is shown at the canvas's own scale.
namespace {

// The row the figure's middle goes to: the middle of what the margin at the
// top and the band of words at the bottom leave.
double middleRow(int heightPixels, int wordLines)
{
    return heightPixels * (1.0 + kProjectorMargin - wordsBand(wordLines)) / 2.0;
}

// The column the figure's middle goes to: the middle of what the code, if
// shown, leaves at the left.
double middleColumn(int widthPixels, double codeShare) { return widthPixels * (1.0 - codeShare) / 2.0; }

}  // namespace

double wordsBand(int lines) { return kProjectorCaptionBand + std::max(0, lines - 1) * kProjectorLineBand; }

ProjectorFrame fitFrame(const Extent& extent, int widthPixels, int heightPixels, const ProjectorZoom& zoom)
{
    const double usableW = widthPixels * (1.0 - 2 * kProjectorMargin - zoom.codeShare);
    const double usableH = heightPixels * (1.0 - kProjectorMargin - wordsBand(zoom.wordLines));
    const double w = extent.empty ? 0.0 : extent.width() / double{kTwipsPerPixel};
    const double h = extent.empty ? 0.0 : extent.height() / double{kTwipsPerPixel};
    double fit = 1.0;
    if (w > 0 && h > 0)
        fit = std::min(usableW / w, usableH / h);
    else if (w > 0)
        fit = usableW / w;
    else if (h > 0)
        fit = usableH / h;
    ProjectorZoom z = zoom;
    keepCentreInside(z, extent);
    const double scale = fit * z.zoom;
    const double twipsPerDevice = kTwipsPerPixel / scale;
    return {scale, z.centreX - middleColumn(widthPixels, zoom.codeShare) * twipsPerDevice,
            z.centreY - middleRow(heightPixels, zoom.wordLines) * twipsPerDevice};
}

std::vector<PixelRect> stripPanels(int widthPixels, int heightPixels, int count, int wordLines)
{
    std::vector<PixelRect> panels;
    const int high = static_cast<int>(std::lround(heightPixels * (1.0 - wordsBand(wordLines))));
    for (int k = 0; k < count; ++k) {
        const int left = widthPixels * k / count;
        panels.push_back({left, 0, widthPixels * (k + 1) / count - left, std::min(heightPixels, high)});
    }
    return panels;
}

PixelRect panelLabel(const PixelRect& panel)
{
    const int band = static_cast<int>(std::lround(panel.height * kProjectorCaptionBand));
    return {panel.left, panel.top + panel.height - band, panel.width, band};
}

void zoomAbout(ProjectorZoom& zoom, const Extent& extent, int widthPixels, int heightPixels, double z, double x,
               double y)
{
    const ProjectorFrame before = fitFrame(extent, widthPixels, heightPixels, zoom);
    const double heldX = before.originX + x * kTwipsPerPixel / before.scale;
    const double heldY = before.originY + y * kTwipsPerPixel / before.scale;
    const double newZoom = std::clamp(z, 1.0, ProjectorZoom::kMax);
    const double scale = before.scale / zoom.zoom * newZoom;
    zoom = {newZoom, false, heldX - (x - middleColumn(widthPixels, zoom.codeShare)) * kTwipsPerPixel / scale,
            heldY - (y - middleRow(heightPixels, zoom.wordLines)) * kTwipsPerPixel / scale, zoom.wordLines,
            zoom.codeShare};
    keepCentreInside(zoom, extent);
}

void pan(ProjectorZoom& zoom, const Extent& extent, int widthPixels, int heightPixels, double dx, double dy)
{
    if (zoom.zoom == 1.0)
        return;
    const ProjectorFrame frame = fitFrame(extent, widthPixels, heightPixels, zoom);
    keepCentreInside(zoom, extent);
    zoom.centred = false;
    zoom.centreX -= dx * kTwipsPerPixel / frame.scale;
    zoom.centreY -= dy * kTwipsPerPixel / frame.scale;
    keepCentreInside(zoom, extent);
}

// Where a curve fills the plane its strokes lie about a stroke apart, and
    // a pen wider by w covers about w / stroke more of it: an eighth of the
    // stroke keeps the figure's share of its box within an eighth of the
    // fine pen's, and below a third of the stroke its corridors stay open.
int widestPen(double shortestPixels)
{
    if (!(shortestPixels > 0))
        return raster::kMaxPenPixels;
    const double most = std::floor(std::min(shortestPixels / 3.0, 1.0 + shortestPixels / 8.0));
    return static_cast<int>(std::clamp(most, 1.0, double{raster::kMaxPenPixels}));
}

int penPixels(PenChoice pen, int screenLines, double shortestPixels)
{
    if (pen == PenChoice::Fine)
        return 1;
    const double wanted =
        std::max(3.0, std::round(screenLines / (pen == PenChoice::Medium ? kMediumLines : kThickLines)));
    return std::min(static_cast<int>(wanted), widestPen(shortestPixels));
}

}  // namespace trevanos
