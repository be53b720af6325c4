#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>

#include "fractal/fractal.h"
#include "maps/map_set.h"

namespace trevanos {

// The twips a set of maps is placed by: every level at one scale, so that
// the figure stays put while the level changes.
struct MapsPlacement {
    double scale = 1;  // twips per unit: the unit square's side
    double originX = 0;
    double originY = 0;
    float x(double u) const { return static_cast<float>(originX + scale * u); }
    float y(double v) const { return static_cast<float>(originY - scale * v); }
};

// The box the first levels and the set lie in, fitted and centred in the
// square the carpet fills.
MapsPlacement placementOf(const MapSet& set);

// The box count on the chance game's points rather than on a level: the
// points plotted one pixel each on a mask of that side, fitted as the lab
// fits a drawing. Enough points leave no box of the set empty.
BoxCountResult pointsBoxCount(const MapSet& set, std::uint64_t seed, std::size_t count, int side);

// A pupil's set of maps drawn level by level: level n is the unit square
// under every composition of n maps, the copies of the level before. It
// keeps its own copy, as a generator's fractal does.
class MapsFractal final : public Fractal {
public:
    explicit MapsFractal(MapSet set);

    // The presets' names are translated, a pupil's own is kept as written.
    FractalName name() const override;
    int highest() const override;
    void draw(Surface& canvas, int nivel, bool previous = false,
              const std::function<void()>& figureBegins = {}) const override;

    const MeasureTable& measures() const override;
    CoreText measuresNote() const override;
    // Σ rᵢᴰ = 1 where every map keeps shapes; with each map's stretch for
    // others, a bound the dimension stays under.
    FractalDimension dimension() const override;
    int countableLevel(int nivel, int side) const override;
    double finestPiece(int nivel) const override;
    CoreText countNote(const BoxCountResult& result) const override;
    CoreText projectorNumbers(int nivel) const override;
    bool sameAs(const Fractal& other) const override;
    int copies(int nivel) const override;

    WorksheetGrid sheetGrid() const override { return WorksheetGrid::Squares; }
    PaperTurn sheetPaperTurn() const override { return PaperTurn::Lying; }
    int sheetHighest() const override;
    long long drawnPieces(int nivel) const override;
    std::optional<CoreText> sheetTitle() const override { return std::nullopt; }
    std::vector<CoreText> sheetExplanation() const override;
    PageRect sheetBounds(int nivel) const override;
    void drawSheetLevel(PageSurface& page, int nivel, const PageRect& shown, const PageRect& frame) const override;
    PageRect sheetPieceInBox(int to, WorksheetGrid grid, const PageRect& shown, const PageRect& frame) const override;
    void drawSheetPiece(PageSurface& page, int to, WorksheetGrid grid, const PageRect& area) const override;
    void drawSheetAnswer(PageSurface& page, int to, int next, WorksheetGrid grid, const PageRect& frame) const override;
    double sheetSide() const override { return 1; }  // the unit square's side
    std::string sheetSideMeaning() const override;
    bool sheetInA1() const override { return false; }
    CoreText sheetPieceHeader() const override;
    bool sheetHasArea() const override { return true; }
    SheetRow sheetRow(int nivel) const override;
    std::vector<CoreText> sheetDimensionWorked() const override;

    const MapSet& maps() const { return set_; }
    const MapsPlacement& place() const;

private:
    MapSet set_;
    mutable std::once_flag placed_;
    mutable MapsPlacement place_;
    mutable std::once_flag measured_;
    mutable std::optional<MeasureTable> table_;
};

}  // namespace trevanos
