#pragma once

#include <optional>
#include <vector>

#include "measure/box_count.h"

namespace trevanos {

// A count on the lab's log-log chart, logarithms in base 10 as at school:
// log(1/size) across, log boxes up, whether the fit used it.
struct ChartPoint {
    double x;
    double y;
    bool fitted;
};

// The fitted line from the largest box fitted to the smallest.
struct ChartLine {
    double x1, y1, x2, y2;
};

// An axis from..to with a tick every step, anchored at 0.
struct ChartAxis {
    double from, to, step;
};

// What the lab's chart shows of a count, the window's and the page's alike:
// its points (sizes with no box left out), the line where at least two were
// fitted, and axes that hold them all, with 0 on both.
struct BoxChart {
    std::vector<ChartPoint> points;
    std::optional<ChartLine> line;
    ChartAxis x;
    ChartAxis y;
};
BoxChart boxChart(const BoxCountResult& result);

}  // namespace trevanos
