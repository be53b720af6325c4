// The raster surface against its plain reference (reference_surface.h): seeded
// random streams of drawing calls, drawn by both and compared pixel for pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <numbers>
#include <utility>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "canvas/twips.h"
#include "raster/qt_text.h"
#include "raster/raster_image.h"
#include "raster/raster_surface.h"
#include "pixels_support.h"
#include "reference_surface.h"

namespace trevanos {
namespace {

// A small canvas, so that lines leave it on every side.
constexpr int kWidthTwips = 24 * kTwipsPerPixel;
constexpr int kHeightTwips = 18 * kTwipsPerPixel;

struct Call {
    std::string text;  // for a failure's message
    std::function<void(Surface&)> draw;
};

// Random calls in the mix a figure or a diagram makes, and their edge cases:
// polylines of short relative moves, lines repeated or moved by a twip or two
// (which the raster surface skips or joins), axis lines, dots, wider and
// dotted pens, explicit colours, far-off and fractional coordinates.
class Stream {
public:
    explicit Stream(unsigned seed) : random_(seed) {}

    std::vector<Call> calls(int count)
    {
        std::vector<Call> out;
        while (static_cast<int>(out.size()) < count) {
            if (chance(5))
                repeatAcross(out);
            else if (chance(3))
                block(out);
            else
                out.push_back(next());
        }
        return out;
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool chance(int percent) { return pick(100) < percent; }

    // Mostly whole twips, as the figures pass them; some fractions.
    float coordinate(int extent)
    {
        if (chance(4))
            return static_cast<float>((pick(2) ? 1 : -1) * (2000 + pick(200000)));  // far off
        const float t = static_cast<float>(pick(extent + 120) - 60);
        if (chance(20))
            return t + static_cast<float>(pick(1000)) / 1000.0f;
        return t;
    }
    float move()
    {
        const int reach = chance(70) ? 40 : 400;
        const float d = static_cast<float>(pick(2 * reach + 1) - reach);
        return chance(15) ? d + 0.5f : d;
    }
    // How far a line's rise is from its run, in twips: at 45 degrees, or within
    // a few 64ths of a pixel of it, where which axis is major is a near thing.
    float nearDiagonal()
    {
        static constexpr float kOffsets[] = {0.0f, 0.0f, 0.125f, -0.125f, 0.25f, -0.25f, 0.5f, -0.5f, 1.0f, -1.0f};
        return kOffsets[pick(10)];
    }
    Rgb colour()
    {
        static constexpr Rgb kColours[] = {kRed, kBlack, kWhite, kSkyBlue};
        return kColours[pick(4)];
    }

    // A short horizontal or vertical line, the same moved across by less than
    // a pixel or so (the same pixels, most often, but other ends), and a short
    // move on from where the second ended, which must join it.
    void repeatAcross(std::vector<Call>& out)
    {
        const bool vertical = chance(50);
        const float x = coordinate(kWidthTwips);
        const float y = coordinate(kHeightTwips);
        const float length = static_cast<float>(pick(40) + 1) * (chance(50) ? 1.0f : -1.0f);
        const float shift = static_cast<float>(pick(16));
        const float dx = move();
        const float dy = move();
        const float x2 = vertical ? x : x + length;
        const float y2 = vertical ? y + length : y;
        const float sx = vertical ? shift : 0;
        const float sy = vertical ? 0 : shift;
        std::ostringstream text;
        text << "line(" << x << "," << y << " to " << x2 << "," << y2 << "); the same moved by (" << sx << ","
             << sy << "); rline(" << dx << "," << dy << ")";
        out.push_back({text.str(), [=](Surface& s) {
                           s.line(x, y, x2, y2);
                           s.line(x + sx, y + sy, x2 + sx, y2 + sy);
                           s.rline(dx, dy);
                       }});
    }

    // A square painted as the carpet paints it: vertical lines one twip apart,
    // from the bottom up, in one colour.
    void block(std::vector<Call>& out)
    {
        const float x = coordinate(kWidthTwips);
        const float bottom = coordinate(kHeightTwips);
        const float side = static_cast<float>(pick(60));
        const bool named = chance(50);
        const Rgb c = colour();
        std::ostringstream text;
        text << "a block of side " << side << " from (" << x << "," << bottom << ")" << (named ? ", colour" : "");
        out.push_back({text.str(), [=](Surface& s) {
                           for (float i = x; i <= x + side; i += 1) {
                               if (named)
                                   s.line(i, bottom, i, bottom - side, c);
                               else
                                   s.line(i, bottom, i, bottom - side);
                           }
                       }});
    }

    Call next()
    {
        std::ostringstream text;
        const int kind = pick(100);
        if (kind < 3) {
            const int width = 1 + pick(3);
            text << "setDrawWidth(" << width << ")";
            return {text.str(), [=](Surface& s) { s.setDrawWidth(width); }};
        }
        if (kind < 6) {
            const int style = chance(60) ? Surface::kSolid : Surface::kDotted;
            text << "setDrawStyle(" << style << ")";
            return {text.str(), [=](Surface& s) { s.setDrawStyle(style); }};
        }
        if (kind < 9) {
            const Rgb c = colour();
            text << "setForeColor(" << int{c.r} << "," << int{c.g} << "," << int{c.b} << ")";
            return {text.str(), [=](Surface& s) { s.setForeColor(c); }};
        }
        if (kind < 10)
            return {"print(\"\")", [](Surface& s) { s.print("", PrintMode::Stay); }};
        if (kind < 16) {
            const float x = coordinate(kWidthTwips);
            const float y = coordinate(kHeightTwips);
            text << "pset(" << x << "," << y << ")";
            return {text.str(), [=](Surface& s) { s.pset(x, y); }};
        }
        if (kind < 55) {
            float dx = move();
            float dy = move();
            if (chance(30))
                (pick(2) ? dx : dy) = 0;  // along an axis
            else if (chance(25))
                dy = std::copysign(std::abs(dx) + nearDiagonal(), dy);
            const bool named = chance(10);
            const Rgb c = colour();
            text << "rline(" << dx << "," << dy << (named ? ", colour" : "") << ")";
            return {text.str(), [=](Surface& s) {
                        if (named)
                            s.rline(dx, dy, c);
                        else
                            s.rline(dx, dy);
                    }};
        }
        float x1 = coordinate(kWidthTwips);
        float y1 = coordinate(kHeightTwips);
        float x2 = coordinate(kWidthTwips);
        float y2 = coordinate(kHeightTwips);
        const int shape = pick(10);
        if (shape < 2 && hasLast_) {
            // The last line again, moved a few twips or the other way round.
            const float shift = static_cast<float>(pick(2) ? pick(16) : 0);
            x1 = last_[0] + (pick(2) ? shift : 0);
            y1 = last_[1] + (pick(2) ? shift : 0);
            x2 = last_[2] + (x1 - last_[0]);
            y2 = last_[3] + (y1 - last_[1]);
            if (chance(30)) {
                std::swap(x1, x2);
                std::swap(y1, y2);
            }
        } else if (shape < 5) {
            (pick(2) ? x2 : y2) = pick(2) ? x1 : y1;  // an axis line, or nearly
            if (chance(50))
                x2 = x1;
            else
                y2 = y1;
        } else if (shape < 7) {
            x2 = x1 + move();  // short
            y2 = y1 + move();
        }
        const bool fromHere = chance(25);  // continues the polyline, if the point is where it ended
        last_[0] = x1, last_[1] = y1, last_[2] = x2, last_[3] = y2;
        hasLast_ = true;
        const bool named = chance(20);
        const Rgb c = colour();
        text << "line(" << (fromHere ? "here" : std::to_string(x1) + "," + std::to_string(y1)) << " to " << x2 << ","
             << y2 << (named ? ", colour" : "") << ")";
        return {text.str(), [=](Surface& s) {
                    const float ax = fromHere ? s.currentX() : x1;
                    const float ay = fromHere ? s.currentY() : y1;
                    if (named)
                        s.line(ax, ay, x2, y2, c);
                    else
                        s.line(ax, ay, x2, y2);
                }};
    }

    std::mt19937 random_;
    float last_[4] = {};
    bool hasLast_ = false;
};

// Where a view lies, in twips, and how many twips make one of its pixels.
struct Window {
    double left;
    double top;
    double right;
    double bottom;
    double pixelTwips;
};

// Lines of 0 to 8.5 pixels of the view, the lengths most of every deep level
// draws and the ones the short walk takes, at every angle and at 45 degrees
// or within a few 64ths of a pixel of it, most of them across an edge or a
// corner of the view; some as polylines, some dotted or with a wider pen, some
// on either side of the distance beyond which the short walk leaves a line to
// the general one.
class ShortLines {
public:
    ShortLines(unsigned seed, const Window& w) : random_(seed), w_(w) {}

