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
    FernMaps,        // the fern's four maps, each rolled by its probability
};
inline constexpr std::array kChaosPresets{ChaosPreset::Triangle, ChaosPreset::Carpet, ChaosPreset::Pentagon,
                                          ChaosPreset::SquareNoRepeat, ChaosPreset::FernMaps};

ChaosSetup presetSetup(ChaosPreset preset);

// The example a game is, its place in kChaosPresets, or -1: the examples'
// list shows none once the game has been changed from it.
int presetOf(const ChaosSetup& setup);

// The fractions of the way offered by name, in the order of their choice;
// after them come the fraction at which the copies touch and one typed.
inline constexpr std::array kNamedRatios{1.0 / 2, 1.0 / 3, 2.0 / 3};
inline constexpr int kTouchingChoice = 3;
inline constexpr int kTypedChoice = 4;
// The choice a game's fraction is.
int ratioChoiceOf(const ChaosSetup& setup);
// The fraction a choice gives with n corners, `typed` for the typed one.
double ratioOfChoice(int choice, int corners, double typed);

}  // namespace trevanos
