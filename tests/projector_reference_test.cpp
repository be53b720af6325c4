#include <QImage>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

#include "animation/figure_as_shown.h"
#include "canvas/drawing.h"
#include "canvas/twips.h"
#include "reference_surface.h"
#include "window/projector/projected_picture.h"

namespace trevanos {
namespace {

// The first pixels where two pictures of one size differ.
std::string firstDifferences(const QImage& a, const QImage& b)
{
    std::ostringstream out;
    int shown = 0;
    for (int y = 0; y < a.height() && shown < 5; ++y)
        for (int x = 0; x < a.width() && shown < 5; ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                out << "(" << x << ", " << y << ") " << std::hex << a.pixel(x, y) << " / " << b.pixel(x, y)
                    << std::dec << "\n";
                ++shown;
            }
    return out.str();
}

bool shows(const QImage& image, Rgb colour)
{
    const QRgb wanted = qRgb(colour.r, colour.g, colour.b);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == wanted)
                return true;
    return false;
}

// The projector's picture as the plain reference draws the same calls with
// the same pen and colours.
QImage referencePicture(const ProjectedPicture& picture, const Drawing& drawing, const Extent& extent, QSize size,
                        Backdrop backdrop)
{
    const ProjectorFrame& f = picture.frame();
    const BackdropColours colours = coloursOf(backdrop);
    test::ReferenceSurface plain({size.width(), size.height(), f.scale, f.originX, f.originY, 1.0},
                                 colours.background, colours.pen);
    const double shortest = extent.shortest * f.scale / kTwipsPerPixel;
    RestyledSurface restyled(plain, picture.penPixels(), f.scale, widestPen(shortest), colours);
    drawing.replay(restyled);
    restyled.finish();
    return plain.image();
}

struct Case {
    const char* name;
    QSize screen;
    Backdrop backdrop;
};

// Every figure at its highest level on the projector: drawn into the pixels
// of the picture before it (another figure's), its carpet's runs handed on
// whole, the picture is the plain reference's, pixel for pixel; on black
// every named colour changes too.
TEST(ProjectorPicture, RecycledPicturesDrawAsTheReference)
{
    const Case cases[] = {{"full HD on grey", {1920, 1080}, Backdrop::Grey},
                          {"720 lines on black", {1280, 720}, Backdrop::Black}};
    for (const Case& c : cases) {
        std::unique_ptr<ProjectedPicture> picture;
        for (const Figure& figure : kFigures) {
            SCOPED_TRACE(std::string(figure.name) + ", " + c.name);
            Drawing drawing;
            RecordingSurface recorder(drawing, kRed);
            drawFigureAsShown(recorder, figure, figure.maximum, false);
            const Extent extent = figureExtent(figure, figure.maximum, false);
            picture = std::make_unique<ProjectedPicture>(c.screen, extent, ProjectorZoom{}, PenChoice::Medium,
                                                         c.backdrop, std::move(picture));
            picture->draw(drawing);
            const QImage fast = picture->image();
            const QImage plain = referencePicture(*picture, drawing, extent, c.screen, c.backdrop);
            ASSERT_EQ(fast.size(), plain.size());
            EXPECT_TRUE(fast == plain) << "pixels (x, y) that differ, projector / reference:\n"
                                       << firstDifferences(fast, plain);
            if (c.backdrop == Backdrop::Black)
                EXPECT_FALSE(shows(fast, kWhite)) << "the carpet's holes are the background";
        }
    }
}

}  // namespace
}  // namespace trevanos
