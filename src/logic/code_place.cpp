#include "logic/code_place.h"

#include <algorithm>
#include <cmath>

#include "logic/projector_frame.h"
#include "logic/projector_look.h"

namespace trevanos {

namespace {

// Half the screen's height: large enough to scan across a room, small
// enough that the figure keeps most of the width.
constexpr double kCodeHeightShare = 0.5;
// A code never takes more than this share of the width, so a figure stays beside it.
constexpr double kCodeWidthShare = 0.45;
constexpr double kLeastModuleShare = 0.01;
// The address's line, its font and what lies between the lines.
constexpr double kLineHeight = 1.25;

}  // namespace

int leastModulePixels(int screenLines)
{
    return std::max(1, static_cast<int>(std::ceil(screenLines * kLeastModuleShare - 1e-9)));
}

namespace {

int marginOf(int h) { return static_cast<int>(std::lround(h * kProjectorMargin)); }
int addressHeightOf(int h) { return static_cast<int>(std::lround(readableTextPixels(h) * kLineHeight)); }
// The largest square the code may take.
int roomOf(int w, int h) { return std::min(h - 2 * marginOf(h) - addressHeightOf(h), static_cast<int>(w * kCodeWidthShare)); }

}  // namespace

int mostReadableModules(int widthPixels, int heightPixels)
{
    const int w = std::max(1, widthPixels);
    const int h = std::max(1, heightPixels);
    return std::max(1, roomOf(w, h) / leastModulePixels(h));
}

CodePlace placeCode(int widthPixels, int heightPixels, int modules, int addressWidth)
{
    CodePlace p;
    const int w = std::max(1, widthPixels);
    const int h = std::max(1, heightPixels);
    const int n = std::max(1, modules);
    const int margin = marginOf(h);
    p.textPixels = readableTextPixels(h);
    p.addressHeight = addressHeightOf(h);
    const int room = roomOf(w, h);
    const int fits = std::max(1, room / n);
    const int wanted = std::max(leastModulePixels(h), static_cast<int>(h * kCodeHeightShare) / n);
    p.module = std::min(wanted, fits);
    p.readableFromTheBack = p.module >= leastModulePixels(h);
    p.side = p.module * n;
    const int most = static_cast<int>(w * kMostCodeShare) - 2 * margin;
    p.columnWidth = std::min(std::max(p.side, addressWidth), std::max(p.side, most));
    p.columnLeft = w - margin - p.columnWidth;
    p.left = p.columnLeft + (p.columnWidth - p.side) / 2;
    p.top = (h - p.side - p.addressHeight) / 2;
    p.addressTop = p.top + p.side;
    p.share = std::min(kMostCodeShare, double(p.columnWidth + margin) / w);
    return p;
}

}  // namespace trevanos
