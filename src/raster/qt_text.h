#pragma once

#include <QFont>
#include <QFontMetricsF>

#include "raster/raster_surface.h"
#include "raster/text_hook.h"

namespace trevanos {

// The desktop's text on a raster surface: Qt's fonts, drawn by QPainter
// straight into the surface's pixels, measured at the surface's own resolution
// so that a 9-point font is 12 logical pixels high as on a 96-dpi screen (a
// bare QImage would say 72 dpi).
class QtText final : public TextHook {
public:
    QtText(const QFont& font, double scale);

    void draw(PixelBuffer& pixels, double x, double y, std::string_view text, Rgb colour) override;
    double advance(std::string_view text) const override;
    double lineSpacing() const override;

private:
    QFont font_;
    int dotsPerMeter_;
    QFontMetricsF metrics_;
};

// Prints on the surface in the font, at the surface's scale.
void setFont(RasterSurface& surface, const QFont& font);

}  // namespace trevanos
