#pragma once

#include <optional>
#include <string_view>

namespace trevanos {

// What the browser's page takes from its address (?figura=F&nivel=L&scale=S),
// checked like any other input: anything else there is left out, as if it
// were not given, so that a link typed wrong still opens the page.

// The pixels per logical pixel the page may be asked to draw at.
inline constexpr double kMinPageScale = 0.25;
inline constexpr double kMaxPageScale = 4;

// F as the command line takes it: the figure's code 0..7 (in the order of the
// window's option buttons, the settings' and trevanos-render's) or its
// driver's name ("copo", "dragon"); nothing for anything else.
std::optional<int> addressFigure(std::string_view text);

// L for the figure of that code: a number, brought into 1..its maximum
// ("0" is 1, "1e9" the maximum); nothing for what is not a number ("NaN").
std::optional<int> addressLevel(int code, std::string_view text);

// S: a number, brought into kMinPageScale..kMaxPageScale; nothing for what is
// not a number, which leaves the page to fit the screen.
std::optional<double> addressScale(std::string_view text);

}  // namespace trevanos
