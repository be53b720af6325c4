#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <cstdint>
#include <vector>

namespace trevanos {

// An animated GIF that plays over and over, built a frame at a time. The
// figures use a handful of colours, so every frame shares one palette of the
// colours seen, up to 255, and no colour is ever approximated. After the first
// frame only the rectangle that changed is stored, with the pixels that did
// not change left transparent, each frame drawn over the one before: a
// construction adds a few strokes a frame and the file stays small.
class GifAnimation {
public:
    GifAnimation(int width, int height);

    // Adds a frame of the picture's size, shown for delay hundredths of a
    // second. False, and nothing added, when it brings the colours past 255.
    bool addFrame(const QImage& frame, int delayCentiseconds);
    int frames() const { return static_cast<int>(frames_.size()); }

    // The whole file.
    QByteArray bytes() const;

    static constexpr int kMaxColours = 255;  // one index is left for transparency

private:
    struct Frame {
        QRect rect;
        int delay = 0;
        std::vector<std::uint8_t> indices;  // row by row; kUnchanged where transparent
    };
    static constexpr std::uint8_t kUnchanged = 255;

    int indexOf(QRgb colour);

    int width_;
    int height_;
    std::vector<QRgb> palette_;
    QImage last_;
    std::vector<Frame> frames_;
};

}  // namespace trevanos
