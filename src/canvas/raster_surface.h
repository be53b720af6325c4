#pragma once

#include <QFont>
#include <QImage>
#include <vector>

#include "canvas/surface.h"

namespace trevanos {

// The drawing vocabulary rendered into a pixel buffer of our own, at 15 twips
// per logical pixel times a scale for high-density screens. Lines and dots are
// rasterised here, without QPainter; only text goes through QPainter, on the
// same buffer. image() wraps the buffer without copying it.
class RasterSurface final : public Surface {
public:
    RasterSurface(int widthTwips, int heightTwips, double scale, Rgb background, Rgb foreColor);

    QImage image() const;  // valid until the surface is destroyed
    int widthPixels() const { return width_; }
    int heightPixels() const { return height_; }
    double scale() const { return scale_; }
    void setFont(const QFont& font);
    const QFont& font() const { return font_; }

protected:
    void onClear() override;
    void onDot(float x, float y, Ink ink) override;
    void onLine(float x1, float y1, float x2, float y2, Ink ink) override;
    void onPrint(std::string_view text, PrintMode mode) override;
    float textWidth(std::string_view text) const override;
    float lineHeight() const override;

private:
    int width_;
    int height_;
    double scale_;
    Rgb background_;
    std::vector<std::uint32_t> pixels_;
    QFont font_;
};

}  // namespace trevanos
