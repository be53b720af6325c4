/*
 * Builds an animated GIF in memory with giflib. addFrame converts each image to RGB32 and compares
 * it with the previous one. It stores only the changed rectangle, as indices into a palette that
 * grows across frames and is shared by all of them. bytes() then encodes every stored frame in one
 * pass, mapping kUnchanged to the index just past the last colour, which is declared transparent.
 * bytes() does not change the object.
 */
#include "picture/gif_file.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace trevanos {

namespace {

// The rectangle holding every pixel in which a and b differ; empty when none does.
QRect changed(const QImage& a, const QImage& b)
{
    // top < 0 means no differing row has been found yet; left starts past the last column so the
    // first std::min replaces it.
    int top = -1;
    int bottom = -1;
    int left = a.width();
    int right = -1;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        int x = 0;
        while (x < a.width() && p[x] == q[x])
            ++x;
        if (x == a.width())
            continue;
        int last = a.width() - 1;
        // This always stops, because x already found a difference in this row; a row differing at
        // columns 3 and 7 gives x 3 and last 7.
        while (p[last] == q[last])
            --last;
        if (top < 0)
            top = y;
        bottom = y;
        left = std::min(left, x);
        right = std::max(right, last);
    }
    // QRect(QPoint, QPoint) is inclusive, so a single differing pixel at (4,2) gives a 1×1
    // rectangle.
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Output callback for EGifOpen: appends to the QByteArray passed as user data and reports every
// byte as taken.
int appendBytes(GifFileType* gif, const GifByteType* bytes, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

void check(int result, GifFileType* gif, const char* what)
{
    if (result == GIF_ERROR)
        throw std::runtime_error(std::string("GIF: ") + what + ": " + GifErrorString(gif->Error));
}

// A GIF's palette has a power of two entries, at least two.
int paletteSize(int colours)
{
    // Three colours plus the transparent one need 4 entries; 255 plus one need 256.
    int size = 2;
    while (size < colours)
        size *= 2;
    return size;
}

}  // namespace

GifAnimation::GifAnimation(int width, int height) : width_(width), height_(height) {}

int GifAnimation::indexOf(QRgb colour)
{
    const auto found = std::ranges::find(palette_, colour);
    if (found != palette_.end())
        return static_cast<int>(found - palette_.begin());
    // When the palette is full it returns -1 without adding, so addFrame can roll back.
    if (static_cast<int>(palette_.size()) == kMaxColours)
        return -1;
    palette_.push_back(colour);
    return static_cast<int>(palette_.size()) - 1;
}

bool GifAnimation::addFrame(const QImage& image, int delayCentiseconds)
{
    QImage frame = image.convertToFormat(QImage::Format_RGB32);
    if (frame.width() != width_ || frame.height() != height_)
        frame = frame.copy(0, 0, width_, height_);
    // last_ is null only until the first frame has been added.
    const bool first = last_.isNull();
    Frame f;
    f.delay = delayCentiseconds;
    // The first frame covers the whole picture; later ones cover only the bounding box of the
    // changes against last_.
    f.rect = first ? frame.rect() : changed(frame, last_);
    if (f.rect.isEmpty())
        f.rect = QRect(0, 0, 1, 1);  // nothing new: one transparent pixel
    // Remembered so that a frame overflowing the palette leaves it exactly as it was.
    const std::size_t paletteBefore = palette_.size();
    f.indices.reserve(static_cast<std::size_t>(f.rect.width()) * static_cast<std::size_t>(f.rect.height()));
    // A one-entry cache: runs of the same colour skip the linear palette search.
    QRgb cachedColour = 0;
    int cachedIndex = -1;
    for (int y = f.rect.top(); y <= f.rect.bottom(); ++y) {
        const auto* now = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        const auto* before = first ? nullptr : reinterpret_cast<const QRgb*>(last_.constScanLine(y));
        for (int x = f.rect.left(); x <= f.rect.right(); ++x) {
            // Inside the box, pixels equal to the previous frame stay transparent and let it show
            // through.
            if (before && before[x] == now[x]) {
                f.indices.push_back(kUnchanged);
                continue;
            }
            if (cachedIndex < 0 || now[x] != cachedColour) {
                cachedColour = now[x];
                cachedIndex = indexOf(now[x]);
                if (cachedIndex < 0) {
                    palette_.resize(paletteBefore);
                    return false;
                }
            }
            f.indices.push_back(static_cast<std::uint8_t>(cachedIndex));
        }
    }
    frames_.push_back(std::move(f));
    last_ = frame.copy();  // the caller's image may be a view on pixels that go on changing
    return true;
}

QByteArray GifAnimation::bytes() const
{
    QByteArray out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, appendBytes, &error);
    if (!gif)
        throw std::runtime_error(std::string("GIF: ") + GifErrorString(error));
    // Closed on every way out; the palette is the writer's to free.
    struct Closer {
        GifFileType* gif;
        ColorMapObject* map = nullptr;
        ~Closer()
        {
            GifFreeMapObject(map);
            int ignored = 0;
            EGifCloseFile(gif, &ignored);
        }
    } closer{gif};

