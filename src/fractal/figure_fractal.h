#pragma once

#include <mutex>
#include <optional>

#include "figures/figure_table.h"
#include "fractal/fractal.h"

namespace trevanos {

// One of the eight built-in figures, drawn through its driver as the window draws it.
class FigureFractal final : public Fractal {
public:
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
    MaskCount boxCount(int nivel, int side) const override;
    CoreText countNote(const BoxCountResult& result) const override;
    bool sameAs(const Fractal& other) const override;

    const Figure& figure() const { return figura_; }

private:
    const Figure& figura_;
    mutable std::once_flag measured_;
    mutable std::optional<MeasureTable> table_;
};

}  // namespace trevanos
