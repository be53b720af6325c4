#include <cstdio>

#include "measure/box_count.h"
#include "measure/spanish_numbers.h"
#include "render_modes.h"

namespace trevanos {

// One box size and its count a line, the range fitted, and the slope last.
int printBoxCount(const RenderRequest& r)
{
    const BoxCountResult b = boxCountFigure(r.figure, r.level, r.size);
    std::printf("size boxes\n");
    for (const BoxCount& c : b.counts)
        std::printf("%d %lld\n", c.size, static_cast<long long>(c.boxes));
    std::printf("fit %d %d\n", b.fit.smallest, b.fit.largest);
    std::printf("dimension %s\n", decimalPoint(b.fit.slope, 3).c_str());
    return 0;
}

}  // namespace trevanos
