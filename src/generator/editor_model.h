#pragma once

#include <optional>
#include <vector>

#include "generator/generator.h"
#include "generator/generator_edit.h"
#include "generator/wording.h"

namespace trevanos {

// A place in the editor, in its own pixels: x to the right, y down.
struct Place {
    double x = 0;
    double y = 0;
};

enum class Button { Primary, Secondary };

// What an action did, for the front end to show.
struct Reaction {
    bool changed = false;  // the generator shown is another one
    Wording refused;       // an edit refused: one line saying why
};

// The generator editor without its widget: the generator drawn large on its
// lattice, from (0,0) to (1,0), and what a pupil's pointer does to it. A
// primary press adds a point (into the segment under the pointer, or else
// before the right end), a pressed point is dragged to move it, a secondary
// press on a point takes it away, and a press on the circle in the middle of a
// segment changes its mark. Every change can be undone and redone; a drag is
// one change, made when the point is let go. An example changed in its shape
// takes the name "Mi fractal", until the pupil names it. The desktop's widget
// and the page both hand their input to it and draw what it holds.
class EditorModel {
public:
    EditorModel();

    const Generator& generator() const { return generator_; }

    // The editor's size in pixels: the view is framed again to fit it.
    void resize(double width, double height);
    Place placeOf(Point p) const;
    Point pointAt(Place place) const;
    // The part of the plane shown, and pixels per unit.
    double left() const { return left_; }
    double right() const { return right_; }
    double bottom() const { return bottom_; }
    double top() const { return top_; }
    double scale() const { return scale_; }

    // The lattice's points in the view, none where they would be closer
    // than 4 pixels: every pixel would be a point.
    std::vector<Point> latticeDots() const;

    int selectedPoint() const { return selected_; }
    bool dragging() const { return dragged_ >= 0; }

    // What is under a place: an inner point's index, a segment whose mark
    // circle it is on, a segment it is on; -1 for none.
    int pointNear(Place place) const;
    int markNear(Place place) const;
    int segmentNear(Place place) const;

    Reaction press(Place place, Button button);
    Reaction move(Place place);
    Reaction release();
    Reaction addPoint(Place place);
    Reaction cycleMark(int segment);
    Reaction deleteSelected();
    // Another generator (a preset, a file, the lattice or initiator chosen),
    // as one change that can be undone.
    Reaction replace(const Generator& g);
    Reaction setLattice(Lattice lattice);
    Reaction setInitiator(Initiator initiator);
    // The pupil's name for it: one change however many letters are typed in
    // a row; a name of more than one line or too long is refused.
    Reaction rename(const std::string& name);

    Reaction undo();
    Reaction redo();
    bool canUndo() const { return !undone_.empty(); }
    bool canRedo() const { return !redone_.empty(); }
    int changes() const { return static_cast<int>(undone_.size()); }
    // The generator shown becomes where undoing stops.
    void forgetChanges();

private:
    Reaction commit(const Edited& edit);
    // A change of the shape, the example's name giving way to the pupil's.
    Reaction change(Generator g);
    void display(const Generator& g);
    void frame();

    Generator generator_;
    std::vector<Generator> undone_;   // what each change replaced, the last on top
    std::vector<Generator> redone_;   // what each undo took away
    double width_ = 420, height_ = 320;
    double left_ = 0, right_ = 0, bottom_ = 0, top_ = 0;
    double scale_ = 1;
    double originX_ = 0, originY_ = 0;  // where (0,0) shows
    int selected_ = -1;
    int dragged_ = -1;
    std::optional<Generator> dragStart_;
    bool renaming_ = false;  // the last change was a rename, and the next one joins it
};

}  // namespace trevanos
