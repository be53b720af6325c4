#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "canvas/surface.h"
#include "raster/pixel_buffer.h"
#include "raster/raster_line.h"
#include "raster/raster_pen.h"
#include "raster/raster_polyline.h"
#include "raster/text_hook.h"

namespace trevanos {

// A size in device pixels, and the twip point a view starts at.
struct PixelSize {
    int width = 0;
    int height = 0;
};
struct ViewOrigin {
    double x = 0;
    double y = 0;
};

// The drawing vocabulary rendered into a pixel buffer of our own, with no
// toolkit: the same walk draws the desktop's canvases and the browser's.
// Lines and dots are rasterised here; text goes through a TextHook, on the
// same buffer, and without one prints nothing and measures nothing.
//
// A view: the surface shows the canvas from a twip point `origin` on, at
// `scale` device pixels per logical pixel (15 twips), so twip t lies at device
// coordinate (t - origin) * scale / 15 and in the pixel that holds it. The
// whole canvas at a screen's ratio is the view from (0, 0); a zoomed window
// is a view at a larger scale from the corner it shows.
//
// Pixel rules, the same at every scale: a pen of DrawWidth 1 is one device
// pixel; a wider one is DrawWidth * penScale device pixels (rounded, at least
// one) and round. A one-pixel line has flat ends (raster_line.h): it covers
// the pixels whose centres it passes, so a line shorter than a pixel may
// cover none and fine detail keeps its proportions; a line of no length is a
// dot. A wider line covers the pixels within half the width of the segment
// (raster_stroke.h), except that a horizontal or vertical line is the pen
// swept along it. A dot is the pen set down once on whole pixels, so it is
// exactly as wide as the pen. A run of vertical one-pixel lines one twip
// apart (Surface::ColumnRun) fills the twips it stands for: its lines' rows,
// and across the columns raster::twipColumns gives, solid at any zoom; where
// a twip is narrower than a pixel that is what its lines would cover. A
// dotted line sets the pen down on every other pen's width of steps. Solid one-pixel lines join into polylines
// (raster_polyline.h); a one-pixel dot starts one, and anything else drawn,
// printed or set in between ends it. QPainter draws each line by itself and
// leaves the gaps and notches those joins fill.
class RasterSurface final : public Surface {
public:
    // Smaller scales are taken as this one.
    static constexpr double kMinScale = 1.0 / 64;

    // The whole of a canvas of widthTwips x heightTwips.
    RasterSurface(int widthTwips, int heightTwips, double scale, Rgb background, Rgb foreColor);
    // A view of `pixels` device pixels from the twip point `origin` on; wide
    // pens are DrawWidth * penScale pixels (by default the scale), so that a
    // zoomed view can keep them at their width on the screen.
    RasterSurface(PixelSize pixels, double scale, ViewOrigin origin, Rgb background, Rgb foreColor,
                  std::optional<double> penScale = std::nullopt);
    // The same view drawn into the buffer of a surface done with, when it has
    // that size: a screen-sized buffer is costly to get from the system.
    RasterSurface(PixelBuffer&& recycled, PixelSize pixels, double scale, ViewOrigin origin, Rgb background,
                  Rgb foreColor, std::optional<double> penScale = std::nullopt);

    // Rows top..bottom of `whole`'s picture and no others, drawn as `whole`
    // would draw them from its pen and current point on: a band of a large
    // drawing, drawn on a thread of its own while `whole` draws nothing. It
    // prints no text, which would cross bands.
    RasterSurface(RasterSurface& whole, int top, int bottom);
    // Takes over a band's pen, current point and the line it may continue,
    // which every band of a drawing ends with alike, as if this surface had
    // drawn the band's calls itself.
    void continueFrom(RasterSurface& band);

    // Draws what `draw` draws as if on this surface, its rows cut into
    // `bands` bands drawn side by side by the shared BandPool: the same
    // pixels for any number of bands, and the pen, current point and line
    // continued afterwards as `draw` leaves them. `draw` prints nothing, and
    // draws the same calls every time it is called.
    void drawInBands(int bands, const std::function<void(Surface&)>& draw);
    // The bands a drawing of about that many strokes on this surface pays to
    // be cut into: one for a small one, whose threads cost more than they save.
    int bandsFor(std::size_t strokes) const;

    // Hands the buffer on to another surface; this one must draw no more.
    PixelBuffer giveUpPixels() && { return std::move(buffer_); }

    // Everything drawn so far; valid until the surface is destroyed.
    const PixelBuffer& pixels() const;
    int widthPixels() const { return width_; }
    int heightPixels() const { return height_; }
    double scale() const { return scale_; }
    ViewOrigin origin() const { return {originX_, originY_}; }
    void setText(std::unique_ptr<TextHook> text);
    TextHook* text() const { return text_.get(); }

