/*
 * Times constructions. FrameSchedule spreads strokes over GIF frames. ConstructionSpeed picks a
 * rung of the speed ladder and keeps the user's offset from it. StrokeClock turns elapsed time at
 * that rung's rate into a stroke count, frozen while paused.
 */
#include "animation/frame_schedule.h"

#include <algorithm>
#include <cmath>

#include "animation/speed_ladder.h"

namespace trevanos {

namespace {

constexpr int kSteps = kSpeedSteps;

double ladder(int step) { return speedStep(step); }

}  // namespace

FrameSchedule::FrameSchedule(double seconds, int fps)
    : fps_(fps), frames_(std::max(1, static_cast<int>(std::lround(seconds * fps))))
{
}

std::size_t FrameSchedule::strokesAt(int f, std::size_t strokes) const
{
    const auto frame = static_cast<unsigned long long>(std::clamp(f, 0, frames_));
    const auto all = static_cast<unsigned long long>(frames_);
    // Ceiling division in 64 bits. For 10 strokes over 3 frames, frames 1, 2 and 3 show 4, 7 and
    // 10; f ≤ 0 gives 0.
    return static_cast<std::size_t>((strokes * frame + all - 1) / all);
}

int FrameSchedule::delayAt(int f) const
{
    const auto at = [this](int frame) { return static_cast<int>(std::lround(100.0 * frame / fps_)); };
    // Differences of rounded running totals keep the rounding from drifting. At 30 fps, frames 1,
    // 2 and 3 get 3, 4 and 3, which is 10 in all.
    return at(f) - at(f - 1) + (f == frames_ ? kHoldCentiseconds : 0);
}

void ConstructionSpeed::fitTo(std::size_t strokes)
{
    fitted_ = 0;
    // Takes the lowest rung whose speed covers the strokes in 10 s. For 300 strokes, rungs 0 to 3
    // cover 20, 50, 100 and 200, so it stops at rung 4, 50 a second.
    while (fitted_ + 1 < kSteps && ladder(fitted_) * kFittedSeconds < static_cast<double>(strokes))
        ++fitted_;
    fitted_ = std::max(fitted_, 1);  // five strokes a second at least, to start with
    // A refit can move fitted_, so the offset is clamped to keep fitted_ + offset_ inside [0,
    // kSteps − 1].
    offset_ = std::clamp(offset_, -fitted_, kSteps - 1 - fitted_);
}

void ConstructionSpeed::faster()
{
    if (!fastest())
        ++offset_;
}

void ConstructionSpeed::slower()
{
    if (!slowest())
        --offset_;
}

int ConstructionSpeed::step() const { return std::clamp(fitted_ + offset_, 0, kSteps - 1); }
double ConstructionSpeed::strokesPerSecond() const { return ladder(step()); }
bool ConstructionSpeed::fastest() const { return step() == kSteps - 1; }
bool ConstructionSpeed::slowest() const { return step() == 0; }

void StrokeClock::start(double now, double perSecond)
{
    base_ = 0.0;
    since_ = now;
    perSecond_ = perSecond;
    paused_ = false;
}

double StrokeClock::position(double now) const
{
    // A now earlier than since_ counts as no time passed.
    return paused_ ? base_ : base_ + perSecond_ * std::max(0.0, now - since_);
}

void StrokeClock::setSpeed(double now, double perSecond)
{
    // Folding the progress so far into base_ makes the new speed apply only from now.
    base_ = position(now);
    since_ = now;
    perSecond_ = perSecond;
}

void StrokeClock::pause(double now)
{
    // Where the screen is: a fraction of a stroke not yet shown is dropped.
    base_ = std::floor(position(now));
    paused_ = true;
}

void StrokeClock::resume(double now)
{
    // base_ keeps the paused position, and elapsed time restarts here.
    since_ = now;
    paused_ = false;
}

// Drops any fraction before adding one: 3.7 becomes 4.
void StrokeClock::step() { base_ = std::floor(base_) + 1.0; }

std::size_t StrokeClock::strokesAt(double now) const
{
    return static_cast<std::size_t>(std::floor(position(now)));
}

}  // namespace trevanos
