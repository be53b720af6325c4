#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "canvas/surface.h"
#include "common/int16.h"

namespace trevanos {

// 3.141593/180: the program's own degree, not the exact pi/180. With the exact
// factor some moves come out one twip different.
inline constexpr double kGrado = 0.017453294444444444;

// A heading in whole degrees over the canvas's current point. The turtle has no
// position of its own: every move is a relative line from wherever the pen is.
// Moves are defined here: the figures make hundreds of thousands of them.
class Turtle {
public:
    Turtle(Surface& canvas, Int16& rumbo) : canvas(canvas), rumbo(rumbo) {}

    // Forward, drawing. Each component is rounded on its own with
    // floor(v + 0.5), and the sine term is rounded before it is negated for the
    // downward y axis. Errors accumulate.
    void Av(Int16 n)
    {
        const Step s = step(n);
        const Int16 dy = -Int16(s.sin);
        canvas.rline(static_cast<float>(s.cos), static_cast<float>(dy.value()));
    }

    // Backward, drawing; undoes Av(n) at the same heading.
    void re(Int16 n)
    {
        const Step s = step(n);
        const Int16 dx = -Int16(s.cos);
        canvas.rline(static_cast<float>(dx.value()), static_cast<float>(s.sin));
    }

    void gi(Int16 n) { rumbo = turned(rumbo.value() + n.value()); }  // turn left (counter-clockwise on screen)
    void gd(Int16 n) { rumbo = turned(rumbo.value() - n.value()); }  // turn right

    Surface& canvas;
    // 0 points right, 90 up the screen. Kept as a signed remainder in -359..359,
    // never normalised: -270 and 90 point alike but round differently.
    Int16& rumbo;

    struct Direction {
        double cos;
        double sin;
    };

    // After any turn the heading lies in -359..359, so the cosine and sine of
    // every such heading are worked out once, by the same functions as on the
    // spot: the same bits, without a sincos for each move.
    static constexpr int kHeadings = 359;
    static const std::array<Direction, 2 * kHeadings + 1> kDirections;

    static Direction direction(Int16 rumbo)
    {
        const int h = rumbo.value();
        if (h >= -kHeadings && h <= kHeadings) [[likely]] {
            const int index = h + kHeadings;
            return kDirections[static_cast<std::size_t>(index)];
        }
        return exactly(h);  // a heading set directly, never turned
    }
    static Direction exactly(int heading);

    // The heading after a turn: the sum, checked as a 16-bit value, then its
    // signed remainder by 360. A sum already within -359..359 is its own
    // remainder, which is nearly every turn a figure makes.
    static Int16 turned(int sum)
    {
        if (static_cast<unsigned>(sum + kHeadings) <= 2u * kHeadings) [[likely]]
            return Int16(sum);
        return Int16(sum) % 360;
    }

    // floor(v + 0.5) as a 16-bit value; whole numbers convert without a
    // library floor. Out of range (or not a number) it overflows.
    static Int16 roundHalfUp(double v)
    {
        const double r = v + 0.5;
        if (!(r >= -32768.0 && r < 32768.0)) [[unlikely]]
            return Int16::fromDouble(std::floor(r));
        const int i = static_cast<int>(r);  // toward zero
        return i - (static_cast<double>(i) > r ? 1 : 0);
    }

private:
    // The rounded components of a move of n at the current heading,
    // floor(cos * n + 0.5) and floor(sin * n + 0.5), signs not yet applied.
    struct Step {
        std::int16_t cos;
        std::int16_t sin;
    };

    // A figure moves the same few lengths at the same few headings thousands
    // of times, so the last move worked out at each heading is kept, in one of
    // 64 slots chosen by the heading. The key holds the heading and the length.
    Step step(Int16 n)
    {
        const auto h = static_cast<std::uint16_t>(rumbo.value());
        const std::uint32_t key = std::uint32_t{h} << 16 | static_cast<std::uint16_t>(n.value());
        Kept& kept = kept_[h % kKept];
        if (kept.key != key) [[unlikely]] {
            const Direction d = direction(rumbo);
            // Worked out before anything is kept: an overflow keeps nothing.
            const Step s{static_cast<std::int16_t>(roundHalfUp(d.cos * n.value()).value()),
                         static_cast<std::int16_t>(roundHalfUp(d.sin * n.value()).value())};
            kept.key = key;
            kept.step = s;
        }
        return kept.step;
    }

    struct Kept {
        std::uint32_t key;
        Step step;
    };
    static constexpr std::uint16_t kKept = 64;
    // An empty slot holds the key of a heading that never falls in it.
    std::array<Kept, kKept> kept_ = [] {
        std::array<Kept, kKept> empty{};
        for (std::uint16_t i = 0; i < kKept; ++i)
            empty[i].key = std::uint32_t{static_cast<std::uint16_t>(i + 1)} << 16;
        return empty;
    }();
};

}  // namespace trevanos
