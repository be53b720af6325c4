/*
 * Drives WindowLogic against recording doubles instead of real widgets, so each handler's effects
 * can be checked as one ordered list of journal lines. Both canvases and the title write to one
 * shared Journal, and the level caption reaches it through the onLevelCaption callback set in
 * Window's constructor. The tests check the order of the journal and compare stroke counts with
 * drawn() for the same figure and level.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recorder.h"
#include "logic/window_logic.h"
#include "support/by_code.h"

using namespace trevanos;
using namespace trevanos::test;

namespace {

// Everything the handlers do to the window, in the order they do it. A canvas
// keeps only the strokes drawn since it was last cleared.
struct Journal {
    std::vector<std::string> entries;
};

class JournalSurface : public Recorder {
public:
    JournalSurface(Journal& j, std::string name, Rgb pen) : Recorder(pen), journal_(j), name_(std::move(name)) {}

protected:
    // The base clear runs first, and dropping strokes and dots afterwards makes the counts
    // compared at the ends of the tests cover only the drawing after the last clear.
    void onClear() override
    {
        Recorder::onClear();
        strokes.clear();
        dots.clear();
        journal_.entries.push_back(name_ + " cls");
    }

private:
    Journal& journal_;
    std::string name_;
};

class JournalTitle : public TitleLabel {
public:
    explicit JournalTitle(Journal& j) : journal_(j) {}
    void setCaption(std::string_view caption) override { journal_.entries.push_back("title " + std::string(caption)); }

private:
    Journal& journal_;
};

// Members are built in declaration order, so journal exists before the doubles that keep a
// reference to it, and logic is built last, after the three parts it is given.
struct Window {
    Journal journal;
    JournalSurface picture1{journal, "Picture1", kRed};
    JournalSurface caja{journal, "caja", kBlack};
    JournalTitle label1{journal};
    WindowLogic logic{picture1, caja, label1};

    Window()
    {
        logic.onLevelCaption = [this](std::string_view c) { journal.entries.push_back("tnivel '" + std::string(c) + "'"); };
    }
};

}  // namespace

TEST(WindowLogic, StartsWithNothingChosenAndTheDesignTimeCaption)
{
    Window w;
    EXPECT_EQ(w.logic.figura().code(), 0);
    EXPECT_EQ(w.logic.nivel().value(), 0);
    EXPECT_EQ(w.logic.rumbo().value(), 0);
    EXPECT_EQ(w.logic.levelCaption(), "1");
    EXPECT_TRUE(w.journal.entries.empty());
}

// The explanation comes first, then the level display, then the figure.
TEST(WindowLogic, AChoiceExplainsThenResetsTheLevelThenRedraws)
{
    Window w;
    // Raising the level first and then emptying the journal makes the reset to " 1" visible and
    // leaves only the choice's own entries.
    w.logic.increaseLevel();
    w.journal.entries.clear();
    w.logic.choose(byCode(4));
    ASSERT_GE(w.journal.entries.size(), 3u);
    EXPECT_EQ(w.journal.entries.front(), "caja cls");
    const std::vector<std::string> tail(w.journal.entries.end() - 2, w.journal.entries.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"tnivel ' 1'", "Picture1 cls"}));
    EXPECT_EQ(w.picture1.strokes.size(), drawn(4, 1).strokes.size());
}

// Every figure's maximum, seen where it acts: a level above it is lowered to it,
// the caption rewritten, and the figure drawn at the maximum.
TEST(WindowLogic, EveryFigureIsDrawnAtMostAtItsMaximum)
{
    struct Bound {
        int maximum;
        const char* above;
        const char* max;
    };
    const Bound bounds[] = {{7, " 8", " 7"}, {7, " 8", " 7"}, {8, " 9", " 8"}, {14, " 15", " 14"},
                            {9, " 10", " 9"}, {5, " 6", " 5"}, {9, " 10", " 9"}, {7, " 8", " 7"}};
    for (int code = 0; code < 8; ++code) {
        const Bound& b = bounds[code];
        Window w;
        EXPECT_EQ(byCode(code).maximum, b.maximum);
        // One level past the maximum, for example 15 for code 3 whose maximum is 14, shows " 15",
        // clears Picture1, then lowers the caption to " 14".
        w.logic.redrawAt(byCode(code), b.maximum + 1);
        EXPECT_EQ(w.journal.entries, (std::vector<std::string>{std::string("tnivel '") + b.above + "'",
                                                               "Picture1 cls",
                                                               std::string("tnivel '") + b.max + "'"}))
            << code;
        EXPECT_EQ(w.logic.nivel().value(), b.maximum);
        EXPECT_EQ(w.picture1.strokes.size(), drawn(code, b.maximum).strokes.size()) << code;
    }
}