    std::vector<Call> calls(int count)
    {
        std::vector<Call> out;
        while (static_cast<int>(out.size()) < count)
            out.push_back(next());
        return out;
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    double uniform(double from, double to) { return std::uniform_real_distribution<double>(from, to)(random_); }

    // The rise and run of a line, in pixels.
    std::pair<double, double> direction()
    {
        const double length = pick(8) == 0 ? uniform(0, 1) : uniform(0, 8.5);
        const double sx = pick(2) ? 1 : -1;
        const double sy = pick(2) ? 1 : -1;
        switch (pick(4)) {
        case 0: {  // 45 degrees, exactly or within a few 64ths
            const double run = length / std::sqrt(2.0);
            return {sx * run, sy * (run + (pick(5) - 2) / 64.0)};
        }
        case 1: {  // nearly along an axis
            const double off = (pick(5) - 2) / 64.0;
            return pick(2) ? std::pair{sx * length, off} : std::pair{off, sy * length};
        }
        default: {
            const double angle = uniform(0, 2 * std::numbers::pi);
            return {length * std::cos(angle), length * std::sin(angle)};
        }
        }
    }

    // A point in twips: near an edge or a corner of the view, inside it, or
    // near the short walk's reach, 2^20 pixels from the buffer's corner.
    std::pair<float, float> start()
    {
        const double slack = 10 * w_.pixelTwips;
        const auto near = [&](double edge) { return edge + uniform(-slack, slack); };
        const double x = uniform(w_.left - slack, w_.right + slack);
        const double y = uniform(w_.top - slack, w_.bottom + slack);
        switch (pick(8)) {
        case 0: return {near(w_.left), y};
        case 1: return {near(w_.right), y};
        case 2: return {x, near(w_.top)};
        case 3: return {x, near(w_.bottom)};
        case 4: return {near(pick(2) ? w_.left : w_.right), near(pick(2) ? w_.top : w_.bottom)};
        case 5: {
            const double reach = (pick(2) ? 1 : -1) * 1048576.0 * w_.pixelTwips;
            return {static_cast<float>(near(w_.left + reach)), static_cast<float>(y)};
        }
        default: return {x, y};
        }
    }

    Call next()
    {
        std::ostringstream text;
        const int kind = pick(100);
        if (kind < 3) {
            const int width = 1 + pick(3);
            text << "setDrawWidth(" << width << ")";
            return {text.str(), [=](Surface& s) { s.setDrawWidth(width); }};
        }
        if (kind < 6) {
            const int style = pick(2) ? Surface::kSolid : Surface::kDotted;
            text << "setDrawStyle(" << style << ")";
            return {text.str(), [=](Surface& s) { s.setDrawStyle(style); }};
        }
        const auto [dx, dy] = direction();
        const float tx = static_cast<float>(dx * w_.pixelTwips);
        const float ty = static_cast<float>(dy * w_.pixelTwips);
        if (kind < 50) {
            text << "rline(" << tx << "," << ty << ")";
            return {text.str(), [=](Surface& s) { s.rline(tx, ty); }};
        }
        const auto [x, y] = start();
        text << "line(" << x << "," << y << " to " << x + tx << "," << y + ty << ")";
        return {text.str(), [=](Surface& s) { s.line(x, y, x + tx, y + ty); }};
    }

    std::mt19937 random_;
    Window w_;
};

// The first few pixels where two pictures differ.
std::string differences(const QImage& a, const QImage& b)
{
    std::ostringstream out;
    int shown = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y) || ++shown > 12)
                continue;
            const Rgb p = test::colourAt(a, x, y);
            const Rgb q = test::colourAt(b, x, y);
            out << "  (" << x << ", " << y << ") " << int{p.r} << "," << int{p.g} << "," << int{p.b} << " / "
                << int{q.r} << "," << int{q.g} << "," << int{q.b} << "\n";
        }
    }
    return out.str();
}

