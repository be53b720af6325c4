#pragma once

#include <QImage>
#include <algorithm>

#include "logic/projector_look.h"

namespace trevanos {

// The box around what a projected picture drew, and the screens it is drawn for.
struct Box {
    int left = 0, top = 0, right = -1, bottom = -1;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

inline QRgb backgroundOf(Backdrop backdrop)
{
    const Rgb c = coloursOf(backdrop).background;
    return qRgb(c.r, c.g, c.b);
}

// The pixels that are not the background's.
inline Box inkBox(const QImage& image, QRgb background)
{
    Box box{image.width(), image.height(), -1, -1};
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((row[x] & 0xFFFFFF) == (background & 0xFFFFFF))
                continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

struct Screen {
    const char* name;
    QSize pixels;
};
inline constexpr Screen kScreens[] = {{"1080", {1920, 1080}}, {"4K", {3840, 2160}}};

}  // namespace trevanos
