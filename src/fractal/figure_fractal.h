/*
 * Adapts one built-in figure to the Fractal interface, holding only a reference to its Figure
 * entry, which must outlive the object. Drawing, notes, projector numbers and worksheet calls
 * forward to that figure's driver, facts and exact values, often choosing by its id. The measure
 * table is its only state, built on the first measures() call and kept.
 */
#pragma once

#include <mutex>
#include <optional>

#include "figures/figure_table.h"
#include "fractal/fractal.h"

namespace trevanos {

// One of the eight built-in figures, drawn through its driver as the window draws it.
class FigureFractal final : public Fractal {
public:
    // The reference is compared by address in sameAs, so two wrappers of one Figure entry match.
    explicit FigureFractal(const Figure& figura) : figura_(figura) {}

    FractalName name() const override;
    int highest() const override { return figura_.maximum; }
    void draw(Surface& canvas, int nivel, bool previous = false,
              const std::function<void()>& figureBegins = {}) const override;

    const MeasureTable& measures() const override;
    CoreText measuresNote() const override;
    FractalDimension dimension() const override;
    // Every level of a figure counts in time.
    int countableLevel(int nivel, int) const override { return nivel; }
    double finestPiece(int nivel) const override;
    CoreText countNote(const BoxCountResult& result) const override;
    CoreText projectorNumbers(int nivel) const override;
    bool sameAs(const Fractal& other) const override;
    // Only the Sierpinski curve remaps: pieces 0 and 1 belong to copy (round + 3) % 4, so round 0
    // gives copy 3; other figures return piece.
    int copyOf(int round, int piece) const override;
    // Zero below level 1 for the dragon, Sierpinski curve and carpet, below level 2 otherwise.
    int copies(int nivel) const override;

    WorksheetGrid sheetGrid() const override;
    PaperTurn sheetPaperTurn() const override { return PaperTurn::Standing; }
    long long drawnPieces(int nivel) const override;
    std::optional<CoreText> sheetTitle() const override;
    const char* sheetBooksName() const override;
    std::vector<CoreText> sheetExplanation() const override;
    PageRect sheetBounds(int nivel) const override;
    void drawSheetLevel(PageSurface& page, int nivel, const PageRect& shown, const PageRect& frame) const override;
    PageRect sheetPieceInBox(int to, WorksheetGrid grid, const PageRect& shown, const PageRect& frame) const override;
    void drawSheetPiece(PageSurface& page, int to, WorksheetGrid grid, const PageRect& area) const override;
    void drawSheetAnswer(PageSurface& page, int to, int next, WorksheetGrid grid, const PageRect& frame) const override;
    double sheetSide() const override;
    std::string sheetSideMeaning() const override;
    bool sheetInA1() const override;
    CoreText sheetPieceHeader() const override;
    bool sheetHasArea() const override;
    SheetRow sheetRow(int nivel) const override;
    std::vector<CoreText> sheetDimensionWorked() const override;

    const Figure& figure() const { return figura_; }

private:
    const Figure& figura_;
    // Mutable so the const measures() can fill table_ once under this flag.
    mutable std::once_flag measured_;
    mutable std::optional<MeasureTable> table_;
};

}  // namespace trevanos
