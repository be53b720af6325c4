#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <vector>

#include "fractal/fractal.h"
#include "logic/projector_frame.h"
#include "logic/projector_look.h"

namespace trevanos {

// The projector's picture of the levels themselves rather than of the
// canvas's calls: the level shown with each copy of the level before in a
// colour of its own, or the levels of the window's strip side by side (their
// copies coloured too where asked), every level at one scale, with the
// projector's pen and backdrop.
class LevelsPicture {
public:
    struct Label {
        QRect place;  // under its level, in the band the level leaves free
        int nivel;
    };

    LevelsPicture(QSize pixels, const ShownFractal& shown, const ProjectorZoom& zoom, PenChoice pen,
                  Backdrop backdrop, bool copies, bool strip);

    const QImage& image() const { return image_; }
    // Where each level of the strip is named; none for one level alone.
    const std::vector<Label>& labels() const { return labels_; }
    // Whether it shows that fractal at that level, in that way.
    bool shows(const ShownFractal& shown, bool copies, bool strip) const;

private:
    ShownFractal shown_;
    bool copies_;
    bool strip_;
    QImage image_;
    std::vector<Label> labels_;
};

}  // namespace trevanos
