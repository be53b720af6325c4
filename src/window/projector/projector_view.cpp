#include "window/projector/projector_view.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

#include "window/canvas_widget.h"
#include "export/figure_export.h"
#include "window/canvas_view.h"
#include "window/construction_player.h"
#include "window/figure_dialogs.h"
#include "window/projector/construction_state.h"
#include "window/projector/projected_figure.h"
#include "window/saving.h"

namespace trevanos {

namespace {

// A construction's new strokes reach the projector this often.
constexpr int kFollowMilliseconds = 16;
// The arrow keys move a zoomed figure by this share of the screen.
constexpr double kArrowStep = 0.125;
constexpr double kWheelNotch = 120.0;
// Letters readable from the back of a room: the caption is this share of
// the screen's height, the other lines a little smaller.
constexpr double kCaptionShare = 1.0 / 26;
constexpr double kLineShare = 1.0 / 36;

// The keys the projector answers, one line each, as F1 lists them.
// A pupil's generator has no figures to choose: its list leaves out the digits.
QStringList keyLines(bool figures)
{
    QStringList lines{QCoreApplication::translate("ProjectorView", "+ y −: el nivel siguiente y el anterior")};
    if (figures)
        lines << QCoreApplication::translate("ProjectorView", "1 a 8: las figuras, en el orden de la ventana");
    return lines + QStringList{
        QCoreApplication::translate("ProjectorView", "Espacio: ver la construcción, pausa y sigue; → un trazo más; [ y ]: más despacio, más deprisa"),
        QCoreApplication::translate("ProjectorView", "Rueda, Ctrl++, Ctrl+− y Ctrl+0: acercar, alejar, ver la figura entera"),
        QCoreApplication::translate("ProjectorView", "Flechas: mover la figura acercada"),
        QCoreApplication::translate("ProjectorView", "P: comparar con el nivel anterior; N: los números del nivel"),
        QCoreApplication::translate("ProjectorView", "T: el trazo (fino, medio, grueso); F: el fondo (gris, blanco, negro)"),
        QCoreApplication::translate("ProjectorView", "Ctrl+S: guardar lo que se ve; F1: estas teclas; Esc o F5: volver a la ventana"),
    };
}

QFont projectorFont(double pixels, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(std::max(8, static_cast<int>(std::lround(pixels))));
    font.setBold(bold);
    return font;
}

}  // namespace

ProjectorView::ProjectorView(ProjectedFigure& figure) : figure_(figure)
{
    setObjectName(QStringLiteral("proyector"));
    setWindowTitle(QStringLiteral("Morvela"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::BlankCursor);
    follow_.setInterval(kFollowMilliseconds);
    connect(&follow_, &QTimer::timeout, this, &ProjectorView::refresh);
    ConstructionPlayer& player = figure_.player();
    connect(&player, &ConstructionPlayer::stateChanged, this, [this, &player] {
        if (player.state() == ConstructionPlayer::State::Idle)
            follow_.stop();
        else
            follow_.start();
        refresh();
    });
    setAccessibleName(QCoreApplication::translate("ProjectorView", "Proyección de la figura"));
}

ProjectorView::~ProjectorView() = default;

void ProjectorView::setPen(PenChoice pen)
{
    pen_ = pen;
    changed();
}

void ProjectorView::setBackdrop(Backdrop backdrop)
{
    backdrop_ = backdrop;
    changed();
}

QSize ProjectorView::devicePixels() const
{
    const double r = devicePixelRatioF();
    return {std::max(1, static_cast<int>(std::lround(width() * r))),
            std::max(1, static_cast<int>(std::lround(height() * r)))};
}

void ProjectorView::changed()
{
    if (picture_)
        spare_ = std::move(picture_);
    update();
}

// The calls are the canvas's as they are now.
void ProjectorView::refresh()
{
    const Drawing& drawing = figure_.canvas().drawing();
    if (!picture_ || drawing.size() < drawnCalls_) {
        extent_ = figure_.extent();
        std::unique_ptr<ProjectedPicture> previous = picture_ ? std::move(picture_) : std::move(spare_);
        picture_ = std::make_unique<ProjectedPicture>(devicePixels(), extent_, zoom_, pen_, backdrop_, std::move(previous));
        drawnCalls_ = 0;
    }
    if (drawing.size() > drawnCalls_ || drawnCalls_ == 0) {
        picture_->draw(drawing, drawnCalls_, drawing.size());
        drawnCalls_ = drawing.size();
    }
    update();
}

QString ProjectorView::caption() const { return figure_.caption(); }

QString ProjectorView::numbersLine() const { return figure_.drawn() ? figure_.numbersLine() : QString(); }

// Text in a box of the backdrop's colour, a little see-through, so that it
// reads over the figure too.
void ProjectorView::paintOver(QPainter& painter, QSize pixels, bool state) const
{
    const Rgb back = coloursOf(backdrop_).background;
    const QColor ink = backdrop_ == Backdrop::Black ? QColor(235, 235, 235) : QColor(32, 32, 32);
    const QColor box(back.r, back.g, back.b, 210);
    const double h = pixels.height();
    const int margin = static_cast<int>(std::lround(h * kProjectorMargin / 3));
    painter.setRenderHint(QPainter::TextAntialiasing);

    const auto writeLines = [&](const QStringList& lines, const QFont& first, const QFont& rest, bool top) {
        QList<QRect> places;
        int y = 0;
        int widest = 0;
        for (int k = 0; k < lines.size(); ++k) {
            const QFontMetrics m(k == 0 ? first : rest);
            const QRect r(0, y, m.horizontalAdvance(lines[k]), m.height());
            places.append(r);
            y += m.height();
            widest = std::max(widest, r.width());
        }
        const int pad = margin / 2;
        const QPoint at(margin + pad, top ? margin + pad : pixels.height() - margin - pad - y);
        painter.fillRect(QRect(at - QPoint(pad, pad), QSize(widest + 2 * pad, y + 2 * pad)), box);
        painter.setPen(ink);
        for (int k = 0; k < lines.size(); ++k) {
            painter.setFont(k == 0 ? first : rest);
            painter.drawText(places[k].translated(at), Qt::AlignLeft | Qt::AlignVCenter, lines[k]);
        }
    };

    QStringList bottom;
    if (const QString c = caption(); !c.isEmpty())
        bottom << c;
    if (numbers_ && !bottom.isEmpty())
        bottom << numbersLine();
    if (!bottom.isEmpty())
        writeLines(bottom, projectorFont(h * kCaptionShare, true), projectorFont(h * kLineShare), false);
    if (state) {
        if (const QString s = constructionState(figure_.player()); !s.isEmpty())
            writeLines({s}, projectorFont(h * kLineShare), projectorFont(h * kLineShare), true);
    }
    if (keys_ || !figure_.drawn()) {
        const QStringList lines = keyLines(figure_.choosesFigures());
        const QFont font = projectorFont(h * kLineShare);
        const QFontMetrics m(font);
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, m.horizontalAdvance(line));
        const QSize size(widest + 2 * margin, m.height() * static_cast<int>(lines.size()) + 2 * margin);
        const QRect place(QPoint((pixels.width() - size.width()) / 2, (pixels.height() - size.height()) / 2), size);
        painter.fillRect(place, QColor(back.r, back.g, back.b, 235));
        painter.setPen(ink);
        painter.setFont(font);
        for (int k = 0; k < lines.size(); ++k)
            painter.drawText(QRect(place.left() + margin, place.top() + margin + k * m.height(), widest, m.height()),
                             Qt::AlignLeft | Qt::AlignVCenter, lines[k]);
    }
}

QImage ProjectorView::shown(bool state)
{
    refresh();
    QImage image = picture_->image().copy();
    image.setDevicePixelRatio(1.0);
    QPainter painter(&image);
    paintOver(painter, image.size(), state);
    return image;
}

void ProjectorView::paintEvent(QPaintEvent*)
{
    if (!picture_ || picture_->image().size() != devicePixels())
        refresh();
    QPainter painter(this);
    const QImage image = picture_->image();
    painter.drawImage(QRectF(rect()), image, QRectF(image.rect()));
    painter.scale(1.0 / devicePixelRatioF(), 1.0 / devicePixelRatioF());
    paintOver(painter, image.size(), true);
}

void ProjectorView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    changed();
}

