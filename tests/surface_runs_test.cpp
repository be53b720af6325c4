#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "canvas/surface.h"

using namespace trevanos;

namespace {

constexpr Rgb kPen{10, 20, 30};

// Gathers runs and writes down what it is handed.
class RunLog final : public Surface {
public:
    explicit RunLog(Rgb pen) : Surface(pen) { gatherColumnRuns(); }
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
        ColumnRun r{first, last, y1, y2, Ink(colour.value_or(kNegro), colour.has_value()),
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

}  // namespace

// A run handed on whole reaches a surface that gathers runs as its lines
// drawn one by one would: joined to the run open there when it continues it,
// in the target's pen when it names no colour, line by line on a wide pen.
TEST(SurfaceRuns, PassedWholeAsLineByLine)
{
    const Case cases[] = {
        {"alone", [](Surface&) {}, 10, 20, 5, 50, kRojo},
        {"one line", [](Surface&) {}, 10, 10, 5, 50, kRojo},
        {"the pen's", [](Surface&) {}, 10, 20, 5, 50, std::nullopt},
        {"continuing the open run", [](Surface& s) { lines(s, 3, 9, 5, 50, kRojo); }, 10, 20, 5, 50, kRojo},
        {"beside a run in other rows", [](Surface& s) { lines(s, 3, 9, 5, 60, kRojo); }, 10, 20, 5, 50, kRojo},
        {"beside a run in another colour", [](Surface& s) { lines(s, 3, 9, 5, 50, kBlanco); }, 10, 20, 5, 50,
         kRojo},
        {"on a wide pen", [](Surface& s) { s.setDrawWidth(3); }, 10, 20, 5, 50, kRojo},
        {"of lines with no height", [](Surface&) {}, 10, 20, 5, 5, kRojo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunLog whole(kPen);
        RunLog oneByOne(kPen);
        c.before(whole);
        c.before(oneByOne);
        Passer::run(whole, c.first, c.last, c.y1, c.y2, c.colour);
        lines(oneByOne, c.first, c.last, c.y1, c.y2, c.colour);
        whole.rline(5, 0);
        oneByOne.rline(5, 0);
        EXPECT_EQ(whole.text(), oneByOne.text());
    }
}
