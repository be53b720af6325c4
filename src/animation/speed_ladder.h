#pragma once

namespace trevanos {

// The speeds of a construction, in strokes a second: 1, 2 and 5 times the
// powers of ten, from 2 to 500 000, on the desktop, the projector and the page.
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
