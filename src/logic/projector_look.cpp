#include "logic/projector_look.h"

#include <algorithm>
#include <cmath>

#include "animation/faint_surface.h"
#include "animation/level_change.h"

namespace trevanos {

namespace {

// A warm light yellow: on black it reads as well from the back of a room as
// the red does on grey.
constexpr Rgb kLightPen{255, 226, 110};

// The classroom's backdrop: a soft white that glares less than paper white
// on a projector, the figure in a deep blue (11.5:1 against it), the level
// before in a quiet blue that still reads (3.6:1) but stays well behind the
// figure, and a construction's new strokes in a burnt orange, a hue of their
// own (5.5:1). The grids go light, as they are on grey.
constexpr Rgb kClassroomBack{250, 248, 242};
constexpr Rgb kClassroomPen{22, 50, 110};
constexpr Rgb kClassroomBefore{100, 130, 180};
constexpr Rgb kClassroomNew{176, 64, 0};
constexpr Rgb kClassroomGrid{205, 218, 238};

// A font a 26th of the screen's height: its capitals, 0.69 of it in
// Liberation Sans, stand above a 40th.
constexpr double kTextShare = 1.0 / 26;
static_assert(kTextShare * 0.69 >= 1.0 / 40);

double luminance(Rgb c)
{
    const auto linear = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// Three parts of the colour to seven of black, as the faint tint is of white.
Rgb darkTint(Rgb c)
{
    const auto part = [](std::uint8_t v) { return static_cast<std::uint8_t>((3 * v + 5) / 10); };
    return {part(c.r), part(c.g), part(c.b)};
}

}  // namespace

double contrastRatio(Rgb a, Rgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int readableTextPixels(int screenLines)
{
    return std::max(8, static_cast<int>(std::lround(screenLines * kTextShare)));
}

Rgb BackdropColours::named(Rgb colour) const
{
    if (backdrop == Backdrop::Classroom) {
        if (colour == kRed)
            return kClassroomPen;
        if (colour == FaintSurface::tint(kRed))
            return kClassroomBefore;
        if (colour == kNewStroke)
            return kClassroomNew;
        if (colour == kWhite)
            return kClassroomBack;  // the carpet's holes are the background
        if (colour == kSkyBlue)
            return kClassroomGrid;
        return colour;
    }
    if (backdrop != Backdrop::Black)
        return colour;
    if (colour == kRed)
        return kLightPen;
    if (colour == kWhite)
        return kBlack;  // the carpet's holes are the background
    if (colour == FaintSurface::tint(kRed))
        return darkTint(kLightPen);
    return colour;
}

BackdropColours coloursOf(Backdrop backdrop)
{
    switch (backdrop) {
    case Backdrop::White:
        return {kWhite, kRed, backdrop};
    case Backdrop::Black:
        return {kBlack, kLightPen, backdrop};
    case Backdrop::Classroom:
        return {kClassroomBack, kClassroomPen, backdrop};
    case Backdrop::Grey:
        break;
    }
    return {kCanvasGrey, kRed, Backdrop::Grey};
}

Rgb wordsInk(Backdrop backdrop) { return backdrop == Backdrop::Black ? Rgb{235, 235, 235} : Rgb{32, 32, 32}; }

RestyledSurface::RestyledSurface(Surface& target, int pen, double wideUnit, int widest,
                                 const BackdropColours& colours)
    : Surface(kRed), target_(target), pen_(std::max(1, pen)), wideUnit_(wideUnit), widest_(widest), colours_(colours)
{
    gatherColumnRuns();
    // The copies' marks are passed on only to a target that follows them.
    if (target.followsCopies())
        followCopies();
}

// The figure's own strokes, in the pen's colour, its faint tint or the blue of
// what a level adds, take the pen; grids, frames and holes, in colours of
// their own, keep their width.
int RestyledSurface::widthFor(int drawWidth, Ink ink) const
{
    const bool figure = !ink.given() || ink.colour() == kRed || ink.colour() == FaintSurface::tint(kRed) ||
                        ink.colour() == kNewStroke ||
                        std::find(alsoFigure_.begin(), alsoFigure_.end(), ink.colour()) != alsoFigure_.end();
    const int pen = figure ? pen_ : 1;
    if (drawWidth <= 1)
        return pen;
    return std::max(pen, std::min(widest_, static_cast<int>(std::lround(drawWidth * wideUnit_))));
}

// Setting the width ends the target's polyline, so only a change is passed on.
void RestyledSurface::use(Ink ink)
{
    const int width = widthFor(drawWidth(), ink);
    if (width != targetWidth_) {
        target_.setDrawWidth(width);
        targetWidth_ = width;
    }
}

void RestyledSurface::onClear() { target_.cls(); }

void RestyledSurface::onDot(float x, float y, Ink ink)
{
    use(ink);
    ink.given() ? target_.pset(x, y, colours_.named(ink.colour())) : target_.pset(x, y);
}

void RestyledSurface::onLine(float x1, float y1, float x2, float y2, Ink ink)
{
    use(ink);
    ink.given() ? target_.line(x1, y1, x2, y2, colours_.named(ink.colour())) : target_.line(x1, y1, x2, y2);
}

void RestyledSurface::onRelativeLine(float x1, float y1, float, float, float x2, float y2, Ink ink)
{
    onLine(x1, y1, x2, y2, ink);
}

// The run goes over whole, at one pixel. It is copied only where its colour
// changes: a copy read just as the base has grown it stalls on those stores.
void RestyledSurface::onColumnRun(const ColumnRun& run)
{
    if (targetWidth_ != 1) {
        target_.setDrawWidth(1);
        targetWidth_ = 1;
    }
    if (!run.ink.given()) {
        passColumnRun(target_, run);
        return;
    }
    if (run.ink != lastNamed_) {
        lastNamed_ = run.ink;
        restyledInk_ = Ink(colours_.named(run.ink.colour()), true);
    }
    if (restyledInk_ == run.ink) {
        passColumnRun(target_, run);
        return;
    }
    ColumnRun restyled = run;
    restyled.ink = restyledInk_;
    passColumnRun(target_, restyled);
}

void RestyledSurface::onForeColor(Rgb colour) { target_.setForeColor(colours_.named(colour)); }

// The width follows at the next stroke, by its colour.
void RestyledSurface::onDrawWidth(int) {}

void RestyledSurface::onDrawStyle(int style) { target_.setDrawStyle(style); }

void RestyledSurface::onPrint(std::string_view text, PrintMode mode) { target_.print(text, mode); }

// The marks of the copies go on, after the run drawn before them.
void RestyledSurface::onCopyBegins(int depth, int piece)
{
    endColumnRun();
    target_.copyBegins(depth, piece);
}

void RestyledSurface::onCopyCovers(int depth, float first, float last, float y1, float y2)
{
    endColumnRun();
    target_.copyCovers(depth, first, last, y1, y2);
}

}  // namespace trevanos
