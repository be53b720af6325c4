#pragma once

namespace trevanos {

// A logical pixel is 15 twips: 1440 twips to the inch at 96 dots per inch.
inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kTwipsPerInch = 1440;
// A twip on paper, where the canvas is printed at its size on the screen.
inline constexpr double kCmPerTwip = 2.54 / kTwipsPerInch;

// The figure canvas, as the window lays it out: every picture of a figure is
// the whole of it.
inline constexpr int kFigureCanvasWidth = 8535;
inline constexpr int kFigureCanvasHeight = 6100;

}  // namespace trevanos
