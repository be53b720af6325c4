#pragma once

#include <mutex>
#include <optional>

#include "fractal/fractal.h"
#include "generator/generator.h"
#include "generator/generator_curve.h"
#include "generator/generator_numbers.h"

namespace trevanos {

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
    MaskCount boxCount(int nivel, int side) const override;
    CoreText countNote(const BoxCountResult& result) const override;
    bool sameAs(const Fractal& other) const override;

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