    const int colours = static_cast<int>(palette_.size());
    const int transparent = colours;
    // Five colours give transparent index 5 and a map of paletteSize(6) = 8 entries.
    std::vector<GifColorType> entries(static_cast<std::size_t>(paletteSize(colours + 1)));
    for (int i = 0; i < colours; ++i)
        entries[static_cast<std::size_t>(i)] = {static_cast<GifByteType>(qRed(palette_[static_cast<std::size_t>(i)])),
                                                static_cast<GifByteType>(qGreen(palette_[static_cast<std::size_t>(i)])),
                                                static_cast<GifByteType>(qBlue(palette_[static_cast<std::size_t>(i)]))};
    closer.map = GifMakeMapObject(static_cast<int>(entries.size()), entries.data());
    EGifSetGifVersion(gif, true);
    // Colour resolution 8, background index 0, and one global map for every frame; the image
    // descriptors pass no local map.
    check(EGifPutScreenDesc(gif, width_, height_, 8, 0, closer.map), gif, "screen");

    // Played over and over (the NETSCAPE2.0 block, loop count 0).
    check(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE), gif, "loop");
    check(EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0"), gif, "loop");
    const std::array<GifByteType, 3> loop{1, 0, 0};
    check(EGifPutExtensionBlock(gif, 3, loop.data()), gif, "loop");
    check(EGifPutExtensionTrailer(gif), gif, "loop");

    std::vector<GifPixelType> row;
    for (const Frame& f : frames_) {
        GraphicsControlBlock control{};
        // DISPOSE_DO_NOT leaves each frame on screen, so the next frame's transparent pixels show
        // it.
        control.DisposalMode = DISPOSE_DO_NOT;
        control.DelayTime = f.delay;
        control.TransparentColor = transparent;
        std::array<GifByteType, 4> extension{};
        EGifGCBToExtension(&control, extension.data());
        check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension.data()), gif, "frame");
        check(EGifPutImageDesc(gif, f.rect.left(), f.rect.top(), f.rect.width(), f.rect.height(), false, nullptr),
              gif, "frame");
        const auto w = static_cast<std::size_t>(f.rect.width());
        row.resize(w);
        for (std::size_t y = 0; y < static_cast<std::size_t>(f.rect.height()); ++y) {
            for (std::size_t x = 0; x < w; ++x) {
                const std::uint8_t i = f.indices[y * w + x];
                // kUnchanged never collides with a colour, since at most 255 colours use indices 0
                // to 254.
                row[x] = i == kUnchanged ? static_cast<GifPixelType>(transparent) : i;
            }
            check(EGifPutLine(gif, row.data(), f.rect.width()), gif, "frame");
        }
    }
    // The file is closed here so its error can be reported; clearing closer.gif keeps the
    // destructor from closing it again, though it still frees the map.
    closer.gif = nullptr;
    if (EGifCloseFile(gif, &error) == GIF_ERROR)
        throw std::runtime_error(std::string("GIF: ") + GifErrorString(error));
    return out;
}

}  // namespace trevanos
