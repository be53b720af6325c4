#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <ostream>
#include <string>

#include "support/paper_pixels.h"
#include "export/figure_export.h"
#include "export/figure_names.h"
#include "support/by_code.h"

using namespace trevanos;
using namespace trevanos::test;

namespace {

constexpr int kPngWidth = kFigureCanvasWidth / kTwipsPerPixel;  // 569
constexpr int kPngHeight = 407;

// Below its top level a figure's strokes are at least a screen pixel apart and
// the paper's pen is as wide as the screen's: the SVG or PDF shows what the
// PNG shows. At the top levels the strokes come closer than a pixel, and the
// PNG's pen covers what lies between them while the paper's hairline does
// not; the carpet's holes get narrower than a pixel, and the PNG's pen makes
// them wider.
enum class Expect { SameAsPng, StrokesFinerThanPng, HolesFinerThanPng };

struct Row {
    int figura;
    int nivel;
    Expect expect;
    // The red share at a printer's density, where it matters: the true carpet
    // at level 7 is 44-49% red; the Hilbert curve at level 9 is no solid block.
    double redAtLeast = 0;
    double redAtMost = 100;
};

std::string rowName(const Row& r)
{
    return figureFileStem(byCode(r.figura), r.nivel).toStdString();
}

void PrintTo(const Row& r, std::ostream* out)
{
    *out << figureAndLevel(byCode(r.figura), r.nivel).toStdString();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

std::array<double, 4> pngShares(const Row& r)
{
    const QImage png = figureImage(byCode(r.figura), r.nivel).convertToFormat(QImage::Format_RGB32);
    return colourShares(png, figureSquare({0, 0}, 1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel));
}

// The size of the canvas at the PNG's size, and at a printer's 300 dots per inch.
constexpr int kPrinterDpi = 300;
const QSize kAtPrinter(kFigureCanvasWidth * kPrinterDpi / 1440, kFigureCanvasHeight * kPrinterDpi / 1440);

QRectF squareIn(QSize canvas)
{
    return figureSquare({0, 0}, double(canvas.width()) / kFigureCanvasWidth,
                        double(canvas.height()) / kFigureCanvasHeight);
}

class PaperLikePng : public testing::TestWithParam<Row> {
protected:
    void SetUp() override
    {
        if (tool("rsvg-convert").isEmpty() || tool("pdftoppm").isEmpty())
            GTEST_SKIP() << "rsvg-convert (librsvg2-bin) or pdftoppm (poppler-utils) is not installed";
    }

    // At the PNG's size a stroke of the PNG covers whole pixels, while the
    // paper's is smoothed over the two it falls between, and the nearest
    // colour counts each of those one way or the other: up to a pixel per
    // stroke across, a quarter of a colour's share at these levels (measured:
    // at most 0.2 of it, Sierpinski at level 4). Where two colours mix,
    // neither may count: 1.5 points more (measured: 0.9, the carpet's blue
    // lines at level 1). A figure missing, in the wrong place or the wrong
    // colour, or the carpet's holes the wrong size, is far outside that.
    static void sameAsPng(const std::array<double, 4>& paper, const std::array<double, 4>& png, const char* format)
    {
        for (std::size_t s = 1; s < 4; ++s)
            EXPECT_NEAR(paper[s], png[s], 1.5 + png[s] / 4) << format << " " << kShadeNames[s];
    }

    // At the top levels, at a printer's density, the paper shows no more of
    // the figure's red than the PNG (a point of leeway for the smoothing), and
    // still the figure; what lies under it (the Hilbert grid) shows more.
    static void strokesFinerThanPng(double paper, double png, const char* format)
    {
        EXPECT_LE(paper, png + 1) << format;
        EXPECT_GE(paper, png / 8) << format << ": the figure is there";
    }

    void check(const std::array<double, 4>& paper, const char* format)
    {
        const Row& r = GetParam();
        const std::array<double, 4> png = pngShares(r);
        if (r.expect == Expect::SameAsPng)
            sameAsPng(paper, png, format);
        else if (r.expect == Expect::StrokesFinerThanPng)
            strokesFinerThanPng(paper[1], png[1], format);
        else
            EXPECT_GE(paper[1], png[1] - 1) << format << ": holes no wider than the PNG's";
        EXPECT_GE(paper[1], r.redAtLeast) << format;
        EXPECT_LE(paper[1], r.redAtMost) << format;
    }

    QTemporaryDir dir;
};

TEST_P(PaperLikePng, SvgRenderedBack)
{
    const Row& r = GetParam();
    const QString svg = dir.filePath(QStringLiteral("figura.svg"));
    writeFile(svg, figureSvg(byCode(r.figura), r.nivel));
    const QSize size = r.expect == Expect::SameAsPng ? QSize(kPngWidth, kPngHeight) : kAtPrinter;
    const QImage pixels = svgPixels(svg, size.width(), size.height());
    ASSERT_FALSE(pixels.isNull());
    check(colourShares(pixels, squareIn(size)), "svg");
}

TEST_P(PaperLikePng, PdfRenderedBack)
{
    const Row& r = GetParam();
    const QString pdf = dir.filePath(QStringLiteral("figura.pdf"));
    writeFile(pdf, figurePdf(byCode(r.figura), r.nivel));
    const int dpi = r.expect == Expect::SameAsPng ? 96 : kPrinterDpi;
    const QImage pixels = pdfPixels(pdf, dpi);
    ASSERT_FALSE(pixels.isNull());
    check(colourShares(pixels, pdfFigureSquare(dpi)), "pdf");
}

constexpr Expect kSame = Expect::SameAsPng;
constexpr Expect kFinerStrokes = Expect::StrokesFinerThanPng;
const Row kRows[] = {
    {0, 1, kSame}, {0, 4, kSame}, {0, 7, kFinerStrokes},
    {1, 1, kSame}, {1, 4, kSame}, {1, 7, kFinerStrokes},
    {2, 1, kSame}, {2, 4, kSame}, {2, 8, kFinerStrokes},
    {3, 1, kSame}, {3, 7, kSame}, {3, 14, kFinerStrokes},
    {4, 1, kSame}, {4, 5, kSame}, {4, 9, kFinerStrokes, 0, 90},
    {5, 1, kSame}, {5, 3, kSame}, {5, 5, kFinerStrokes},
    {6, 1, kSame}, {6, 5, kSame}, {6, 9, kFinerStrokes},
    {7, 1, kSame}, {7, 4, kSame}, {7, 7, Expect::HolesFinerThanPng, 35, 60},
};

INSTANTIATE_TEST_SUITE_P(EachFigureLowMiddleTop, PaperLikePng, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) {
                             std::string name = rowName(info.param);
                             for (char& c : name)
                                 if (c == '-')
                                     c = '_';
                             return name;
                         });

}  // namespace

// The top levels are the largest files: every one at most 5 MB, the two
// densest curves at most 2 MB, as a reader's viewer opens them at once.
TEST(PaperSizes, TopLevelsStaySmall)
{
    constexpr qsizetype kMB = 1024 * 1024;
    const struct {
        int figura;
        int nivel;
        qsizetype most;
    } rows[] = {
        {0, 7, 5 * kMB}, {1, 7, 5 * kMB}, {2, 8, 2 * kMB}, {3, 14, 5 * kMB},
        {4, 9, 2 * kMB}, {5, 5, 5 * kMB}, {6, 9, 5 * kMB}, {7, 7, 5 * kMB},
    };
    for (const auto& r : rows) {
        EXPECT_LE(figureSvg(byCode(r.figura), r.nivel).size(), r.most) << figureFileStem(byCode(r.figura), r.nivel).toStdString();
        EXPECT_LE(figurePdf(byCode(r.figura), r.nivel).size(), r.most) << figureFileStem(byCode(r.figura), r.nivel).toStdString();
    }
}
