#include <cstdio>

#include "render_modes.h"

namespace trevanos {

// FIXME: not written yet.
int renderWindowImage(const RenderRequest&)
{
    std::fprintf(stderr, "trevanos-render: --window is not available in this build; use --trace\n");
    return 2;
}

}  // namespace trevanos
