#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "raster/raster_line.h"
#include "raster/raster_pen.h"
#include "raster/raster_short_lines.h"
#include "raster/raster_twips.h"
#include "canvas/surface.h"
#include "canvas/twips.h"

namespace trevanos {

// The drawing vocabulary rendered into a pixel buffer of our own, at 15 twips
// per logical pixel times a scale for high-density screens. Lines and dots are
// rasterised here, without QPainter; only text goes through QPainter, on the
// same buffer. image() wraps the buffer without copying it.
//
// Pixel rules: a twip coordinate t lies in device pixel floor(t * scale / 15).
// A pen is DrawWidth * scale pixels wide (rounded, at least one) and round. A
// solid one-pixel line has flat ends (raster_line.h): it covers the pixels
// whose centres it passes, so a line shorter than a pixel may cover none and
// fine detail keeps its proportions; a line of no length is a dot. A wider line
// covers the pixels within half the width of the segment (raster_stroke.h),
// except that a horizontal or vertical line is the pen swept along it. A dot is
// the pen set down once on whole pixels, so it is exactly as wide as the pen.
// A dotted line sets the pen down on every other pixel step. At 15 twips to
// the pixel a solid one-pixel line between whole twips, as every figure's
// is, finds the same pixels by an integer walk (raster_twips.h), several
// times cheaper; a short one, by its shape (raster_short_lines.h). Relative
// lines are held back and drawn in runs, without a call each; image() and
// pixel() draw what is held before they look.
//
// Solid one-pixel lines drawn one after another, each from where the last one
// ended, form a polyline, and its pixels touch: where a line's first pixel
// would not touch the last pixel painted before it, the pixels between are
// painted too; where two horizontal or vertical lines, each at least two
// pixels long, meet at a corner and touch only diagonally, the corner's pixel
// is painted. A one-pixel dot starts a polyline; anything else drawn, printed
// or set in between ends it. QPainter draws each line by itself and leaves
// those gaps and notches.
//
// FIXME: Where DrawWidth 1 comes to more than one pixel (scale 2 and up), a
// line keeps its round ends, so a line shorter than a pixel still paints the
// whole pen and the carpet at level 7 turns white again.
class RasterSurface final : public Surface {
public:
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
    void onRelativeLine(float x1, float y1, float, float, float x2, float y2, Ink ink) override;
    Place onRelativeLines(float x, float y, const Move* moves, int count, Ink ink) override;
    void onDrawWidth(int pixels) override;
    void onDrawStyle(int style) override;
    void onPrint(std::string_view text, PrintMode mode) override;
    float textWidth(std::string_view text) const override;
    float lineHeight() const override;

private:
    // Redrawing starts from nothing, and some figures paint the same pixels
    // over and over: the carpet fills each pixel column with up to 15 lines one
    // twip apart, the tree draws every branch forward and back. A line whose
    // pixels and colour are exactly those of the line just before it would
    // change nothing, so it is skipped; anything else drawn in between forgets
    // the last line. Three kinds of last line are kept.

    // An axis-parallel run of pen positions, as drawn.
    struct Run {
        bool vertical = false;
        int across = 0;  // the column of a vertical run, the row of a horizontal one
        int from = 0;    // first and last pen position along it
        int to = -1;
        std::uint32_t colour = 0;
        int pen = 0;
        bool operator==(const Run&) const = default;
    };

    // The last vertical line, as given. A vertical line with the same ends and
    // colour lies in the same rows; if its x is also in [xFrom, xTo], twips
    // that surely fall in the same pixel column, it is skipped before any
    // conversion to pixels. Lines near a column's edge take the longer way
    // through drawRun, which compares pixels. The ends are compared by their
    // bits, both in one integer: a -0 that equals 0 only takes the longer
    // way, and no line matches a forgotten column, whose colour no ink has.
    struct LastColumn {
        float xFrom = 0.0f;
        float xTo = -1.0f;
        std::uint64_t rows = 0;    // key(y1, y2)
        std::uint32_t colour = 0;  // packed(), or 0 when there is none
        int from = 0;  // its rows of pen positions
        int to = -1;
        static std::uint64_t key(float y1, float y2)
        {
            return std::uint64_t{std::bit_cast<std::uint32_t>(y1)} << 32 | std::bit_cast<std::uint32_t>(y2);
        }
    };

