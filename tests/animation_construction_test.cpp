#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "animation/construction.h"
#include "animation/faint_surface.h"
#include "animation/frame_schedule.h"
#include "animation/level_change.h"
#include "animation/stroke_filter.h"
#include "canvas/trace_surface.h"
#include "animation/figure_as_shown.h"
#include "support/by_code.h"

using namespace trevanos;

namespace {

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t nl = text.find('\n'); nl != std::string::npos; nl = text.find('\n', from)) {
        out.push_back(text.substr(from, nl - from));
        from = nl + 1;
    }
    return out;
}

// A dot only marks where the pen starts: it goes with the stroke after it.
bool isStrokeLine(const std::string& line) { return line.starts_with("line ") || line.starts_with("rline "); }

// The trace of what the window's redraw draws, one call a line, and how many
// of them come before the figure's own strokes.
std::vector<std::string> redrawTrace(int figura, int nivel, bool previous, std::size_t* backdrop = nullptr)
{
    std::string text;
    TraceWriter out(text);
    TraceSurface picture1(out, kRed);
    drawFigureAsShown(picture1, byCode(figura), Int16(nivel), previous, [&] {
        out.flush();
        if (backdrop)
            *backdrop = lines(text).size();
    });
    out.flush();
    return lines(text);
}

struct Shown {
    int figura;
    int nivel;
    bool previous;
    const char* name;
};

const Shown kShown[] = {
    {0, 3, false, "snowflake level 3"},
    {2, 2, false, "Sierpinski curve level 2, its frame in black"},
    {3, 6, true, "dragon level 6 over level 5"},
    {4, 3, true, "Hilbert curve level 3, level 2 over its grid"},
    {6, 5, true, "tree level 5, its new branches over level 4"},
    {6, 4, false, "tree level 4, widths 2 and 1"},
    {7, 3, true, "carpet level 3, its new holes over level 2"},
    {5, 1, true, "island level 1, no level before it"},
};

}  // namespace

// After k steps the surface has been given the backdrop and then the calls of
// the redraw up to its k-th stroke of the figure, and nothing else; stepping
// one at a time and jumping give the same calls.
TEST(Construction, AfterKStepsShowsTheRedrawsCallsThroughItsKthStroke)
{
    for (const Shown& s : kShown) {
        SCOPED_TRACE(s.name);
        // Where the figure's own strokes start: after the clear and what the
        // level before leaves standing.
        std::size_t backdrop = 0;
        const std::vector<std::string> whole = redrawTrace(s.figura, s.nivel, s.previous, &backdrop);
        Construction c = Construction::of(byCode(s.figura), Int16(s.nivel), s.previous);
        if (s.previous && s.nivel > 1 && levelChangeOf(byCode(s.figura).id) == LevelChange::Adds)
            EXPECT_EQ(backdrop, redrawTrace(s.figura, s.nivel - 1, false).size()) << "the level before, as it is";
        else if (!s.previous)
            EXPECT_EQ(backdrop, 1u) << "the clear";
        std::size_t strokes = 0;
        for (std::size_t i = backdrop; i < whole.size(); ++i)
            strokes += isStrokeLine(whole[i]) ? 1 : 0;
        ASSERT_EQ(c.strokes(), strokes);

        std::string text;
        TraceWriter out(text);
        TraceSurface screen(out, kRed);
        std::vector<std::size_t> stops{0, 1, 2, strokes / 3, strokes / 3 + 1, strokes - 1, strokes};
        for (std::size_t& k : stops)
            k = std::min(k, strokes);
        std::ranges::sort(stops);
        for (std::size_t k : stops) {
            if (k % 2 == 1) {
                while (c.shown() < k)
                    c.showUpTo(screen, c.shown() + 1);
            } else {
                c.showUpTo(screen, k);
            }
            ASSERT_EQ(c.shown(), k);
            out.flush();
            const std::vector<std::string> given = lines(text);
            std::size_t expectedCalls = backdrop;
            for (std::size_t seen = 0; seen < k; ++expectedCalls)
                seen += isStrokeLine(whole[expectedCalls]) ? 1 : 0;
            if (k == strokes)
                expectedCalls = whole.size();  // and the pen set back after the last stroke
            EXPECT_EQ(given, std::vector<std::string>(whole.begin(), whole.begin() + static_cast<long>(expectedCalls)))
                << "after " << k << " steps";
        }
        EXPECT_TRUE(c.finished());
    }
}

// The faint level before is every stroke of that level in one light tint of the
// pen colour, whatever colour it asked for; the pen is left as it was.
TEST(FaintSurface, DrawsEveryStrokeInTheTintOfThePen)
{
    EXPECT_EQ(FaintSurface::tint(kRed), (Rgb{255, 179, 179}));
    EXPECT_EQ(FaintSurface::tint(kBlack), (Rgb{179, 179, 179}));
    std::string text;
    TraceWriter out(text);
    TraceSurface target(out, kRed);
    {
        FaintSurface faint(target);
        drawFigureAsShown(faint, byCode(4), Int16(2));  // a grid in light blue, a curve in the pen, a frame in black
    }
    out.flush();
    EXPECT_EQ(target.foreColor(), kRed);
    std::size_t strokes = 0;
    for (const std::string& line : lines(text)) {
        if (!isStrokeLine(line))
            continue;
        ++strokes;
        EXPECT_TRUE(line.ends_with(" #FFB3B3")) << line;
    }
    EXPECT_GT(strokes, 20u);
}

