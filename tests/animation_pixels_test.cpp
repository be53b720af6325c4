#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <gif_lib.h>

#include <string>
#include <vector>

#include "animation/construction.h"
#include "animation/frame_schedule.h"
#include "canvas/twips.h"
#include "figures/figure_table.h"
#include "raster/qt_text.h"
#include "raster/raster_image.h"
#include "raster/raster_surface.h"
#include "export/figure_animation.h"
#include "export/figure_export.h"
#include "export/level_caption.h"
#include "animation/figure_as_shown.h"
#include "support/by_code.h"

using namespace trevanos;

namespace {

// The GIF as a viewer shows it: each frame's rectangle drawn over the frames
// before it, its transparent pixels letting them through.
struct DecodedGif {
    int frames = 0;
    bool loops = false;
    std::vector<int> delays;
    QImage last;
};

DecodedGif decode(const QByteArray& bytes)
{
    struct Reader {
        const QByteArray* bytes;
        int at = 0;
    } reader{&bytes};
    const auto read = [](GifFileType* gif, GifByteType* into, int length) {
        auto* r = static_cast<Reader*>(gif->UserData);
        const int n = std::min(length, static_cast<int>(r->bytes->size()) - r->at);
        std::copy_n(r->bytes->constData() + r->at, n, reinterpret_cast<char*>(into));
        r->at += n;
        return n;
    };
    int error = 0;
    GifFileType* gif = DGifOpen(&reader, read, &error);
    DecodedGif out;
    if (!gif || DGifSlurp(gif) != GIF_OK) {
        ADD_FAILURE() << "the GIF does not decode";
        return out;
    }
    out.frames = gif->ImageCount;
    // The blocks before the first frame are kept with it.
    if (out.frames > 0)
        for (int e = 0; e < gif->SavedImages[0].ExtensionBlockCount; ++e) {
            const ExtensionBlock& block = gif->SavedImages[0].ExtensionBlocks[e];
            out.loops |= block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                         std::string(reinterpret_cast<const char*>(block.Bytes), 11) == "NETSCAPE2.0";
        }
    QImage canvas(gif->SWidth, gif->SHeight, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& frame = gif->SavedImages[i];
        GraphicsControlBlock control{};
        DGifSavedExtensionToGCB(gif, i, &control);
        out.delays.push_back(control.DelayTime);
        const ColorMapObject* map = frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif->SColorMap;
        const GifImageDesc& d = frame.ImageDesc;
        for (int y = 0; y < d.Height; ++y)
            for (int x = 0; x < d.Width; ++x) {
                const int index = frame.RasterBits[y * d.Width + x];
                if (index == control.TransparentColor)
                    continue;
                const GifColorType c = map->Colors[index];
                canvas.setPixel(d.Left + x, d.Top + y, qRgb(c.Red, c.Green, c.Blue));
            }
    }
    out.last = canvas;
    DGifCloseFile(gif, &error);
    return out;
}

struct AtLevel {
    int figura;
    int nivel;
};

// Every figure at a level in the middle of its range and at its top level.
std::vector<AtLevel> middleAndTop()
{
    std::vector<AtLevel> all;
    for (const Figure& f : kFigures) {
        all.push_back({f.code(), (f.maximum + 1) / 2});
        all.push_back({f.code(), f.maximum});
    }
    return all;
}

std::string nameOf(AtLevel a)
{
    return std::string(figureByCode(a.figura)->name) + " level " + std::to_string(a.nivel);
}

}  // namespace

// Shown a frame's share of strokes at a time, each frame looked at before the
// next, the canvas ends with exactly the pixels of the instant redraw.
TEST(ConstructionPixels, LastFrameIsTheInstantDrawing)
{
    for (const AtLevel a : middleAndTop()) {
        for (const bool previous : {false, true}) {
            if (previous && a.nivel != figureByCode(a.figura)->maximum)
                continue;
            SCOPED_TRACE(nameOf(a) + (previous ? " over the level before" : ""));
            RasterSurface instant(kFigureCanvasWidth, kFigureCanvasHeight, 1.0, kCanvasGrey, kRed);
            drawFigureAsShown(instant, byCode(a.figura), Int16(a.nivel), previous);
            RasterSurface shown(kFigureCanvasWidth, kFigureCanvasHeight, 1.0, kCanvasGrey, kRed);
            Construction c = Construction::of(byCode(a.figura), Int16(a.nivel), previous);
            const FrameSchedule schedule(10.0, 60);  // the fitted speed on a 60 Hz screen
            for (int f = 1; f <= schedule.frames(); ++f) {
                c.showUpTo(shown, schedule.strokesAt(f, c.strokes()));
                (void)rasterImage(shown);  // draws what the surface holds back, as the screen does
            }
            ASSERT_TRUE(c.finished());
            EXPECT_TRUE(rasterImage(shown) == rasterImage(instant));
        }
    }
}

