#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QProcess>
#include <QTemporaryDir>
#include <QWheelEvent>

#include "raster/qt_text.h"
#include "raster/raster_image.h"
#include "raster/raster_surface.h"
#include "export/figure_export.h"
#include "window_classroom_support.h"
#include "animation/figure_as_shown.h"
#include "support/by_code.h"

using namespace trevanos;
using namespace trevanos::test;

namespace {

QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

struct ZoomCase {
    const char* what;
    int figure;
    int level;
    int scale;
    double zoom;
    QPointF center;  // in twips; chosen so that the view starts on a whole device pixel
};

std::ostream& operator<<(std::ostream& os, const ZoomCase& c) { return os << c.what; }

// The same strokes drawn on one large picture of the whole canvas at the
// zoomed scale, with wide pens at the unzoomed scale, and the view's part of
// it cut out.
QImage cutFromTheWhole(const ZoomCase& c, QSize pixels)
{
    const double deviceScale = c.scale * c.zoom;
    const QPoint corner(static_cast<int>(std::lround(c.center.x() * deviceScale / kTwipsPerPixel)) - pixels.width() / 2,
                        static_cast<int>(std::lround(c.center.y() * deviceScale / kTwipsPerPixel)) - pixels.height() / 2);
    RasterSurface whole(PixelSize{corner.x() + pixels.width(), corner.y() + pixels.height()}, deviceScale,
                        ViewOrigin{0, 0}, kCanvasGrey, kRed, c.scale);
    drawFigureAsShown(whole, byCode(c.figure), c.level);
    return rgb(rasterImage(whole).copy(QRect(corner, pixels)));
}

}  // namespace

class ZoomedRender : public testing::TestWithParam<ZoomCase> {};

// trevanos-render --zoom Z --center X,Y against the same strokes drawn at the
// matching scale and cut at the matching place: the view is those pixels, the
// size of the unzoomed picture.
TEST_P(ZoomedRender, IsTheWholeFigureAtTheZoomedScaleCutAtTheView)
{
    const ZoomCase& c = GetParam();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("vista.png"));
    QProcess p;
    p.start(QStringLiteral(TREVANOS_RENDER),
            {QStringLiteral("--figure"), QString::number(c.figure), QStringLiteral("--level"),
             QString::number(c.level), QStringLiteral("--scale"), QString::number(c.scale), QStringLiteral("--zoom"),
             QString::number(c.zoom), QStringLiteral("--center"),
             QStringLiteral("%1,%2").arg(c.center.x()).arg(c.center.y()), QStringLiteral("-o"), file});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    const QImage view = rgb(QImage(file));
    EXPECT_EQ(view.size(), figureImage(byCode(c.figure), c.level, c.scale).size());
    EXPECT_EQ(view, cutFromTheWhole(c, view.size()));
}

INSTANTIATE_TEST_SUITE_P(Views, ZoomedRender, testing::Values(
    ZoomCase{"carpet level 7 at zoom 8", 7, 7, 1, 8, {4260, 3000}},
    ZoomCase{"Hilbert level 9 at zoom 4 and scale 2", 4, 9, 2, 4, {2010, 1500}},
    ZoomCase{"dragon level 12 at zoom 2.5", 3, 12, 1, 2.5, {3000, 2400}},
    ZoomCase{"tree level 9 at zoom 8", 6, 9, 1, 8, {4260, 5700}},
    ZoomCase{"Sierpinski curve level 8 at zoom 2 near a corner", 2, 8, 1, 2, {6000, 4500}},
    ZoomCase{"carpet level 4 at zoom 64", 7, 4, 1, 64, {1275, 90}}),
    [](const testing::TestParamInfo<ZoomCase>& info) { return wordsAsName(info.param.what); });

