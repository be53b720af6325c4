#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "animation/construction.h"
#include "animation/frame_schedule.h"
#include "fractal/fractal.h"
#include "logic/projector_frame.h"
#include "logic/projector_look.h"

namespace trevanos {

// A text as the core hands it up: Spanish, marked for translation in a
// context, with %1, %2… where its arguments go, for the face to translate
// before it puts them in.
struct FaceText {
    struct Argument {
        enum class As { Name, Whole, Count, Significant };
        As as = As::Whole;
        FractalName name;   // As::Name
        double value = 0;   // a whole number as it is; a count spoken; three significant figures

        static Argument named(FractalName name)
        {
            Argument a;
            a.as = As::Name;
            a.name = std::move(name);
            return a;
        }
        static Argument number(As as, double value)
        {
            Argument a;
            a.as = as;
            a.value = value;
            return a;
        }
    };
    const char* context = "";
    const char* spanish = nullptr;  // null where there is nothing to show
    std::vector<Argument> args;

    bool empty() const { return spanish == nullptr; }
};

// What a window does when a face asks: the window, not the model, holds the
// figure and its level, and redraws its canvas.
struct ShownWindow {
    // What its canvas shows; nothing before a figure is drawn.
    std::function<ShownFractal()> shown;
    // One level up (+1) or down (-1), as its "+" and "-" do.
    std::function<void(int by)> changeLevel;
    // The built-in figure at that place (1 to 8) down the option column;
    // empty where the window has no figures to choose.
    std::function<void(int digit)> chooseFigure;
    // Shows the level before or not, and draws the whole figure again.
    std::function<void(bool on)> showPrevious;
};

enum class PlayState { Idle, Playing, Paused };

// The keys the projector answers, as a face passes them on.
enum class ProjectorKey {
    Escape, F1, F5, Plus, Minus, Space, BracketLeft, BracketRight, Left, Right, Up, Down,
    P, N, T, F, S, Q, Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8,
    C, L,
};

enum class ProjectorAction {
    None, Leave, LevelUp, LevelDown, Figure, PlayOrPause, Slower, Faster,
    // The right arrow adds a stroke to a paused construction and moves the view otherwise.
    StepOrLookRight, LookLeft, LookUp, LookDown,
    TogglePrevious, ToggleNumbers, NextPen, NextBackdrop, ToggleKeys,
    ZoomIn, ZoomOut, ZoomWhole, Save,
    // The link's QR code beside the figure, or not: the face makes the link, so it answers.
    ToggleCode,
    // Each copy of the level before in a colour of its own; the levels side by side.
    ToggleCopies, ToggleStrip,
};

struct ProjectorBinding {
    ProjectorKey key;
    bool control;
    ProjectorAction action;
};

// The projector's keys: each with Ctrl or without, and what it does.
const std::vector<ProjectorBinding>& projectorKeys();
ProjectorAction projectorAction(ProjectorKey key, bool control);

// A line of the list of keys F1 shows, and the actions it tells of.
struct ProjectorKeyRow {
    CoreText text;
    std::vector<ProjectorAction> actions;
};
const std::vector<ProjectorKeyRow>& projectorKeyList();
// The lines F1 shows; a pupil's generator has no figures to choose, and its
// list leaves out the digits.
std::vector<CoreText> projectorKeyLines(bool figures);

// "Curva dragón · nivel 12"; empty before a figure is drawn.
FaceText projectorCaption(const ShownFractal& shown);

// "Nivel 3": a level's name under it in the projector's strip of levels.
FaceText stripLabel(int nivel);

// What changed, for the faces that show it.
enum class ShownChange {
    // A construction began, paused, went on, came to its end, or was left
    // unfinished before a redraw of the whole canvas.
    Started, Paused, Resumed, Ended, Left,
    Strokes,   // the canvas holds more of the construction
    Speed,     // the construction's speed
    Previous,  // the level before shown or not, the canvas drawn again
    View,      // the projector's zoom, pen, background or room for numbers: its picture is drawn anew
    Overlay,   // the projector's list of keys, over the picture
    Look,      // the projector's pen or background, changed by its keys: to remember
};

// Whether a construction's state changed with it.
constexpr bool changesState(ShownChange c) { return c <= ShownChange::Left; }

// What a window shows, without any widget: the fractal at its level, a
// construction of it on the window's canvas, and the projector's view of it.
// The window's construction player and its projector are faces over one
// model: both hand it what the user does and draw what it holds, so a
// construction started on the projector plays on the window too.
class ShownModel {
public:
    // canvas: the surface the window's redraw draws on, where a construction plays.
    ShownModel(ShownWindow window, Surface& canvas);

