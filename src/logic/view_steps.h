#pragma once

namespace trevanos {

// One step of the zoom, the wheel's notch and Ctrl++ alike, and the deepest
// zoom, on the desktop's canvas, on the projector and on the page.
inline constexpr double kZoomStep = 1.25;
inline constexpr double kMaxZoom = 64.0;

// The speeds of a construction, in strokes a second: 1, 2 and 5 times the
// powers of ten, from 2 to 500 000.
inline constexpr int kSpeedSteps = 17;

constexpr double speedStep(int step)
{
    constexpr double kMantissa[] = {2.0, 5.0, 10.0};
    double speed = kMantissa[step % 3];
    for (int k = 0; k < step / 3; ++k)
        speed *= 10.0;
    return speed;
}

}  // namespace trevanos
