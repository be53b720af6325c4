#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <functional>
#include <QTemporaryDir>

#include "window/figure_export.h"
#include "window/figure_page.h"

using namespace trevanos;

namespace {

constexpr double kShape = double(kFigureCanvasWidth) / kFigureCanvasHeight;

bool anyPixel(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& test)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixel(x, y)))
                return true;
    return false;
}

// The smallest rectangle around the pure red pixels of an area.
QRectF redBounds(const QImage& image, const QRect& area)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == qRgb(255, 0, 0))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

}  // namespace

// Whatever the page, the canvas keeps its shape, fills the page's width or
// the height left above the caption, sits centred at the top, and the caption
// lies under it, inside the page.
TEST(PrintedPage, TheFigureFitsAboveItsCaption)
{
    const struct {
        const char* what;
        QSizeF area;
        double caption;
        bool byWidth;  // the width, not the height, limits the figure
    } pages[] = {
        {"A4 on its side at 1200 dpi", {13200, 9300}, 230, false},
        {"A4 upright at 1200 dpi", {9300, 13200}, 230, true},
        {"a wide strip", {4000, 1000}, 50, false},
        {"just the figure's shape", {8535, 6100 + 2 * 40}, 40, true},
    };
    for (const auto& p : pages) {
        const PageLayout l = pageLayout(p.area, p.caption);
        EXPECT_NEAR(l.figure.width() / l.figure.height(), kShape, 1e-9) << p.what;
        EXPECT_DOUBLE_EQ(l.figure.top(), 0) << p.what;
        EXPECT_NEAR(l.figure.left(), p.area.width() - l.figure.right(), 1e-9) << p.what << ": centred";
        if (p.byWidth)
            EXPECT_NEAR(l.figure.width(), p.area.width(), 1e-9) << p.what;
        else
            EXPECT_NEAR(l.figure.height(), p.area.height() - 2 * p.caption, 1e-9) << p.what;
        EXPECT_NEAR(l.caption.top() - l.figure.bottom(), p.caption, 1e-9) << p.what << ": a line apart";
        EXPECT_NEAR(l.caption.height(), p.caption, 1e-9) << p.what;
        EXPECT_LE(l.caption.bottom(), p.area.height() + 1e-9) << p.what;
        EXPECT_TRUE(QRectF(QPointF(0, 0), p.area).contains(l.figure)) << p.what;
    }
}

// On an image page, at a screen's density and at a printer's: the canvas's
// grey and the figure's red inside the figure's place, the caption's dark text
// under it, and white everywhere else.
TEST(PrintedPage, PaintsTheFigureAndItsCaptionAndNothingElse)
{
    for (const int dotsPerMeter : {3780, 23622}) {
        QImage page(1400, 1100, QImage::Format_RGB32);
        page.fill(Qt::white);
        page.setDotsPerMeterX(dotsPerMeter);
        page.setDotsPerMeterY(dotsPerMeter);
        ASSERT_EQ(paintFigurePage(page, 3, 6), QString());

        const QFontMetricsF metrics(pageCaptionFont(), &page);
        const PageLayout l = pageLayout(page.size(), metrics.height());
        const QRect figure = l.figure.toAlignedRect();
        const QRect caption = l.caption.toAlignedRect();
        const QRect inner = figure.adjusted(2, 2, -2, -2);
        const auto red = [](QRgb c) { return c == qRgb(255, 0, 0); };
        EXPECT_TRUE(anyPixel(page, inner, red)) << dotsPerMeter << ": the dragon's strokes";
        // Where the strokes lie, as a share of the canvas, the same as in the saved picture.
        const QRectF drawn = redBounds(page, inner);
        const QRectF saved = redBounds(figureImage(3, 6), QRect(0, 0, 569, 407));
        const QRectF onPage(figure.left() + saved.left() / 569 * figure.width(),
                            figure.top() + saved.top() / 407 * figure.height(),
                            saved.width() / 569 * figure.width(), saved.height() / 407 * figure.height());
        const double tolerance = figure.width() / 569.0 * 2;  // a pen's width or so
        for (const auto& [a, b] : {std::pair{drawn.left(), onPage.left()}, {drawn.top(), onPage.top()},
                                   {drawn.right(), onPage.right()}, {drawn.bottom(), onPage.bottom()}})
            EXPECT_NEAR(a, b, tolerance) << dotsPerMeter;
        EXPECT_TRUE(anyPixel(page, inner, [](QRgb c) { return c == qRgb(224, 224, 224); })) << dotsPerMeter;
        EXPECT_FALSE(anyPixel(page, inner, [](QRgb c) { return c == qRgb(255, 255, 255); }))
            << dotsPerMeter << ": no paper shows through the canvas";
        EXPECT_TRUE(anyPixel(page, caption, [](QRgb c) { return qGray(c) < 100; })) << dotsPerMeter;

        QImage rest = page;
        {
            QPainter blank(&rest);
            blank.fillRect(figure, Qt::white);
            blank.fillRect(caption, Qt::white);
        }
        EXPECT_FALSE(anyPixel(rest, rest.rect(), [](QRgb c) { return c != qRgb(255, 255, 255); }))
            << dotsPerMeter << ": nothing outside the figure and its caption";
    }
}

// A PDF page holds the figure as lines: it stays small however large the page.
TEST(PrintedPage, APdfPageHoldsLinesNotPixels)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("hilbert.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setResolution(1200);
        writer.setPageOrientation(QPageLayout::Landscape);
        ASSERT_EQ(paintFigurePage(writer, 4, 5), QString());
    }
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_FALSE(bytes.contains("/Subtype /Image")) << "no picture of pixels in it";

    QPdfWriter nowhere(dir.filePath(QStringLiteral("no-such-folder/hilbert.pdf")));
    EXPECT_FALSE(paintFigurePage(nowhere, 4, 5).isEmpty());
}