    // --- what is shown
    ShownFractal shown() const { return window_.shown(); }
    bool drawn() const { return static_cast<bool>(shown()); }
    int level() const;
    static constexpr int lowest() { return 1; }
    int highest() const;
    bool showsPrevious() const { return previous_; }
    bool choosesFigures() const { return static_cast<bool>(window_.chooseFigure); }
    // "Curva dragón · nivel 12"; empty before a figure is drawn.
    FaceText caption() const { return projectorCaption(shown()); }
    // The line of numbers N shows; empty before a figure is drawn.
    CoreText numbersLine() const;
    std::vector<CoreText> keyLines() const { return projectorKeyLines(choosesFigures()); }

    // Asks the window for another level or figure, or the level before: a
    // construction under way stops first, and the projector sees the new figure whole.
    void changeLevel(int by);
    void chooseFigure(int digit);
    void setShowPrevious(bool on);

    // --- the construction
    PlayState state() const { return state_; }
    std::size_t strokesShown() const { return construction_ ? construction_->shown() : 0; }
    std::size_t strokes() const { return construction_ ? construction_->strokes() : 0; }
    double strokesPerSecond() const { return speed_.strokesPerSecond(); }
    // The speed as a multiple of the one the construction started at.
    double timesFitted() const;
    bool fastest() const { return speed_.fastest(); }
    bool slowest() const { return speed_.slowest(); }
    // "▶ 1.234 de 12.288 trazos · ×10" while it plays, "⏸ …" while paused;
    // empty when there is none.
    FaceText stateLine() const;

    // Starts a construction, or pauses or resumes the one under way.
    void startOrPause();
    // One stroke more, while paused.
    void step();
    void faster();
    void slower();
    // Draws what the clock says is due, while playing.
    void frame();
    // Shows the finished figure at once.
    void finish();
    // Stops without drawing the rest, before a redraw of the whole canvas.
    void abandon();

    // Seconds since some moment, steadily rising; a steady clock unless replaced.
    using Clock = std::function<double()>;
    void setClock(Clock clock) { clock_ = std::move(clock); }

    // --- the projector
    // A projector opens on the whole figure, its numbers and keys hidden.
    void openProjector();
    void setScreen(int widthPixels, int heightPixels);
    // The extent of what is shown, taken anew when the projector draws anew.
    const Extent& extent() const { return extent_; }
    void takeExtent();
    const ProjectorZoom& zoom() const { return zoom_; }
    // Zooms to z (kept within 1..kMaxZoom), keeping the twip under the
    // device pixel (x, y) where it is; or by that many steps of the wheel.
    void zoomTo(double z, double x, double y);
    void zoomSteps(double steps, double x, double y);
    // Moves the figure by (dx, dy) device pixels, as a drag does.
    void pan(double dx, double dy);
    PenChoice pen() const { return pen_; }
    Backdrop backdrop() const { return backdrop_; }
    void setPen(PenChoice pen);
    void setBackdrop(Backdrop backdrop);
    bool showsNumbers() const { return numbers_; }
    bool showsKeys() const { return keys_; }
    // The link's QR code at the screen's right, `share` of its width, which
    // the figure leaves free; or no code, and the figure takes the width back.
    bool showsCode() const { return zoom_.codeShare > 0; }
    void showCode(double share);
    void hideCode() { showCode(0); }
    // What the projector draws instead of the window's canvas: the level with
    // its copies coloured, or the strip of levels (coloured too while the copies are).
    bool showsCopies() const { return copies_; }
    bool showsStrip() const { return strip_; }

    // A key on the projector. What it asks of the face alone (to leave, to
    // save what the screen shows) comes back; the rest the model does.
    ProjectorAction press(ProjectorKey key, bool control);

    // Told of every change, by each face that shows the model.
    using Listener = std::function<void(ShownChange)>;
    void listen(Listener listener) { listeners_.push_back(std::move(listener)); }

private:
    void tell(ShownChange change) const;
    // The user's speed belongs to one figure: another starts at its fitted speed.
    void followFigure();
    void showUpTo(std::size_t strokes);
    void end();
    void unzoomed();
    double now() const { return clock_(); }

    ShownWindow window_;
    Surface& canvas_;
    std::vector<Listener> listeners_;
    Clock clock_;

    std::optional<Construction> construction_;
    ConstructionSpeed speed_;
    std::shared_ptr<const Fractal> speedOf_;  // the fractal the user's speed steps were taken on
    StrokeClock strokes_;
    PlayState state_ = PlayState::Idle;
    bool previous_ = false;

    int screenWidth_ = 1;
    int screenHeight_ = 1;
    Extent extent_;
    ProjectorZoom zoom_;
    PenChoice pen_ = PenChoice::Medium;
    Backdrop backdrop_ = kFirstBackdrop;
    bool numbers_ = false;
    bool keys_ = false;
    bool copies_ = false;
    bool strip_ = false;
};

}  // namespace trevanos
