#pragma once

#include <mutex>
#include <optional>

#include "fractal/fractal.h"
#include "generator/generator.h"
#include "generator/generator_curve.h"
#include "generator/generator_dimension.h"
#include "generator/generator_numbers.h"

namespace trevanos {

// The highest level a generator's sheet shows: one of at most 50,000
// strokes. The levels beyond are finer than the pen on paper, and took
// minutes to draw into a PDF of hundreds of megabytes.
inline int highestSheetLevel(const Generator& g) { return highestLevel(g, 50'000); }

// A pupil's generator, at the one placement every level of it shares, so
// that the figure stays put while the level changes. It keeps its own copy:
// a picture under way is not disturbed by the next edit.
class GeneratorFractal final : public Fractal {
public:
    explicit GeneratorFractal(Generator g);
    // With its numbers worked out already.
    GeneratorFractal(Generator g, GeneratorNumbers numbers);

    // The examples' names are translated, a pupil's own is kept as written;
    // "Tu fractal" where there is none.
    FractalName name() const override;
    int highest() const override;
    void draw(Surface& canvas, int nivel, bool previous = false,
              const std::function<void()>& figureBegins = {}) const override;

    const MeasureTable& measures() const override;
    CoreText measuresNote() const override;
    FractalDimension dimension() const override;
    // A generator whose pieces fold back over each other may have levels
    // whose strokes are far too long to walk on a mask in time.
    int countableLevel(int nivel, int side) const override;
    double finestPiece(int nivel) const override;
    CoreText countNote(const BoxCountResult& result) const override;
    CoreText projectorNumbers(int nivel) const override;
    bool sameAs(const Fractal& other) const override;
    // Every piece the level before is laid on is a copy; a kept one is not.
    int copies(int nivel) const override;

    int sheetHighest() const override { return highestSheetLevel(generator_); }
    WorksheetGrid sheetGrid() const override;
    PaperTurn sheetPaperTurn() const override { return PaperTurn::Lying; }
    long long drawnPieces(int nivel) const override;
    std::optional<CoreText> sheetTitle() const override { return std::nullopt; }
    std::vector<CoreText> sheetExplanation() const override;
    std::optional<CoreText> sheetLead() const override;
    void drawSheetLead(PageSurface& page, const PageRect& frame) const override;
    PageRect sheetBounds(int nivel) const override;
    void drawSheetLevel(PageSurface& page, int nivel, const PageRect& shown, const PageRect& frame) const override;
    PageRect sheetPieceInBox(int to, WorksheetGrid grid, const PageRect& shown, const PageRect& frame) const override;
    bool sheetPieceTurned(int to, WorksheetGrid grid) const override;
    void drawSheetPiece(PageSurface& page, int to, WorksheetGrid grid, const PageRect& area) const override;
    void drawSheetAnswer(PageSurface& page, int to, int next, WorksheetGrid grid, const PageRect& frame) const override;
    double sheetSide() const override { return 1; }  // the initiator's side is the unit
    std::string sheetSideMeaning() const override;
    bool sheetInA1() const override;
    CoreText sheetPieceHeader() const override;
    bool sheetHasArea() const override;
    SheetRow sheetRow(int nivel) const override;
    std::optional<CoreText> sheetDimensionTask() const override;
    std::vector<CoreText> sheetDimensionWorked() const override;

    const Generator& generator() const { return generator_; }
    // Worked out when first needed.
    const GeneratorNumbers& numbers() const;

private:
    // Worked out when first needed: naming a generator draws nothing.
    const Placement& place() const;

    Generator generator_;
    mutable std::optional<Placement> place_;
    mutable std::optional<int> highest_;
    mutable std::once_flag numbered_;
    mutable std::optional<GeneratorNumbers> numbers_;
    mutable std::once_flag measured_;
    mutable std::optional<MeasureTable> table_;
};

}  // namespace trevanos
