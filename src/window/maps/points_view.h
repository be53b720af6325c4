#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>

#include "maps/map_set.h"

namespace trevanos {

// The chance game's points for a set of maps and a seed, each in its map's
// colour, one device pixel a point: the same pixels trevanos-render and the
// page plot from the same seed, at this picture's size.
class PointsView : public QWidget {
    Q_OBJECT

public:
    explicit PointsView(QWidget* parent = nullptr);

    void show(const MapSet& set, std::uint64_t seed, std::size_t count);
    const QImage& picture() const { return picture_; }

    QSize sizeHint() const override { return {360, 360}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void plot();

    MapSet set_;
    std::uint64_t seed_ = 1;
    std::size_t count_ = 0;
    QImage picture_;
};

}  // namespace trevanos
