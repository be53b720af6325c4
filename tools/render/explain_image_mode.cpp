#include <cstdio>

#include "render_modes.h"

namespace trevanos {

// FIXME: not written yet.
int renderExplanationImage(const RenderRequest&)
{
    std::fprintf(stderr, "trevanos-render: -o for an explanation is not available in this build; use --trace\n");
    return 2;
}

}  // namespace trevanos
