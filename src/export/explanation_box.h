#pragma once

#include <QString>

#include "canvas/surface.h"
#include "explain/title_label.h"
#include "figures/figure_table.h"

namespace trevanos {

// Explains the figure in the language spoken: Spanish exactly as its table of
// steps prints it, any other language as its translated paragraph broken into
// the same box. Returns whether the text fits the box's height.
bool explainFigure(Surface& caja, TitleLabel& label1, const Figure& figura);

// The explanation as running text in the language spoken, without its red
// marks: what a screen reader reads and a worksheet prints.
QString explanationText(const Figure& figura);

// The figure's title over its explanation, in the language spoken.
QString explanationTitle(const Figure& figura);

}  // namespace trevanos
