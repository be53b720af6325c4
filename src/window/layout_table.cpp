#include "window/layout_table.h"

#include <algorithm>

#include "canvas/translatable.h"

namespace trevanos {

// In tab order. The option buttons' captions are the figures' own
// (figureCaption); the other words are translated in the context "Ventana".
// Picture1 starts 360 twips left of the client area, so its
// leftmost strip is never seen; Label4 runs 240 twips past the right edge and
// is cut off there.
const std::array<ControlPlace, 17> kLayout{{
    {"Picture1", ControlKind::FigureCanvas, "", -360, 0, kFigureCanvasWidth, kFigureCanvasHeight, 0,
     ControlFont::Window, kCanvasGrey, kRed},
    {"disminuir", ControlKind::PushButton, "-", 9360, 4800, 375, 375, 1, ControlFont::Buttons},
    {"aumentar", ControlKind::PushButton, "+", 10800, 4800, 375, 375, 2, ControlFont::Buttons},
    {"ocopo", ControlKind::OptionButton, "", 9000, 600, 1695, 290, 3,
     ControlFont::Window, {}, {}, 0},
    {"oAnticopo", ControlKind::OptionButton, "", 9000, 960, 1695, 290, 4,
     ControlFont::Window, {}, {}, 1},
    {"osierpinski", ControlKind::OptionButton, "", 9000, 1320, 1815, 290, 5,
     ControlFont::Window, {}, {}, 2},
    {"odragon", ControlKind::OptionButton, "", 9000, 2520, 1695, 495, 6,
     ControlFont::Window, {}, {}, 3},
    {"oHilbert", ControlKind::OptionButton, "", 9000, 2160, 1695, 290, 7,
     ControlFont::Window, {}, {}, 4},
    {"caja", ControlKind::ExplanationBox, "", 120, 6240, 11400, 2020, 8,
     ControlFont::Box, kWhite, kBlack},
    //: The title over the level before any figure is chosen; the spaces in front centre it.
    {"Label1", ControlKind::TitleLabel, QT_TRANSLATE_NOOP("Ventana", "       Seleccione opción"), 8640, 4200, 2775, 255, 9,
     ControlFont::Title, {}, kRed},
    {"Label2", ControlKind::Label, QT_TRANSLATE_NOOP("Ventana", "Nivel"), 8520, 4920, 600, 240, 10},
    {"tnivel", ControlKind::Label, "1", 10080, 4920, 255, 255, 11},
    {"Label3", ControlKind::Label, "Quendral", 8760, 5400, 2235, 420, 12,
     ControlFont::Collection, {}, {}, -1, true},
    {"Label4", ControlKind::Label,
     //: The credit line under the collection's name: name the language the explanations are in. It has one
     //: line of 223 pixels at 6.75 points, the window cutting the rest: keep it as short as the Spanish.
     QT_TRANSLATE_NOOP("Ventana", "Fractales explicados en español. Programa libre, con Qt."),
     8280, 5880, 3585, 240, 13, ControlFont::Credit},
    {"Omandelbrot", ControlKind::OptionButton, "", 9000, 3120, 1905, 290, 14,
     ControlFont::Window, {}, {}, 5},
    {"Oarbol", ControlKind::OptionButton, "", 9000, 120, 1215, 290, 15,
     ControlFont::Window, {}, {}, 6},
    {"oalfombra", ControlKind::OptionButton, "", 9000, 1680, 1935, 375, 16,
     ControlFont::Window, {}, {}, 7},
}};

std::array<int, 8> figuresDownTheColumn()
{
    std::array<const ControlPlace*, 8> options{};
    std::size_t n = 0;
    for (const ControlPlace& c : kLayout)
        if (c.kind == ControlKind::OptionButton && n < options.size())
            options[n++] = &c;
    std::sort(options.begin(), options.begin() + static_cast<std::ptrdiff_t>(n),
              [](const ControlPlace* a, const ControlPlace* b) { return a->top < b->top; });
    std::array<int, 8> codes{};
    for (std::size_t k = 0; k < n; ++k)
        codes[k] = options[k]->figure;
    return codes;
}

FontSpec fontSpec(ControlFont font)
{
    switch (font) {
    case ControlFont::Window:
        return {"MS Sans Serif", 8.25};
    case ControlFont::Buttons:
        return {"MS Sans Serif", 12.0};
    case ControlFont::Title:
        return {"MS Sans Serif", 8.25, true};
    case ControlFont::Collection:
        return {"Book Antiqua", 8.25, false, true};
    case ControlFont::Credit:
        return {"Times New Roman", 6.75};
    case ControlFont::Box:
        return {"Arial", 9.0};
    }
    return {"MS Sans Serif", 8.25};
}

}  // namespace trevanos
