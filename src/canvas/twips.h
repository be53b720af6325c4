#pragma once

namespace trevanos {

// A logical pixel is 15 twips: 1440 twips to the inch at 96 dots per inch.
inline constexpr int kTwipsPerPixel = 15;

// The figure canvas, as the window lays it out: every picture of a figure is
// the whole of it.
inline constexpr int kFigureCanvasWidth = 8535;
inline constexpr int kFigureCanvasHeight = 6100;

}  // namespace trevanos
