#include "window/canvas/form_growth.h"

#include <QLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace trevanos {

void growToFit(QWidget& window, QSize first, double current, const std::function<void(double)>& growBy)
{
    const double across = double(window.width()) / first.width();
    const double down = double(window.height()) / first.height();
    double by = std::max(1.0, std::min(across, down));
    if (std::abs(by - current) < 0.01)
        return;
    // The margins and the spaces between the parts do not grow: a little
    // less, until the whole form fits the window.
    for (int tries = 0; tries < 10; ++tries) {
        growBy(by);
        if (by <= 1.0 || !window.layout())
            break;
        const QSize needs = window.layout()->totalMinimumSize();
        if (needs.width() <= window.width() && needs.height() <= window.height())
            break;
        by = std::max(1.0, by - 0.05 * by);
    }
}

}  // namespace trevanos
