#include <gtest/gtest.h>

#include "animation/faint_surface.h"
#include "animation/level_change.h"
#include "canvas/twips.h"
#include "logic/projector_frame.h"
#include "logic/projector_look.h"

namespace trevanos {
namespace {

// The ratio a reader's eye weighs two colours by, against pairs whose ratio is
// known.
TEST(ProjectorColours, ContrastIsTheAccessibilityGuidelinesRatio)
{
    const struct {
        Rgb a, b;
        double ratio;
    } cases[] = {{kBlack, kWhite, 21.0},
                 {kWhite, kBlack, 21.0},
                 {kCanvasGrey, kCanvasGrey, 1.0},
                 {kRed, kWhite, 4.0},
                 {kRed, kCanvasGrey, 3.03}, // the canvas's own look, too faint for a room
                 {Rgb{119, 119, 119}, kWhite, 4.48}};
    for (const auto& c : cases)
        EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.01) << int{c.a.r} << "," << int{c.a.g} << "," << int{c.a.b};
}

// The look a projector starts with: the figure, the level before, what a
// construction adds and the words, each against the background.
TEST(ProjectorColours, TheClassroomBackdropReadsFromTheBack)
{
    const BackdropColours look = coloursOf(kFirstBackdrop);
    const Rgb back = look.background;
    const Rgb figure = look.named(kRed);
    const Rgb before = look.named(FaintSurface::tint(kRed));
    const Rgb added = look.named(kNewStroke);
    EXPECT_EQ(figure, look.pen);
    EXPECT_GE(contrastRatio(figure, back), 7.0);
    EXPECT_GE(contrastRatio(before, back), 3.0);
    EXPECT_GE(contrastRatio(figure, back) / contrastRatio(before, back), 2.0) << "the level before stays behind";
    EXPECT_GE(contrastRatio(added, back), 4.5);
    EXPECT_GE(contrastRatio(added, figure), 2.0) << "a construction's new strokes stand apart from the rest";
    EXPECT_EQ(look.named(kWhite), back) << "the carpet's holes are the background";
    EXPECT_GE(contrastRatio(wordsInk(kFirstBackdrop), back), 7.0);
}

// The words a 40th of the screen's height or more in capitals (0.69 of the
// font in Liberation Sans), at any screen.
TEST(ProjectorColours, TextGrowsWithTheScreen)
{
    for (const int lines : {600, 720, 768, 1080, 1200, 1440, 2160, 4320}) {
        const int pixels = readableTextPixels(lines);
        EXPECT_GE(pixels * 0.69, lines / 40.0) << lines;
        EXPECT_LE(pixels, lines / 20) << lines;
    }
}

// The figure stays above the band its lines of words take, and left of the
// link's QR code where one is shown, and fills what is left.
TEST(ProjectorColours, TheFigureLeavesTheWordsTheirBand)
{
    const struct {
        const char* name;
        Extent extent;
    } figures[] = {{"tall", {0, 0, 3000, 6000, false}},
                   {"square", {0, 0, 6000, 6000, false}},
                   {"wide", {0, 0, 9000, 1000, false}}};
    for (const auto& f : figures)
        for (const int wordLines : {1, 1 + kNumbersLines})
            for (const double code : {0.0, 0.35})
                for (const auto& [w, h] : {std::pair{1920, 1080}, std::pair{3840, 2160}, std::pair{1024, 768}}) {
                    SCOPED_TRACE(std::string(f.name) + " with " + std::to_string(wordLines) + " lines and code " +
                                 std::to_string(code) + " on " + std::to_string(h));
                    ProjectorZoom zoom;
                    zoom.wordLines = wordLines;
                    zoom.codeShare = code;
                    const ProjectorFrame frame = fitFrame(f.extent, w, h, zoom);
                    const auto row = [&](double twip) { return (twip - frame.originY) * frame.scale / kTwipsPerPixel; };
                    const auto column = [&](double twip) {
                        return (twip - frame.originX) * frame.scale / kTwipsPerPixel;
                    };
                    const double bandTop = h * (1.0 - wordsBand(wordLines));
                    EXPECT_LE(row(f.extent.bottom), bandTop + 0.5);
                    EXPECT_GE(row(f.extent.top), h * kProjectorMargin - 0.5);
                    EXPECT_GE(column(f.extent.left), w * kProjectorMargin - 0.5);
                    EXPECT_LE(column(f.extent.right), w * (1 - kProjectorMargin - code) + 0.5);
                    const double across =
                        (column(f.extent.right) - column(f.extent.left)) / (w * (1 - 2 * kProjectorMargin - code));
                    const double down = (row(f.extent.bottom) - row(f.extent.top)) / (bandTop - h * kProjectorMargin);
                    EXPECT_NEAR(std::max(across, down), 1.0, 1e-9);
                }
    EXPECT_DOUBLE_EQ(wordsBand(1), kProjectorCaptionBand) << "without numbers the frame is the one it always was";
}

} // namespace
} // namespace trevanos
