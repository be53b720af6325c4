#include "window/canvas/levels_view.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "export/figure_export.h"
#include "export/level_strip.h"

namespace trevanos {

LevelsView::LevelsView(QWidget& canvas, std::function<ShownFractal()> shown)
    : canvas_(canvas), shown_(std::move(shown))
{
    copies_.setCheckable(true);
    copies_.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    copies_.setShortcutContext(Qt::WindowShortcut);
    strip_.setCheckable(true);
    strip_.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    strip_.setShortcutContext(Qt::WindowShortcut);
    separator_.setSeparator(true);
    canvas.addActions({&separator_, &copies_, &strip_});
    connect(&copies_, &QAction::toggled, this, &LevelsView::showWindow);
    connect(&strip_, &QAction::toggled, this, &LevelsView::showWindow);
    retranslate();
}

void LevelsView::retranslate()
{
    //: Shows the level with each copy of the level before in a colour of its own.
    copies_.setText(QCoreApplication::translate("LevelsView", "Colorear las copias"));
    //: Shows levels 1 to 4 of the figure side by side.
    strip_.setText(QCoreApplication::translate("LevelsView", "Tira de niveles"));
    if (view_)
        view_->setWindowTitle(strip_.isChecked() ? strip_.text() : copies_.text());
}

std::vector<int> LevelsView::stripLevels(const Fractal& fractal)
{
    std::vector<int> levels;
    for (int n = 1; n <= std::min(4, fractal.highest()); ++n)
        levels.push_back(n);
    return levels;
}

void LevelsView::showWindow()
{
    if (!copies_.isChecked() && !strip_.isChecked()) {
        if (view_)
            view_->close();
        return;
    }
    if (!view_) {
        view_ = new QLabel(canvas_.window(), Qt::Window);
        view_->setObjectName(QStringLiteral("levelsView"));
        view_->setAttribute(Qt::WA_DeleteOnClose);
        view_->setAlignment(Qt::AlignCenter);
        view_->setStyleSheet(QStringLiteral("background: white"));
        // Closed by its own button, it is switched off.
        connect(view_, &QObject::destroyed, this, [this] {
            const QSignalBlocker copies(copies_);
            const QSignalBlocker strip(strip_);
            copies_.setChecked(false);
            strip_.setChecked(false);
        });
    }
    retranslate();
    redraw();
    place();
    view_->show();
    view_->raise();
}

void LevelsView::follow()
{
    if (view_)
        redraw();
}

// Under the form where there is room, else as low as the screen allows with
// its frame and title, and across the middle of the screen: the strip is
// wider than the form.
void LevelsView::place()
{
    const QScreen* screen = canvas_.screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect form = canvas_.window()->frameGeometry();
    const QSize size = view_->sizeHint() + frameExtra();
    const int x = room.left() + std::max(0, (room.width() - size.width()) / 2);
    const int y = std::max(room.top(), std::min(form.bottom() + 1, room.bottom() + 1 - size.height()));
    view_->move(x, y);
}

// What the window manager adds around the picture: known once the window has
// been shown, guessed from the style's title bar before.
QSize LevelsView::frameExtra() const
{
    const QSize known = view_->frameGeometry().size() - view_->geometry().size();
    if (view_->isVisible() && known.height() > 0)
        return known;
    const int border = view_->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    return {2 * border, view_->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * border};
}

// Drawn at the screen's scale and shown at most as wide as the screen.
void LevelsView::redraw()
{
    const ShownFractal shown = shown_();
    if (!shown)
        return;
    const double scale = view_->devicePixelRatioF();
    QImage image = strip_.isChecked()
                       ? levelStripImage(*shown.fractal, stripLevels(*shown.fractal), scale, copies_.isChecked())
                       : copiesImage(*shown.fractal, shown.nivel, scale);
    // The window, its frame and title too, within the screen's free room.
    const QScreen* screen = canvas_.screen();
    if (screen) {
        const QSize extra = frameExtra();
        const QSize room = screen->availableGeometry().size();
        const QSize most(static_cast<int>((room.width() * 0.95 - extra.width()) * scale),
                         static_cast<int>((room.height() - extra.height()) * scale));
        if (image.width() > most.width() || image.height() > most.height())
            image = image.scaled(most, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    image.setDevicePixelRatio(scale);
    view_->setPixmap(QPixmap::fromImage(image));
    view_->resize(view_->sizeHint());
}

}  // namespace trevanos
