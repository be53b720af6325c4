#pragma once

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "logic/code_place.h"
#include "logic/projector_frame.h"
#include "logic/projector_look.h"
#include "shown/shown_model.h"
#include "qrcode/qr_code.h"
#include "window/projector/levels_picture.h"
#include "window/projector/projected_picture.h"

namespace trevanos {

class CanvasWidget;
class FigureDialogs;
class ShareActions;

// What a window hands its projector: itself, to go back to; its canvas, whose
// calls the projector draws again; the model of what it shows; its questions.
struct ProjectorSource {
    QWidget& window;
    CanvasWidget& canvas;
    ShownModel& model;
    std::function<FigureDialogs&()> dialogs;
    // The window's links: Q's code, and Ctrl+V of a pupil's link. None: Q does nothing.
    ShareActions* share = nullptr;
};

// "Proyectar": the window's figure alone on a whole screen, in front of a
// class. The figure canvas's own calls drawn again (ProjectedPicture), so the
// figure, its level, the level before and a construction under way are the
// window's; the keys here go to the model, which changes them. A caption
// in a corner names the figure and level; N adds a line of its numbers, F1 a
// list of the keys; C colours the copies of the level before and L lays the
// levels side by side, drawn from the fractal rather than from the canvas. Esc or F5 closes it, and the window is as it was.
class ProjectorView : public QWidget {
    Q_OBJECT

public:
    explicit ProjectorView(ProjectorSource source);
    ~ProjectorView() override;

    PenChoice pen() const { return model_.pen(); }
    Backdrop backdrop() const { return model_.backdrop(); }
    void setPen(PenChoice pen) { model_.setPen(pen); }
    void setBackdrop(Backdrop backdrop) { model_.setBackdrop(backdrop); }
    const ProjectorZoom& zoom() const { return model_.zoom(); }
    bool showsNumbers() const { return model_.showsNumbers(); }
    bool showsKeys() const { return model_.showsKeys(); }
    bool showsCopies() const { return model_.showsCopies(); }
    bool showsStrip() const { return model_.showsStrip(); }
    // What the screen shows, at its device pixels; with `state` the
    // construction's line too, which saved pictures otherwise leave out.
    QImage shown(bool state = false);
    // The caption: "Curva dragón · nivel 12".
    QString caption() const;
    QString numbersLine() const;
    // The link the code beside the figure holds, and the address under it; empty without a code.
    const std::string& codeLink() const { return code_.link; }
    QString codeAddress() const { return code_.address; }
    const CodePlace& codePlace() const { return code_.place; }
    // What the model did: the picture drawn anew, the construction followed, or the lines over it.
    void follow(ShownChange change);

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
    // Draws the picture anew, or only the calls the canvas received since. A
    // frame of a construction with no new strokes shows its line alone again.
    void refresh(bool frame = false);
    void changed();  // the figure, the level, the view or the look
    // These rows of the screen's device pixels painted again.
    void updateRows(RowSpan rows);
    // Only what meets `only` (device pixels) when given.
    void paintOver(QPainter& painter, QSize pixels, bool state, const QRegion* only = nullptr) const;
    void saveShown();
    void toggleCode();
    // The code of the link of what is shown now, and its place on a screen of that many pixels.
    void placeCode(QSize pixels);
    void paintCode(QPainter& painter) const;
    // Whether the levels themselves are drawn (the copies coloured, the strip) rather than the canvas's calls.
    bool drawsLevels() const { return model_.showsCopies() || model_.showsStrip(); }
    // The picture drawn, either way.
    QImage picture() const;

    ProjectorSource source_;
    ShownModel& model_;
    std::unique_ptr<ProjectedPicture> picture_;
    std::unique_ptr<ProjectedPicture> spare_;  // out of date; the next picture draws into its pixels
    std::unique_ptr<LevelsPicture> levels_;
    std::size_t drawnCalls_ = 0;
    QString stateShown_;  // the construction's line as last handed to the screen
    QTimer follow_;  // while a construction is under way
    QPoint dragFrom_;
    struct ShownCode {
        std::string link;
        std::optional<QrCode> code;
        CodePlace place;
        QString address;
    } code_;
};

}  // namespace trevanos