struct View {
    const char* name;
    double scale;
    double originX;  // twips
    double originY;
    double penScale;  // 0: the scale
    int width = 0;    // pixels; 0: the whole canvas
    int height = 0;
};

void PrintTo(const View& v, std::ostream* out) { *out << v.name; }

class AgainstTheReference : public ::testing::TestWithParam<View> {};

int widthOf(const View& v)
{
    return v.width > 0 ? v.width : static_cast<int>(std::lround(kWidthTwips * v.scale / kTwipsPerPixel));
}

int heightOf(const View& v)
{
    return v.height > 0 ? v.height : static_cast<int>(std::lround(kHeightTwips * v.scale / kTwipsPerPixel));
}

// Each seed's calls drawn by the raster surface and the reference; a failure
// names the seed, the calls and the first pixels that differ.
void expectSamePixels(const View& v, const std::function<std::vector<Call>(unsigned seed)>& stream)
{
    const int width = widthOf(v);
    const int height = heightOf(v);
    int failures = 0;
    for (unsigned seed = 1; seed <= 1000 && failures < 3; ++seed) {
        const std::vector<Call> calls = stream(seed);
        RasterSurface fast(PixelSize{width, height}, v.scale, ViewOrigin{v.originX, v.originY}, kCanvasGrey, kRed,
                           v.penScale > 0 ? std::optional<double>(v.penScale) : std::nullopt);
        test::ReferenceSurface plain({width, height, v.scale, v.originX, v.originY, v.penScale}, kCanvasGrey,
                                     kRed);
        for (const Call& call : calls) {
            call.draw(fast);
            call.draw(plain);
        }
        const QImage a = rasterImage(fast);
        const QImage b = plain.image();
        if (a == b)
            continue;
        ++failures;
        std::ostringstream trail;
        for (const Call& call : calls)
            trail << "  " << call.text << "\n";
        ADD_FAILURE() << "seed " << seed << " at " << v.name << ":\n"
                      << trail.str() << "pixels (x, y) that differ, raster surface / reference:\n"
                      << differences(a, b);
    }
}

