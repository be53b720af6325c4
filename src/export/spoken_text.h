#pragma once

#include <QString>

#include "fractal/core_text.h"

namespace trevanos {

// A text of the core in the language spoken: translated whole, then each
// part put in its place in one pass, so that a part holding "%2" stays as
// it is written.
QString spokenText(const CoreText& text);

// The same where the text is rich text: its parts are escaped, the text's
// own markup kept.
QString spokenRichText(const CoreText& text);

}  // namespace trevanos
