/*
 * Runs the maps command through the render helper and checks its exit code, standard output,
 * standard error and written files. A points PNG must match, pixel for pixel, the picture the core
 * draws for the same set, seed and count. Vector files must fall between size bounds, measures
 * come as CSV and a level comes as a PNG of fixed size. Each refused set of arguments must exit
 * with code 2, print one line on standard error and write no file.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include "export/maps_points.h"
#include "maps/map_presets.h"
#include "support/run_render.h"

using trevanos::test::render;
using Result = trevanos::test::RenderResult;

namespace {

// Any name is joined to the maps directory whether the file exists or not; the refusal case for
// nada.json depends on that to get "Could not open".
QString preset(const char* file) { return QStringLiteral(TREVANOS_MAPS "/") + QLatin1String(file); }

// The command's PNG is the core's points picture, pixel for pixel: the page
// and the window draw from the same core, so one seed gives one picture.
TEST(MapsCommand, PointsAreTheCoresForTheSeedInEveryFormat)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("helecho.png"));
    const Result r = render({"--ifs", preset("helecho.json"), "--points", "30000", "--seed", "77", "-o", png});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.constData();
    trevanos::PointsPicture p{&trevanos::mapPresets()[0], 77, 30'000, 1000, {}};
    const QImage expected = trevanos::pointsPng(p);
    // A PNG read back may carry another pixel format, and QImage equality also compares formats,
    // so the file is converted to the expected format first.
    EXPECT_EQ(QImage(png).convertToFormat(expected.format()), expected);
    // Seed 78 must give a different picture, so the match above is not one that any seed would
    // pass.
    p.seed = 78;
    EXPECT_NE(QImage(png).convertToFormat(expected.format()), trevanos::pointsPng(p));

    // Vector files stay small, as squares or, for many points, the density.
    for (const char* points : {"40000", "3000000"})
        for (const char* name : {"p.svg", "p.pdf"}) {
            const QString out = dir.filePath(QLatin1String(name));
            const Result v = render({"--ifs", preset("dragon.json"), "--points", points, "-o", out});
            ASSERT_EQ(v.exitCode, 0) << v.err.constData();
            // More than 1000 bytes shows that something was drawn; the file must stay under 5 MiB
            // even at three million points.
            EXPECT_GT(QFileInfo(out).size(), 1000) << name << " " << points;
            EXPECT_LT(QFileInfo(out).size(), 5 * 1024 * 1024) << name << " " << points;
        }
}

TEST(MapsCommand, MeasuresAndALevel)
{
    const Result csv = render({"--ifs", preset("sierpinski.json"), "--measures", "--csv"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err.constData();
    const QList<QByteArray> lines = csv.out.trimmed().split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[2].startsWith("2,9,")) << lines[2].constData();
    // 1.5850 is log 3 / log 2 ≈ 1.58496 rounded to four decimals.
    EXPECT_TRUE(lines[1].endsWith(",1.5850")) << lines[1].constData();
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("nivel.png"));
    const Result level = render({"--ifs", preset("levy.json"), "--level", "6", "-o", out});
    ASSERT_EQ(level.exitCode, 0) << level.err.constData();
    EXPECT_EQ(QImage(out).size(), QSize(569, 407));
}

// Each refusal is one line, exit 2 and no file written.
TEST(MapsCommand, RefusesInOneLine)
{
    QTemporaryDir dir;
    QFile broken(dir.filePath(QStringLiteral("roto.json")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // A lado1 of length 2 stretches the map instead of shrinking it, so this set must be refused.
    broken.write(R"({"formato": "trevanos-mapas", "version": 1, "mapas": [{"origen": [0, 0], "lado1": [2, 0], "lado2": [0, 0.5]}]})");
    broken.close();
    const QString out = dir.filePath(QStringLiteral("x.png"));
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {{"--ifs", broken.fileName(), "-o", out}, "Map 1 does not shrink enough"},
        {{"--ifs", preset("nada.json"), "-o", out}, "Could not open"},
        {{"--ifs", preset("levy.json"), "--points", "0", "-o", out}, "--points '0' is not allowed"},
        {{"--ifs", preset("levy.json"), "--seed", "x", "-o", out}, "--seed 'x' is not allowed"},
        {{"--ifs", preset("levy.json"), "--level", "99", "-o", out}, "levy.json"},
        {{"--ifs", preset("levy.json"), "-o", dir.filePath(QStringLiteral("x.gif"))}, ".png, .svg or .pdf"},
        {{"--ifs", preset("levy.json"), "--measures", "-o", out}, "with --ifs choose one output"},
        {{"--ifs", preset("levy.json"), "--scale", "2", "-o", out}, "--scale"},
    };
    for (const auto& c : cases) {
        const Result r = render(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.says;
        // Exactly one newline on standard error means the refusal is a single line.
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.constData();
        EXPECT_TRUE(r.out.isEmpty());
    }
    // Only the broken set remains in the directory, so no refused run created x.png or x.gif.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("roto.json")});
}

}  // namespace

int main(int argc, char** argv)
{
    // This must be set before QGuiApplication is constructed, so that the chosen platform plugin
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