TEST_P(AgainstTheReference, EveryRandomStreamPaintsTheSamePixels)
{
    expectSamePixels(GetParam(), [](unsigned seed) { return Stream(seed).calls(40); });
}

TEST_P(AgainstTheReference, ShortLinesAcrossTheEdgesPaintTheSamePixels)
{
    const View v = GetParam();
    const double pixelTwips = kTwipsPerPixel / v.scale;
    const Window w{v.originX, v.originY, v.originX + widthOf(v) * pixelTwips, v.originY + heightOf(v) * pixelTwips,
                   pixelTwips};
    expectSamePixels(v, [&w](unsigned seed) { return ShortLines(seed, w).calls(60); });
}

const View kViews[] = {View{"scale 1", 1, 0, 0, 0},
                       View{"scale 2", 2, 0, 0, 0},
                       View{"scale 3", 3, 0, 0, 0},
                       View{"scale 1.5", 1.5, 0, 0, 0},
                       View{"a view at zoom 3 of scale 2", 6, 97.5, 61.25, 2},
                       View{"a view at a pixel a twip", 15, 20.5, 10.25, 2, 160, 120},
                       View{"a view at zoom 8 of scale 2", 16, 130.5, 40.25, 2, 160, 120},
                       View{"a view at zoom 24 of scale 2", 48, 150.25, 90.5, 2, 160, 120},
                       View{"a view at zoom 16 of scale 1", 16, 40.5, 20.25, 1, 160, 120},
                       View{"a view at zoom 64 of scale 1", 64, 120.25, 80.5, 1, 160, 120}};

std::string viewName(const ::testing::TestParamInfo<View>& info)
{
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Streams, AgainstTheReference, ::testing::ValuesIn(kViews), viewName);

// The same streams drawn in bands of the picture, each band given every call
// and walking only its rows: the pixels of any split are those of the whole
// drawn at once, lines, bridges, corners, wide and dotted pens crossing band
// edges included, from a single row per band up. The rest of each stream
// is then drawn on the whole, which must continue the pen, the current point
// and the polyline the bands left.
class InBands : public ::testing::TestWithParam<View> {};

