/*
 * Holds the generator editor's state apart from any widget: the generator shown, the undo and redo
 * stacks, the view's frame and the selected and dragged points. Input arrives through press, move
 * and release, which find what lies under the pointer with pointNear, markNear and segmentNear,
 * all in pixels, and turn it into edits. An edit passes through commit and change, where a
 * reshaped example takes the pupil's name, then through replace, which pushes the old generator
 * onto undone_ and empties redone_. display shows a generator, reframing only when its points or
 * initiator changed and no drag is running.
 */
#include "generator/editor_model.h"

#include <algorithm>
#include <cmath>

#include "generator/generator_file.h"
#include "generator/generator_name.h"

namespace trevanos {

namespace {

// Marks and segments take a press from nearer than points do: 7.2 and 5.4 pixels, and press looks
// for a point first.
constexpr double kGrab = 9;  // how near, in pixels, a press takes a point
constexpr double kMarkGrab = kGrab * 0.8;
constexpr double kSegmentGrab = kGrab * 0.6;

double distance(Place a, Place b) { return std::hypot(a.x - b.x, a.y - b.y); }

double distanceToSegment(Place p, Place a, Place b)
{
    const double abx = b.x - a.x, aby = b.y - a.y;
    const double length2 = abx * abx + aby * aby;
    // t is where p projects onto ab, clamped to 0..1 so the nearest point stays on the segment; a
    // segment of zero length gives t = 0 and the distance to a.
    const double t =
        length2 > 0 ? std::clamp(((p.x - a.x) * abx + (p.y - a.y) * aby) / length2, 0.0, 1.0) : 0.0;
    return distance(p, {a.x + t * abx, a.y + t * aby});
}

Place middle(Place a, Place b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// An example changed in its shape is the pupil's own, and no longer the
// example it was: it takes the pupil's default name.
Generator owned(const Generator& before, Generator after)
{
    // Only while the name is still the example's own; a name the pupil gave survives the change.
    if (isExampleName(before.name) && after.name == before.name)
        after.name = kOwnFractalName;
    return after;
}

}  // namespace

EditorModel::EditorModel()
{
    generator_.marks = {Mark::Replace};
    frame();
}

void EditorModel::resize(double width, double height)
{
    width_ = width;
    height_ = height;
    frame();
}

// The ends and some room around them, and every point, with the same scale
// across and up so that angles show true.
void EditorModel::frame()
{
    // A fixed room around the ends, widened so each inner point keeps 0.15 of space around it.
    left_ = -0.25, right_ = 1.25, bottom_ = -0.6, top_ = 0.75;
    for (const Point& p : generator_.inner) {
        left_ = std::min(left_, p.x - 0.15);
        right_ = std::max(right_, p.x + 0.15);
        bottom_ = std::min(bottom_, p.y - 0.15);
        top_ = std::max(top_, p.y + 0.15);
    }
    // The smaller of the two scales, so the plane fits both ways: at 420 by 320 pixels the default
    // 1.5 by 1.35 view gives min(280, 237.04) = 237.04.
    scale_ = std::min(width_ / (right_ - left_), height_ / (top_ - bottom_));
    // The leftover space is split evenly on both sides: originX = (420 − 355.56)/2 + 59.26 =
    // 91.48, and originY = 177.78 with y flipped, since pixels grow downwards.
    originX_ = (width_ - scale_ * (right_ - left_)) / 2 - scale_ * left_;
    originY_ = (height_ - scale_ * (top_ - bottom_)) / 2 + scale_ * top_;
}

Place EditorModel::placeOf(Point p) const { return {originX_ + scale_ * p.x, originY_ - scale_ * p.y}; }

Point EditorModel::pointAt(Place place) const
{
    return {(place.x - originX_) / scale_, (originY_ - place.y) / scale_};
}

std::vector<Point> EditorModel::latticeDots() const
{
    const Lattice& l = generator_.lattice;
    if (l.kind == LatticeKind::Free)
        return {};
    const double step = 1.0 / l.divisions;
    // On a triangular lattice rows lie step·√3/2 apart and every odd row shifts by half a step, so
    // the dots form equilateral triangles.
    const double rise = l.kind == LatticeKind::Triangular ? step * std::sqrt(3.0) / 2 : step;
    const int rows = static_cast<int>(std::ceil((top_ - bottom_) / rise)) + 2;
    const int columns = static_cast<int>(std::ceil((right_ - left_) / step)) + 2;
    // Over 40000 dots, or dots closer than 4 pixels, and no dots are drawn.
    if (rows * columns > 40000 || scale_ * step < 4)
        return {};
    std::vector<Point> dots;
    // Starting one row and one column below the view, with two of each extra in the counts, covers
    // the view's edges on both sides.
    const int firstRow = static_cast<int>(std::floor(bottom_ / rise)) - 1;
    const int firstColumn = static_cast<int>(std::floor(left_ / step)) - 1;
    for (int r = firstRow; r < firstRow + rows; ++r) {
        // For a negative r, r % 2 is −1, which is still not 0, so odd rows below the axis shift
        // too.
        const double shift = l.kind == LatticeKind::Triangular && (r % 2 != 0) ? step / 2 : 0.0;
        for (int c = firstColumn; c < firstColumn + columns; ++c)
            dots.push_back({c * step + shift, r * rise});
    }
    return dots;
}

int EditorModel::pointNear(Place place) const
{
    int best = -1;
    // Only points within kGrab pixels count; with <= a later point at the same distance wins.
    double nearest = kGrab;
    for (std::size_t i = 0; i < generator_.inner.size(); ++i)
        if (const double r = distance(placeOf(generator_.inner[i]), place); r <= nearest) {
            nearest = r;
            best = static_cast<int>(i);
        }
    return best;
}

int EditorModel::markNear(Place place) const
{
    const std::vector<Point> all = generator_.points();
    // The first segment whose middle lies within kMarkGrab of the press wins.
    for (std::size_t i = 0; i + 1 < all.size(); ++i)
        if (distance(middle(placeOf(all[i]), placeOf(all[i + 1])), place) <= kMarkGrab)
            return static_cast<int>(i);
    return -1;
}

int EditorModel::segmentNear(Place place) const
{
    const std::vector<Point> all = generator_.points();
    for (std::size_t i = 0; i + 1 < all.size(); ++i)
        if (distanceToSegment(place, placeOf(all[i]), placeOf(all[i + 1])) <= kSegmentGrab)
            return static_cast<int>(i);
    return -1;
}

void EditorModel::display(const Generator& g)
{
    // A rename or a change of mark keeps the frame; during a drag it stays put as well, so the
    // view does not slide under the pointer.
    const bool framing = !(g.inner == generator_.inner && g.initiator == generator_.initiator);
    generator_ = g;
    renaming_ = false;
    // A selection past the new generator's last inner point is dropped.
    if (selected_ >= static_cast<int>(generator_.inner.size()))
        selected_ = -1;
    if (framing && dragged_ < 0)
        frame();
}

Reaction EditorModel::replace(const Generator& g)
{
    // An unchanged generator adds no undo step and reports no change.
    if (g == generator_)
        return {};
    undone_.push_back(generator_);
    redone_.clear();
    display(g);
    return {true, {}};
}

Reaction EditorModel::commit(const Edited& edit)
{
    // A refused edit changes nothing and returns why it was refused.
    if (!edit.generator)
        return {false, edit.why};
    return change(*edit.generator);
}

Reaction EditorModel::change(Generator g) { return replace(owned(generator_, std::move(g))); }

Reaction EditorModel::rename(const std::string& name)
{
    if (name == generator_.name)
        return {};
    if (!fitsAsName(name))
        //: %1 is the most letters a name may have.
        return {false, {QT_TRANSLATE_NOOP("Generador", "El nombre es una sola línea de %1 letras como mucho."),
                        {std::to_string(kMaxNameLetters)}}};
    // While renaming, every new name overwrites the last one in place, so one undo goes back to
    // the name held before the typing began.
    if (renaming_ && !undone_.empty()) {
        generator_.name = name;
        redone_.clear();
        return {true, {}};
    }
    Generator g = generator_;
    g.name = name;
    Reaction r = replace(g);
    // Set after replace, because display, which replace calls, clears it.
    renaming_ = true;
    return r;
}

Reaction EditorModel::addPoint(Place place)
{
    const int inside = segmentNear(place);
    // Off every segment, the point goes into the last segment, before the right end.
    const int segment = inside >= 0 ? inside : generator_.segments() - 1;
    const Edited edit = insertPoint(generator_, segment, snapped(generator_.lattice, pointAt(place)));
    Reaction r = commit(edit);
    if (edit.generator)
        selected_ = segment;
    return r;
}

Reaction EditorModel::cycleMark(int segment)
{
    if (segment < 0 || segment >= generator_.segments())
        return {};
    // The range check guards the index into marks.
    return change(withMark(generator_, segment, nextMark(generator_.marks[static_cast<std::size_t>(segment)])));
}

Reaction EditorModel::deleteSelected()
{
    if (selected_ < 0)
        return {};
    const Edited edit = deletePoint(generator_, selected_);
    Reaction r = commit(edit);
    if (edit.generator)
        selected_ = -1;
    return r;
}

Reaction EditorModel::press(Place place, Button button)
{
    const int point = pointNear(place);
    // A secondary press on a point selects it and deletes it; anywhere else it does nothing.
    if (button == Button::Secondary) {
        if (point < 0)
            return {};
        selected_ = point;
        return deleteSelected();
    }
    // A press on a point starts a drag and keeps the generator as it stood in dragStart_.
    if (point >= 0) {
        selected_ = dragged_ = point;
        dragStart_ = generator_;
        return {};
    }
    if (const int segment = markNear(place); segment >= 0)
        return cycleMark(segment);
    return addPoint(place);
}

// While a point is dragged the generator follows it from lattice point to
// lattice point, figure and numbers too, without a change of its own.
Reaction EditorModel::move(Place place)
{
    if (dragged_ < 0)
        return {};
    const Point to = snapped(generator_.lattice, pointAt(place));
    // Moves inside one lattice cell snap to the same point and change nothing.
    if (to == generator_.inner[static_cast<std::size_t>(dragged_)])
        return {};
    const Edited edit = movePoint(generator_, dragged_, to);
    if (!edit.generator)
        return {};
    // display rather than replace, so the steps of a drag add no undo steps; owned still renames
    // an example as it is reshaped.
    display(owned(generator_, *edit.generator));
    return {true, {}};
}

Reaction EditorModel::release()
{
    if (dragged_ < 0)
        return {};
    dragged_ = -1;
    Reaction r;
    // The start is put back so that replace pushes the generator from before the drag; a drag that
    // ends where it began leaves no step.
    if (dragStart_ && !(*dragStart_ == generator_)) {
        const Generator moved = generator_;
        generator_ = *dragStart_;
        r = replace(moved);
    }
    dragStart_.reset();
    // Framing skipped while dragging is done now that the drag is over.
    frame();
    return r;
}

Reaction EditorModel::setLattice(Lattice lattice)
{
    Generator g = generator_;
    g.lattice = lattice;
    // The lattice change is checked but does not pass through owned, so an example keeps its name.
    GeneratorRead read = checkGenerator(std::move(g));
    if (!read.generator)
        return {false, read.why};
    return replace(*read.generator);
}

Reaction EditorModel::setInitiator(Initiator initiator)
{
    Generator g = generator_;
    g.initiator = initiator;
    return change(g);
}

Reaction EditorModel::undo()
{
    // Refused during a drag, since release would compare against a dragStart_ that no longer
    // matches.
    if (undone_.empty() || dragged_ >= 0)
        return {};
    redone_.push_back(generator_);
    const Generator back = std::move(undone_.back());
    undone_.pop_back();
    display(back);
    return {true, {}};
}

Reaction EditorModel::redo()
{
    if (redone_.empty() || dragged_ >= 0)
        return {};
    undone_.push_back(generator_);
    const Generator again = std::move(redone_.back());
    redone_.pop_back();
    display(again);
    return {true, {}};
}

void EditorModel::forgetChanges()
{
    undone_.clear();
    redone_.clear();
}

}  // namespace trevanos
