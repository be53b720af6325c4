#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "canvas/rgb.h"
#include "chaos/chaos_game.h"

namespace trevanos {

// Where the board lies in a picture of width x height pixels: the targets'
// box fitted with a margin for the corners' numbers, the same scale across
// and down.
class ChaosFrame {
public:
    ChaosFrame(int width, int height, std::span<const ChaosPoint> targets);

    int width() const { return width_; }
    int height() const { return height_; }
    double scale() const { return scale_; }
    ChaosPoint toPixels(ChaosPoint p) const { return {x0_ + p.x * scale_, y0_ + p.y * scale_}; }
    ChaosPoint fromPixels(ChaosPoint p) const { return {(p.x - x0_) / scale_, (p.y - y0_) / scale_}; }

private:
    int width_;
    int height_;
    double scale_ = 1;
    double x0_ = 0;
    double y0_ = 0;
};

// The corner (from 0) within `reach` pixels of a place in the picture, the
// nearest, or -1.
int vertexNear(const ChaosFrame& frame, std::span<const ChaosPoint> vertices, ChaosPoint pixel, double reach);

// The points plotted into 0xAARRGGBB pixels, row after row, each a square of
// `size` pixels in the colour of the target that placed it (the palette's
// colours taken again in turn where the targets outnumber them).
class ChaosPicture {
public:
    explicit ChaosPicture(const ChaosFrame& frame, Rgb background = kWhite, int size = 1);

    // Plots the points not plotted yet; all again from the start where the game
    // has fewer than were plotted (it was started again).
    void follow(const std::vector<ChaosDot>& dots, std::span<const Rgb> palette);

    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    const ChaosFrame& frame() const { return frame_; }

private:
    void clear();

    ChaosFrame frame_;
    std::uint32_t background_;
    int size_;
    std::size_t plotted_ = 0;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace trevanos