// The wheel zooms about the pointer: the canvas point under it stays there.
TEST(WindowZoom, TheWheelZoomsAboutThePointerAndADragMovesTheView)
{
    ShownWindow w;
    press(w.window, option(7));
    CanvasWidget& canvas = w.window.figureCanvas();
    const ViewPoint pointer{150, 100};  // in the canvas's drawing area
    const ViewPoint at = canvas.view().twipAt(pointer);
    const QPointF place = QPointF(pointer.x, pointer.y) + QPointF(canvas.contentsRect().topLeft());
    for (int notch = 0; notch < 3; ++notch) {
        QWheelEvent wheel(place, canvas.mapToGlobal(place), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&canvas, &wheel);
    }
    EXPECT_DOUBLE_EQ(canvas.zoom(), 1.25 * 1.25 * 1.25);
    EXPECT_NEAR(canvas.view().twipAt(pointer).x, at.x, 1e-6);
    EXPECT_NEAR(canvas.view().twipAt(pointer).y, at.y, 1e-6);
    EXPECT_TRUE(canvas.findChild<QLabel*>(QStringLiteral("zoom"))->isVisible());
    EXPECT_EQ(canvas.findChild<QLabel*>(QStringLiteral("zoom"))->text(), QStringLiteral("Zoom 2×"));

    const ViewPoint before = canvas.view().origin();
    QTest::mousePress(&canvas, Qt::LeftButton, {}, place.toPoint());
    QTest::mouseMove(&canvas, place.toPoint() + QPoint(-40, -20));
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, place.toPoint() + QPoint(-40, -20));
    const double perPixel = kTwipsPerPixel / canvas.zoom();
    EXPECT_NEAR(canvas.view().origin().x, before.x + 40 * perPixel, 1e-6);
    EXPECT_NEAR(canvas.view().origin().y, before.y + 20 * perPixel, 1e-6);

    for (int notch = 0; notch < 40; ++notch) {
        QWheelEvent wheel(place, canvas.mapToGlobal(place), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&canvas, &wheel);
    }
    EXPECT_EQ(canvas.zoom(), 1.0) << "no smaller than the whole figure";
    EXPECT_EQ(canvas.view().origin(), (ViewPoint{0, 0}));
    EXPECT_FALSE(canvas.findChild<QLabel*>(QStringLiteral("zoom"))->isVisible());
}

// What the zoomed canvas shows is the figure drawn through the view, at the
// screen's resolution, before and after the window grows; the zoom and the
// point in the middle survive the growing.
TEST(WindowZoom, TheZoomedCanvasIsTheFigureDrawnThroughItsView)
{
    ShownWindow w;
    press(w.window, option(4));
    for (int i = 0; i < 5; ++i)
        press(w.window, kPlus);
    CanvasWidget& canvas = w.window.figureCanvas();
    canvas.zoomBy(4);
    const auto drawnThroughTheView = [&] {
        const double formScale = w.window.formFactor();
        RasterSurface view(pixelSize(canvas.contentsRect().size()), formScale * canvas.zoom(), ViewOrigin{canvas.view().origin().x, canvas.view().origin().y},
                           kCanvasGrey, kRed, formScale);
        drawFigureAsShown(view, byCode(4), 6);
        return rgb(rasterImage(view).copy());
    };
    EXPECT_EQ(rgb(canvas.image()), drawnThroughTheView());

    const ViewPoint middle = canvas.view().twipAt(canvas.view().centre());
    w.window.resize(1550, 1146);
    QApplication::processEvents();
    EXPECT_EQ(canvas.zoom(), 4.0);
    EXPECT_NEAR(canvas.view().twipAt(canvas.view().centre()).x, middle.x, 1.0);
    EXPECT_NEAR(canvas.view().twipAt(canvas.view().centre()).y, middle.y, 1.0);
    EXPECT_EQ(rgb(canvas.image()), drawnThroughTheView());
}

// Saved as a PNG or copied while zoomed, the figure is the view as shown; the
// screen reader is told the zoom.
TEST(WindowZoom, SaveCopyAndTheScreenReaderTakeTheZoomedView)
{
    QTemporaryDir dir;
    ClassroomWindow w;
    w.pressAll({option(7), kPlus, kPlus});
    CanvasWidget& canvas = w.window.figureCanvas();
    canvas.zoomBy(4);
    const QImage shown = rgb(canvas.image());

    w.answers.savePath = dir.filePath(QStringLiteral("vista.png"));
    w.actions().saveAction()->trigger();
    ASSERT_TRUE(w.answers.errors.empty());
    EXPECT_EQ(rgb(QImage(w.answers.savePath)), shown);
    w.actions().copyAction()->trigger();
    EXPECT_EQ(rgb(QApplication::clipboard()->image()), shown);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&canvas);
    EXPECT_TRUE(a->text(QAccessible::Description).contains(QStringLiteral("Zoom 4×")))
        << a->text(QAccessible::Description).toStdString();

    canvas.resetZoom();
    w.actions().saveAction()->trigger();
    EXPECT_EQ(rgb(QImage(w.answers.savePath)), rgb(figureImage(byCode(7), 3))) << "the whole canvas again";
    EXPECT_FALSE(a->text(QAccessible::Description).contains(QStringLiteral("Zoom")));
}
