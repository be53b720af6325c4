#pragma once

#include <QImage>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "logic/projector_frame.h"
#include "logic/projector_look.h"
#include "window/projector/projected_picture.h"

namespace trevanos {

class ProjectedFigure;

// "Proyectar": the window's figure alone on a whole screen, in front of a
// class. The figure canvas's own calls drawn again (ProjectedPicture), so the
// figure, its level, the level before and a construction under way are the
// window's; the keys here change them through the ProjectedFigure. A caption
// in a corner names the figure and level; N adds a line of its numbers, F1 a
// list of the keys. Esc or F5 closes it, and the window is as it was.
class ProjectorView : public QWidget {
    Q_OBJECT

public:
    explicit ProjectorView(ProjectedFigure& figure);
    ~ProjectorView() override;

    PenChoice pen() const { return pen_; }
    Backdrop backdrop() const { return backdrop_; }
    void setPen(PenChoice pen);
    void setBackdrop(Backdrop backdrop);
    const ProjectorZoom& zoom() const { return zoom_; }
    bool showsNumbers() const { return numbers_; }
    bool showsKeys() const { return keys_; }
    // What the screen shows, at its device pixels; with `state` the
    // construction's line too, which saved pictures otherwise leave out.
    QImage shown(bool state = false);
    // The caption: "Curva dragón · nivel 12".
    QString caption() const;
    QString numbersLine() const;

signals:
    // Asked to go back to the window (Esc, F5).
    void leave();
    // The pen or the backdrop was changed here, to be remembered.
    void lookChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize devicePixels() const;
    // Draws the picture anew, or only the calls the canvas received since.
    void refresh();
    void changed();  // the figure, the level, the view or the look
    void paintOver(QPainter& painter, QSize pixels, bool state) const;
    void saveShown();
    void zoomTo(double z, QPointF at);

    ProjectedFigure& figure_;
    PenChoice pen_ = PenChoice::Fine;
    Backdrop backdrop_ = Backdrop::Grey;
    ProjectorZoom zoom_;
    bool numbers_ = false;
    bool keys_ = false;
    Extent extent_;
    std::unique_ptr<ProjectedPicture> picture_;
    std::unique_ptr<ProjectedPicture> spare_;  // out of date; the next picture draws into its pixels
    std::size_t drawnCalls_ = 0;
    QTimer follow_;  // while a construction is under way
    QPoint dragFrom_;
};

}  // namespace trevanos
