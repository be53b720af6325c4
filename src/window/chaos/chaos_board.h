#pragma once

#include <QImage>
#include <QWidget>
#include <memory>
#include <optional>

#include "chaos/chaos_game.h"
#include "chaos/chaos_picture.h"

namespace trevanos {

// The game's board: the points in the colours of the targets that placed
// them, the polygon with its targets numbered as the die names them, and the
// last move as a segment ending in the new point. The corners are dragged
// with the mouse; the picture itself is the model's, this only paints it.
class ChaosBoard : public QWidget {
    Q_OBJECT

public:
    explicit ChaosBoard(ChaosGame& game, QWidget* parent = nullptr);

    // Draws the points played since, and the last move if `showMove`.
    void follow(bool showMove);
    // The board fitted again to the targets, all its points plotted again.
    void refit();

    // Where a place of the game and a target stand on the widget.
    QPointF placeOf(ChaosPoint p) const;
    QPointF targetAt(int target) const { return placeOf(game_.targets()[static_cast<std::size_t>(target)]); }

signals:
    // A corner was dragged: its place on the board, in the game's units.
    void vertexMoved(int vertex, ChaosPoint to);
    // The drag ended.
    void vertexDropped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double unit() const;

    ChaosGame& game_;
    std::unique_ptr<ChaosPicture> picture_;
    QImage image_;
    bool showMove_ = false;
    int dragged_ = -1;
};

}  // namespace trevanos
