#pragma once

#include <memory>

#include "canvas/drawing.h"
#include "logic/projector_frame.h"
#include "logic/projector_look.h"
#include "raster/raster_surface.h"

namespace trevanos {

// Rows of a picture, first to last; none when first > last.
struct RowSpan {
    int first = 0;
    int last = -1;
    bool empty() const { return first > last; }
};

// A canvas's calls drawn again for the projector: in the frame that fits the
// figure's extent to the screen, with its pen and backdrop, at the screen's
// device pixels. The same calls, never a magnified picture. The window shows
// its pixels as an image; the browser's page hands them to its canvas.
class ProjectedRaster {
public:
    // Draws into the pixels of a previous picture, when given, which may be empty.
    ProjectedRaster(PixelSize pixels, const Extent& extent, const ProjectorZoom& zoom, PenChoice pen,
                    Backdrop backdrop, PixelBuffer recycled = PixelBuffer(0, 0, 0));
    ~ProjectedRaster();

    // Draws calls [from, to) of the drawing, after those drawn before.
    void draw(const Drawing& drawing, std::size_t from, std::size_t to);
    void draw(const Drawing& drawing) { draw(drawing, 0, drawing.size()); }
    // The rows calls [from, to) paint, or may paint, when drawn after those
    // before them: a construction's few new strokes a frame reach the screen
    // as these rows alone. Text, a clear or a change of view: every row.
    RowSpan rowsOf(const Drawing& drawing, std::size_t from, std::size_t to) const;
    // The surface a fractal draws itself on with the projector's pen and colours.
    Surface& surface() { return *restyled_; }
    // Strokes in these colours take the pen as the figure's do.
    void alsoFigure(std::vector<Rgb> colours) { restyled_->alsoFigure(std::move(colours)); }
    // Hands the run still open to the pixels, before they are read.
    const RasterSurface& raster() const;
    PixelBuffer giveUpPixels() &&;

    int penPixels() const { return pen_; }
    const ProjectorFrame& frame() const { return frame_; }
    Rgb background() const { return colours_.background; }

private:
    ProjectorFrame frame_;
    BackdropColours colours_;
    double shortest_;  // the figure's shortest stroke on the screen, in device pixels
    int pen_;
    int widest_;  // the widest pen a stroke takes, in device pixels
    std::unique_ptr<RasterSurface> raster_;
    std::unique_ptr<RestyledSurface> restyled_;
};

}  // namespace trevanos