TEST(ConstructionPixels, OffByDefaultTheLevelBeforeIsNotDrawn)
{
    EXPECT_TRUE(figureImage(byCode(3), Int16(5)) == figureImage(byCode(3), Int16(5), 1.0, false));
    EXPECT_FALSE(figureImage(byCode(3), Int16(5)) == figureImage(byCode(3), Int16(5), 1.0, true));
    EXPECT_TRUE(figureImage(byCode(3), Int16(1)) == figureImage(byCode(3), Int16(1), 1.0, true)) << "level 1 has none";
}

// The GIF decodes, plays over and over, has the frames its seconds and fps
// make, and ends on the picture that -o FILE.png writes, held two seconds; a
// growth's frames carry their level's caption.
TEST(FigureGif, DecodesWithItsFramesAndEndsOnThePicture)
{
    struct Case {
        AnimationRequest request;
        int frames;
        const char* name;
    };
    const Case cases[] = {
        {{FigureId::Copo, Int16(4), false, 0, 2.0, 10, 1.0}, 20, "snowflake level 4, 2 s at 10 fps"},
        {{FigureId::Hilbert, Int16(3), true, 0, 1.0, 25, 1.0}, 25, "Hilbert level 3 over level 2"},
        {{FigureId::Alfombra, Int16(3), false, 0, 1.0, 12, 1.0}, 12, "carpet level 3, white and light blue"},
        {{FigureId::Arbol, Int16(4), false, 0, 0.5, 8, 2.0}, 4, "tree level 4 at scale 2"},
        {{FigureId::Copo, Int16(4), false, 1, 2.0, 10, 1.0}, 20, "snowflake growing from level 1 to 4"},
        {{FigureId::Dragon, Int16(6), true, 4, 3.0, 10, 1.0}, 30, "dragon growing from level 4 to 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AnimationRequest& r = c.request;
        const DecodedGif gif = decode(figureGif(r));
        EXPECT_EQ(gif.frames, c.frames);
        EXPECT_TRUE(gif.loops);
        ASSERT_FALSE(gif.delays.empty());
        EXPECT_EQ(gif.delays.back(), 100 / r.fps + FrameSchedule::kHoldCentiseconds);
        const bool previous = r.previous || (r.fromLevel > 0 && r.fromLevel < r.nivel.value());
        QImage png = figureImage(figureOf(r.figura), r.nivel, r.scale, previous);
        if (r.fromLevel > 0 && r.fromLevel < r.nivel.value()) {
            QPainter painter(&png);
            paintLevelCaption(painter, png.rect(), levelCaption(r.nivel.value()));
        }
        ASSERT_EQ(gif.last.size(), png.size());
        int differing = 0;
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x)
                differing += gif.last.pixel(x, y) != png.pixel(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0);
    }
}

// Every frame of a growth says the level it shows, in the corner where no
// figure draws at any level: the caption's box is as on an empty canvas.
TEST(FigureGif, EveryFrameOfAGrowthCarriesItsLevel)
{
    // Left of the frames at x = 1260 twips, less the few pixels by which the
    // Hilbert curve's rounded step takes its top level past its frame.
    const QRect corner(0, 0, 72, 30);
    for (const Figure& f : kFigures) {
        SCOPED_TRACE(f.name);
        AnimationRequest r;
        r.figura = f.id;
        r.nivel = Int16(f.maximum);
        r.fromLevel = 1;
        r.fps = 10;
        r.seconds = 0.1 * f.maximum;  // a frame a level
        int level = 0;
        animationFrames(r, [&](const QImage& frame, int) {
            ++level;
            QImage empty(frame.size(), QImage::Format_RGB32);
            empty.fill(qRgb(kCanvasGrey.r, kCanvasGrey.g, kCanvasGrey.b));
            QPainter painter(&empty);
            paintLevelCaption(painter, empty.rect(), levelCaption(level));
            painter.end();
            EXPECT_TRUE(frame.copy(corner).convertToFormat(QImage::Format_RGB32) == empty.copy(corner)) << "level " << level;
        });
        EXPECT_EQ(level, f.maximum);
    }
}
