#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "canvas/surface.h"

using namespace trevanos;

namespace {

constexpr Rgb kPen{10, 20, 30};

// Gathers runs, unless told not to, and writes down what it is handed.
class RunLog final : public Surface {
public:
    explicit RunLog(Rgb pen, bool gathers = true) : Surface(pen)
    {
        if (gathers)
            gatherColumnRuns();
    }
    std::string text() { return out_.str(); }

protected:
    void onClear() override {}
    void onDot(float, float, Ink) override {}
    void onLine(float x1, float y1, float x2, float y2, Ink ink) override
    {
        out_ << "line " << x1 << " " << y1 << " " << x2 << " " << y2 << " " << ink.rgb() << "\n";
    }
    void onColumnRun(const ColumnRun& r) override
    {
        out_ << "run " << r.first << ".." << r.last << " " << r.y1 << " " << r.y2 << " " << r.ink.rgb() << " "
             << r.lines << "\n";
    }
    void onPrint(std::string_view, PrintMode) override {}

private:
    std::ostringstream out_;
};

// Hands a run on to another surface, or its lines one by one.
class Passer final : public Surface {
public:
    static void run(Surface& target, float first, float last, float y1, float y2, std::optional<Rgb> colour)
    {
        ColumnRun r{first, last, y1, y2, Ink(colour.value_or(kBlack), colour.has_value()),
                    static_cast<int>(last - first) + 1};
        passColumnRun(target, r);
    }

protected:
    void onClear() override {}
    void onDot(float, float, Ink) override {}
    void onLine(float, float, float, float, Ink) override {}
    void onPrint(std::string_view, PrintMode) override {}
};

void lines(Surface& target, float first, float last, float y1, float y2, std::optional<Rgb> colour)
{
    for (float x = first; x <= last; x += 1.0f)
        colour ? target.line(x, y1, x, y2, *colour) : target.line(x, y1, x, y2);
}

struct Case {
    const char* name;
    std::function<void(Surface&)> before;  // what the target got first
    float first, last, y1, y2;
    std::optional<Rgb> colour;
};

const std::vector<Case>& cases()
{
    static const std::vector<Case> all = {
        {"alone", [](Surface&) {}, 10, 20, 5, 50, kRed},
        {"one line", [](Surface&) {}, 10, 10, 5, 50, kRed},
        {"no lines", [](Surface&) {}, 20, 10, 5, 50, kRed},
        {"the pen's", [](Surface&) {}, 10, 20, 5, 50, std::nullopt},
        {"continuing the open run", [](Surface& s) { lines(s, 3, 9, 5, 50, kRed); }, 10, 20, 5, 50, kRed},
        {"beside a run in other rows", [](Surface& s) { lines(s, 3, 9, 5, 60, kRed); }, 10, 20, 5, 50, kRed},
        {"beside a run in another colour", [](Surface& s) { lines(s, 3, 9, 5, 50, kWhite); }, 10, 20, 5, 50,
         kRed},
        {"on a wide pen", [](Surface& s) { s.setDrawWidth(3); }, 10, 20, 5, 50, kRed},
        {"of lines with no height", [](Surface&) {}, 10, 20, 5, 5, kRed},
    };
    return all;
}

// The trail a surface writes down, and where its current point ends.
std::string handed(RunLog& s)
{
    s.rline(5, 0);
    std::ostringstream out;
    out << s.text() << "at " << s.currentX() << " " << s.currentY() << "\n";
    return out.str();
}

}  // namespace

// A run handed on whole reaches a surface that gathers runs as its lines
// drawn one by one would: joined to the run open there when it continues it,
// in the target's pen when it names no colour, line by line on a wide pen.
TEST(SurfaceRuns, PassedWholeAsLineByLine)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        RunLog whole(kPen);
        RunLog oneByOne(kPen);
        c.before(whole);
        c.before(oneByOne);
        Passer::run(whole, c.first, c.last, c.y1, c.y2, c.colour);
        lines(oneByOne, c.first, c.last, c.y1, c.y2, c.colour);
        EXPECT_EQ(handed(whole), handed(oneByOne));
    }
}

// The carpet's squares drawn as columns are their lines drawn one by one, on
// a surface that gathers runs and on one that takes every line.
TEST(SurfaceRuns, ColumnsAreTheirLines)
{
    for (const Case& c : cases()) {
        for (bool gathers : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (gathers ? ", gathered" : ", line by line"));
            RunLog columns(kPen, gathers);
            RunLog oneByOne(kPen, gathers);
            c.before(columns);
            c.before(oneByOne);
            c.colour ? columns.columns(c.first, c.last, c.y1, c.y2, *c.colour)
                     : columns.columns(c.first, c.last, c.y1, c.y2);
            lines(oneByOne, c.first, c.last, c.y1, c.y2, c.colour);
            EXPECT_EQ(handed(columns), handed(oneByOne));
        }
    }
}