TEST_P(InBands, EverySplitPaintsTheSamePixelsAsTheWhole)
{
    const View v = GetParam();
    const int width = widthOf(v);
    const int height = heightOf(v);
    const double pixelTwips = kTwipsPerPixel / v.scale;
    const Window w{v.originX, v.originY, v.originX + width * pixelTwips, v.originY + height * pixelTwips, pixelTwips};
    const auto view = [&] {
        return std::make_unique<RasterSurface>(PixelSize{width, height}, v.scale, ViewOrigin{v.originX, v.originY},
                                               kCanvasGrey, kRed,
                                               v.penScale > 0 ? std::optional<double>(v.penScale) : std::nullopt);
    };
    int failures = 0;
    for (unsigned seed = 1; seed <= 600 && failures < 3; ++seed) {
        // Every other stream is of short lines, most of them across the band edges.
        const std::vector<Call> calls = seed % 2 != 0 ? Stream(seed).calls(40) : ShortLines(seed, w).calls(60);
        std::unique_ptr<RasterSurface> whole = view();
        for (const Call& call : calls)
            call.draw(*whole);
        const QImage expected = rasterImage(*whole);
        for (int bands : {1, 2, 3, 4, 7, height / 2, height}) {
            // Cut somewhere else for every seed and split.
            const auto half = calls.begin() + static_cast<std::ptrdiff_t>((seed * 7 + static_cast<unsigned>(bands)) %
                                                                          (calls.size() + 1));
            const auto first = [&](Surface& s) {
                for (auto c = calls.begin(); c != half; ++c)
                    c->draw(s);
            };
            std::unique_ptr<RasterSurface> banded = view();
            banded->drawInBands(bands, first);
            for (auto c = half; c != calls.end(); ++c)
                c->draw(*banded);
            const QImage a = rasterImage(*banded);
            if (a == expected)
                continue;
            ++failures;
            std::ostringstream trail;
            for (auto c = calls.begin(); c != calls.end(); ++c)
                trail << (c == half ? "  -- on the whole:\n" : "") << "  " << c->text << "\n";
            ADD_FAILURE() << "seed " << seed << " in " << bands << " bands at " << v.name << ":\n"
                          << trail.str() << "pixels (x, y) that differ, in bands / whole:\n"
                          << differences(a, expected);
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Streams, InBands, ::testing::ValuesIn(kViews), viewName);

// The carpet zoomed in: its squares are runs of lines a twip apart, and a
// twip is more than a pixel wide, so the runs must be filled whole. The view
// holds the top left corner of the central hole (3260, 2005) at level 2,
// where nothing but that hole and the red around it lies: no background may
// show, and the hole is white. Each line drawn a pixel wide left 77% of the
// hole grey at zoom 64.
class ZoomedCarpet : public ::testing::TestWithParam<View> {};

TEST_P(ZoomedCarpet, IsSolidAsTheReferenceDrawsIt)
{
    const View v = GetParam();
    RasterSurface fast(PixelSize{v.width, v.height}, v.scale, ViewOrigin{v.originX, v.originY}, kCanvasGrey, kRed,
                       v.penScale);
    test::ReferenceSurface plain({v.width, v.height, v.scale, v.originX, v.originY, v.penScale}, kCanvasGrey, kRed);
    test::drawFigureAt(fast, 7, 2);
    test::drawFigureAt(plain, 7, 2);
    const QImage a = rasterImage(fast);
    EXPECT_TRUE(a == plain.image()) << "pixels (x, y) that differ, raster surface / reference:\n"
                                    << differences(a, plain.image());
    const QRect all(0, 0, v.width, v.height);
    EXPECT_EQ(test::shareOf(a, all, kCanvasGrey), 0.0);
    const double perTwip = v.scale / kTwipsPerPixel;
    const QRect hole(QPoint(static_cast<int>(std::ceil((3260 - v.originX) * perTwip)),
                            static_cast<int>(std::ceil((2005 - v.originY) * perTwip))),
                     all.bottomRight());
    EXPECT_EQ(test::shareOf(a, hole, kWhite), 1.0);
    EXPECT_GT(test::shareOf(a, all, kRed), 0.2);
}

INSTANTIATE_TEST_SUITE_P(CentralHole, ZoomedCarpet,
                         ::testing::Values(View{"zoom 16", 16, 3260 - 75, 2005 - 56, 1, 160, 120},
                                           View{"zoom 64", 64, 3260 - 18.75, 2005 - 14, 1, 160, 120},
                                           View{"zoom 64 of scale 2", 128, 3260 - 9.375, 2005 - 7, 2, 160, 120}),
                         [](const auto& info) { return test::wordsAsName(info.param.name); });

}  // namespace
}  // namespace trevanos