    // Any other solid line, in device pixels; the same segment drawn the other
    // way round has the same pixels. ax is NaN when there is none.
    struct Stroke {
        double ax = std::numeric_limits<double>::quiet_NaN();
        double ay = 0;
        double bx = 0;
        double by = 0;
        std::uint32_t colour = 0;
        bool sameAs(const Stroke& s) const
        {
            return colour == s.colour && ((ax == s.ax && ay == s.ay && bx == s.bx && by == s.by) ||
                                          (ax == s.bx && ay == s.by && bx == s.ax && by == s.ay));
        }
    };

    // The polyline that the next solid one-pixel line may continue. x is NaN
    // when there is none.
    struct Chain {
        float x = std::numeric_limits<float>::quiet_NaN();  // where it ends, in twips
        float y = 0.0f;
        bool painted = false;  // whether it has painted a pixel, the last one at `last`
        raster::Pixel last{};
        bool corner = false;   // its last line could turn a corner (see join) and painted `last`
    };

    // The buffer's pixel for an ink.
    static std::uint32_t packed(Ink ink) { return 0xFF000000u | ink.rgb(); }
    // The buffer's pixel for a colour.
    static std::uint32_t packed(Rgb c)
    {
        return 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    }

    double device(float twips) const { return twips * perTwip_ + kBoundaryNudge; }
    // Whether a coordinate is a whole twip near enough for integer walks; if so,
    // sets i to it.
    static bool wholeTwip(float t, int& i)
    {
        constexpr auto kLimit = static_cast<float>(raster::kTwipLimit);
        if (!(std::fabs(t) < kLimit))
            return false;
        i = static_cast<int>(t);
        return static_cast<float>(i) == t;
    }
    void drawHeld() const;
    void penChanged();
    void onOtherLine(float x1, float y1, float x2, float y2, Ink ink);
    void onNewLine(float x1, float y1, float x2, float y2, Ink ink);
    int drawColumn(float x, std::uint32_t colour);
    bool thinWholeLine(float x1, float y1, float x2, float y2, std::uint32_t colour);
    bool thinWholeColumn(float x, float y1, float y2, std::uint32_t colour);
    bool thinWholeRow(float y, float x1, float x2, std::uint32_t colour);
    void nextColumn(float x, std::uint32_t colour);
    int shortRun(float x, float y, const Move* moves, int count, std::uint32_t colour);
    void drawRun(const Run& run);
    raster::LineEnds drawLine(double ax, double ay, double bx, double by, std::uint32_t colour);
    void join(float x1, float y1, float x2, float y2, raster::LineEnds line, bool cornerSide,
              std::uint32_t colour);
    template <typename Meeting>
    void link(Chain& c, raster::LineEnds line, bool cornerSide, Meeting meeting, std::uint32_t colour);
    void bridge(raster::Pixel from, raster::Pixel to, std::uint32_t colour);
    // Sets pixel (x, y) if it lies in the image. Defined here: most lines of
    // the finest levels set one pixel or none.
    void setPixel(int x, int y, std::uint32_t colour)
    {
        if (static_cast<unsigned>(x) < static_cast<unsigned>(width_) &&
            static_cast<unsigned>(y) < static_cast<unsigned>(height_))
            pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
                colour;
    }
    void setPen(int x, int y, std::uint32_t colour);
    void fillRow(int y, int from, int to, std::uint32_t colour);
    void fillColumn(int x, int from, int to, std::uint32_t colour);
    // Each kind is forgotten with one store that no real line can match: a run
    // drawn with no pen, a column with no colour, ends that are NaN.
    void forgetRun() { run_.pen = 0; }
    void forgetColumn() { column_.colour = 0; }
    void forgetStroke() { stroke_.ax = std::numeric_limits<double>::quiet_NaN(); }
    void forgetChain() { chain_.x = std::numeric_limits<float>::quiet_NaN(); }
    void forgetLastLine()
    {
        forgetRun();
        forgetColumn();
        forgetStroke();
        forgetChain();
    }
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
    bool wholeTwips_;       // a pixel is 15 twips: lines between whole twips walk in integers
    bool thinWholeTwips_ = false;  // and the pen is solid and one pixel wide
    double twipsPer_;       // and its inverse
    int dotsPerMeter_;      // 96 dpi times the scale, for text
    std::uint32_t background_;
    raster::RoundPen pen_;
    double penShift_ = 0;   // from a pen's centre to its top-left pixel
    Run run_;
    LastColumn column_;
    Stroke stroke_;
    Chain chain_;
    raster::ShortTwipLines shortLines_;
    std::vector<std::uint32_t> pixels_;
    QFont font_;
    mutable std::optional<QFontMetricsF> metrics_;
};

}  // namespace trevanos
