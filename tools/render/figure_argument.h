#pragma once

#include <QString>

#include "figures/figure_table.h"

namespace trevanos {

// A figure on the command line is its code 0..7 or its driver's name; null
// when it is neither.
const Figure* parseFigure(const QString& text);

// The drivers' names, "copo, anticopo, ...", for help and error lines.
QString figureNames();

// The driver's name, as the command line takes it ("dragon").
QString driverName(const Figure& f);

}  // namespace trevanos
