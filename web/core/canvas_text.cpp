/*
 * Hands text drawing and measuring to the page's JavaScript Module.text through EM_JS bridges.
 * Each string goes over as a pointer with its byte length, so it needs no terminator, together
 * with the hook's scale.
 */
#include "canvas_text.h"

#include <emscripten.h>

// The page's side, in page/morvela.js: Module.text holds the measuring and
// the texts to draw.
EM_JS(double, pageTextAdvance, (const char* text, int length, double scale),
      { return Module.text.advance(UTF8ToString(text, length), scale); });
EM_JS(double, pageLineSpacing, (double scale), { return Module.text.lineSpacing(scale); });
EM_JS(void, pageTextDraw, (double x, double y, const char* text, int length, int r, int g, int b, double scale),
      { Module.text.draw(x, y, UTF8ToString(text, length), r, g, b, scale); });

namespace trevanos {

// The pixel buffer goes unused; the page paints the text itself, in the colour's r, g and b.
void CanvasText::draw(PixelBuffer&, double x, double y, std::string_view text, Rgb colour)
{
    pageTextDraw(x, y, text.data(), static_cast<int>(text.size()), colour.r, colour.g, colour.b, scale_);
}

double CanvasText::advance(std::string_view text) const
{
    return pageTextAdvance(text.data(), static_cast<int>(text.size()), scale_);
}

double CanvasText::lineSpacing() const { return pageLineSpacing(scale_); }

}  // namespace trevanos
