#include <memory>
#include <utility>

#include "fractal/fractal.h"
#include "measure/box_mask.h"

namespace trevanos {

// The fractal at the level as a face shows it, the level alone: what a
// third kind of fractal draws, it counts.
MaskCount Fractal::boxCount(int nivel, int side) const
{
    double pixelsPerTwip = 0;
    auto mask = std::make_shared<const BoxMask>(maskOf([&](Surface& s) { draw(s, nivel); }, side, &pixelsPerTwip));
    BoxCountResult result = countMask(*mask, pixelsPerTwip, finestPiece(nivel) * pixelsPerTwip);
    return {std::move(mask), std::move(result)};
}

}  // namespace trevanos
