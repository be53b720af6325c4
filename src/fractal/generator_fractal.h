#pragma once

#include <optional>

#include "fractal/fractal.h"
#include "generator/generator.h"
#include "generator/generator_curve.h"

namespace trevanos {

// A pupil's generator, at the one placement every level of it shares, so
// that the figure stays put while the level changes. It keeps its own copy:
// a picture under way is not disturbed by the next edit.
class GeneratorFractal final : public Fractal {
public:
    explicit GeneratorFractal(Generator g);

    // The examples' names are translated, a pupil's own is kept as written;
    // "Tu fractal" where there is none.
    FractalName name() const override;
    int highest() const override;
    void draw(Surface& canvas, int nivel, bool previous = false,
              const std::function<void()>& figureBegins = {}) const override;

    const Generator& generator() const { return generator_; }

private:
    // Worked out when first needed: naming a generator draws nothing.
    const Placement& place() const;

    Generator generator_;
    mutable std::optional<Placement> place_;
    mutable std::optional<int> highest_;
};

}  // namespace trevanos
