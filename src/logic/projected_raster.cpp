#include "logic/projected_raster.h"

#include <algorithm>
#include <cmath>

#include "canvas/twips.h"

namespace trevanos {

namespace {

// The twip rows of everything drawn on it; text or a clear stands for every row.
class RowsSurface final : public Surface {
public:
    // Relative lines go on from where the picture's last call left off.
    RowsSurface(float x, float y) : Surface(kRed)
    {
        gatherColumnRuns();
        line(x, y, x, y);
    }
    void finish() { endColumnRun(); }

    bool everything = false;
    float top = 0;
    float bottom = 0;
    bool any = false;

protected:
    void onClear() override { everything = true; }
    void onDot(float, float y, Ink) override { take(y, y); }
    void onLine(float, float y1, float, float y2, Ink) override { take(y1, y2); }
    void onColumnRun(const ColumnRun& run) override { take(run.y1, run.y2); }
    void onPrint(std::string_view, PrintMode) override { everything = true; }

private:
    void take(float a, float b)
    {
        const float low = std::min(a, b);
        const float high = std::max(a, b);
        top = any ? std::min(top, low) : low;
        bottom = any ? std::max(bottom, high) : high;
        any = true;
    }
};

}  // namespace

// The window's wide pens keep their width against the figure at zoom 1 and
// on the screen when zoomed, as the window's do.
ProjectedRaster::ProjectedRaster(PixelSize pixels, const Extent& extent, const ProjectorZoom& zoom, PenChoice pen,
                                 Backdrop backdrop, PixelBuffer recycled)
    : frame_(fitFrame(extent, pixels.width, pixels.height, zoom)),
      colours_(coloursOf(backdrop)),
      shortest_(extent.shortest * frame_.scale / kTwipsPerPixel),
      pen_(trevanos::penPixels(pen, pixels.height, shortest_)),
      widest_(std::max(pen_, widestPen(shortest_))),
      raster_(std::make_unique<RasterSurface>(std::move(recycled), pixels, frame_.scale,
                                              ViewOrigin{frame_.originX, frame_.originY}, colours_.background,
                                              colours_.pen, 1.0))
{
    const double wideUnit = frame_.scale / std::max(1.0, zoom.zoom);
    restyled_ = std::make_unique<RestyledSurface>(*raster_, pen_, wideUnit, widestPen(shortest_), colours_);
}

ProjectedRaster::~ProjectedRaster() = default;

void ProjectedRaster::draw(const Drawing& drawing, std::size_t from, std::size_t to)
{
    drawing.replay(*restyled_, from, to);
    restyled_->finish();
}

RowSpan ProjectedRaster::rowsOf(const Drawing& drawing, std::size_t from, std::size_t to) const
{
    const int height = raster_->heightPixels();
    if (from == 0)
        return {0, height - 1};
    RowsSurface rows(restyled_->currentX(), restyled_->currentY());
    drawing.replay(rows, from, to);
    rows.finish();
    if (rows.everything)
        return {0, height - 1};
    if (!rows.any)
        return {};
    // A pen's half width around its centre, and a pixel either side for the rounding.
    const double perTwip = frame_.scale / kTwipsPerPixel;
    const int margin = widest_ / 2 + 2;
    const double top = std::floor((rows.top - frame_.originY) * perTwip) - margin;
    const double bottom = std::ceil((rows.bottom - frame_.originY) * perTwip) + margin;
    if (bottom < 0 || top >= height)
        return {};
    return {static_cast<int>(std::max(0.0, top)), static_cast<int>(std::min<double>(height - 1, bottom))};
}

const RasterSurface& ProjectedRaster::raster() const
{
    restyled_->finish();
    return *raster_;
}

PixelBuffer ProjectedRaster::giveUpPixels() &&
{
    restyled_->finish();
    return std::move(*raster_).giveUpPixels();
}

}  // namespace trevanos
