#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <cstdio>
#include <string>

#include "animation/faint_surface.h"
#include "animation/level_change.h"
#include "export/figure_export.h"
#include "figures/figure_table.h"
#include "support/by_code.h"

using namespace trevanos;

namespace {

QRgb qrgb(Rgb c) { return qRgb(c.r, c.g, c.b); }

// The pixels that differ between the picture with the change shown and the
// plain one, and the box around everything either draws on the canvas.
struct Difference {
    int pixels = 0;
    QRect box;
    double share() const { return box.isEmpty() ? 0.0 : double(pixels) / (double(box.width()) * box.height()); }
};

Difference differenceOf(const QImage& plain, const QImage& shown)
{
    const QRgb background = qrgb(kCanvasGrey);
    Difference d;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb p = plain.pixel(x, y);
            const QRgb s = shown.pixel(x, y);
            if (p != background || s != background)
                d.box |= QRect(x, y, 1, 1);
            d.pixels += p != s ? 1 : 0;
        }
    return d;
}

struct ChangeRow {
    FigureId figura;
    LevelChange change;
    const char* name;
};

// How each figure shows its change from the level before, chosen for what it
// teaches: a curve that is walked again finer over the faint old one, or the
// branches and holes a level adds, in blue over the level before.
const ChangeRow kChanges[] = {
    {FigureId::Copo, LevelChange::Replaces, "snowflake"},
    {FigureId::Anticopo, LevelChange::Replaces, "anti-snowflake"},
    {FigureId::Sierpinski, LevelChange::Replaces, "Sierpinski curve"},
    {FigureId::Dragon, LevelChange::Replaces, "dragon"},
    {FigureId::Hilbert, LevelChange::Replaces, "Hilbert curve, the level before over its grid"},
    {FigureId::Mandelbrot, LevelChange::Replaces, "quadratic island"},
    {FigureId::Arbol, LevelChange::Adds, "tree, its new branches"},
    {FigureId::Alfombra, LevelChange::Adds, "carpet, its new holes"},
};

}  // namespace

// At every level from 2 the change shows in at least 0.2% of the figure's box,
// in the faint tint where the level replaces its strokes and in blue where it
// adds to them; the level's own strokes are never covered, its guide lines are.
TEST(LevelChange, ShowsForEveryFigureAtEveryLevel)
{
    const QRgb background = qrgb(kCanvasGrey);
    const QRgb faint = qrgb(FaintSurface::tint(kRed));
    for (const ChangeRow& row : kChanges) {
        const Figure& f = figureOf(row.figura);
        EXPECT_EQ(levelChangeOf(row.figura), row.change) << row.name;
        std::string shares;
        for (int nivel = 2; nivel <= f.maximum; ++nivel) {
            SCOPED_TRACE(std::string(row.name) + " level " + std::to_string(nivel));
            const QImage plain = figureImage(f, Int16(nivel));
            const QImage shown = figureImage(f, Int16(nivel), 1.0, true);
            const QImage before = figureImage(f, Int16(nivel - 1));
            const Difference d = differenceOf(plain, shown);
            EXPECT_GE(d.share(), 0.002) << d.pixels << " pixels of " << d.box.width() << " x " << d.box.height();
            char share[24];
            std::snprintf(share, sizeof share, " %d:%.2f%%", nivel, 100.0 * d.share());
            shares += share;
            for (int y = 0; y < plain.height(); ++y)
                for (int x = 0; x < plain.width(); ++x) {
                    const QRgb p = plain.pixel(x, y);
                    const QRgb s = shown.pixel(x, y);
                    if (p == s)
                        continue;
                    if (row.change == LevelChange::Adds) {
                        // A line's end pixel depends on the stroke after it.
                        ASSERT_TRUE(s == qrgb(kNewStroke) || s == before.pixel(x, y)) << "at " << x << ", " << y;
                    } else if (p == background) {
                        ASSERT_EQ(s, faint) << "at " << x << ", " << y;
                    } else {
                        // Over a guide line only: the level before, or the frame the grid crossed.
                        ASSERT_EQ(p, qrgb(kSkyBlue)) << "a stroke covered at " << x << ", " << y;
                        ASSERT_NE(s, background) << "at " << x << ", " << y;
                    }
                }
        }
        std::printf("%s, level:share of its box changed%s\n", row.name, shares.c_str());
    }
}

TEST(LevelChange, LevelOneAndThePlainPictureAreAsTheyWere)
{
    for (const Figure& f : kFigures)
        EXPECT_TRUE(figureImage(f, Int16(1)) == figureImage(f, Int16(1), 1.0, true)) << f.name << ": no level before 1";
}
