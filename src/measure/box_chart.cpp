/*
 * Turns a box count into chart data: a point for each size with boxes, the fitted line when the
 * fit used at least two points, and axes with round ticks.
 */
#include "measure/box_chart.h"

#include <algorithm>
#include <cmath>

namespace trevanos {

BoxChart boxChart(const BoxCountResult& result)
{
    BoxChart chart;
    double xMin = 0, xMax = 0, yMax = 1;
    for (const BoxCount& c : result.counts) {
        if (c.boxes <= 0)
            continue;
        // Sizes are at least 1, so x is 0 or below. xMax therefore stays 0, and yMax starts at 1
        // so the y axis reaches at least 1.
        const double x = std::log10(1.0 / c.size);
        const double y = std::log10(static_cast<double>(c.boxes));
        chart.points.push_back({x, y, c.size >= result.fit.smallest && c.size <= result.fit.largest});
        xMin = std::min(xMin, x);
        yMax = std::max(yMax, y);
    }
    const DimensionFit& fit = result.fit;
    if (fit.points >= 2) {
        const double a = std::log10(1.0 / fit.largest);
        const double b = std::log10(1.0 / fit.smallest);
        chart.line = ChartLine{a, fit.intercept + fit.slope * a, b, fit.intercept + fit.slope * b};
    }
    // Half a unit across, whole units up: the ticks fall on round numbers.
    chart.x = {std::floor(xMin * 2) / 2, xMax + 0.25, 0.5};
    // Example: xMin −2.71 puts the x axis start at floor(−5.42)/2 = −3; yMax 3.2 takes the y axis
    // up to 4.25.
    chart.y = {-0.25, std::ceil(yMax) + 0.25, 1};
    return chart;
}

}  // namespace trevanos
