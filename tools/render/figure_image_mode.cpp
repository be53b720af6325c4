#include <cstdio>

#include "render_modes.h"

namespace trevanos {

// FIXME: not written yet.
int renderFigureImage(const RenderRequest&)
{
    std::fprintf(stderr, "trevanos-render: -o for a figure is not available in this build; use --trace\n");
    return 2;
}

}  // namespace trevanos
