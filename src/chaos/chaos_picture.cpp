/*
 * Maps board coordinates to pixels and paints the game's dots into a buffer of ARGB pixels.
 * ChaosFrame fixes one scale and offset from the targets' box, and vertexNear uses it to test
 * which corner a pixel lies near. ChaosPicture keeps its own copy of the frame and paints
 * incrementally: plotted_ records how many dots are already drawn, so each call to follow paints
 * only the new tail of the list.
 */
#include "chaos/chaos_picture.h"

#include <algorithm>
#include <cmath>

namespace trevanos {

namespace {

// Packs a colour as 0xAARRGGBB with the alpha always 0xff, so {255, 128, 0} gives 0xffff8000.
std::uint32_t argb(Rgb c) { return 0xff000000U | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }

}  // namespace

ChaosFrame::ChaosFrame(int width, int height, std::span<const ChaosPoint> targets)
    : width_(std::max(width, 1)), height_(std::max(height, 1))
{
    // The targets' box, centred: a triangle stands as large as a square would.
    double left = targets.empty() ? -1 : targets[0].x, right = targets.empty() ? 1 : targets[0].x;
    // With no targets the box stays at -1..1 on both axes, the circle the polygons lie on;
    // otherwise it starts at the first target and the loop only widens it.
    double top = targets.empty() ? -1 : targets[0].y, bottom = targets.empty() ? 1 : targets[0].y;
    for (const ChaosPoint& t : targets) {
        left = std::min(left, t.x);
        right = std::max(right, t.x);
        top = std::min(top, t.y);
        bottom = std::max(bottom, t.y);
    }
    // A margin of a tenth of the smaller side holds the corners' numbers.
    const double margin = 0.1 * std::min(width_, height_);
    // The 1e-9 floors keep a single target, or targets on one line, from dividing by zero. The
    // smaller fit wins: 400 by 300 pixels has a margin of 30, and a box 2 by 1.5 gives min(340/2,
    // 240/1.5) = 160.
    const double across = std::max(right - left, 1e-9);
    const double down = std::max(bottom - top, 1e-9);
    scale_ = std::max(1e-9, std::min((width_ - 2 * margin) / across, (height_ - 2 * margin) / down));
    x0_ = width_ / 2.0 - (left + right) / 2 * scale_;
    y0_ = height_ / 2.0 - (top + bottom) / 2 * scale_;
}

int vertexNear(const ChaosFrame& frame, std::span<const ChaosPoint> vertices, ChaosPoint pixel, double reach)
{
    int nearest = -1;
    // Squared distances are compared, so no square root is needed; because of <=, a corner exactly
    // at reach counts, and the later of two equally near corners wins.
    double best = reach * reach;
    for (std::size_t k = 0; k < vertices.size(); ++k) {
        const ChaosPoint p = frame.toPixels(vertices[k]);
        const double d = (p.x - pixel.x) * (p.x - pixel.x) + (p.y - pixel.y) * (p.y - pixel.y);
        if (d <= best) {
            best = d;
            nearest = static_cast<int>(k);
        }
    }
    return nearest;
}

ChaosPicture::ChaosPicture(const ChaosFrame& frame, Rgb background, int size)
    : frame_(frame), background_(argb(background)), size_(std::max(size, 1))
{
    clear();
}

void ChaosPicture::clear()
{
    pixels_.assign(static_cast<std::size_t>(frame_.width()) * static_cast<std::size_t>(frame_.height()), background_);
    plotted_ = 0;
}

void ChaosPicture::follow(const std::vector<ChaosDot>& dots, std::span<const Rgb> palette)
{
    // Fewer dots than were painted means the game started again, and clear sets plotted_ to 0 so
    // the loop repaints from the first dot.
    if (dots.size() < plotted_)
        clear();
    const int w = frame_.width();
    const int h = frame_.height();
    const ChaosPoint origin = frame_.toPixels({0, 0});
    const auto scale = static_cast<float>(frame_.scale());
    // The square is centred on the dot: with size 3 and the origin at pixel 200, x0 is 198.5, and
    // a dot at 0 fills columns 198 to 200.
    const auto x0 = static_cast<float>(origin.x) - static_cast<float>(size_) / 2;
    const auto y0 = static_cast<float>(origin.y) - static_cast<float>(size_) / 2;
    std::vector<std::uint32_t> colours;
    for (const Rgb& c : palette)
        colours.push_back(argb(c));
    for (std::size_t k = plotted_; k < dots.size(); ++k) {
        const ChaosDot& d = dots[k];
        const auto left = static_cast<int>(std::floor(x0 + d.x * scale));
        const auto top = static_cast<int>(std::floor(y0 + d.y * scale));
        // Target numbers wrap round the palette, so target 5 with four colours takes colour 1; an
        // empty palette paints opaque black.
        const std::uint32_t colour = colours.empty() ? 0xff000000U : colours[d.target % colours.size()];
        // Clamping both loops clips squares lying partly or wholly outside the picture to the
        // buffer.
        for (int y = std::max(top, 0); y < std::min(top + size_, h); ++y)
            for (int x = std::max(left, 0); x < std::min(left + size_, w); ++x)
                pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] = colour;
    }
    plotted_ = dots.size();
}

}  // namespace trevanos
