/*
 * Tests ShownModel, the window-independent model behind the projector: playing a figure's
 * construction stroke by stroke, its speed ladder, the projector's key bindings, the zoom and the
 * texts it hands to the faces. Each test builds a Shown, which gives the model a ShownWindow of
 * lambdas that record every request into asked, a clock read from seconds, and a listener that
 * collects each ShownChange into told. Time moves only when a test calls after, which advances
 * seconds and then calls the model's frame, so stroke counts follow exactly from strokes per
 * second times elapsed seconds. Most tests are tables of rows, each run on a fresh Shown and
 * checked after its steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "canvas/null_surface.h"
#include "figures/figure_table.h"
#include "fractal/figure_fractal.h"
#include "fractal/fractal_drawings.h"
#include "fractal/generator_fractal.h"
#include "shown/shown_model.h"
#include "animation/speed_ladder.h"
#include "logic/view_steps.h"

namespace trevanos {
namespace {

// A window as the model sees it: the dragon at level 6, its 64 strokes played
// at 10 a second, and a record of what the model asked of it. A window with
// figures to choose, unless told otherwise; nothing drawn where asked.
struct Shown {
    // The figure and level the window reports; the window's changeLevel edits nivel.
    FigureId figure = FigureId::Dragon;
    int nivel = 6;
    bool previous = false;
    // When false, the window reports nothing drawn, the case where there is nothing to play.
    bool drawn = true;
    // Every request the model made of the window, in order, as short texts such as "level 1".
    std::vector<std::string> asked;
    // The model's clock; it only moves through after or direct assignment.
    double seconds = 0;
    // Every change the model announced, in order.
    std::vector<ShownChange> told;
    NullSurface canvas;
    std::unique_ptr<ShownModel> model;

    // figures=false leaves chooseFigure unset, as for a pupil's generator with no figures to
    // choose.
    explicit Shown(bool figures = true, bool drawnAtFirst = true) : drawn(drawnAtFirst)
    {
        ShownWindow window;
        // An empty ShownFractal stands for nothing drawn; otherwise the current figure, level and
        // previous-level flag are returned on each call.
        window.shown = [this]() -> ShownFractal {
            if (!drawn)
                return {};
            return {std::make_shared<FigureFractal>(figureOf(figure)), nivel, previous};
        };
        // The level is changed as well as recorded, so the model sees the new level the next time
        // it asks.
        window.changeLevel = [this](int by) {
            nivel += by;
            asked.push_back("level " + std::to_string(by));
        };
        if (figures)
            window.chooseFigure = [this](int digit) { asked.push_back("figure " + std::to_string(digit)); };
        window.showPrevious = [this](bool on) {
            previous = on;
            asked.push_back(on ? "previous on" : "previous off");
        };
        // The model is built after all callbacks are set, since the window is moved into it.
        model = std::make_unique<ShownModel>(std::move(window), canvas);
        // The model reads time only through this lambda, so no real clock affects the counts.
        model->setClock([this] { return seconds; });
        model->listen([this](ShownChange c) { told.push_back(c); });
        // An 800 by 600 screen, whose centre the zoom tests aim at.
        model->setScreen(800, 600);
        model->takeExtent();
    }
    ShownModel& m() { return *model; }
    // The clock is advanced before frame, so the frame sees the new time.
    void after(double s)
    {
        seconds += s;
        model->frame();
    }
    bool toldOf(ShownChange c) const { return std::ranges::find(told, c) != told.end(); }
};

using Step = std::function<void(Shown&)>;

// --- the construction

struct PlayRow {
    const char* name;
    Step steps;
    PlayState state;
    std::size_t strokesShown;
};

// At 10 strokes a second: 1 s gives 10, pausing at 0.55 s gives 5, two steps after 10 give 12, a
// resume after a five-second pause adds only the next second's 10 for 20, 0.1 s at 20 a second
// adds 2 for 12, and 1 s at 5 a second adds 5 for 15. 100 s passes the 64 strokes, so the
// construction ends and the count resets to 0.
const PlayRow kPlays[] = {
    {"nothing drawn: nothing to play", [](Shown& s) { s.drawn = false, s.m().startOrPause(); }, PlayState::Idle, 0},
    {"started: only the backdrop", [](Shown& s) { s.m().startOrPause(); }, PlayState::Playing, 0},
    {"a second later: ten strokes", [](Shown& s) { s.m().startOrPause(), s.after(1.0); }, PlayState::Playing, 10},
    {"paused, time stands still",
     [](Shown& s) { s.m().startOrPause(), s.after(1.0), s.m().startOrPause(), s.after(5.0); }, PlayState::Paused, 10},
    {"paused, the screen catches up with the clock first",
     [](Shown& s) { s.m().startOrPause(), s.seconds = 0.55, s.m().startOrPause(); }, PlayState::Paused, 5},
    {"a step while paused",
     [](Shown& s) { s.m().startOrPause(), s.after(1.0), s.m().startOrPause(), s.m().step(), s.m().step(); },
     PlayState::Paused, 12},
    {"no step while playing", [](Shown& s) { s.m().startOrPause(), s.after(1.0), s.m().step(); }, PlayState::Playing,
     10},
    {"resumed where it paused",
     [](Shown& s) {
         // The five seconds while paused add nothing to the count.
         s.m().startOrPause(), s.after(1.0), s.m().startOrPause(), s.after(5.0);
         s.m().startOrPause(), s.after(1.0);
     },
     PlayState::Playing, 20},
    {"faster from where it is", [](Shown& s) { s.m().startOrPause(), s.after(1.0), s.m().faster(), s.after(0.1); },
     PlayState::Playing, 12},
    {"slower from where it is", [](Shown& s) { s.m().startOrPause(), s.after(1.0), s.m().slower(), s.after(1.0); },
     PlayState::Playing, 15},
    {"the last stroke ends it", [](Shown& s) { s.m().startOrPause(), s.after(100); }, PlayState::Idle, 0},
    {"finished at once", [](Shown& s) { s.m().startOrPause(), s.m().finish(); }, PlayState::Idle, 0},
    {"left unfinished", [](Shown& s) { s.m().startOrPause(), s.after(1.0), s.m().abandon(); }, PlayState::Idle, 0},
    {"a level change stops it", [](Shown& s) { s.m().startOrPause(), s.after(1.0), s.m().changeLevel(1); },
     PlayState::Idle, 0},
    {"the level before shown stops it",
     [](Shown& s) { s.m().startOrPause(), s.after(1.0), s.m().setShowPrevious(true); }, PlayState::Idle, 0},
    {"started again after the end", [](Shown& s) { s.m().startOrPause(), s.m().finish(), s.m().startOrPause(); },
     PlayState::Playing, 0},
};

TEST(ShownModel, PlaysPausesStepsAndEndsTheConstruction)
{
    // Each row gets a fresh Shown, so no state leaks between rows.
    for (const PlayRow& row : kPlays) {
        SCOPED_TRACE(row.name);
        Shown s;
        row.steps(s);
        EXPECT_EQ(s.m().state(), row.state);
        EXPECT_EQ(s.m().strokesShown(), row.strokesShown);
        // The stroke total is checked only while a construction is live; idle rows have none.
        if (row.state != PlayState::Idle) {
            EXPECT_EQ(s.m().strokes(), 64u);
        }
    }
}

// The faces learn how it ended: the screen reader says "terminada" only for an end.
TEST(ShownModel, TellsTheFacesHowAConstructionChanges)
{
    struct Row {
        const char* name;
        Step steps;
        std::vector<ShownChange> states;
    };
    using C = ShownChange;
    // The last row sets the clock past the end without a frame, so the pause's catch-up reaches
    // the last stroke and reports Ended instead of Paused.
    const Row rows[] = {
        {"played to its end", [](Shown& s) { s.m().startOrPause(), s.after(100); }, {C::Started, C::Ended}},
        {"paused and resumed", [](Shown& s) { s.m().startOrPause(), s.m().startOrPause(), s.m().startOrPause(); },
         {C::Started, C::Paused, C::Resumed}},
        {"left", [](Shown& s) { s.m().startOrPause(), s.m().changeLevel(-1); }, {C::Started, C::Left}},
        {"left when idle: nothing", [](Shown& s) { s.m().abandon(); }, {}},
        {"paused on the last stroke: ended, not paused",
         [](Shown& s) { s.m().startOrPause(), s.seconds = 100, s.m().startOrPause(); }, {C::Started, C::Ended}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Shown s;
        row.steps(s);
        std::vector<ShownChange> states;
        // changesState keeps only the construction's state changes, so speed and view changes
        // announced on the way are left out.
        std::ranges::copy_if(s.told, std::back_inserter(states), changesState);
        EXPECT_EQ(states, row.states);
    }
}

// 1, 2 and 5 times the powers of ten; the user's steps stop at the ends of the ladder.
TEST(ShownModel, SpeedStopsAtTheEndsOfTheLadder)
{
    Shown s;
    s.m().startOrPause();
    // The speed fitted to the dragon's 64 strokes is 10 a second.
    EXPECT_EQ(s.m().strokesPerSecond(), 10);
    s.m().faster();
    EXPECT_EQ(s.m().strokesPerSecond(), 20);
    EXPECT_EQ(s.m().timesFitted(), 2);
    s.m().slower();
    // Two steps down from 20: 10, then 5.
    s.m().slower();
    EXPECT_EQ(s.m().strokesPerSecond(), 5);
    // Thirty steps are more than enough to reach the top of the ladder.
    for (int k = 0; k < 30; ++k)
        s.m().faster();
    EXPECT_TRUE(s.m().fastest());
    EXPECT_EQ(s.m().strokesPerSecond(), speedStep(kSpeedSteps - 1));
    for (int k = 0; k < 30; ++k)
        s.m().slower();
    EXPECT_TRUE(s.m().slowest());
    // The slowest rung is 2, the ladder's 1, 2 and 5 pattern starting above 1.
    EXPECT_EQ(s.m().strokesPerSecond(), 2);
    // Speed changes are announced even though they are not state changes.
    EXPECT_TRUE(s.toldOf(ShownChange::Speed));
}

// The user's steps are kept for the figure they were taken on, over its
// levels too, and a new figure starts at the speed that fits it.
TEST(ShownModel, ANewFigureStartsAtItsFittedSpeed)
{
    struct Row {
        const char* name;
        Step steps;
        int stepsFromFitted;
    };
    // One step faster, then the construction finishes, so the step is kept only as a setting for
    // what plays next.
    const auto fasterThenEnd = [](Shown& s) { s.m().startOrPause(), s.m().faster(), s.m().finish(); };
    const Row rows[] = {
        {"the next construction of the figure", [&](Shown& s) { fasterThenEnd(s), s.m().startOrPause(); }, 1},
        {"another level of the figure",
         [&](Shown& s) { fasterThenEnd(s), s.m().changeLevel(1), s.m().startOrPause(); }, 1},
        {"another figure", [&](Shown& s) { fasterThenEnd(s), s.figure = FigureId::Hilbert, s.m().startOrPause(); }, 0},
        {"another figure, a step asked before it plays",
         [&](Shown& s) {
             // The slower step is taken after the figure changes and before it plays, so it counts
             // against the new figure's fitted speed.
             fasterThenEnd(s), s.figure = FigureId::Hilbert;
             s.m().slower(), s.m().startOrPause();
         },
         -1},
        {"back to the first figure: its steps forgotten too",
         [&](Shown& s) {
             // The steps kept for Hilbert are dropped on going back to the dragon, and the
             // dragon's own earlier step was already forgotten.
             fasterThenEnd(s), s.figure = FigureId::Hilbert, s.m().startOrPause(), s.m().finish();
             s.figure = FigureId::Dragon, s.m().startOrPause();
         },
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Shown s;
        row.steps(s);
        ASSERT_EQ(s.m().state(), PlayState::Playing);
        // The expected speed is built independently: fitted to the same stroke count, then moved
        // by the row's number of steps.
        ConstructionSpeed expected;
        expected.fitTo(s.m().strokes());
        for (int k = 0; k < std::abs(row.stepsFromFitted); ++k)
            row.stepsFromFitted > 0 ? expected.faster() : expected.slower();
        EXPECT_EQ(s.m().strokesPerSecond(), expected.strokesPerSecond());
    }
}

// The construction counts the strokes the numbers count as segments, the
// built-in figures' and a pupil's alike: the dot that marks where the pen
// starts is no stroke of its own. (The tree's numbers count branches, each
// walked out and back; the frames and grids of the others are no segments.)
TEST(ShownModel, TheConstructionCountsWhatTheNumbersCount)
{
    std::vector<std::shared_ptr<const Fractal>> fractals;
    for (const FigureId id : {FigureId::Copo, FigureId::Anticopo, FigureId::Dragon, FigureId::Mandelbrot})
        fractals.push_back(std::make_shared<FigureFractal>(figureOf(id)));
    Generator dragon;
    // One inner point and two marks, so each segment becomes two per level.
    dragon.inner = {{0.5, -0.5}};
    dragon.marks = {Mark::Replace, Mark::Mirror};
    Generator snowflake;
    snowflake.initiator = Initiator::Triangle;
    snowflake.inner = {{1.0 / 3, 0}, {0.5, 0.288675134594813}, {2.0 / 3, 0}};
    // Four marks, one for each segment the three inner points make.
    snowflake.marks = std::vector<Mark>(4, Mark::Replace);
    for (const Generator& g : {dragon, snowflake})
        fractals.push_back(std::make_shared<GeneratorFractal>(g));
    for (const auto& fractal : fractals) {
        const MeasureTable& numbers = fractal->measures();
        // Levels stop at 7 or the fractal's highest, whichever is lower.
        for (int nivel = 1; nivel <= std::min(fractal->highest(), 7); ++nivel) {
            SCOPED_TRACE(fractal->name().spanish + " level " + std::to_string(nivel));
            const Construction c = constructionOf({fractal, nivel, false});
            // The measure table's rows start at level 1, so level nivel is row nivel - 1; its
            // pieces are compared as doubles.
            EXPECT_EQ(static_cast<double>(c.strokes()), numbers.rows[static_cast<std::size_t>(nivel - 1)].pieces);
        }
    }
}

// --- the projector's keys

struct KeyRow {
    const char* name;
    // Run before the key is pressed, to bring the model to the row's starting state.
    Step before;  // may be empty
    ProjectorKey key;
    bool control;
    ProjectorAction action;
    // Checks the state after the key; it may also call the model, as the new-projector rows do.
    std::function<bool(Shown&)> after;
};

// Zoom 1.0 is the whole figure; anything above it is zoomed.
bool zoomed(Shown& s) { return s.m().zoom().zoom > 1.0; }
// Control plus Plus is the zoom-in key, not the level key.
void zoomIn(Shown& s) { s.m().press(ProjectorKey::Plus, true); }
void play(Shown& s) { s.m().startOrPause(); }
// Pauses after one second, with 10 strokes shown.
void playAndPause(Shown& s) { s.m().startOrPause(), s.after(1.0), s.m().startOrPause(); }
void numbersAndKeysShown(Shown& s)
{
    s.m().press(ProjectorKey::N, false);
    s.m().press(ProjectorKey::F1, false);
}

using K = ProjectorKey;
using A = ProjectorAction;

// Pens cycle from the default Medium to Thick and from Thick back to Fine; backdrops go from the
// classroom's to grey and from black back to the classroom's. The keys marked as the face's, such
// as Ctrl+S, Esc, F5 and Q, announce nothing from the model.
const KeyRow kKeys[] = {
    {"+ asks for the next level, the whole figure seen", zoomIn, K::Plus, false, A::LevelUp,
     [](Shown& s) { return s.asked == std::vector<std::string>{"level 1"} && !zoomed(s); }},
    {"- asks for the level before", {}, K::Minus, false, A::LevelDown,
     [](Shown& s) { return s.asked == std::vector<std::string>{"level -1"}; }},
    {"a digit asks for a figure down the column", zoomIn, K::Digit5, false, A::Figure,
     [](Shown& s) { return s.asked == std::vector<std::string>{"figure 5"} && !zoomed(s); }},
    {"0 alone does nothing", {}, K::Digit0, false, A::None, [](Shown& s) { return s.asked.empty(); }},
    {"space starts", {}, K::Space, false, A::PlayOrPause,
     [](Shown& s) { return s.m().state() == PlayState::Playing; }},
    {"space pauses", play, K::Space, false, A::PlayOrPause,
     [](Shown& s) { return s.m().state() == PlayState::Paused; }},
    {"space resumes", playAndPause, K::Space, false, A::PlayOrPause,
     [](Shown& s) { return s.m().state() == PlayState::Playing; }},
    {"] plays faster", play, K::BracketRight, false, A::Faster,
     [](Shown& s) { return s.m().strokesPerSecond() == 20; }},
    {"[ plays slower", play, K::BracketLeft, false, A::Slower,
     [](Shown& s) { return s.m().strokesPerSecond() == 5; }},
    {"right adds a stroke while paused", playAndPause, K::Right, false, A::StepOrLookRight,
     [](Shown& s) { return s.m().strokesShown() == 11 && s.m().zoom().centred; }},
    {"right moves the zoomed figure otherwise", zoomIn, K::Right, false, A::StepOrLookRight,
     [](Shown& s) { return !s.m().zoom().centred && s.m().state() == PlayState::Idle; }},
    {"left moves it", zoomIn, K::Left, false, A::LookLeft, [](Shown& s) { return !s.m().zoom().centred; }},
    {"up moves it", zoomIn, K::Up, false, A::LookUp, [](Shown& s) { return !s.m().zoom().centred; }},
    {"down moves it", zoomIn, K::Down, false, A::LookDown, [](Shown& s) { return !s.m().zoom().centred; }},
    {"p shows the level before and stops a construction", play, K::P, false, A::TogglePrevious,
     [](Shown& s) {
         // P both asks the window for the previous level and stops the running construction.
         return s.previous && s.m().showsPrevious() && s.m().state() == PlayState::Idle &&
                s.toldOf(ShownChange::Previous);
     }},
    {"p again hides it", [](Shown& s) { s.m().press(K::P, false); }, K::P, false, A::TogglePrevious,
     [](Shown& s) { return !s.previous && s.asked.back() == "previous off"; }},
    {"n shows the numbers, and the figure makes room for them", {}, K::N, false, A::ToggleNumbers,
     [](Shown& s) {
         // Showing the numbers changes the room left for words under the figure, which makes the
         // zoom change.
         return s.m().showsNumbers() && s.m().zoom().wordLines == wordLinesWith(true) && s.toldOf(ShownChange::View);
     }},
    {"n again hides them, and the figure takes the room back", [](Shown& s) { s.m().press(K::N, false); }, K::N,
     false, A::ToggleNumbers, [](Shown& s) { return !s.m().showsNumbers() && s.m().zoom().wordLines == 1; }},
    {"a new level seen whole keeps the numbers' room", [](Shown& s) { zoomIn(s), s.m().press(K::N, false); },
     K::Plus, false, A::LevelUp, [](Shown& s) { return !zoomed(s) && s.m().zoom().wordLines == wordLinesWith(true); }},
    {"f1 lists the keys", {}, K::F1, false, A::ToggleKeys, [](Shown& s) { return s.m().showsKeys(); }},
    {"c colours the copies, and the picture is drawn anew", {}, K::C, false, A::ToggleCopies,
     [](Shown& s) { return s.m().showsCopies() && !s.m().showsStrip() && s.toldOf(ShownChange::View); }},
    {"c again: the level as the window draws it", [](Shown& s) { s.m().press(K::C, false); }, K::C, false,
     A::ToggleCopies, [](Shown& s) { return !s.m().showsCopies(); }},
    {"l lays the levels side by side, the copies kept", [](Shown& s) { s.m().press(K::C, false); }, K::L, false,
     A::ToggleStrip, [](Shown& s) { return s.m().showsStrip() && s.m().showsCopies() && s.toldOf(ShownChange::View); }},
    {"t: the next pen, remembered", {}, K::T, false, A::NextPen,
     [](Shown& s) { return s.m().pen() == PenChoice::Thick && s.toldOf(ShownChange::Look); }},
    {"t after the thickest: the finest", [](Shown& s) { s.m().setPen(PenChoice::Thick); }, K::T, false, A::NextPen,
     [](Shown& s) { return s.m().pen() == PenChoice::Fine; }},
    {"f: the next background, after the classroom's the grey", {}, K::F, false, A::NextBackdrop,
     [](Shown& s) { return s.m().backdrop() == Backdrop::Grey && s.toldOf(ShownChange::Look); }},
    {"f after black: the classroom's", [](Shown& s) { s.m().setBackdrop(Backdrop::Black); }, K::F, false,
     A::NextBackdrop, [](Shown& s) { return s.m().backdrop() == Backdrop::Classroom; }},
    {"ctrl++ zooms in one step", {}, K::Plus, true, A::ZoomIn,
     [](Shown& s) { return s.m().zoom().zoom == kZoomStep; }},
    {"ctrl+- zooms out one step", [](Shown& s) { zoomIn(s), zoomIn(s); }, K::Minus, true, A::ZoomOut,
     [](Shown& s) { return s.m().zoom().zoom == kZoomStep; }},
    {"ctrl+0 shows the whole figure", [](Shown& s) { zoomIn(s), zoomIn(s); }, K::Digit0, true, A::ZoomWhole,
     [](Shown& s) { return !zoomed(s); }},
    {"ctrl+s is the face's: nothing changes", {}, K::S, true, A::Save,
     [](Shown& s) { return s.told.empty() && s.asked.empty(); }},
    {"esc is the face's", {}, K::Escape, false, A::Leave, [](Shown& s) { return s.told.empty(); }},
    {"f5 is the face's", {}, K::F5, false, A::Leave, [](Shown& s) { return s.told.empty(); }},
    {"s alone does nothing", {}, K::S, false, A::None, [](Shown& s) { return s.told.empty(); }},
    {"q is the face's, which makes the link: nothing changes", {}, K::Q, false, A::ToggleCode,
     [](Shown& s) { return s.told.empty() && !s.m().showsCode(); }},
    {"a new level seen whole keeps the code beside it", [](Shown& s) { zoomIn(s), s.m().showCode(0.3); }, K::Plus,
     false, A::LevelUp, [](Shown& s) { return !zoomed(s) && s.m().zoom().codeShare == 0.3; }},
    {"ctrl+0 keeps the code too", [](Shown& s) { s.m().showCode(0.3), zoomIn(s); }, K::Digit0, true, A::ZoomWhole,
     [](Shown& s) { return !zoomed(s) && s.m().showsCode(); }},
    {"ctrl+t does nothing", {}, K::T, true, A::None, [](Shown& s) { return s.m().pen() == PenChoice::Medium; }},
    {"a new projector: the whole figure, no numbers, no keys, no code",
     [](Shown& s) { zoomIn(s), numbersAndKeysShown(s), s.m().showCode(0.3); }, K::F5, false, A::Leave,
     [](Shown& s) {
         // Opening the projector again must reset the zoom and the numbers, keys and code shown
         // before F5.
         s.m().openProjector();
         return !zoomed(s) && !s.m().showsNumbers() && !s.m().showsKeys() && !s.m().showsCode();
     }},
    {"a new projector: neither copies nor strip", [](Shown& s) { s.m().press(K::C, false), s.m().press(K::L, false); },
     K::F5, false, A::Leave,
     [](Shown& s) {
         // The copies and the strip are reset too.
         s.m().openProjector();
         return !s.m().showsCopies() && !s.m().showsStrip();
     }},
};

TEST(ShownModel, EachProjectorKeyFromAStateToTheNext)
{
    for (const KeyRow& row : kKeys) {
        SCOPED_TRACE(row.name);
        Shown s;
        if (row.before)
            row.before(s);
        // Changes announced by the before steps are cleared so the row sees only the key's own.
        s.told.clear();
        // The pure key table and the model's press must give the same action.
        EXPECT_EQ(projectorAction(row.key, row.control), row.action);
        EXPECT_EQ(s.m().press(row.key, row.control), row.action);
        EXPECT_TRUE(row.after(s));
    }
}

// Esc over the list of keys closes the list alone; the next Esc leaves.
TEST(ShownModel, EscClosesTheListOfKeysBeforeTheProjector)
{
    struct Row {
        const char* name;
        std::vector<ProjectorKey> before;
        ProjectorAction action;
        bool keysAfter;
    };
    const Row rows[] = {
        {"keys listed: the list closes", {K::F1}, A::ToggleKeys, false},
        {"the list closed by Esc: Esc leaves", {K::F1, K::Escape}, A::Leave, false},
        {"the list closed by F1: Esc leaves", {K::F1, K::F1}, A::Leave, false},
        {"the numbers shown: Esc leaves", {K::N}, A::Leave, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Shown s;
        // The keys pressed first set up what Esc acts on.
        for (const ProjectorKey key : row.before)
            s.m().press(key, false);
        EXPECT_EQ(s.m().press(K::Escape, false), row.action);
        EXPECT_EQ(s.m().showsKeys(), row.keysAfter);
        // Esc never asks anything of the window, whether it closes the list or leaves.
        EXPECT_TRUE(s.asked.empty());
    }
    Shown s;
    s.m().press(K::F1, false);
    // Only Esc closes the list first; F5 leaves straight away.
    EXPECT_EQ(s.m().press(K::F5, false), A::Leave) << "F5 leaves over the list too";
}

// A pupil's generator has no figures to choose: the digits do nothing.
TEST(ShownModel, WithoutFiguresTheDigitsChangeNothing)
{
    // Built without chooseFigure, as for a pupil's generator.
    Shown s(false);
    zoomIn(s);
    EXPECT_FALSE(s.m().choosesFigures());
    s.m().press(K::Digit3, false);
    EXPECT_TRUE(s.asked.empty());
    // The zoom stays, unlike the figures row of the key table, where choosing a figure shows the
    // whole figure.
    EXPECT_TRUE(zoomed(s));
}

TEST(ShownModel, EveryKeyIsBoundOnceAtMost)
{
    const auto& keys = projectorKeys();
    // Every pair of bindings is compared; a key may appear twice only with a different control
    // state.
    for (auto a = keys.begin(); a != keys.end(); ++a)
        for (auto b = a + 1; b != keys.end(); ++b)
            EXPECT_FALSE(a->key == b->key && a->control == b->control) << static_cast<int>(a->key);
}

// F1's list tells of every key bound; a window without figures to choose
// loses the digits' line alone.
TEST(ShownModel, TheListOfKeysTellsOfEveryKey)
{
    // Each bound action must be named by at least one line of the list.
    for (const ProjectorBinding& b : projectorKeys())
        EXPECT_TRUE(std::ranges::any_of(projectorKeyList(), [&](const ProjectorKeyRow& row) {
            return std::ranges::find(row.actions, b.action) != row.actions.end();
        })) << "no line for the action of key " << static_cast<int>(b.key);
    const std::vector<CoreText> all = Shown().m().keyLines();
    const std::vector<CoreText> without = Shown(false).m().keyLines();
    ASSERT_EQ(all.size(), projectorKeyList().size());
    // The window without figures loses exactly one line, the digits' one, which begins "1 a 8".
    ASSERT_EQ(without.size() + 1, all.size());
    EXPECT_EQ(std::ranges::count_if(all, [](const CoreText& t) { return t.spanish.starts_with("1 a 8"); }), 1);
    EXPECT_EQ(std::ranges::count_if(without, [](const CoreText& t) { return t.spanish.starts_with("1 a 8"); }), 0);
}

// --- the zoom

TEST(ShownModel, ZoomStepsStayWithinOneAndTheMost)
{
    struct Row {
        const char* name;
        Step steps;
        double zoom;
    };
    const Row rows[] = {
        {"two notches of the wheel", [](Shown& s) { s.m().zoomSteps(2, 400, 300); }, kZoomStep * kZoomStep},
        {"a notch back", [](Shown& s) { s.m().zoomSteps(2, 400, 300), s.m().zoomSteps(-1, 400, 300); }, kZoomStep},
        {"never below the whole figure", [](Shown& s) { s.m().press(K::Minus, true); }, 1.0},
        {"never beyond the most",
         [](Shown& s) {
             // Forty steps go past kMaxZoom, which the zoom must not exceed.
             for (int k = 0; k < 40; ++k)
                 zoomIn(s);
         },
         kMaxZoom},
        {"a new level unzoomed", [](Shown& s) { zoomIn(s), s.m().changeLevel(1); }, 1.0},
        {"the level before keeps the zoom", [](Shown& s) { zoomIn(s), s.m().setShowPrevious(true); }, kZoomStep},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Shown s;
        row.steps(s);
        EXPECT_DOUBLE_EQ(s.m().zoom().zoom, row.zoom);
    }
}

// The figure stays on the screen however far it is moved.
TEST(ShownModel, AZoomedFigureMovesNoFurtherThanItsEdge)
{
    Shown s;
    zoomIn(s);
    // Fifty steps left take the figure to its edge; one more must not move it.
    for (int k = 0; k < 50; ++k)
        s.m().press(K::Left, false);
    const ProjectorZoom far = s.m().zoom();
    s.m().press(K::Left, false);
    EXPECT_EQ(s.m().zoom().centreX, far.centreX);
    // The furthest centre is the extent's left edge.
    EXPECT_EQ(s.m().zoom().centreX, s.m().extent().left);
}

// --- the texts

TEST(ShownModel, HandsItsTextsUpInSpanishWithTheirArguments)
{
    using As = FaceText::Argument::As;
    Shown s;
    // The caption is a template with arguments, not a finished string: the figure's name and the
    // level, 6.
    const FaceText caption = s.m().caption();
    EXPECT_STREQ(caption.context, "ProjectorView");
    EXPECT_STREQ(caption.spanish, "%1 · nivel %2");
    ASSERT_EQ(caption.args.size(), 2u);
    EXPECT_EQ(caption.args[0].as, As::Name);
    EXPECT_EQ(caption.args[0].name.spanish, std::string(figureOf(FigureId::Dragon).caption));
    EXPECT_EQ(caption.args[1].value, 6);

    // Without a construction the state line is empty.
    EXPECT_TRUE(s.m().stateLine().empty()) << "no construction, no line";
    s.m().startOrPause();
    s.after(1.0);
    s.m().faster();
    // After one second at 10 a second and one step faster: 10 of 64 strokes at ×2, the speed given
    // to significant figures.
    FaceText line = s.m().stateLine();
    EXPECT_STREQ(line.spanish, "▶ %1 de %2 trazos · ×%3");
    ASSERT_EQ(line.args.size(), 3u);
    EXPECT_EQ(line.args[0].value, 10);
    EXPECT_EQ(line.args[1].value, 64);
    EXPECT_EQ(line.args[2].as, As::Significant);
    EXPECT_EQ(line.args[2].value, 2);
    s.m().startOrPause();
    // Paused, the line drops the speed argument and keeps the two counts.
    line = s.m().stateLine();
    EXPECT_STREQ(line.spanish, "⏸ %1 de %2 trazos");
    EXPECT_EQ(line.args.size(), 2u);

    // N's line: the figure's own numbers at the level shown, nothing before a figure.
    EXPECT_STREQ(s.m().numbersLine().context, "ProjectorView");
    // The numbers line has five parts; the first, 64, is the dragon's pieces at level 6.
    ASSERT_EQ(s.m().numbersLine().parts.size(), 5u);
    EXPECT_EQ(s.m().numbersLine().parts[0].value, 64);

    // Built with nothing drawn, so there is no figure to caption or count.
    Shown nothing(true, false);
    EXPECT_TRUE(nothing.m().caption().empty());
    EXPECT_TRUE(nothing.m().numbersLine().empty());
}

}  // namespace
}  // namespace trevanos
