#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "canvas/surface.h"
#include "fractal/core_text.h"
#include "fractal/saved_file.h"
#include "measure/box_count.h"
#include "measure/measure_table.h"
#include "fractal/sheet_page.h"
#include "fractal/sheet_row.h"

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
    // where shifted grids agree best. One count for every kind, written
    // against draw and finestPiece. Safe on a worker thread.
    MaskCount boxCount(int nivel, int side) const;
    // The length of its finest piece at a level, in twips as drawn: boxes
    // smaller than about twice it see the drawing smooth.
    virtual double finestPiece(int nivel) const = 0;
    // Why a count's slope lies far from the similarity dimension; empty where
    // it does not.
    virtual CoreText countNote(const BoxCountResult& result) const = 0;
    // The projector's line of numbers at a level (N shows it).
    virtual CoreText projectorNumbers(int nivel) const = 0;
    // Whether both draw the same fractal, so that nothing need be measured again.
    virtual bool sameAs(const Fractal& other) const = 0;
    // Which copy of the level before a piece of its outermost call draws,
    // `round` counting those calls (a side, a quarter) from 0, and how many
    // copies of the level before make the level.
    virtual int copyOf(int /*round*/, int piece) const { return piece; }
    virtual int copies(int nivel) const = 0;
    // What a file of it is named by, the level shown being nivel.
    FileStemWords fileStem(SavedFile what, int nivel) const;

    // ---- What its worksheet shows: export/worksheet.h lays the page out ----

    // The highest level its worksheet offers.
    virtual int sheetHighest() const { return highest(); }

    // The paper its worksheet proposes, and which way that paper is turned.
    virtual WorksheetGrid sheetGrid() const = 0;
    virtual PaperTurn sheetPaperTurn() const = 0;
    // The strokes, or squares, a pupil draws to make the level.
    virtual long long drawnPieces(int nivel) const = 0;
    // Whether a pupil draws the level whole; a larger one is continued from
    // one marked piece of the level before.
    bool drawnWhole(int nivel) const { return drawnPieces(nivel) <= kMostDrawnWhole; }

    // The page's title (none: the fractal's name), the name books give it
    // beside its own (Spanish, in the context "Figura"), and the explanation
    // over the levels, its sentences one after the other.
    virtual std::optional<CoreText> sheetTitle() const = 0;
    virtual const char* sheetBooksName() const { return nullptr; }
    virtual std::vector<CoreText> sheetExplanation() const = 0;

    // A box before the levels, with its label under it, where it has one.
    virtual std::optional<CoreText> sheetLead() const { return std::nullopt; }
    virtual void drawSheetLead(PageSurface&, const PageRect& /*frame*/) const {}
    // A level's extent in the fractal's own units, and the level drawn in a
    // box of the page, shown a square of those units, every level at one scale.
    virtual PageRect sheetBounds(int nivel) const = 0;
    virtual void drawSheetLevel(PageSurface& page, int nivel, const PageRect& shown, const PageRect& frame) const = 0;

    // The piece of level `to` a pupil continues where the next level is too
    // big to draw whole: the square around it in the box that shows the level
    // (as drawSheetLevel places it), whether it is shown turned to lie along
    // the paper's lines, and the piece enlarged on the paper, with the rest of
    // the level faint around it and its square marked.
    virtual PageRect sheetPieceInBox(int to, WorksheetGrid grid, const PageRect& shown, const PageRect& frame) const = 0;
    virtual bool sheetPieceTurned(int /*to*/, WorksheetGrid /*grid*/) const { return false; }
    virtual void drawSheetPiece(PageSurface& page, int to, WorksheetGrid grid, const PageRect& area) const = 0;
    // The drawing the pupil was asked for, level next whole, or what the
    // piece of level to becomes.
    virtual void drawSheetAnswer(PageSurface& page, int to, int next, WorksheetGrid grid, const PageRect& frame) const = 0;

    // The table: ℓ in the fractal's own units and what it is (Spanish, in the
    // context "Medidas"), whether areas are given in A₁, the triangle's, the
    // header of the pieces' lengths, whether there is an area column, a row.
    virtual double sheetSide() const = 0;
    virtual std::string sheetSideMeaning() const = 0;
    virtual bool sheetInA1() const = 0;
    virtual CoreText sheetPieceHeader() const = 0;
    virtual bool sheetHasArea() const = 0;
    virtual SheetRow sheetRow(int nivel) const = 0;

    // The dimension a pupil is asked to work out under the table, where the
    // page asks for it, and the solutions' paragraphs that work it out.
    virtual std::optional<CoreText> sheetDimensionTask() const { return std::nullopt; }
    virtual std::vector<CoreText> sheetDimensionWorked() const = 0;
};

// A fractal at the level a face shows it, with or without the level before;
// no fractal before the face shows one.
struct ShownFractal {
    std::shared_ptr<const Fractal> fractal;
    int nivel = 1;
    bool previous = false;

    explicit operator bool() const { return fractal != nullptr; }
};

// The canvas's redraw of what is shown, handed over whole (Surface::drawWhole):
// a canvas that keeps a large one whole keeps the fractal and its level, and
// draws them again for a new view rather than a million calls kept.
void drawWhole(Surface& canvas, const ShownFractal& shown);

}  // namespace trevanos
