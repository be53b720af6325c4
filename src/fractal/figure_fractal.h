#pragma once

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

    const Figure& figure() const { return figura_; }

private:
    const Figure& figura_;
};

}  // namespace trevanos
