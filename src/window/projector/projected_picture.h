#pragma once

#include <QImage>
#include <QSize>
#include <memory>

#include "canvas/drawing.h"
#include "common/int16.h"
#include "figures/figure_table.h"
#include "logic/projector_frame.h"
#include "logic/projector_look.h"

namespace trevanos {

class RasterSurface;

// The extent of a figure as the window's redraw draws it, the level before included.
Extent figureExtent(const Figure& figure, Int16 nivel, bool previous);

// A canvas's calls drawn again for the projector: in the frame that fits the
// figure's extent to the screen, with its pen and backdrop, at the screen's
// device pixels. The same calls, never a magnified picture.
class ProjectedPicture {
public:
    // Draws into the previous picture's pixels, when given and of the same size.
    ProjectedPicture(QSize pixels, const Extent& extent, const ProjectorZoom& zoom, PenChoice pen,
                     Backdrop backdrop, std::unique_ptr<ProjectedPicture> previous = nullptr);
    ~ProjectedPicture();

    // Draws calls [from, to) of the drawing, after those drawn before.
    void draw(const Drawing& drawing, std::size_t from, std::size_t to);
    void draw(const Drawing& drawing) { draw(drawing, 0, drawing.size()); }

    // Valid while the picture lives.
    QImage image() const;
    int penPixels() const { return pen_; }
    const ProjectorFrame& frame() const { return frame_; }
    Rgb background() const { return colours_.background; }

private:
    ProjectorFrame frame_;
    BackdropColours colours_;
    double shortest_;  // the figure's shortest stroke on the screen, in device pixels
    int pen_;
    std::unique_ptr<RasterSurface> raster_;
    std::unique_ptr<RestyledSurface> restyled_;
};

}  // namespace trevanos
