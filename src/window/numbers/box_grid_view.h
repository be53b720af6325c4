#pragma once

#include <QImage>
#include <QWidget>
#include <memory>
#include <vector>

#include "measure/box_cells.h"
#include "measure/box_mask.h"

namespace trevanos {

// The lab's mask as a picture, the grid of one box size laid over it and
// the boxes that hold part of the figure shaded: the boxes the count counts,
// taken from the same mask, so there are as many shaded as the count says.
class BoxGridView : public QWidget {
    Q_OBJECT

public:
    explicit BoxGridView(QWidget* parent = nullptr);

    void showBoxes(std::shared_ptr<const BoxMask> mask, int boxSize);
    void clear();
    // The figure's lines this many device pixels wide, one at first, and
    // drawn over the shade of the boxes rather than under it.
    void setPen(int devicePixels, bool overShade);

    // What is shaded, for checks.
    const std::vector<BoxCell>& shaded() const { return shaded_; }
    int boxSize() const { return boxSize_; }
    // Where the mask is drawn, a square in the widget.
    QRectF square() const;

    QSize sizeHint() const override { return {360, 360}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void drawFigure();

    std::shared_ptr<const BoxMask> mask_;
    int boxSize_ = 0;
    int pen_ = 1;
    bool figureOverShade_ = false;
    std::vector<BoxCell> shaded_;
    QImage figure_;  // the mask seen through boxes about a screen pixel wide
};

}  // namespace trevanos