    // The colour of one pixel, for checks; (0, 0, 0) outside the buffer.
    Rgb pixel(int x, int y) const;

protected:
    void onClear() override;
    void onDrawWhole(const std::function<void(Surface&)>& draw, std::size_t strokes) override;
    void onDot(float x, float y, Ink ink) override;
    void onLine(float x1, float y1, float x2, float y2, Ink ink) override;
    // Straight to the line, not through another virtual call: the curves are
    // hundreds of thousands of relative lines.
    void onRelativeLine(float x1, float y1, float, float, float x2, float y2, Ink ink) override
    {
        RasterSurface::onLine(x1, y1, x2, y2, ink);
    }
    void onColumnRun(const ColumnRun& run) override;
    void onDrawWidth(int pixels) override;
    void onDrawStyle(int style) override;
    void onPrint(std::string_view text, PrintMode mode) override;
    float textWidth(std::string_view text) const override;
    float lineHeight() const override;

private:
    // The rows a vertical one-pixel line covers depend only on its ends' y:
    // worked out once for the lines and runs of a row of the carpet's squares.
    struct Rows {
        float y1 = std::numeric_limits<float>::quiet_NaN();
        float y2 = 0;
        raster::Span span{1, 0};     // the rows covered, none when first > last
        raster::Span painted{1, 0};  // those inside the buffer
        int meeting = 0;             // the row that holds y1
        bool down = true;            // drawn from the top row to the bottom one
    };

    // Vertical lines in the same rows and colour wait here and are filled row
    // by row: filled a column at a time, every pixel of a tall column lies on
    // a memory page of its own. A line in the column just added paints
    // nothing new. Anything else painted, and pixels() and pixel(), fill them
    // first.
    struct ColumnBatch {
        static constexpr int kSize = 256;
        int from = 0;  // rows, inside the buffer
        int to = -1;
        std::uint32_t colour = 0;
        int count = 0;
        std::array<int, kSize> columns{};
    };

    // The buffer's pixel for an ink.
    static std::uint32_t packed(Ink ink) { return 0xFF000000u | ink.rgb(); }

    double deviceX(float twips) const { return (twips - originX_) * perTwip_ + kBoundaryNudge; }
    double deviceY(float twips) const { return (twips - originY_) * perTwip_ + kBoundaryNudge; }
    raster::ClipBox box() const { return {0, top_, width_ - 1, bottom_}; }
    void forgetLastLine() { polyline_.end(); }
    [[gnu::noinline]] void otherLine(float x1, float y1, float x2, float y2, std::uint32_t colour);
    [[gnu::always_inline]] void verticalLine(float x, float y1, float y2, std::uint32_t colour);
    [[gnu::noinline]] void updateRows(float y1, float y2);
    raster::LineEnds columnEnds(int at) const;
    void fillWaiting();
    raster::LineEnds thinLine(float x1, float y1, float x2, float y2, std::uint32_t colour);
    void join(float x1, float y1, float x2, float y2, raster::LineEnds ends, bool axis, raster::Pixel meeting,
              std::uint32_t colour);
    void fillColumnLater(int x, std::uint32_t colour);
    void batchColumn(int x, std::uint32_t colour);
    void fillWaitingColumns();
    void wideLine(float x1, float y1, float x2, float y2, std::uint32_t colour);
    void dottedLine(double ax, double ay, double bx, double by, std::uint32_t colour);
    void setPixel(int x, int y, std::uint32_t colour)
    {
        if (static_cast<unsigned>(x) < static_cast<unsigned>(width_) &&
            static_cast<unsigned>(y - top_) < static_cast<unsigned>(bottom_ - top_ + 1))
            target_->pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                            static_cast<std::size_t>(x)] = colour;
    }
    void fillBackground();
    void setPen(int x, int y, std::uint32_t colour);
    void fillRow(int y, int from, int to, std::uint32_t colour);
    void fillColumn(int x, int from, int to, std::uint32_t colour);

    // Products like 1260 * (1/15) may come out a hair below the whole pixel
    // they stand for; a millionth of a pixel keeps such a point in the pixel
    // that starts there, far below any real fraction of a twip.
    static constexpr double kBoundaryNudge = 1e-6;

    // Cleared and nothing drawn since, nor handed out: a clear then has nothing to do.
    bool blank_ = true;
    int width_;
    int height_;
    double scale_;
    double penScale_;
    double originX_;
    double originY_;
    double perTwip_;    // device pixels per twip
    std::uint32_t background_;
    raster::RoundPen pen_;
    double penShift_ = 0;  // from a pen's centre to its top-left pixel
    bool thinSolid_ = true;  // a solid pen of one pixel
    Rows rows_;
    ColumnBatch waiting_;
    raster::Polyline polyline_;
    PixelBuffer buffer_;  // a band's is empty
    // The picture drawn into, this surface's own or the whole's of a band,
    // and the rows drawn, all of them but in a band.
    PixelBuffer* target_ = &buffer_;
    int top_ = 0;
    int bottom_;
    std::unique_ptr<TextHook> text_;
};

}  // namespace trevanos
