#include <memory>
#include <vector>

#include "raster/band_pool.h"
#include "raster/raster_surface.h"

namespace trevanos {

namespace {

// Each band walks the ends of every stroke, and a stroke a pixel or two long
// costs about as much to pass by as to draw: on the window's canvas two bands
// took each as long as one did the whole, and only pictures of a 4K screen's
// size, whose strokes are longer, saved a tenth to a third with both cores
// idle. Busy cores make any split slower. Below these a picture is drawn on
// one thread.
constexpr std::size_t kBandedFrom = 20000;
constexpr long long kBandedPixels = 3840LL * 2160;

}  // namespace

int RasterSurface::bandsFor(std::size_t strokes) const
{
    const long long pixels = static_cast<long long>(width_) * (bottom_ - top_ + 1);
    return strokes >= kBandedFrom && pixels >= kBandedPixels ? BandPool::shared().width() : 1;
}

void RasterSurface::onDrawWhole(const std::function<void(Surface&)>& draw, std::size_t strokes)
{
    drawInBands(bandsFor(strokes), draw);
}

// Every band is given every call, and walks only the part of each line in its
// rows: a line's pixels are worked out from its ends alone, so a line cut at
// a band's edge places there what the whole line places. A band drawn ends
// what it left waiting on its own thread.
void RasterSurface::drawInBands(int bands, const std::function<void(Surface&)>& draw)
{
    const int rows = bottom_ - top_ + 1;
    bands = std::min(bands, rows);
    if (bands <= 1) {
        draw(*this);
        return;
    }
    fillWaiting();
    std::vector<std::unique_ptr<RasterSurface>> parts;
    parts.reserve(static_cast<std::size_t>(bands));
    for (int k = 0; k < bands; ++k)
        parts.push_back(std::make_unique<RasterSurface>(*this, top_ + rows * k / bands, top_ + rows * (k + 1) / bands - 1));
    BandPool::shared().run(bands, [&parts, &draw](int k) {
        RasterSurface& band = *parts[static_cast<std::size_t>(k)];
        draw(band);
        band.fillWaiting();
    });
    continueFrom(*parts.front());
}

}  // namespace trevanos
