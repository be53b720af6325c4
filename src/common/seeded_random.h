#pragma once

#include <cstdint>

namespace trevanos {

// Dice and coins that give the same throws from the same seed on every
// machine: the desktop, the render command and the browser's page (32-bit
// WebAssembly) must place the same points, so nothing here depends on the
// standard library's distributions, whose results differ between libraries.
// splitmix64 turns the seed into the state; xoshiro256** draws.
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed)
    {
        for (std::uint64_t& word : state_)
            word = splitMix(seed);
    }

    std::uint64_t next()
    {
        const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = rotl(state_[3], 45);
        return result;
    }

    // One of 0..n-1, each as likely (n >= 1): the draws that would favour the
    // low faces are thrown again.
    std::uint32_t below(std::uint32_t n)
    {
        const std::uint64_t limit = ~std::uint64_t{0} - (~std::uint64_t{0} % n + 1) % n;
        std::uint64_t x = next();
        while (x > limit)
            x = next();
        return static_cast<std::uint32_t>(x % n);
    }

    // A number in [0, 1), on a grid of 2^-53.
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    static std::uint64_t splitMix(std::uint64_t& x)
    {
        std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    std::uint64_t state_[4]{};
};

}  // namespace trevanos
