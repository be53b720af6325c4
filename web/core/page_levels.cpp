// "Copias y niveles" on the page, as the desktop's window shows them: the
// level shown with each copy of the level before in a colour of its own, or
// the strip of levels side by side, drawn by the core's own layout at the
// page's scale. Pixels come back as RGBA, ready for ImageData.

#include <emscripten.h>

#include <cstdint>
#include <vector>

#include "fractal/level_pictures.h"
#include "page_rgba.h"
#include "page_shown.h"

using namespace trevanos;

namespace {

struct Levels {
    PixelBuffer pixels{0, 0, 0};
    std::vector<std::uint32_t> rgba;
};

Levels& levels()
{
    static Levels l;
    return l;
}

}  // namespace

extern "C" {

// The figure shown, or the pupil's generator: with strip, the strip's levels
// side by side (their copies coloured with copies); else the level shown with
// its copies coloured. Null where nothing is shown; its size in
// mvLevelsWidth() x mvLevelsHeight().
EMSCRIPTEN_KEEPALIVE const std::uint8_t* mvLevels(int generator, int strip, int copies, double scale)
{
    const ShownFractal shown = pageShown(generator);
    Levels& l = levels();
    if (!shown) {
        l.pixels = PixelBuffer(0, 0, 0);
        return nullptr;
    }
    const std::vector<int> shownLevels = strip ? stripLevels(*shown.fractal) : std::vector<int>{shown.nivel};
    l.pixels = levelStrip(*shown.fractal, shownLevels, scale, copies != 0 || strip == 0);
    return asRgba(l.pixels, l.rgba);
}
EMSCRIPTEN_KEEPALIVE int mvLevelsWidth() { return levels().pixels.width; }
EMSCRIPTEN_KEEPALIVE int mvLevelsHeight() { return levels().pixels.height; }

}  // extern "C"
