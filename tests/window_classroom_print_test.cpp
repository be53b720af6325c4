#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <functional>
#include <QTemporaryDir>

#include "window/files/figure_dialogs.h"
#include "export/figure_export.h"
#include "export/figure_page.h"
#include "fractal/figure_fractal.h"
#include "support/paper_pixels.h"
#include "window_classroom_support.h"
#include "support/by_code.h"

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

// The smallest rectangle around the red pixels of an area.
QRectF redBounds(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& red)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (red(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

}  // namespace

// The canvas keeps its shape and its size on the screen, 1440 twips to the
// inch, where the page has room for it, and shrinks to the page's width or to
// the height left beside the caption where not; with the caption a line under
// it, the two sit in the middle of the page.
TEST(PrintedPage, TheFigureKeepsItsSizeAboveItsCaption)
{
    enum class Limit { OwnSize, Width, Height };
    const struct {
        const char* what;
        QSizeF area;
        double dpi;
        double caption;
        Limit limit;
    } pages[] = {
        {"A4 upright inside 15 mm margins at 1200 dpi", {8504, 13181}, 1200, 230, Limit::OwnSize},
        {"A4 on its side at 1200 dpi", {13181, 8504}, 1200, 230, Limit::OwnSize},
        {"a narrow strip", {3000, 13000}, 1200, 50, Limit::Width},
        {"a wide strip", {4000, 1000}, 600, 50, Limit::Height},
    };
    for (const auto& p : pages) {
        const PageLayout l = pageLayout(p.area, p.dpi, p.caption);
        EXPECT_NEAR(l.figure.width() / l.figure.height(), kShape, 1e-9) << p.what;
        EXPECT_NEAR(l.figure.left(), p.area.width() - l.figure.right(), 1e-9) << p.what << ": centred across";
        EXPECT_NEAR(l.figure.top(), p.area.height() - l.caption.bottom(), 1e-9) << p.what << ": centred down";
        switch (p.limit) {
        case Limit::OwnSize:
            EXPECT_NEAR(l.figure.width(), kFigureCanvasWidth / 1440.0 * p.dpi, 1e-9) << p.what;
            break;
        case Limit::Width:
            EXPECT_NEAR(l.figure.width(), p.area.width(), 1e-9) << p.what;
            break;
        case Limit::Height:
            EXPECT_NEAR(l.figure.height(), p.area.height() - 2 * p.caption, 1e-9) << p.what;
            break;
        }
        EXPECT_NEAR(l.caption.top() - l.figure.bottom(), p.caption, 1e-9) << p.what << ": a line apart";
        EXPECT_NEAR(l.caption.height(), p.caption, 1e-9) << p.what;
        EXPECT_TRUE(QRectF(QPointF(0, 0), p.area).contains(l.figure)) << p.what;
    }
}

// On an image page, at a screen's density and at a printer's: the figure's
// red inside the figure's place, where the saved picture has it; the
// caption's dark text under it; white paper everywhere else, the canvas's
// grey included.
TEST(PrintedPage, PaintsTheFigureAndItsCaptionOnWhitePaper)
{
    for (const int dotsPerMeter : {3780, 23622}) {
        QImage page(1400, 1100, QImage::Format_RGB32);
        page.fill(Qt::white);
        page.setDotsPerMeterX(dotsPerMeter);
        page.setDotsPerMeterY(dotsPerMeter);
        ASSERT_EQ(paintFractalPage(page, FigureFractal(byCode(3)), 6), QString());

        const QFontMetricsF metrics(pageCaptionFont(), &page);
        const PageLayout l = pageLayout(page.size(), page.logicalDpiY(), metrics.height());
        const QRect figure = l.figure.toAlignedRect();
        const QRect caption = l.caption.toAlignedRect();
        const auto red = [](QRgb c) { return qRed(c) > 200 && qGreen(c) < 150; };
        // Where the strokes lie, as a share of the canvas, the same as in the saved picture.
        const QRectF drawn = redBounds(page, figure, red);
        const QImage saved = figureImage(byCode(3), 6);
        const QRectF shown = redBounds(saved, saved.rect(), [](QRgb c) { return c == qRgb(255, 0, 0); });
        const QRectF onPage(figure.left() + shown.left() / 569 * figure.width(),
                            figure.top() + shown.top() / 407 * figure.height(),
                            shown.width() / 569 * figure.width(), shown.height() / 407 * figure.height());
        const double tolerance = figure.width() / 569.0 * 2;  // a screen pixel's width or so
        for (const auto& [a, b] : {std::pair{drawn.left(), onPage.left()}, {drawn.top(), onPage.top()},
                                   {drawn.right(), onPage.right()}, {drawn.bottom(), onPage.bottom()}})
            EXPECT_NEAR(a, b, tolerance) << dotsPerMeter;
        EXPECT_FALSE(anyPixel(page, figure, [](QRgb c) { return c == qRgb(224, 224, 224); }))
            << dotsPerMeter << ": no canvas grey on paper";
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
        ASSERT_EQ(paintFractalPage(writer, FigureFractal(byCode(4)), 5), QString());
    }
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_FALSE(bytes.contains("/Subtype /Image")) << "no picture of pixels in it";

    QPdfWriter nowhere(dir.filePath(QStringLiteral("no-such-folder/hilbert.pdf")));
    EXPECT_FALSE(paintFractalPage(nowhere, FigureFractal(byCode(4)), 5).isEmpty());
}

// Printed through the window's command to a PDF printer, the page shows the
// figure as the saved PNG does, within what the smoothing of its edges takes
// (see paper_differential_test.cpp).
TEST(PrintedPage, APrintedPdfLooksLikeThePng)
{
    if (test::tool("pdftoppm").isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("impresa.pdf"));
    test::ClassroomWindow w;
    w.pressAll({test::option(4), test::kPlus, test::kPlus, test::kPlus, test::kPlus});
    w.answers.setPrinter = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    w.actions().printAction()->trigger();
    ASSERT_TRUE(w.answers.errors.empty());

    const QImage page = test::pdfPixels(pdf, 96);
    ASSERT_FALSE(page.isNull());
    const auto printed = test::colourShares(page, test::pdfFigureSquare(96));
    const auto png = test::colourShares(figureImage(byCode(4), 5).convertToFormat(QImage::Format_RGB32),
                                        test::figureSquare({0, 0}, 1.0 / 15, 1.0 / 15));
    for (std::size_t s = 1; s < 4; ++s)
        EXPECT_NEAR(printed[s], png[s], 1.5 + png[s] / 4) << test::kShadeNames[s];
    EXPECT_GT(printed[1], 5) << "the curve is there";
}

// Qt's Spanish leaves a few words of the print dialog in English; the
// program supplies them, and passes every other word on untouched.
TEST(PrintedPage, ThePrintDialogSpeaksSpanish)
{
    completePrintWords();
    completePrintWords();  // once is enough, twice does no harm
    EXPECT_EQ(QCoreApplication::translate("QPrintSettingsOutput", "Double Sided Printing"),
              QStringLiteral("Impresión a doble cara"));
    EXPECT_EQ(QCoreApplication::translate("QPrintSettingsOutput", "Pages"), QStringLiteral("Páginas"));
    EXPECT_EQ(QCoreApplication::translate("QPrintPropertiesWidget", "Advanced"), QStringLiteral("Avanzado"));
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print range"), QStringLiteral("Print range"));
}