TEST(FrameSchedule, SpreadsTheStrokesEvenlyAndEndsOnAllOfThem)
{
    struct Case {
        double seconds;
        int fps;
        std::size_t strokes;
        int frames;
        const char* name;
    };
    const Case cases[] = {
        {5.0, 25, 49152, 125, "snowflake level 7 in 5 s at 25 fps"},
        {5.0, 25, 3, 125, "three strokes over many frames"},
        {1.0, 30, 1000, 30, "30 fps, delays of 3 and 4 hundredths"},
        {0.01, 25, 10, 1, "less than a frame: one frame"},
        {2.0, 25, 0, 50, "no strokes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FrameSchedule schedule(c.seconds, c.fps);
        ASSERT_EQ(schedule.frames(), c.frames);
        EXPECT_EQ(schedule.strokesAt(c.frames, c.strokes), c.strokes);
        if (c.strokes > 0) {
            EXPECT_GT(schedule.strokesAt(1, c.strokes), 0u);
        }
        int total = 0;
        for (int f = 1; f <= c.frames; ++f) {
            EXPECT_LE(schedule.strokesAt(f - 1, c.strokes), schedule.strokesAt(f, c.strokes));
            total += schedule.delayAt(f);
        }
        EXPECT_EQ(total, std::lround(100.0 * c.frames / c.fps) + FrameSchedule::kHoldCentiseconds);
    }
}

// Whole figures in about ten seconds, never slower than a few strokes a second;
// the user's steps are kept for the next figure and stop at the ladder's ends.
TEST(ConstructionSpeed, FitsTheFigureAndKeepsTheUsersSteps)
{
    struct Case {
        std::size_t strokes;
        double perSecond;
    };
    for (const Case c : {Case{3, 5}, Case{50, 5}, Case{1024, 200}, Case{16384, 2000}, Case{1250000, 200000}}) {
        ConstructionSpeed speed;
        speed.fitTo(c.strokes);
        EXPECT_EQ(speed.strokesPerSecond(), c.perSecond) << c.strokes << " strokes";
        EXPECT_LE(static_cast<double>(c.strokes) / speed.strokesPerSecond(), ConstructionSpeed::kFittedSeconds);
    }
    ConstructionSpeed speed;
    speed.fitTo(1024);
    speed.slower();
    speed.slower();
    EXPECT_EQ(speed.strokesPerSecond(), 50);
    speed.fitTo(16384);
    EXPECT_EQ(speed.strokesPerSecond(), 500) << "two steps slower than fitted, as asked before";
    for (int i = 0; i < 40; ++i)
        speed.slower();
    EXPECT_TRUE(speed.slowest());
    EXPECT_EQ(speed.strokesPerSecond(), 2);
    for (int i = 0; i < 40; ++i)
        speed.faster();
    EXPECT_TRUE(speed.fastest());
    EXPECT_EQ(speed.strokesPerSecond(), 500000);
}

TEST(StrokeClock, AdvancesWithTimeStandsWhilePausedAndSteps)
{
    StrokeClock clock;
    clock.start(10.0, 100.0);
    EXPECT_EQ(clock.strokesAt(10.0), 0u);
    EXPECT_EQ(clock.strokesAt(10.5), 50u);
    clock.setSpeed(11.0, 10.0);
    EXPECT_EQ(clock.strokesAt(12.0), 110u);
    clock.pause(12.05);
    EXPECT_EQ(clock.strokesAt(20.0), 110u);
    clock.step();
    clock.step();
    EXPECT_EQ(clock.strokesAt(30.0), 112u);
    clock.resume(40.0);
    EXPECT_EQ(clock.strokesAt(41.0), 122u);
}

// A stroke left out does not move the strokes after it: a relative line whose
// start the target's pen is not at arrives as the absolute line it was, and a
// colour given by the judge replaces the pen's or the one the call named.
TEST(StrokeFilter, LeavesOutAndRecoloursWithoutMovingTheRest)
{
    std::string text;
    TraceWriter out(text);
    TraceSurface target(out, kRed);
    {
        StrokeFilter filter(target, [](const StrokeFilter::Stroke& s) {
            if (s.x1 == 100 && s.x2 == 200)
                return StrokeFilter::kLeftOut;
            if (s.named && s.colour == kSkyBlue)
                return StrokeFilter::Fate{true, kNewStroke};
            return StrokeFilter::kAsItCame;
        });
        filter.pset(0, 0);
        filter.rline(100, 0);
        filter.rline(100, 0);  // from 100 to 200: left out
        filter.rline(0, 50);
        filter.rline(0, 50);
        filter.setDrawWidth(2);
        filter.line(0, 0, 10, 10, kSkyBlue);
        filter.line(0, 0, 10, 10, kBlack);
    }
    out.flush();
    EXPECT_EQ(lines(text), (std::vector<std::string>{
                               "pset 0 0",
                               "rline 100 0",
                               "line 200 0 200 50",
                               "rline 0 50",
                               "drawwidth 2",
                               "line 0 0 10 10 #0070FF",
                               "line 0 0 10 10 #000000",
                           }));
}
