/*
 * Draws a level with its change from the level before, in a way chosen by figure. For replacing
 * figures it draws the new guides, then the earlier level faint without guides, then the level's
 * own strokes without guides. For adding figures it collects the earlier level's strokes through a
 * filter that draws nothing, draws that level as it is, then only the new level's strokes not
 * among them, in kNewStroke. Both call figureBegins between what stays and the level's own
 * strokes.
 */
#include "animation/level_change.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "animation/faint_surface.h"
#include "animation/stroke_filter.h"
#include "canvas/null_surface.h"

namespace trevanos {

namespace {

using Stroke = StrokeFilter::Stroke;
using Fate = StrokeFilter::Fate;

// Only a stroke that named its colour counts as a guide; one drawn in the pen's colour never does.
bool isGuide(const Stroke& s) { return s.named && isGuideColour(s.colour); }

// What makes two strokes the same on the canvas: where, in what colour, how wide.
auto keyOf(const Stroke& s)
{
    // Coordinates compare exactly, so a stroke matches only one drawn at the very same floats.
    return std::tuple(s.dot, s.x1, s.y1, s.x2, s.y2, s.colour.r, s.colour.g, s.colour.b, s.width);
}
using Key = decltype(keyOf(Stroke{}));

// Every stroke of the level, sorted for looking up.
std::vector<Key> strokesOf(const Figure& figure, Rgb pen, Int16& rumbo, Int16 nivel)
{
    std::vector<Key> keys;
    NullSurface nowhere(pen);
    StrokeFilter collect(nowhere, [&](const Stroke& s) {
        keys.push_back(keyOf(s));
        // Every stroke is recorded, and none is passed on to the surface behind.
        return StrokeFilter::kLeftOut;
    });
    drawFigure(figure, collect, rumbo, nivel);
    // Sorted so that drawAddition can use binary_search.
    std::sort(keys.begin(), keys.end());
    return keys;
}

void drawReplacement(Surface& picture1, const Figure& figure, Int16& rumbo, Int16 nivel,
                     const std::function<void()>& figureBegins)
{
    const auto guidesOnly = [](const Stroke& s) { return isGuide(s) ? StrokeFilter::kAsItCame : StrokeFilter::kLeftOut; };
    const auto withoutGuides = [](const Stroke& s) { return isGuide(s) ? StrokeFilter::kLeftOut : StrokeFilter::kAsItCame; };
    {
        StrokeFilter guides(picture1, guidesOnly);
        drawFigure(figure, guides, rumbo, nivel);
    }
    {
        const Rgb faint = FaintSurface::tint(picture1.foreColor());
        // The tint is taken from picture1's pen as it is now; the earlier level's guides are
        // dropped.
        StrokeFilter before(picture1, [&](const Stroke& s) { return isGuide(s) ? StrokeFilter::kLeftOut : Fate{true, faint}; });
        drawFigure(figure, before, rumbo, nivel - 1);
    }
    // Everything drawn before this point is the backdrop a Construction shows at once.
    if (figureBegins)
        figureBegins();
    StrokeFilter strokes(picture1, withoutGuides);
    drawFigure(figure, strokes, rumbo, nivel);
}

// The level before as it is, then only what the level adds, in its own
// colour: a stroke the level before drew already is on the canvas.
void drawAddition(Surface& picture1, const Figure& figure, Int16& rumbo, Int16 nivel,
                  const std::function<void()>& figureBegins)
{
    // An unnamed stroke's key holds the pen colour, so the pen passed here must match picture1's
    // for keys to match later.
    const std::vector<Key> before = strokesOf(figure, picture1.foreColor(), rumbo, nivel - 1);
    drawFigure(figure, picture1, rumbo, nivel - 1);
    if (figureBegins)
        figureBegins();
    StrokeFilter added(picture1, [&](const Stroke& s) {
        // Any stroke already in the earlier level is dropped; every other one is drawn in
        // kNewStroke, whatever colour it named.
        return std::binary_search(before.begin(), before.end(), keyOf(s)) ? StrokeFilter::kLeftOut : Fate{true, kNewStroke};
    });
    drawFigure(figure, added, rumbo, nivel);
}

}  // namespace

LevelChange levelChangeOf(FigureId id)
{
    // Only Arbol and Alfombra add; every other id replaces.
    return id == FigureId::Arbol || id == FigureId::Alfombra ? LevelChange::Adds : LevelChange::Replaces;
}

void drawLevelChange(Surface& picture1, const Figure& figure, Int16& rumbo, Int16 nivel,
                     const std::function<void()>& figureBegins)
{
    if (levelChangeOf(figure.id) == LevelChange::Adds)
        drawAddition(picture1, figure, rumbo, nivel, figureBegins);
    else
        drawReplacement(picture1, figure, rumbo, nivel, figureBegins);
}

}  // namespace trevanos
