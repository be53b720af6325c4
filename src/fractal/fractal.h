#pragma once

#include <functional>
#include <memory>
#include <string>

#include "canvas/surface.h"

namespace trevanos {

// A name as the core hands it up: Spanish, marked for translation in a
// context, for the layer that shows it to translate.
struct FractalName {
    const char* context = "";
    std::string spanish;
    // The name is an option button's caption, "&" before its access key.
    bool accessKey = false;
};

// Whatever the program draws level by level: a built-in figure, a pupil's
// generator, and any kind to come. Pictures, pages, the printer and the
// window's commands are written against this, once for every kind.
class Fractal {
public:
    virtual ~Fractal() = default;

    virtual FractalName name() const = 0;
    // The deepest level it is drawn at.
    virtual int highest() const = 0;
    // The redraw of the canvas at a level (1..highest): cleared, the level
    // before shown where previous asks for it, then the level, its strokes in
    // the order they are built. figureBegins, when given, is called before the
    // level's first stroke, so that a construction tells its backdrop from it.
    virtual void draw(Surface& canvas, int nivel, bool previous = false,
                      const std::function<void()>& figureBegins = {}) const = 0;
};

// A fractal at the level a face shows it, with or without the level before;
// no fractal before the face shows one.
struct ShownFractal {
    std::shared_ptr<const Fractal> fractal;
    int nivel = 1;
    bool previous = false;

    explicit operator bool() const { return fractal != nullptr; }
};

}  // namespace trevanos
