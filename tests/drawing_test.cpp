/*
 * Each case is drawn twice, once straight onto a trace surface and once into a recorder whose
 * drawing is then replayed, and the two trace texts are compared. Every run gets a fresh
 * TraceWriter and TraceSurface with the case's pen, so each comparison starts from the same state.
 */
#include <gtest/gtest.h>

#include <string>

#include "canvas/drawing.h"
#include "canvas/trace_surface.h"
#include "explain/texto.h"
#include "explain/title_label.h"
#include "figures/figure_table.h"
#include "animation/figure_as_shown.h"
#include "support/by_code.h"

using namespace trevanos;

namespace {

// Draw is any callable taking a Surface&, so lambdas that capture the recorded drawing fit here
// too.
template <typename Draw>
std::string traced(Rgb pen, Draw draw)
{
    std::string text;
    TraceWriter out(text);
    TraceSurface s(out, pen);
    draw(s);
    return text;
}

}  // namespace

// A drawing replayed gives the target exactly the calls the recorder got,
// whole or in pieces: figures (turtle and absolute lines, named colours, pens)
// and explanation boxes (prints, widths, dotted style).
TEST(Drawing, ReplayedWholeOrInPiecesGivesTheSameCalls)
{
    struct Case {
        const char* name;
        Rgb pen;
        // A plain function pointer, so only lambdas without captures can fill it.
        void (*draw)(Surface&);
    };
    const Case cases[] = {
        {"snowflake level 3", kRed, [](Surface& s) { drawFigureAsShown(s, byCode(0), Int16(3)); }},
        {"dragon level 6", kRed, [](Surface& s) { drawFigureAsShown(s, byCode(3), Int16(6)); }},
        {"carpet level 3", kRed, [](Surface& s) { drawFigureAsShown(s, byCode(7), Int16(3)); }},
        {"tree level 4", kRed, [](Surface& s) { drawFigureAsShown(s, byCode(6), Int16(4)); }},
        {"dragon explanation", kBlack, [](Surface& s) {
             UnshownTitle label1;
             texto(s, label1, byCode(3).explanation);
         }},
        {"island explanation", kBlack, [](Surface& s) {
             UnshownTitle label1;
             texto(s, label1, byCode(5).explanation);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing drawing;
        RecordingSurface recorder(drawing, c.pen);
        c.draw(recorder);
        // An empty drawing would make every comparison below pass with empty traces.
        ASSERT_FALSE(drawing.empty());
        const std::string direct = traced(c.pen, c.draw);
        EXPECT_EQ(traced(c.pen, [&](Surface& s) { drawing.replay(s); }), direct);
        // With ten calls, third is 3 and the pieces are [0,3), [3,6) and [6,15); below three calls
        // the first two pieces are empty.
        const std::size_t third = drawing.size() / 3;
        EXPECT_EQ(traced(c.pen,
                         [&](Surface& s) {
                             drawing.replay(s, 0, third);
                             drawing.replay(s, third, 2 * third);
                             // The end runs past size(), and the expected trace shows replay stops
                             // at the drawing's end.
                             drawing.replay(s, 2 * third, drawing.size() + 5);
                         }),
                  direct);
    }
}
