/*
 * Holds a pupil's set of maps, the view that frames it in pixels, and undo and redo history, and
 * turns pointer presses, moves and releases into edits. A press picks a handle through grabAt and
 * snapshots the set in dragStart_. Each move rebuilds the set from that snapshot, checks it with
 * checkMaps and shows it without recording it. Release turns the whole drag into one entry on the
 * undo stack. Every other edit goes through change or replace, which push the replaced set onto
 * undone_ and clear redone_.
 */
#include "maps/maps_editor_model.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "maps/map_presets.h"
#include "maps/maps_file.h"

namespace trevanos {

namespace {

constexpr double kGrab = 9;           // how near, in pixels, a press takes a corner
constexpr double kEdgeGrab = kGrab * 0.6;  // how near an outline takes a map of no area
constexpr double kMargin = 0.15;      // room around the maps, in units

double distance(Place a, Place b) { return std::hypot(a.x - b.x, a.y - b.y); }

double distanceToSegment(Place p, Place a, Place b)
{
    const double abx = b.x - a.x, aby = b.y - a.y;
    const double length2 = abx * abx + aby * aby;
    // The pointer is projected onto the segment, clamped to its ends. A segment of zero length
    // measures the distance to its single point.
    const double t = length2 > 0 ? std::clamp(((p.x - a.x) * abx + (p.y - a.y) * aby) / length2, 0.0, 1.0) : 0.0;
    return distance(p, {a.x + t * abx, a.y + t * aby});
}

// Rounds to two decimals, so that dragged values are written and read back as the pupil saw them.
double hundredths(double v) { return std::round(v * 100) / 100; }
Vec2 hundredths(Vec2 p) { return {hundredths(p.x), hundredths(p.y)}; }

// Inside the parallelogram: the point's coordinates along its two sides both
// between 0 and 1.
bool inside(const AffineMap& m, Vec2 p)
{
    // A flattened map encloses nothing; grabAt can still take it by its outline.
    const double det = m.det();
    if (det == 0)
        return false;
    const double dx = p.x - m.origin.x, dy = p.y - m.origin.y;
    // u and v are the point's coordinates along edgeX and edgeY from the origin, found by Cramer's
    // rule with det as the denominator.
    const double u = (dx * m.edgeY.y - dy * m.edgeY.x) / det;
    const double v = (m.edgeX.x * dy - m.edgeX.y * dx) / det;
    return u >= 0 && u <= 1 && v >= 0 && v <= 1;
}

}  // namespace

MapsEditorModel::MapsEditorModel()
{
    // The editor opens on the first preset, framed for the default 420 × 420 pixels.
    set_ = mapPresets().front();
    frame();
}

void MapsEditorModel::resize(double width, double height)
{
    width_ = width;
    height_ = height;
    frame();
}

// The unit square and every map, with the same scale across and up so that
// angles show true.
void MapsEditorModel::frame()
{
    double left = 0, right = 1, bottom = 0, top = 1;
    for (int i = 0; i < static_cast<int>(set_.maps.size()); ++i)
        for (const Vec2& c : cornersOf(i)) {
            left = std::min(left, c.x);
            right = std::max(right, c.x);
            bottom = std::min(bottom, c.y);
            top = std::max(top, c.y);
        }
    left -= kMargin, right += kMargin, bottom -= kMargin, top += kMargin;
    // The same scale is used on both axes and the picture is centred. With 420 × 420 pixels and
    // bounds from −0.15 to 1.15 on both axes, the scale is about 323.1 and (0,0) shows at about
    // (48.5, 371.5).
    scale_ = std::min(width_ / (right - left), height_ / (top - bottom));
    originX_ = (width_ - scale_ * (right - left)) / 2 - scale_ * left;
    // Pixel y grows downwards, so top is added here and placeOf subtracts y.
    originY_ = (height_ - scale_ * (top - bottom)) / 2 + scale_ * top;
}

Place MapsEditorModel::placeOf(Vec2 p) const { return {originX_ + scale_ * p.x, originY_ - scale_ * p.y}; }

Vec2 MapsEditorModel::pointAt(Place place) const
{
    return {(place.x - originX_) / scale_, (originY_ - place.y) / scale_};
}

std::array<Vec2, 4> MapsEditorModel::cornersOf(int map) const
{
    const AffineMap& m = set_.maps[static_cast<std::size_t>(map)];
    return {m.apply({0, 0}), m.apply({1, 0}), m.apply({1, 1}), m.apply({0, 1})};
}

// The selected map's corners first, then the nearest corner of any map, then
// the smallest map under the pointer, so that a small map inside a large one
// can still be taken.
MapGrab MapsEditorModel::grabAt(Place place) const
{
    const int n = static_cast<int>(set_.maps.size());
    const auto nearestCorner = [&](int map, double& nearest) {
        MapGrab best;
        const std::array<Vec2, 4> c = cornersOf(map);
        // Where corners coincide (a map flattened to a line) the side ends
        // win, so that the pupil can pull the flat side open again.
        const std::pair<MapHandle, Vec2> handles[] = {
            {MapHandle::EndX, c[1]}, {MapHandle::EndY, c[3]}, {MapHandle::Origin, c[0]}};
        for (const auto& [handle, at] : handles)
            if (const double r = distance(placeOf(at), place); r < nearest) {
                nearest = r;
                best = {map, handle};
            }
        return best;
    };
    // Corners of the selected map win within kGrab even when another map's corner is nearer.
    if (selected_ >= 0 && selected_ < n) {
        double nearest = kGrab;
        if (const MapGrab g = nearestCorner(selected_, nearest); g.map >= 0)
            return g;
    }
    double nearest = kGrab;
    MapGrab best;
    // nearest is carried from one map to the next, so the overall nearest corner wins. On a tie
    // the earlier map keeps it, because the comparison is strict.
    for (int i = 0; i < n; ++i)
        if (const MapGrab g = nearestCorner(i, nearest); g.map >= 0)
            best = g;
    if (best.map >= 0)
        return best;
    const Vec2 p = pointAt(place);
    // Among the maps under the pointer, the one of least |det| wins. A map of no area is taken
    // only within kEdgeGrab pixels of its outline.
    double smallest = INFINITY;
    for (int i = 0; i < n; ++i) {
        const AffineMap& m = set_.maps[static_cast<std::size_t>(i)];
        const std::array<Vec2, 4> c = cornersOf(i);
        bool on = inside(m, p);
        for (std::size_t k = 0; k < 4 && !on; ++k)
            on = distanceToSegment(place, placeOf(c[k]), placeOf(c[(k + 1) % 4])) <= kEdgeGrab;
        if (on && std::fabs(m.det()) < smallest) {
            smallest = std::fabs(m.det());
            best = {i, MapHandle::Body};
        }
    }
    return best;
}

void MapsEditorModel::display(const MapSet& set)
{
    set_ = set;
    // A selection past the new set's end is cleared, so later indexing stays in range.
    if (selected_ >= static_cast<int>(set_.maps.size()))
        selected_ = -1;
    // The view is not reframed during a drag, so the map does not slide away under the pointer.
    if (!dragging())
        frame();
}

Reaction MapsEditorModel::replace(const MapSet& set)
{
    // Replacing with an equal set records nothing, so undo never steps through a no-op.
    if (set == set_)
        return {};
    undone_.push_back(set_);
    redone_.clear();
    display(set);
    return {true, {}};
}

Reaction MapsEditorModel::change(MapSet set)
{
    // Only an unchanged preset name is dropped; a name the pupil gave is kept.
    if (isPresetName(set_.name) && set.name == set_.name)
        set.name.clear();
    MapsRead checked = checkMaps(std::move(set));
    if (!checked.set)
        return {false, checked.why};
    return replace(*checked.set);
}

void MapsEditorModel::select(int map)
{
    selected_ = map >= 0 && map < static_cast<int>(set_.maps.size()) ? map : -1;
}

Reaction MapsEditorModel::press(Place place, Button button)
{
    const MapGrab g = grabAt(place);
    if (g.map < 0)
        return {};
    selected_ = g.map;
    // A secondary press on a map removes it at once and starts no drag.
    if (button == Button::Secondary)
        return removeSelected();
    grab_ = g;
    grabbedAt_ = pointAt(place);
    // The snapshot that every move rebuilds from and that release compares against.
    dragStart_ = set_;
    return {};
}

std::optional<MapSet> MapsEditorModel::dragged(Vec2 to) const
{
    // Each move starts again from the snapshot, so rounding to hundredths never builds up over a
    // drag.
    MapSet set = *dragStart_;
    AffineMap& m = set.maps[static_cast<std::size_t>(grab_.map)];
    const AffineMap before = m;
    switch (grab_.handle) {
    case MapHandle::Origin: {
        // Moving the origin keeps the other two corners where they were, so both edges are
        // recomputed from them.
        const Vec2 endX = before.apply({1, 0}), endY = before.apply({0, 1});
        m.origin = hundredths(to);
        m.edgeX = {endX.x - m.origin.x, endX.y - m.origin.y};
        m.edgeY = {endY.x - m.origin.x, endY.y - m.origin.y};
        break;
    }
    case MapHandle::EndX: {
        const Vec2 end = hundredths(to);
        m.edgeX = {end.x - m.origin.x, end.y - m.origin.y};
        break;
    }
    case MapHandle::EndY: {
        const Vec2 end = hundredths(to);
        m.edgeY = {end.x - m.origin.x, end.y - m.origin.y};
        break;
    }
    case MapHandle::Body:
        // The offset is rounded, not the new origin, so a map whose origin is off the hundredths
        // keeps its fraction.
        m.origin = {before.origin.x + hundredths(to.x - grabbedAt_.x), before.origin.y + hundredths(to.y - grabbedAt_.y)};
        break;
    }
    if (m == before)
        return std::nullopt;
    return set;
}

// While a map is dragged the set follows it, levels and points too, without
// a change of its own; where the map would break a limit it stays put.
Reaction MapsEditorModel::move(Place place)
{
    if (!dragging())
        return {};
    std::optional<MapSet> next = dragged(pointAt(place));
    // When the drag rounds back to the starting map, the set is shown as it was at the press.
    if (!next) {
        if (set_ == *dragStart_)
            return {};
        display(*dragStart_);
        return {true, {}};
    }
    if (isPresetName(dragStart_->name))
        next->name.clear();
    MapsRead checked = checkMaps(std::move(*next));
    // A refused set leaves the last accepted one shown: the map stays put, and the reason is
    // passed on.
    if (!checked.set)
        return {false, checked.why};
    if (*checked.set == set_)
        return {};
    display(*checked.set);
    return {true, {}};
}

Reaction MapsEditorModel::release()
{
    if (!dragging())
        return {};
    grab_ = {};
    Reaction r;
    if (dragStart_ && !(*dragStart_ == set_)) {
        const MapSet moved = set_;
        // The starting set is put back first, so that replace records it as the one the drag
        // replaced.
        set_ = *dragStart_;
        r = replace(moved);
    }
    dragStart_.reset();
    // The view is reframed only once the map is let go.
    frame();
    return r;
}

Reaction MapsEditorModel::addMap()
{
    MapSet set = set_;
    const Vec2 middle = pointAt({width_ / 2, height_ / 2});
    set.maps.push_back({hundredths({middle.x - 0.25, middle.y - 0.25}), {0.5, 0}, {0, 0.5}});
    if (!set.weights.empty()) {
        // The new map takes an equal share; the others keep theirs among them.
        const double share = 1.0 / static_cast<double>(set.maps.size());
        for (double& w : set.weights)
            w *= 1 - share;
        set.weights.push_back(share);
    }
    if (!set.colours.empty())
        set.colours.push_back(colourOf(MapSet{}, set.colours.size()));
    Reaction r = change(std::move(set));
    if (r.changed)
        selected_ = static_cast<int>(set_.maps.size()) - 1;
    return r;
}

Reaction MapsEditorModel::removeSelected()
{
    if (selected_ < 0)
        return {};
    MapSet set = set_;
    const auto at = static_cast<std::ptrdiff_t>(selected_);
    set.maps.erase(set.maps.begin() + at);
    if (!set.colours.empty())
        set.colours.erase(set.colours.begin() + at);
    if (!set.weights.empty()) {
        set.weights.erase(set.weights.begin() + at);
        // The remaining weights are scaled to add up to 1 again.
        const double sum = std::accumulate(set.weights.begin(), set.weights.end(), 0.0);
        if (sum > 0)
            for (double& w : set.weights)
                w /= sum;
        else
            set.weights.clear();  // none left with a chance: back to the areas
    }
    Reaction r = change(std::move(set));
    if (r.changed)
        selected_ = -1;
    return r;
}

Reaction MapsEditorModel::setProbability(int map, double p)
{
    const int n = static_cast<int>(set_.maps.size());
    if (map < 0 || map >= n)
        return {};
    if (!(p >= 0 && p <= 1))
        return {false,
                {QT_TRANSLATE_NOOP("Generador", "La «probabilidad» del mapa %1 debe ser un número de 0 a 1."),
                 {std::to_string(map + 1)}}};
    MapSet set = set_;
    // Chances that followed the areas are written out, so that the other maps get explicit
    // starting shares.
    set.weights = probabilities(set_);
    const auto i = static_cast<std::size_t>(map);
    const double others = 1 - set.weights[i];
    for (std::size_t k = 0; k < set.weights.size(); ++k)
        if (k != i)
            set.weights[k] = others > 0 ? set.weights[k] * (1 - p) / others : (1 - p) / (n - 1);
    // A lone map always keeps a chance of 1.
    set.weights[i] = n == 1 ? 1 : p;
    if (set.weights == set_.weights)
        return {};
    return replace(set);
}

Reaction MapsEditorModel::useAreaProbabilities()
{
    if (set_.weights.empty())
        return {};
    MapSet set = set_;
    set.weights.clear();
    return replace(set);
}

Reaction MapsEditorModel::undo()
{
    // Undo and redo wait while a drag is under way, because release compares against dragStart_.
    if (undone_.empty() || dragging())
        return {};
    redone_.push_back(set_);
    const MapSet back = std::move(undone_.back());
    undone_.pop_back();
    display(back);
    return {true, {}};
}

Reaction MapsEditorModel::redo()
{
    if (redone_.empty() || dragging())
        return {};
    undone_.push_back(set_);
    const MapSet again = std::move(redone_.back());
    redone_.pop_back();
    display(again);
    return {true, {}};
}

void MapsEditorModel::forgetChanges()
{
    // Clears both stacks, so canUndo and canRedo report false until the next change.
    undone_.clear();
    redone_.clear();
}

}  // namespace trevanos