void ProjectorView::zoomTo(double z, QPointF at)
{
    const QSize px = devicePixels();
    zoomAbout(zoom_, extent_, px.width(), px.height(), z, at.x(), at.y());
    changed();
}

void ProjectorView::saveShown()
{
    if (!figure_.drawn())
        return;
    FigureDialogs& dialogs = figure_.dialogs();
    const QString path = dialogs.askSavePath(this, figure_.picturePath());
    if (path.isEmpty())
        return;
    const QImage image = shown(false);
    writeAndTell(dialogs, this, withEnding(path, QStringLiteral(".png")),
                 QCoreApplication::translate("FigureActions", "No se pudo guardar la imagen"),
                 [&] { return saveImageAs(image, withEnding(path, QStringLiteral(".png"))); });
}

void ProjectorView::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const int key = event->key();
    const QSize px = devicePixels();
    ConstructionPlayer& player = figure_.player();
    // A new level or figure is seen whole.
    const auto unzoomed = [this] {
        zoom_ = {};
        changed();
    };
    const auto arrow = [&](double dx, double dy) {
        pan(zoom_, extent_, px.width(), px.height(), dx * px.width() * kArrowStep, dy * px.height() * kArrowStep);
        changed();
    };
    if (mods == Qt::ControlModifier) {
        if (key == Qt::Key_Plus || key == Qt::Key_Equal)
            zoomTo(zoom_.zoom * CanvasView::kNotch, QPointF(px.width() / 2.0, px.height() / 2.0));
        else if (key == Qt::Key_Minus)
            zoomTo(zoom_.zoom / CanvasView::kNotch, QPointF(px.width() / 2.0, px.height() / 2.0));
        else if (key == Qt::Key_0)
            zoomTo(1.0, QPointF(px.width() / 2.0, px.height() / 2.0));
        else if (key == Qt::Key_S)
            saveShown();
        else
            QWidget::keyPressEvent(event);
        return;
    }
    if (mods != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (key) {
    case Qt::Key_Escape:
    case Qt::Key_F5:
        emit leave();
        break;
    case Qt::Key_Plus:
        figure_.changeLevel(1);
        unzoomed();
        break;
    case Qt::Key_Minus:
        figure_.changeLevel(-1);
        unzoomed();
        break;
    case Qt::Key_Space:
        player.startOrPause();
        refresh();
        break;
    case Qt::Key_BracketLeft:
        player.slowerAction()->trigger();
        break;
    case Qt::Key_BracketRight:
        player.fasterAction()->trigger();
        break;
    case Qt::Key_Right:
        if (player.state() == ConstructionPlayer::State::Paused) {
            player.stepOnce();
            refresh();
        } else {
            arrow(-1, 0);
        }
        break;
    case Qt::Key_Left:
        arrow(1, 0);
        break;
    case Qt::Key_Up:
        arrow(0, 1);
        break;
    case Qt::Key_Down:
        arrow(0, -1);
        break;
    case Qt::Key_P:
        player.previousAction()->toggle();
        changed();
        break;
    case Qt::Key_N:
        numbers_ = !numbers_;
        update();
        break;
    case Qt::Key_T:
        pen_ = static_cast<PenChoice>((static_cast<int>(pen_) + 1) % 3);
        changed();
        emit lookChanged();
        break;
    case Qt::Key_F:
        backdrop_ = static_cast<Backdrop>((static_cast<int>(backdrop_) + 1) % 3);
        changed();
        emit lookChanged();
        break;
    case Qt::Key_F1:
        keys_ = !keys_;
        update();
        break;
    default:
        if (key >= Qt::Key_1 && key <= Qt::Key_8) {
            if (figure_.choosesFigures()) {
                figure_.chooseFigure(key - Qt::Key_0);
                unzoomed();
            }
            break;
        }
        QWidget::keyPressEvent(event);
    }
}

void ProjectorView::wheelEvent(QWheelEvent* event)
{
    if (event->angleDelta().y() == 0)
        return;
    const double notches = event->angleDelta().y() / kWheelNotch;
    zoomTo(zoom_.zoom * std::pow(CanvasView::kNotch, notches), event->position() * devicePixelRatioF());
}

void ProjectorView::mousePressEvent(QMouseEvent* event)
{
    unsetCursor();
    dragFrom_ = event->position().toPoint();
}

// A drag moves a zoomed figure; any move shows the pointer, hidden at first.
void ProjectorView::mouseMoveEvent(QMouseEvent* event)
{
    unsetCursor();
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint at = event->position().toPoint();
    const QSize px = devicePixels();
    const QPointF by = QPointF(at - dragFrom_) * devicePixelRatioF();
    dragFrom_ = at;
    pan(zoom_, extent_, px.width(), px.height(), by.x(), by.y());
    changed();
}

}  // namespace trevanos
