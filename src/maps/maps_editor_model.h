#pragma once

#include <array>
#include <optional>
#include <vector>

#include "generator/editor_model.h"
#include "maps/map_set.h"

namespace trevanos {

// What a press on the maps' editor takes hold of: a corner of a map's
// parallelogram, or the map whole.
enum class MapHandle {
    Origin,  // where (0,0) goes: dragged alone, the other two corners stay
    EndX,    // where (1,0) goes
    EndY,    // where (0,1) goes
    Body,    // anywhere else on it: the map moves whole
};

struct MapGrab {
    int map = -1;  // none
    MapHandle handle = MapHandle::Body;
};

// The editor of a set of maps without its widget: each map drawn as the
// parallelogram the unit square goes to, in the editor's own pixels, and what
// a pupil's pointer does to it. A press on a corner drags that corner, one
// anywhere else on a map drags the map whole; a secondary press on a map takes
// it away. Dragged points land on hundredths, so that a file says what the
// pupil saw. A map that would stop shrinking, or go too far, stays where it
// last was, and the refusal says why. Every change can be undone and redone;
// a drag is one change, made when the map is let go. A preset changed in its
// shape loses the preset's name and becomes the pupil's own.
class MapsEditorModel {
public:
    MapsEditorModel();

    const MapSet& maps() const { return set_; }

    // The editor's size in pixels: the view is framed again to fit it.
    void resize(double width, double height);
    Place placeOf(Vec2 p) const;
    Vec2 pointAt(Place place) const;

    // A map's parallelogram: its origin, where (1,0), (1,1) and (0,1) go.
    std::array<Vec2, 4> cornersOf(int map) const;
    MapGrab grabAt(Place place) const;

    int selected() const { return selected_; }
    bool dragging() const { return grab_.map >= 0; }

    Reaction press(Place place, Button button);
    Reaction move(Place place);
    Reaction release();
    // The map the probability and "Quitar" act on; -1 for none.
    void select(int map);
    // A map half the unit square's size in the middle of the view, selected.
    Reaction addMap();
    Reaction removeSelected();
    // The map's chance set to p (0 to 1), the others sharing the rest as they
    // shared it before; for a set whose chances followed the areas, those
    // become the others' starting shares.
    Reaction setProbability(int map, double p);
    // The chances in proportion to area again, as the core works them out.
    Reaction useAreaProbabilities();
    // Another set (a preset, a file), as one change that can be undone.
    Reaction replace(const MapSet& set);

    Reaction undo();
    Reaction redo();
    bool canUndo() const { return !undone_.empty(); }
    bool canRedo() const { return !redone_.empty(); }
    // The set shown becomes where undoing stops.
    void forgetChanges();

private:
    // A change of the maps themselves: checked, a preset's name dropped.
    Reaction change(MapSet set);
    void display(const MapSet& set);
    void frame();
    std::optional<MapSet> dragged(Vec2 to) const;

    MapSet set_;
    std::vector<MapSet> undone_;  // what each change replaced, the last on top
    std::vector<MapSet> redone_;  // what each undo took away
    double width_ = 420, height_ = 420;
    double scale_ = 1;
    double originX_ = 0, originY_ = 0;  // where (0,0) shows
    int selected_ = -1;
    MapGrab grab_;
    Vec2 grabbedAt_;  // where the drag began, in the plane
    std::optional<MapSet> dragStart_;
};

}  // namespace trevanos
