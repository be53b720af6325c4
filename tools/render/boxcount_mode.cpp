#include <QByteArray>
#include <string>

#include "console.h"
#include "measure/box_count.h"
#include "measure/number_text.h"
#include "render_modes.h"

namespace trevanos {

int printBoxCount(const RenderRequest& r) { return printCounts(boxCountFigure(*r.figure, r.level, r.size)); }

// One box size and its count a line, the range fitted, and the slope last.
int printCounts(const BoxCountResult& b)
{
    std::string out = "size boxes\n";
    for (const BoxCount& c : b.counts)
        out += std::to_string(c.size) + ' ' + std::to_string(static_cast<long long>(c.boxes)) + '\n';
    out += "fit " + std::to_string(b.fit.smallest) + ' ' + std::to_string(b.fit.largest) + '\n';
    out += "dimension " + decimalPoint(b.fit.slope, 3) + '\n';
    return printOut(QByteArray::fromStdString(out));
}

}  // namespace trevanos
