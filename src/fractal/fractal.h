#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "canvas/surface.h"
#include "fractal/core_text.h"
#include "fractal/saved_file.h"
#include "measure/box_count.h"
#include "measure/measure_table.h"

namespace trevanos {

// A name as the core hands it up: Spanish, marked for translation in a
// context, for the layer that shows it to translate.
struct FractalName {
    const char* context = "";
    std::string spanish;
    // The name is an option button's caption, "&" before its access key.
    bool accessKey = false;
};

// The similarity dimension: log N / log s where N copies s times smaller make
// the fractal, or the D of an equation Σ rᵢᴰ = 1 where the copies differ in
// size. Formulas of the core: their decimal commas follow the language.
struct FractalDimension {
    std::optional<double> value;  // none where the fractal makes no copies of itself
    std::string formula;          // "log 4 / log 3"; empty where the copies differ in size
    std::string equation;         // "2·(1/3)ᴰ + (1/2)ᴰ = 1" where one was solved
};

// A mask drawn for the box count, and its counts.
struct MaskCount {
    std::shared_ptr<const BoxMask> mask;
    BoxCountResult result;
};

// What a saved file is named by besides the fractal's name, for the layer
// that makes a file name of the words: the level for a file of one level
// ("curva-dragon-nivel-10.png"), what the file holds for one of several
// ("medidas-curva-dragon.csv").
struct FileStemWords {
    const char* holds = nullptr;  // "medidas", "hoja": Spanish, in the context "Saving"
    std::optional<int> nivel;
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

    // The numbers: what "Medidas", its lab and the command line show of it.

    // Its levels and their limit, measured when first asked for.
    virtual const MeasureTable& measures() const = 0;
    // What is written under the table, rich text.
    virtual CoreText measuresNote() const = 0;
    virtual FractalDimension dimension() const = 0;
    // The deepest level up to nivel whose box count on a mask of that side
    // takes about a second.
    virtual int countableLevel(int nivel, int side) const = 0;
    // Its drawing at a level in a mask of that side, counted over the sizes
    // where shifted grids agree best. Safe on a worker thread.
    virtual MaskCount boxCount(int nivel, int side) const = 0;
    // Why a count's slope lies far from the similarity dimension; empty where
    // it does not.
    virtual CoreText countNote(const BoxCountResult& result) const = 0;
    // Whether both draw the same fractal, so that nothing need be measured again.
    virtual bool sameAs(const Fractal& other) const = 0;
    // What a file of it is named by, the level shown being nivel.
    FileStemWords fileStem(SavedFile what, int nivel) const;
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
