#pragma once

#include <QImage>
#include <QSize>
#include <memory>

#include "canvas/drawing.h"
#include "common/int16.h"
#include "figures/figure_table.h"
#include "logic/projector_frame.h"
#include "logic/projected_raster.h"
#include "logic/projector_look.h"

namespace trevanos {

// The extent of a figure as the window's redraw draws it, the level before included.
Extent figureExtent(const Figure& figure, Int16 nivel, bool previous);

// The projector's picture as the window shows it: the calls drawn again by
// ProjectedRaster, handed on as an image.
class ProjectedPicture {
public:
    // Draws into the previous picture's pixels, when given and of the same size.
    ProjectedPicture(QSize pixels, const Extent& extent, const ProjectorZoom& zoom, PenChoice pen,
                     Backdrop backdrop, std::unique_ptr<ProjectedPicture> previous = nullptr);
    ~ProjectedPicture();

    // Draws calls [from, to) of the drawing, after those drawn before.
    void draw(const Drawing& drawing, std::size_t from, std::size_t to) { raster_.draw(drawing, from, to); }
    void draw(const Drawing& drawing) { raster_.draw(drawing); }
    // The rows calls [from, to) will paint, asked before they are drawn.
    RowSpan rowsOf(const Drawing& drawing, std::size_t from, std::size_t to) const
    {
        return raster_.rowsOf(drawing, from, to);
    }

    // Valid while the picture lives.
    QImage image() const;
    int penPixels() const { return raster_.penPixels(); }
    const ProjectorFrame& frame() const { return raster_.frame(); }
    Rgb background() const { return raster_.background(); }

private:
    ProjectedRaster raster_;
};

}  // namespace trevanos
