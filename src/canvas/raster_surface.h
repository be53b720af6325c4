#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <cstdint>
#include <optional>
#include <vector>

#include "canvas/raster_pen.h"
#include "canvas/surface.h"

namespace trevanos {

// The drawing vocabulary rendered into a pixel buffer of our own, at 15 twips
// per logical pixel times a scale for high-density screens. Lines and dots are
// rasterised here, without QPainter; only text goes through QPainter, on the
// same buffer. image() wraps the buffer without copying it.
//
// Pixel rules: a twip coordinate t lies in device pixel floor(t * scale / 15).
// A pen is DrawWidth * scale pixels wide (rounded, at least one) and round. A
// one-pixel line is walked as in raster_line.h; a wider one covers the pixels
// within half the width of the segment (raster_stroke.h), except that a
// horizontal or vertical line is the pen swept along it. A dot is the pen set
// down once on whole pixels, so it is exactly as wide as the pen. A dotted
// line sets the pen down on every other pixel step.
class RasterSurface final : public Surface {
public:
    static constexpr double kTwipsPerPixel = 15.0;  // 96 dots per inch

    RasterSurface(int widthTwips, int heightTwips, double scale, Rgb background, Rgb foreColor);

    QImage image() const;  // valid until the surface is destroyed
    int widthPixels() const { return width_; }
    int heightPixels() const { return height_; }
    double scale() const { return scale_; }
    void setFont(const QFont& font);
    const QFont& font() const { return font_; }

    // The colour of one pixel, for checks; (0, 0, 0) outside the buffer.
    Rgb pixel(int x, int y) const;

protected:
    void onClear() override;
    void onDot(float x, float y, Ink ink) override;
    void onLine(float x1, float y1, float x2, float y2, Ink ink) override;
    void onDrawWidth(int pixels) override;
    void onPrint(std::string_view text, PrintMode mode) override;
    float textWidth(std::string_view text) const override;
    float lineHeight() const override;

private:
    // An axis-parallel run of pen positions, as last drawn. The carpet paints
    // each pixel column with up to 15 identical lines, one twip apart; a line
    // whose run equals the last one would only repaint the same pixels in the
    // same colour, so it is skipped. Anything else drawn forgets the run.
    struct Run {
        bool vertical = false;
        int across = 0;  // the column of a vertical run, the row of a horizontal one
        int from = 0;    // first and last pen position along it
        int to = -1;
        std::uint32_t colour = 0;
        int pen = 0;
        bool operator==(const Run&) const = default;
    };

    double device(float twips) const { return twips * perTwip_ + kBoundaryNudge; }
    void drawRun(const Run& run);
    void drawLine(double ax, double ay, double bx, double by, std::uint32_t colour);
    void setPen(int x, int y, std::uint32_t colour);
    void fillRow(int y, int from, int to, std::uint32_t colour);
    void fillColumn(int x, int from, int to, std::uint32_t colour);
    void forgetRun() { last_ = Run{}; }
    QImage wrap();
    const QFontMetricsF& metrics() const;

    // Products like 1260 * (1/15) may come out a hair below the whole pixel
    // they stand for; a millionth of a pixel keeps such a point in the pixel
    // that starts there, far below any real fraction of a twip.
    static constexpr double kBoundaryNudge = 1e-6;

    int width_;
    int height_;
    double scale_;
    double perTwip_;        // device pixels per twip
    int dotsPerMeter_;      // 96 dpi times the scale, for text
    std::uint32_t background_;
    raster::RoundPen pen_;
    double penShift_ = 0;   // from a pen's centre to its top-left pixel
    Run last_;
    std::vector<std::uint32_t> pixels_;
    QFont font_;
    mutable std::optional<QFontMetricsF> metrics_;
};

}  // namespace trevanos
