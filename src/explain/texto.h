#pragma once

#include "canvas/surface.h"
#include "explain/explanation_table.h"
#include "explain/title_label.h"

namespace trevanos {

// Clears the explanation box and explains a figure: its Spanish text, its
// title in the title label and, for two figures, a small diagram.
void texto(Surface& caja, TitleLabel& label1, const Explanation& explanation);

}  // namespace trevanos
