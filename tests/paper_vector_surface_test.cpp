/*
 * Checks how a VectorSurface records drawing calls as groups of strokes and fills, which hairline
 * it picks from the strokes it saw, and that both SVG writers put out the same title. The drawing
 * tests turn each group that finish() returns into a short string with describe, so a case lists
 * its expected groups in drawing order. recorded builds the surface with red as its pen, so
 * strokes drawn with no colour show as ff0000.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "picture/svg_text.h"
#include "picture/svg_writer.h"
#include "picture/vector_surface.h"

using namespace trevanos;

namespace {

// A group written out short: "stroke ff0000 w1: (0,0) (10,0) | (5,5) (6,6)"
// or "fill ffffff: 1,2 3x4".
std::string describe(const VectorGroup& g)
{
    // Six hex digits and the closing null fit in eight bytes as long as each channel is at most
    // 255.
    char colour[8];
    std::snprintf(colour, sizeof colour, "%02x%02x%02x", g.colour.r, g.colour.g, g.colour.b);
    std::string out = (g.filled ? "fill " : "stroke ") + std::string(colour);
    // Width and dotted style only mean something for strokes, so fills print just their colour.
    if (!g.filled)
        out += " w" + std::to_string(g.drawWidth) + (g.dotted ? " dotted" : "");
    out += ":";
    for (std::size_t i = 0; i < g.points.size(); ++i) {
        // An index found in starts begins a new polyline, marked by " |"; index 0 is skipped
        // because the first polyline needs no separator, so starts {0, 2} over four points reads
        // "(0,0) (10,0) | (20,0) (30,0)".
        if (i > 0 && std::find(g.starts.begin(), g.starts.end(), i) != g.starts.end())
            out += " |";
        out += " (" + std::to_string(g.points[i].x) + "," + std::to_string(g.points[i].y) + ")";
    }
    for (const TwipPoint& d : g.dots)
        out += " dot " + std::to_string(d.x) + "," + std::to_string(d.y);
    for (const TwipRect& r : g.rects)
        out += " " + std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width) + "x" +
               std::to_string(r.height);
    return out;
}

std::vector<std::string> recorded(const std::function<void(Surface&)>& draw)
{
    // A fresh surface per case, so no group from an earlier case can leak into the next.
    VectorSurface s(kRed);
    draw(s);
    std::vector<std::string> groups;
    for (const VectorGroup& g : s.finish().groups)
        groups.push_back(describe(g));
    return groups;
}

}  // namespace

TEST(VectorSurface, GroupsStrokesAndFillsAsTheyWereDrawn)
{
    const struct {
        const char* what;
        std::function<void(Surface&)> draw;
        std::vector<std::string> groups;
    } cases[] = {
        {"relative lines from a dot join into one polyline, going straight on lengthens the last",
         [](Surface& s) {
             // The dot at 100,100 is kept both as the polyline's first point and as a dot of its
             // own, and the two equal steps to the right merge into the single point 120,100.
             s.pset(100, 100);
             s.rline(10, 0);
             s.rline(10, 0);
             s.rline(0, 10);
             s.rline(-5, 5);
         },
         {"stroke ff0000 w1: (100,100) (120,100) (120,110) (115,115) dot 100,100"}},
        {"turning back is not going on", [](Surface& s) {
             s.line(0, 0, 10, 0);
             s.line(10, 0, 5, 0);
         },
         {"stroke ff0000 w1: (0,0) (10,0) (5,0)"}},
        {"a line elsewhere starts a new polyline in the same group", [](Surface& s) {
             s.line(0, 0, 10, 0);
             s.line(20, 0, 30, 0);
         },
         {"stroke ff0000 w1: (0,0) (10,0) | (20,0) (30,0)"}},
        {"another colour or width starts a group", [](Surface& s) {
             s.line(0, 0, 10, 0);
             s.line(10, 0, 20, 0, kBlack);
             s.setDrawWidth(2);
             s.line(20, 0, 30, 0, kBlack);
         },
         {"stroke ff0000 w1: (0,0) (10,0)", "stroke 000000 w1: (10,0) (20,0)", "stroke 000000 w2: (20,0) (30,0)"}},
        {"vertical lines one twip apart over one span are a rectangle, each twip wide", [](Surface& s) {
             // Lines at x 10 to 13, each running from 50 up to 20, merge into one fill with left
             // 10, top 20, width 4 and height 30.
             for (int x = 10; x <= 13; ++x)
                 s.line(static_cast<float>(x), 50, static_cast<float>(x), 20, kWhite);
         },
         {"fill ffffff: 10,20 4x30"}},
        {"a gap, another span, another colour or the other way round ends the rectangle", [](Surface& s) {
             // The missing x 12 splits the fill in two. The line at x 15 ends at 21, not 20, and
             // stays a white stroke. The line at x 16 uses the default red, and x 17 runs from 21
             // to 50 instead of 50 to 21.
             s.line(10, 50, 10, 20, kWhite);
             s.line(11, 50, 11, 20, kWhite);
             s.line(13, 50, 13, 20, kWhite);
             s.line(14, 50, 14, 20, kWhite);
             s.line(15, 50, 15, 21, kWhite);
             s.line(16, 50, 16, 21);
             s.line(17, 21, 17, 50);
         },
         {"fill ffffff: 10,20 2x30 13,20 2x30", "stroke ffffff w1: (15,50) (15,21)",
          "stroke ff0000 w1: (16,50) (16,21) | (17,21) (17,50)"}},
        {"a vertical line alone stays a line, and joins what follows", [](Surface& s) {
             s.line(10, 50, 10, 20);
             s.rline(5, 0);
         },
         {"stroke ff0000 w1: (10,50) (10,20) (15,20)"}},
        {"wide or dotted vertical lines are lines", [](Surface& s) {
             s.setDrawStyle(Surface::kDotted);
             s.line(10, 50, 10, 20);
             s.line(11, 50, 11, 20);
         },
         {"stroke ff0000 w1 dotted: (10,50) (10,20) | (11,50) (11,20)"}},
        {"clearing forgets what was drawn", [](Surface& s) {
             s.line(0, 0, 10, 0);
             s.cls();
             s.line(1, 1, 2, 2);
         },
         {"stroke ff0000 w1: (1,1) (2,2)"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(recorded(c.draw), c.groups) << c.what;
}

// Half the median stroke, between 3 and 15 twips.
TEST(VectorSurface, TheHairlineFollowsTheStrokes)
{
    const struct {
        const char* what;
        float length;
        int hairline;
    } cases[] = {
        {"long strokes: the screen's pixel", 3000, 15},
        {"the Hilbert curve at level 9", 12, 6},
        {"strokes of 2 twips: the thinnest pen", 2, 3},
    };
    for (const auto& c : cases) {
        VectorSurface s;
        s.pset(0, 0);
        // Nine steps of c.length alternate between horizontal and vertical, so every stroke has
        // the same length and the median is c.length: 3000 halves to 1500 and is held at 15; 12
        // gives 6; 2 gives 1 and is raised to 3.
        for (int i = 0; i < 9; ++i)
            s.rline(i % 2 == 0 ? c.length : 0, i % 2 == 0 ? 0 : c.length);
        EXPECT_EQ(s.finish().hairline, c.hairline) << c.what;
    }
    VectorSurface fills;
    // Ten adjacent vertical lines merge into one rectangle, which leaves no strokes, and the
    // hairline stays 15.
    for (int x = 0; x < 10; ++x)
        fills.line(static_cast<float>(x), 0, static_cast<float>(x), 2);
    EXPECT_EQ(fills.finish().hairline, 15) << "rectangles only";
}

// The title is the one thing of a figure's SVG the page and the desktop hand
// over in their own strings; a pupil names a generator as they like, so it
// must be escaped as Qt always escaped it, and both must write the same bytes.
TEST(SvgTitle, EscapedAsTheDesktopAlwaysDidInBothWriters)
{
    VectorSurface s(kRed);
    s.line(0, 0, 150, 150);
    const VectorDrawing drawing = s.finish();
    // The titles hold an accent, markup characters, double quotes and apostrophes, so escaping and
    // UTF-8 handling must match in both writers.
    for (const char* title : {"Curva dragón, nivel 10", "Mi <copo> & \"el tuyo\", nivel 3", "L'arbre d'en Pau"}) {
        const QString q = QString::fromUtf8(title);
        // The desktop writer takes a QString and the page writer takes UTF-8 bytes; the same
        // drawing and size must give byte-identical output.
        const QByteArray desktop = svgDocument(drawing, QSize(300, 200), q);
        const std::string page = svgText(drawing, 300, 200, title);
        EXPECT_EQ(desktop.toStdString(), page) << title;
        EXPECT_TRUE(desktop.contains(("<title>" + q.toHtmlEscaped() + "</title>").toUtf8())) << title;
    }
}
