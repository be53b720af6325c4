#include <QImage>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "animation/figure_as_shown.h"
#include "animation/level_change.h"
#include "canvas/drawing.h"
#include "canvas/twips.h"
#include "projector_support.h"
#include "window/projector/projected_picture.h"

namespace trevanos {
namespace {

// The share of the box's pixels in the figure's colour.
double penShare(const QImage& image, const Box& box, Rgb pen)
{
    const QRgb wanted = qRgb(pen.r, pen.g, pen.b) & 0xFFFFFF;
    long long inked = 0;
    for (int y = box.top; y <= box.bottom; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = box.left; x <= box.right; ++x)
            inked += (row[x] & 0xFFFFFF) == wanted;
    }
    return static_cast<double>(inked) / (static_cast<double>(box.width()) * box.height());
}

struct Projected {
    Drawing drawing;
    Extent extent;
};

Projected projected(const Figure& figure, int nivel)
{
    Projected p;
    RecordingSurface recorder(p.drawing, kRed);
    drawFigureAsShown(recorder, figure, Int16(nivel), false);
    p.extent = figureExtent(figure, Int16(nivel), false);
    return p;
}

std::vector<int> levelsOf(const Figure& figure) { return {1, (figure.maximum + 1) / 2, figure.maximum}; }


// Every figure at its first, middle and last level fills the screen but for
// the margins and the caption's band, on a full-HD and on a 4K screen, drawn as the projector draws.
TEST(ProjectorPicture, FigureFillsTheScreen)
{
    for (const Figure& figure : kFigures) {
        for (const int nivel : levelsOf(figure)) {
            const Projected p = projected(figure, nivel);
            for (const Screen& screen : kScreens) {
                ProjectedPicture picture(screen.pixels, p.extent, {}, PenChoice::Medium, Backdrop::Grey);
                picture.draw(p.drawing);
                const QImage image = picture.image();
                const Box box = inkBox(image, backgroundOf(Backdrop::Grey));
                const double across = static_cast<double>(box.width()) / image.width();
                const double down = static_cast<double>(box.height()) / image.height();
                SCOPED_TRACE(std::string(figure.name) + " level " + std::to_string(nivel) + " on " + screen.name);
                EXPECT_TRUE(across >= 0.85 || down >= 0.85) << across << " across, " << down << " down";
                EXPECT_LE(across, 1.0 - kProjectorMargin);
                EXPECT_LE(down, 1.0 - kProjectorMargin);
                // The caption's band below the figure stays free for its name, but
                // for the strokes' width: the tree's trunk has a wide pen of its own.
                EXPECT_LE(box.bottom, image.height() * (1.0 - kProjectorCaptionBand + 0.01));
            }
        }
    }
}

// The wheel zooms about the pointer: the twip under it stays under it, in the
// middle, near a corner and over the caption's band, zooming in and out again,
// with the numbers' lines under the figure or without, beside the link's code or not.
TEST(ProjectorFrame, ZoomKeepsThePointUnderThePointer)
{
    const Projected p = projected(*figureByCode(3), 6);
    const int w = 1920;
    const int h = 1080;
    const auto twipAt = [&](const ProjectorZoom& z, double x, double y) {
        const ProjectorFrame f = fitFrame(p.extent, w, h, z);
        return std::pair{f.originX + x * kTwipsPerPixel / f.scale, f.originY + y * kTwipsPerPixel / f.scale};
    };
    const struct {
        double x, y, zoom;
    } cases[] = {{960, 540, 2}, {700, 300, 4}, {1000, 1040, 3}, {960, 540, 1}};
    for (const auto& [wordLines, code] : {std::pair{1, 0.0}, std::pair{1 + kNumbersLines, 0.0}, std::pair{1, 0.4}}) {
        ProjectorZoom zoom;
        zoom.wordLines = wordLines;
        zoom.codeShare = code;
        for (const auto& c : cases) {
            const auto before = twipAt(zoom, c.x, c.y);
            zoomAbout(zoom, p.extent, w, h, c.zoom, c.x, c.y);
            EXPECT_EQ(zoom.wordLines, wordLines);
            EXPECT_EQ(zoom.codeShare, code);
            if (zoom.zoom == 1.0)
                continue;  // back at the whole figure, which lies where it first lay
            const auto after = twipAt(zoom, c.x, c.y);
            EXPECT_NEAR(after.first, before.first, 0.5) << c.x << "," << c.y << " under " << wordLines << " lines";
            EXPECT_NEAR(after.second, before.second, 0.5) << c.x << "," << c.y << " under " << wordLines << " lines";
        }
    }
}

// A wide pen thickens the strokes but closes none of the figure's gaps: the
// share of the figure's colour in its box stays near the fine pen's.
TEST(ProjectorPicture, WidePensKeepTheStructure)
{
    const QSize screen(1920, 1080);
    for (const Figure& figure : kFigures) {
        for (int nivel = 1; nivel <= figure.maximum; ++nivel) {
            const Projected p = projected(figure, nivel);
            ProjectedPicture fine(screen, p.extent, {}, PenChoice::Fine, Backdrop::Grey);
            fine.draw(p.drawing);
            const Box box = inkBox(fine.image(), backgroundOf(Backdrop::Grey));
            const double fineShare = penShare(fine.image(), box, kRed);
            for (const PenChoice pen : {PenChoice::Medium, PenChoice::Thick}) {
                ProjectedPicture wide(screen, p.extent, {}, pen, Backdrop::Grey);
                wide.draw(p.drawing);
                const double share = penShare(wide.image(), box, kRed);
                SCOPED_TRACE(std::string(figure.name) + " level " + std::to_string(nivel));
                EXPECT_NEAR(share, fineShare, 0.15) << "pen of " << wide.penPixels() << " pixels";
            }
        }
    }
}

// Compared with the level before, what a level adds, in blue, takes the
// projector's pen as the figure's own strokes do, so both read from the back.
TEST(ProjectorPicture, WhatALevelAddsTakesThePenAsTheFigureDoes)
{
    Drawing drawing;
    RecordingSurface recorder(drawing, kRed);
    recorder.line(1000, 1000, 5000, 1000);
    recorder.line(1000, 3000, 5000, 3000, kNewStroke);
    Extent extent;
    extent.left = 1000;
    extent.top = 1000;
    extent.right = 5000;
    extent.bottom = 3000;
    extent.empty = false;
    extent.shortest = 4000;
    ProjectedPicture thick({1920, 1080}, extent, {}, PenChoice::Thick, Backdrop::Grey);
    thick.draw(drawing);
    const Box box = inkBox(thick.image(), backgroundOf(Backdrop::Grey));
    const double pen = penShare(thick.image(), box, kRed);
    EXPECT_GT(thick.penPixels(), 1);
    EXPECT_GT(pen, 0.0);
    EXPECT_NEAR(penShare(thick.image(), box, kNewStroke), pen, 0.05 * pen);
}

}  // namespace
}  // namespace trevanos
