#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "maps/chaos_points.h"
#include "maps/map_set.h"

namespace trevanos {

// The chance game's points on a white picture, each in its map's colour:
// one pixel a point in a PNG (the same pixels from the same seed on every
// face), a small square each in an SVG or a PDF up to kMostVectorPoints.
// Beyond that count a vector file would grow past a few megabytes: it holds
// the density picture instead, darker where more points fell.
// The chaos game's pictures keep to the same rule.
inline constexpr std::size_t kMostVectorPoints = 40'000;
constexpr bool vectorHoldsPoints(std::size_t count) { return count <= kMostVectorPoints; }

struct PointsPicture {
    const MapSet* set = nullptr;
    std::uint64_t seed = 1;
    std::size_t count = 100'000;
    int side = 1000;  // the longer side in pixels
    QString title;
};

QImage pointsPng(const PointsPicture& p);
// The same points plotted into an image of the view's size, white before:
// for a face that keeps the view while the points change.
void plotPoints(QImage& image, const MapSet& set, std::uint64_t seed, std::size_t count, const PixelView& view);
// Darker where more points fell, on a scale of logarithms: ten points look
// twice as dark as one would not let the thin parts show at all.
QImage densityImage(const PointsPicture& p);
// The counts of any points as that picture, white where none fell.
QImage densityImage(const Density& d);
QByteArray pointsSvg(const PointsPicture& p);
QByteArray pointsPdf(const PointsPicture& p);

}  // namespace trevanos
