#pragma once

#include <string>
#include <string_view>

#include "canvas/surface.h"
#include "explain/explanation_table.h"
#include "explain/title_label.h"

namespace trevanos {

// The Spanish explanation carries its own line breaks; a translation is one
// paragraph, so the box breaks it between words at its own width, or short of
// the diagram where the figure has one.
inline constexpr float kBoxWidth = 11400.0f;
inline constexpr float kBoxHeight = 2020.0f;
inline constexpr float kDiagramLeft = 8400.0f;

// Explains a figure in a language other than the box's Spanish: the box is
// cleared and dotted as texto does, the title set, the same blank lines, red
// words (between <em> and </em>) and diagram as the Spanish steps `spanish`,
// and the text broken into lines by the box's own text widths. The body is
// black whatever colour the pen had. Returns whether every line fits within the
// box's height.
bool explainParagraph(Surface& caja, TitleLabel& label1, const Explanation& spanish, std::string_view title,
                      std::string_view markedText);

// The Spanish steps as one paragraph: the pieces joined with single blanks and
// the red ones between <em> and </em>, the form translators are given.
std::string joinedText(const Explanation& spanish);

}  // namespace trevanos
