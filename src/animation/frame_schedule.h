#pragma once

#include <cstddef>

namespace trevanos {

// The frames of an animated picture: a construction spread evenly over a
// number of seconds at a number of frames a second, the last frame showing the
// whole figure and held a while longer before the picture starts again.
class FrameSchedule {
public:
    FrameSchedule(double seconds, int fps);

    int frames() const { return frames_; }
    // How many of the strokes frame f (1..frames) shows: an even share more in
    // each, rounded up, so the first frame shows something and the last all.
    std::size_t strokesAt(int f, std::size_t strokes) const;
    // How long frame f stays, in hundredths of a second (a GIF's unit): the
    // roundings add up to the whole time, and the last frame adds the hold.
    int delayAt(int f) const;

    static constexpr int kHoldCentiseconds = 200;

private:
    int fps_;
    int frames_;
};

// The speeds of a construction on screen, in strokes a second, on a ladder of
// 1, 2 and 5 times the powers of ten: from a couple of strokes a second to the
// carpet's top level in a few seconds. Each construction starts at the speed
// that shows the whole figure in about ten seconds, moved by as many steps as
// the user has asked for faster or slower since the figure was chosen.
class ConstructionSpeed {
public:
    static constexpr double kFittedSeconds = 10.0;

    // Chooses the speed for a construction of that many strokes.
    void fitTo(std::size_t strokes);
    // Drops the user's steps: a new figure starts at its fitted speed.
    void forgetSteps() { offset_ = 0; }
    void faster();
    void slower();
    double strokesPerSecond() const;
    bool fastest() const;
    bool slowest() const;

private:
    int step() const;

    int fitted_ = 0;
    int offset_ = 0;  // the user's steps, kept from one construction of a figure to the next
};

// Where a construction on screen has got to: strokes advance with the time at
// the current speed, stand still while paused, and step one at a time on
// request. Times are in seconds from any fixed start.
class StrokeClock {
public:
    void start(double now, double perSecond);
    void setSpeed(double now, double perSecond);
    void pause(double now);
    void resume(double now);
    // One stroke more, while paused.
    void step();
    bool paused() const { return paused_; }
    // How many strokes should be on the screen by now.
    std::size_t strokesAt(double now) const;

private:
    double position(double now) const;

    double base_ = 0.0;   // strokes reached at since_
    double since_ = 0.0;
    double perSecond_ = 0.0;
    bool paused_ = false;
};

}  // namespace trevanos
