#pragma once

namespace trevanos {

// One step of the zoom, the wheel's notch and Ctrl++ alike, and the deepest
// zoom, on the desktop's canvas, on the projector, on the page and for the
// render command's --zoom.
inline constexpr double kZoomStep = 1.25;
inline constexpr double kMaxZoom = 64.0;

}  // namespace trevanos
