#pragma once

#include <array>

#include "chaos/chaos_game.h"

namespace trevanos {

// The games the activity books play first.
enum class ChaosPreset {
    Triangle,        // Sierpinski's triangle: three corners, half the way
    Carpet,          // the carpet: corners and side middles, two thirds of the way
    Pentagon,        // five corners, at the ratio where the copies just touch
    SquareNoRepeat,  // four corners, half the way, never the same corner twice
};
inline constexpr std::array kChaosPresets{ChaosPreset::Triangle, ChaosPreset::Carpet, ChaosPreset::Pentagon,
                                          ChaosPreset::SquareNoRepeat};

ChaosSetup presetSetup(ChaosPreset preset);

}  // namespace trevanos
