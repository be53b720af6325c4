/*
 * Runs the command-line renderer through render() and checks its exit code, standard error,
 * standard output and the files it leaves. The tests cover pictures in each format, measures as
 * CSV and as text in two languages, a box count, worksheets, and refusals of bad input. Every case
 * starts from a preset generator file. Output files go into temporary folders.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QFile>
#include <cmath>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "support/run_render.h"

namespace {

using trevanos::test::render;
using Result = trevanos::test::RenderResult;

// Joins the preset's file name onto the TREVANOS_GENERATORS folder.
QString presetPath(const char* file) { return QStringLiteral(TREVANOS_GENERATORS "/") + QLatin1String(file); }

}  // namespace

// -o writes the picture its ending names, as the editor's "Guardar imagen…".
TEST(GeneratorCommand, WritesEachKindOfPicture)
{
    QTemporaryDir dir;
    const struct {
        const char* name;
        QByteArray starts;
    } cases[] = {{"copo.png", "\x89PNG"}, {"copo.svg", "<?xml"}, {"copo.pdf", "%PDF"}, {"copo.gif", "GIF89a"}};
    for (const auto& c : cases) {
        const QString out = dir.filePath(QLatin1String(c.name));
        const Result r = render({"--generator", presetPath("copo.json"), "--level", "4", "-o", out});
        // Any failure fails the case and shows standard error, so the remaining cases aren't run
        // on a broken setup.
        ASSERT_EQ(r.exitCode, 0) << c.name << ": " << r.err.constData();
        EXPECT_TRUE(r.err.isEmpty()) << r.err.constData();
        QFile file(out);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
        EXPECT_TRUE(file.readAll().startsWith(c.starts)) << c.name;
    }
    // The canvas at one pixel for 15 twips, the figure in its red.
    const QImage png(dir.filePath(QStringLiteral("copo.png")));
    EXPECT_EQ(png.size(), QSize(569, 407));
    int red = 0;
    // Counts only pixels of exactly pure red, so anti-aliased edges are not counted.
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            red += png.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_GT(red, 1000);
}

TEST(GeneratorCommand, MeasuresAsCsvWithTheFiguresColumns)
{
    const Result r = render({"--generator", presetPath("copo.json"), "--measures", "--csv"});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    // Trimming first drops the final newline, so the last element is the last row and not an empty
    // string.
    const QList<QByteArray> lines = r.out.trimmed().split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("nivel,piezas,")) << lines[0].constData();
    EXPECT_TRUE(lines[0].endsWith(",dimension")) << lines[0].constData();
    // Row 2 is level 2: the snowflake's three sides, each replaced by four pieces, give 12.
    EXPECT_TRUE(lines[2].startsWith("2,12,")) << lines[2].constData();
    // The dimension is written with a decimal point and four places: log 4 / log 3 ≈ 1.2619.
    EXPECT_TRUE(lines[1].endsWith(",1.2619")) << lines[1].constData();
    // The table ends with a row for the limit, whose level is written 'inf'.
    EXPECT_TRUE(lines.last().startsWith("inf,")) << lines.last().constData();
}

TEST(GeneratorCommand, MeasuresForPeopleEndWithTheDimensionsEquation)
{
    const Result r = render({"--generator", presetPath("cesaro.json"), "--measures"});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    // Spanish text writes the ratio with a decimal comma; the English run below uses a point.
    EXPECT_TRUE(r.out.contains("4·(0,2984)ᴰ = 1")) << r.out.constData();
    // Level 11's million segments, each a few millionths of ℓ long: grouped in
    // full, and never written as zero.
    EXPECT_TRUE(r.out.contains("Segmentos: 1.048.576.")) << r.out.constData();
    EXPECT_TRUE(r.out.contains("Cada segmento mide 5,598·10⁻⁶·l.")) << r.out.constData();
    const Result en = render({"--generator", presetPath("cesaro.json"), "--measures", "--lang", "en"});
    EXPECT_TRUE(en.out.contains("4·(0.2984)ᴰ = 1")) << en.out.constData();
    // 1 / 0.2984 ≈ 3.3512, so the dimension row writes the same ratio as its reciprocal.
    EXPECT_TRUE(en.out.contains("log 4 / log 3.3512")) << "the table's dimension row too: " << en.out.constData();
    EXPECT_TRUE(en.out.contains("Each segment is 5.598·10⁻⁶·l long.")) << en.out.constData();
}

TEST(GeneratorCommand, BoxCountEndsWithTheDimension)
{
    const Result r = render({"--generator", presetPath("koch-cuadrada.json"), "--boxcount", "--size", "2048"});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    const QList<QByteArray> lines = r.out.trimmed().split('\n');
    EXPECT_EQ(lines[0], "size boxes");
    // The last line must be 'dimension' and a value with exactly three decimals.
    const QRegularExpression last(QStringLiteral("^dimension (\\d\\.\\d{3})$"));
    const auto m = last.match(QString::fromUtf8(lines.last()));
    ASSERT_TRUE(m.hasMatch()) << lines.last().constData();
    // Four-of-five Koch, as in the expected value: five copies at one third, log 5 / log 3 ≈
    // 1.465, allowed to be 0.1 off.
    EXPECT_NEAR(m.captured(1).toDouble(), std::log(5.0) / std::log(3.0), 0.1);
}

// A bad file or argument is one line and exit code 2, and no file is written.
TEST(GeneratorCommand, RefusesBadInputInOneLine)
{
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("roto.json"));
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Valid JSON of the right format but version 2, which the refusal must name as version 1.
        f.write("{\"formato\": \"trevanos-generador\", \"version\": 2}");
    }
    const QString out = dir.filePath(QStringLiteral("x.png"));
    const QString pdf = dir.filePath(QStringLiteral("hoja.pdf"));
    const QString copo = presetPath("copo.json");
    // A pipe no one writes to: reading it would wait for ever.
    const QString pipe = dir.filePath(QStringLiteral("tuberia.json"));
    // mkfifo returns 0 on success; the pipe exists so that the renderer must refuse it by name
    // instead of blocking on it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const struct {
        QStringList arguments;
        const char* says;
    } cases[] = {
        {{"--generator", broken, "-o", out}, "version 1"},
        {{"--generator", dir.filePath(QStringLiteral("no-hay.json")), "-o", out}, "no-hay.json"},
        {{"--generator", pipe, "-o", out}, "tuberia.json"},
        {{"--generator", dir.path(), "--measures"}, "folder"},
        {{"--generator", copo, "--figure", "copo", "-o", out}, "--figure"},
        {{"--generator", copo, "--level", "40", "-o", out}, "40"},
        {{"--generator", copo, "--level", "tres", "-o", out}, "tres"},
        {{"--generator", copo, "-o", dir.filePath(QStringLiteral("x.bmp"))}, ".gif"},
        {{"--generator", copo, "-o", out, "--measures"}, "--boxcount"},
        {{"--generator", copo}, "--measures"},
        {{"--generator", copo, "-o", out, "--csv"}, "--csv"},
        {{"--generator", copo, "--generator", copo, "-o", out}, "--generator"},
        {{"--generator", copo, "--worksheet"}, "--worksheet"},
        {{"--generator", copo, "--worksheet", "-o", out}, "x.png"},
        {{"--generator", copo, "--worksheet", "--measures", "-o", pdf}, "--worksheet"},
        {{"--generator", copo, "--worksheet", "--levels", "1-9", "-o", pdf}, "1-9"},
        // Level 9 is drawn, but its 196,608 strokes are more than a sheet shows.
        {{"--generator", copo, "--worksheet", "--levels", "8-9", "-o", pdf}, "1..8 for"},
        {{"--generator", copo, "--worksheet", "--grid", "hexagonal", "-o", pdf}, "hexagonal"},
        {{"--generator", copo, "--worksheet", "--level", "2", "-o", pdf}, "--level"},
        {{"--generator", copo, "--levels", "1-3", "-o", out}, "--levels"},
    };
    // Every case must end with exit code 2 and exactly one line on standard error containing the
    // listed text. Nothing may go to standard output, and neither the picture nor the PDF may
    // exist afterwards.
    for (const auto& c : cases) {
        const Result r = render(c.arguments);
        const std::string what = c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(r.exitCode, 2) << what;
        EXPECT_EQ(r.err.count('\n'), 1) << what << ": " << r.err.constData();
        EXPECT_TRUE(r.err.contains(c.says)) << what << ": " << r.err.constData();
        EXPECT_TRUE(r.out.isEmpty()) << what;
        EXPECT_FALSE(QFile::exists(out)) << what;
        EXPECT_FALSE(QFile::exists(pdf)) << what;
    }
}

// --worksheet writes the pupil's generator's sheet, with its solutions page when asked.
TEST(GeneratorCommand, WritesAWorksheet)
{
    QTemporaryDir dir;
    const struct {
        QStringList extra;
        QByteArray pages;
    } cases[] = {{{}, "/Count 1"}, {{"--solutions", "--levels", "2-3", "--grid", "puntos"}, "/Count 2"}};
    for (const auto& c : cases) {
        const QString pdf = dir.filePath(QStringLiteral("hoja.pdf"));
        const Result r = render(QStringList{"--generator", presetPath("dragon.json"), "--worksheet", "-o", pdf} + c.extra);
        ASSERT_EQ(r.exitCode, 0) << r.err.constData();
        EXPECT_TRUE(r.err.isEmpty()) << r.err.constData();
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF"));
        // A raw byte search is enough, since the PDF's page count appears as plain text.
        EXPECT_TRUE(bytes.contains(c.pages)) << c.extra.join(QLatin1Char(' ')).toStdString();
    }
}
