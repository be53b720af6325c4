/*
 * Runs the trevanos-render program as a separate process and checks what it writes with -o. render
 * starts the program at the path given by TREVANOS_RENDER, waits for it to finish and returns its
 * exit code and standard error. Each test gets a fresh temporary directory from the RenderPicture
 * fixture. A PNG must match, pixel for pixel, what a RasterSurface draws for the same figure,
 * level and scale. An SVG must be laid out in twips. Every failure must exit with code 2, print
 * one line that names the file, and leave nothing in the directory.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "canvas/twips.h"
#include "raster/qt_text.h"
#include "raster/raster_image.h"
#include "raster/raster_surface.h"
#include "pixels_support.h"

// trevanos-render -o: the figure as a PNG or an SVG picture.
namespace trevanos {
namespace {

struct Outcome {
    int exitCode;
    QByteArray err;
};

// Standard error is read only after the wait, so a test sees the program's whole message; the wait
// is capped at two minutes.
Outcome render(const QStringList& arguments)
{
    QProcess p;
    p.start(QStringLiteral(TREVANOS_RENDER), arguments);
    p.waitForFinished(120000);
    return {p.exitCode(), p.readAllStandardError()};
}

class RenderPicture : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Directories are listed as well as files, so a directory left behind by a failed write also
    // shows up.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }

    QTemporaryDir dir;
};

TEST_F(RenderPicture, PngIsTheRasterSurfacesImage)
{
    // Two cases: figure 3 at level 7 at scale 1, and figure 7 at level 2 at scale 2.
    for (const auto& [scale, figure, level] : {std::tuple{1, 3, 7}, std::tuple{2, 7, 2}}) {
        const QString png = path("figure.png");
        const Outcome r = render({"--figure", QString::number(figure), "--level", QString::number(level), "--scale",
                              QString::number(scale), "-o", png});
        ASSERT_EQ(r.exitCode, 0) << r.err.constData();
        EXPECT_TRUE(r.err.isEmpty());

        RasterSurface expected(kFigureCanvasWidth, kFigureCanvasHeight, scale, kCanvasGrey, kRed);
        test::drawFigureAt(expected, figure, level);
        const QImage written(png);
        ASSERT_EQ(written.size(), rasterImage(expected).size());
        // The written file is converted to the raster image's RGB32 format, so that QImage
        // equality compares pixels rather than storage formats.
        EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), rasterImage(expected)) << figure << " at " << level;
        // 96 dpi is 96 / 0.0254 ≈ 3779.5 dots per metre, so 3780 times the scale within one.
        EXPECT_NEAR(written.dotsPerMeterX(), 3780 * scale, 1) << "96 dpi times the scale";
    }
}

TEST_F(RenderPicture, SvgIsLaidOutInTwips)
{
    const QString svg = path("figure.svg");
    const Outcome r = render({"--figure", "hilbert", "--level", "3", "-o", svg});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, kFigureCanvasWidth, kFigureCanvasHeight));
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("m1260 5h6000v6000h-6000v-6000")) << "the frame, one path in twips";
    EXPECT_TRUE(text.contains("stroke=\"#c0ffff\"")) << "the grid";
}

// Failures leave nothing behind: no picture, no temporary file beside it.
TEST_F(RenderPicture, FailuresExitWithTwoAndLeaveNoFile)
{
    // A directory named taken.png blocks that output path, and it must be the only entry left
    // after every case.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.png")));
    const struct {
        const char* what;
        QString output;
        const char* mentions;
    } cases[] = {
        {"unknown kind", path("figure.bmp"), ".png, .svg or .pdf"},
        {"no kind at all", path("figure"), ".png, .svg or .pdf"},
        {"a PDF in a missing directory", path("missing/figure.pdf"), "cannot write"},
        {"directory missing", path("missing/figure.png"), "cannot write"},
        {"a directory in the way", path("taken.png"), "cannot write"},
        {"an SVG in a missing directory", path("missing/figure.svg"), "cannot write"},
    };
    for (const auto& c : cases) {
        const Outcome r = render({"--figure", "copo", "--level", "3", "-o", c.output});
        EXPECT_EQ(r.exitCode, 2) << c.what;
        // Exactly one newline means the error is a single line.
        EXPECT_EQ(r.err.count('\n'), 1) << c.what << ": " << r.err.constData();
        EXPECT_TRUE(r.err.contains(c.mentions)) << c.what << ": " << r.err.constData();
        EXPECT_TRUE(r.err.contains(c.output.toLocal8Bit())) << c.what << ": names the file";
        EXPECT_EQ(files(), QStringList{QStringLiteral("taken.png")}) << c.what;
    }
}

}  // namespace
}  // namespace trevanos
