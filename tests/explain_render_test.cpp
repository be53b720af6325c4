// trevanos-render --explain: the box as a trace and as a picture.
#include <gtest/gtest.h>

#include "figures/figure_table.h"
#include "support/run_render.h"

#include <algorithm>
#include <ostream>
#include <string>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace {

using trevanos::test::render;
using Result = trevanos::test::RenderResult;

// The trace of explanation 3, the dragon, must open with the clear, the corner dot, the title, a
// blank line, the red heading and the switch back to black, and must close with the diagram's
// pen-width reset.
TEST(ExplainTrace, IsTheFirstExplanationAfterStartUp)
{
    // With "--trace" the box's calls come back on standard output, one per line, as the head list
    // below spells them.
    const Result r = render({"--explain", "3", "--trace"});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    const QList<QByteArray> lines = r.out.split('\n');
    const QList<QByteArray> head = {"cls", "pset 0 0", "title \"CURVA DE DRAGÓN\"", "print end",
                                    "forecolor #FF0000", "print stay \"   La curva dragón\"",
                                    "forecolor #000000"};
    EXPECT_EQ(lines.mid(0, head.size()), head);
    // The output ends with a newline, so the split leaves an empty last element and size() - 2 is
    // the last real line.
    EXPECT_EQ(lines.at(lines.size() - 2), "drawwidth 1") << "the dragon's drawing comes last";
}

// The parameter is a figure code; the instantiation below supplies codes 0 to 7.
class ExplainPicture : public testing::TestWithParam<int> {};

TEST_P(ExplainPicture, IsTheWhiteBoxAtEachScale)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString code = QString::number(GetParam());
    const struct {
        const char* scale;
        // The size is rounded to the nearest pixel: 2020 / 15 is 134.67, giving 135, and at scale
        // 2, 4040 / 15 is 269.33, giving 269, not twice 135.
        QSize size;  // 11400 x 2020 twips at 15 twips a pixel, times the scale
    } cases[] = {{"1", {760, 135}}, {"2", {1520, 269}}};
    for (const auto& c : cases) {
        // The file name carries both the code and the scale, so each case writes a file of its own
        // in the temporary directory.
        const QString path = dir.filePath(QStringLiteral("box%1x%2.png").arg(code, c.scale));
        const Result r = render({"--explain", code, "-o", path, "--scale", c.scale});
        ASSERT_EQ(r.exitCode, 0) << r.err.constData();
        // Success means exit code 0 and also nothing written to standard error.
        EXPECT_TRUE(r.err.isEmpty()) << r.err.constData();
        const QImage image(path);
        ASSERT_FALSE(image.isNull()) << path.toStdString();
        EXPECT_EQ(image.size(), c.size);
        // The bottom-right pixel must still be the box's white background.
        EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), qRgb(255, 255, 255));
    }
}

TEST_P(ExplainPicture, ShowsBlackTextAndRedOnlyWhereTheExplanationHasIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("box.png"));
    ASSERT_EQ(render({"--explain", QString::number(GetParam()), "-o", path}).exitCode, 0);
    const QImage image(path);
    ASSERT_FALSE(image.isNull());

    // Red means a high red channel with low green and blue, black means all three channels under
    // 80, and rightmostInk is the column of any non-white pixel, staying -1 on a blank image.
    bool red = false, black = false;
    int rightmostInk = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            red = red || (qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80);
            black = black || (qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) < 80);
            if (c != qRgb(255, 255, 255))
                rightmostInk = std::max(rightmostInk, x);
        }
    }
    EXPECT_TRUE(black);
    // The tree's explanation is the only one without a red word.
    EXPECT_EQ(red, GetParam() != 6);
    // The snowflake's first line nearly fills the box; in a wrong font it would
    // stop far short of the edge or be cut off at it.
    if (GetParam() == 0) {
        // Column 759 is the last of a 760-pixel image, so ink there would mean the line ran into
        // the edge.
        EXPECT_GT(rightmostInk, 700);
        EXPECT_LT(rightmostInk, 759);
    }
}

// Range(0, 8) yields codes 0 to 7, and each test is named from the figure table, so figureByCode
// must find every one of them.
INSTANTIATE_TEST_SUITE_P(Figures, ExplainPicture, testing::Range(0, 8), [](const auto& info) {
    return "explanation_of_" + std::string(trevanos::figureByCode(info.param)->name);
});

TEST(ExplainVectorPicture, CarriesTheTitleAndTheTextAsText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("box.svg"));
    const Result r = render({"--explain", "5", "-o", path});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    // The SVG keeps twips as its units: the same 11400 by 2020 box that the PNG sizes divide by
    // 15.
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 11400 2020\""));
    EXPECT_TRUE(svg.contains("<title>CURVA DE MANDELBROT</title>"));
    EXPECT_TRUE(svg.contains("> fractal de Mandelbrot<")) << "each piece is one text, its blank kept";
    // Nine points at 20 twips a point give 180.
    EXPECT_TRUE(svg.contains("font-family=\"Arial\" font-size=\"180\"")) << "Arial 9 pt is 180 twips";
}

// what names the case and becomes its test name, file is the output path, and mentions must appear
// in the single error line.
struct Refused {
    const char* what;
    const char* file;  // inside a fresh directory
    const char* mentions;
};

// Lets gtest print a case by its description.
void PrintTo(const Refused& r, std::ostream* os) { *os << r.what; }

class ExplainPictureRefused : public testing::TestWithParam<Refused> {};

TEST_P(ExplainPictureRefused, WithOneLineAndNoFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QString::fromUtf8(GetParam().file));
    const Result r = render({"--explain", "5", "-o", path});
    // A refused output file gives exit code 2, distinct from the 0 of a success.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
    EXPECT_TRUE(r.err.contains(GetParam().mentions)) << r.err.constData();
    // Neither a partial file nor a created folder may remain, so the missing folder must not be
    // made either.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty())
        << "something was left in " << dir.path().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, ExplainPictureRefused, testing::Values(
    Refused{"unknown kind", "box.jpg", ".png or .svg"},
    Refused{"missing folder for a PNG", "missing/box.png", "missing/box.png"},
    Refused{"missing folder for an SVG", "missing/box.svg", "missing/box.svg"}),
    [](const auto& info) {
        // gtest names may not contain spaces, so they become underscores.
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

}  // namespace
