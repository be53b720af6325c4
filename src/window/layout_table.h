#pragma once

#include "canvas/twips.h"

#include <array>
#include <optional>
#include <string_view>

#include "canvas/rgb.h"

namespace trevanos {

// What a control of the window is, as far as building it goes.
enum class ControlKind {
    FigureCanvas,    // the picture box the figures are drawn on
    ExplanationBox,  // the picture box the explanations are printed in
    PushButton,
    OptionButton,
    TitleLabel,      // the label that shows the chosen figure's title
    Label,
};

enum class ControlFont { Window, Buttons, Title, Collection, Credit, Box };

// One control of the window: its place and size in twips from the top left of
// the client area, its caption ("&" before the access key; Spanish, the
// window translates it, and an option button's is its figure's) and how it looks.
struct ControlPlace {
    std::string_view name;
    ControlKind kind;
    std::string_view caption;
    int left;
    int top;
    int width;
    int height;
    int tabIndex;
    ControlFont font = ControlFont::Window;
    std::optional<Rgb> background = std::nullopt;  // the window's own where not given
    std::optional<Rgb> ink = std::nullopt;         // text or pen colour
    int figure = -1;                               // option buttons: the figure they choose
    bool wraps = false;                            // labels: text wraps within the box
};

inline constexpr int kClientWidthTwips = 11625;
inline constexpr int kClientHeightTwips = 8595;

extern const std::array<ControlPlace, 17> kLayout;

// The figures' codes as their option buttons stand in the column, top first:
// what the keys 1 to 8 choose.
std::array<int, 8> figuresDownTheColumn();

// Twips to logical pixels, to the nearest pixel with halves going up. Every
// place and size is converted on its own, as the window's designer saw them.
constexpr int toPixels(int twips)
{
    const int twice = 2 * twips + kTwipsPerPixel;  // floor(twips / 15 + 1/2)
    const int d = 2 * kTwipsPerPixel;
    return twice >= 0 ? twice / d : -((-twice + d - 1) / d);
}

struct FontSpec {
    std::string_view family;
    double points;
    bool bold = false;
    bool italic = false;
};

FontSpec fontSpec(ControlFont font);

}  // namespace trevanos
