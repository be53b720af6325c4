/*
 * Shows the projector full screen: a picture of the canvas's drawing, or a levels picture while
 * drawsLevels holds, with caption, numbers, state line, key help and a share code painted over it.
 * refresh brings the pictures up to date: it sizes the model to the device pixels, places the
 * code, and, when the drawing has grown, draws only the new calls and repaints just the rows they
 * touch. follow passes the model's changes on and starts or stops a timer that calls refresh every
 * kFollowMilliseconds while a construction plays. Keys, the wheel and drags go to the model after
 * setScreen, so it works at the current pixel size.
 */
#include "window/projector/projector_view.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTransform>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>
#include <optional>

#include "window/canvas/canvas_widget.h"
#include "export/figure_export.h"
#include "export/figure_names.h"
#include "export/spoken_text.h"
#include "window/canvas/face_text.h"
#include "window/files/figure_dialogs.h"
#include "window/files/saving.h"
#include "window/share/qr_picture.h"
#include "window/share/school_address.h"
#include "window/share/share_actions.h"

namespace trevanos {

namespace {

// A construction's new strokes reach the projector this often.
constexpr int kFollowMilliseconds = 16;
// One notch of a standard mouse wheel in angleDelta units, so one notch gives one zoom step and
// half a notch gives 0.5.
constexpr double kWheelNotch = 120.0;

// The keys the model knows, as Qt names them; "=" is Ctrl++ on keyboards
// whose "+" needs Shift.
std::optional<ProjectorKey> projectorKey(int key, bool control)
{
    using K = ProjectorKey;
    // Keys 0 to 8 map onto consecutive values from Digit0, so Key_3 gives Digit0 plus 3; Key_9
    // falls through to the switch and has no projector key.
    if (key >= Qt::Key_0 && key <= Qt::Key_8)
        return static_cast<K>(static_cast<int>(K::Digit0) + (key - Qt::Key_0));
    switch (key) {
    case Qt::Key_Escape: return K::Escape;
    case Qt::Key_F1: return K::F1;
    case Qt::Key_F5: return K::F5;
    case Qt::Key_Plus: return K::Plus;
    // Without Control, = is no projector key.
    case Qt::Key_Equal: return control ? std::optional(K::Plus) : std::nullopt;
    case Qt::Key_Minus: return K::Minus;
    case Qt::Key_Space: return K::Space;
    case Qt::Key_BracketLeft: return K::BracketLeft;
    case Qt::Key_BracketRight: return K::BracketRight;
    case Qt::Key_Left: return K::Left;
    case Qt::Key_Right: return K::Right;
    case Qt::Key_Up: return K::Up;
    case Qt::Key_Down: return K::Down;
    case Qt::Key_P: return K::P;
    case Qt::Key_N: return K::N;
    case Qt::Key_T: return K::T;
    case Qt::Key_F: return K::F;
    case Qt::Key_S: return K::S;
    case Qt::Key_Q: return K::Q;
    case Qt::Key_C: return K::C;
    case Qt::Key_L: return K::L;
    default: return std::nullopt;
    }
}

// The numbers in two lines, parted at the " · " nearest their middle: at a
// size the back row reads, one line would not fit the screen's width.
QStringList numbersLines(const QString& line)
{
    // Keeps the separator whose middle is nearest the line's middle, comparing doubled distances
    // to stay in integers; in a 40-character line with separators at 10 and 25, |20+3−40| = 17 and
    // |50+3−40| = 13, so the split is at 25. A tie keeps the earlier separator, and a line without
    // one stays whole.
    const QString mark = QStringLiteral(" · ");
    qsizetype best = -1;
    for (qsizetype at = line.indexOf(mark); at >= 0; at = line.indexOf(mark, at + 1))
        if (best < 0 || std::abs(2 * at + mark.size() - line.size()) < std::abs(2 * best + mark.size() - line.size()))
            best = at;
    if (best < 0)
        return {line};
    return {line.left(best), line.mid(best + mark.size())};
}

QFont projectorFont(double pixels, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    // The rounded size is never below 8 pixels.
    font.setPixelSize(std::max(8, static_cast<int>(std::lround(pixels))));
    font.setBold(bold);
    return font;
}

// Between the screen's edges and the boxes of words.
int wordsMargin(QSize pixels) { return static_cast<int>(std::lround(pixels.height() * kProjectorMargin / 3)); }

// The last row of the box of the line at the top, the construction's.
int topLineBottom(QSize pixels)
{
    // The margin, then the box's padding of margin/2 above and below as writeLines uses it, then
    // one line in the readable font: the bottom of the state line's box.
    const int margin = wordsMargin(pixels);
    return margin + 2 * (margin / 2) + QFontMetrics(projectorFont(readableTextPixels(pixels.height()))).height();
}

}  // namespace

ProjectorView::ProjectorView(ProjectorSource source) : source_(std::move(source)), model_(source_.model)
{
    setObjectName(QStringLiteral("proyector"));
    setWindowTitle(QStringLiteral("Morvela"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // The pointer stays hidden until the mouse is pressed or moved.
    setCursor(Qt::BlankCursor);
    follow_.setInterval(kFollowMilliseconds);
    connect(&follow_, &QTimer::timeout, this, [this] { refresh(true); });
    // The model learns of the projector before the timer is set, and a construction that is
    // already playing starts the timer at once.
    model_.openProjector();
    if (model_.state() != PlayState::Idle)
        follow_.start();
    setAccessibleName(QCoreApplication::translate("ProjectorView", "Proyección de la figura"));
}

ProjectorView::~ProjectorView() = default;

// A state change starts or stops the timer and redraws at once; Previous and View changes throw
// the pictures away, Overlay repaints only, and Look goes on as lookChanged so that the menus
// follow.
void ProjectorView::follow(ShownChange change)
{
    if (changesState(change)) {
        if (model_.state() == PlayState::Idle)
            follow_.stop();
        else
            follow_.start();
        refresh();
        return;
    }
    switch (change) {
    case ShownChange::Previous:
    case ShownChange::View:
        changed();
        break;
    case ShownChange::Overlay:
        update();
        break;
    case ShownChange::Look:
        emit lookChanged();
        break;
    default:
        break;
    }
}

QSize ProjectorView::devicePixels() const
{
    const double r = devicePixelRatioF();
    return {std::max(1, static_cast<int>(std::lround(width() * r))),
            std::max(1, static_cast<int>(std::lround(height() * r)))};
}

// The picture is kept as spare_, so that the next refresh can reuse its pixel buffer; the levels
// picture is dropped outright, and the next paint finds no picture and redraws.
void ProjectorView::changed()
{
    levels_.reset();
    if (picture_)
        spare_ = std::move(picture_);
    update();
}

// The calls are the canvas's as they are now.
void ProjectorView::refresh(bool frame)
{
    // frame is true only when the follow timer calls; the model gets the screen size before
    // anything is placed or drawn.
    const Drawing& drawing = source_.canvas.drawing();
    const QSize pixels = devicePixels();
    model_.setScreen(pixels.width(), pixels.height());
    placeCode(pixels);
    // Levels are drawn whole, and a new LevelsPicture is made only when the size, the figure, or
    // the choice of copies or strip has changed.
    if (drawsLevels()) {
        const ShownFractal s = model_.shown();
        if (!levels_ || levels_->image().size() != pixels ||
            !levels_->shows(s, model_.showsCopies(), model_.showsStrip()))
            levels_ = std::make_unique<LevelsPicture>(pixels, s, model_.zoom(), model_.pen(), model_.backdrop(),
                                                      model_.showsCopies(), model_.showsStrip());
        update();
        return;
    }
    levels_.reset();
    // A new picture is needed when there is none or the drawing has fewer calls than were drawn,
    // as when it starts over; the extent is taken anew, and the old picture, or else the spare,
    // lends its pixels.
    if (!picture_ || drawing.size() < drawnCalls_) {
        model_.takeExtent();
        std::unique_ptr<ProjectedPicture> previous = picture_ ? std::move(picture_) : std::move(spare_);
        picture_ = std::make_unique<ProjectedPicture>(pixels, model_.extent(), model_.zoom(), model_.pen(),
                                                      model_.backdrop(), std::move(previous));
        drawnCalls_ = 0;
    }
    if (drawnCalls_ > 0 && drawing.size() > drawnCalls_) {
        // A construction's frame: its new strokes' rows and the line that counts them go
        // to the screen, not a whole picture of which they are a few strokes.
        const RowSpan rows = picture_->rowsOf(drawing, drawnCalls_, drawing.size());
        picture_->draw(drawing, drawnCalls_, drawing.size());
        drawnCalls_ = drawing.size();
        updateRows(rows);
        updateRows({0, topLineBottom(pixels)});
        stateShown_ = faceText(model_.stateLine());
        return;
    }
    // A new picture draws every call at once; a timer tick with no new calls only checks the state
    // line.
    if (drawnCalls_ == 0) {
        picture_->draw(drawing, drawnCalls_, drawing.size());
        drawnCalls_ = drawing.size();
    } else if (frame) {
        // The same line, the same pixels: a slow construction's frames without a new stroke paint nothing.
        if (const QString line = faceText(model_.stateLine()); line != stateShown_) {
            stateShown_ = line;
            updateRows({0, topLineBottom(pixels)});
        }
        return;
    }
    // Any other call, such as a key with nothing new to draw, takes the state line afresh and
    // repaints the whole widget.
    stateShown_ = faceText(model_.stateLine());
    update();
}

void ProjectorView::updateRows(RowSpan rows)
{
    if (rows.empty())
        return;
    const double r = devicePixelRatioF();
    // Device rows become widget rows, widened outward: rows 10 to 20 at a ratio of 2 give widget
    // rows 5 up to 11, a height of 6.
    const int top = static_cast<int>(std::floor(rows.first / r));
    const int bottom = static_cast<int>(std::ceil((rows.last + 1) / r));
    update(QRect(0, top, width(), bottom - top));
}

void ProjectorView::placeCode(QSize pixels)
{
    // There is no code while the model hides it or no share actions are set.
    if (!model_.showsCode() || !source_.share) {
        code_ = {};
        return;
    }
    const MadeLink made = source_.share->link(this, false);
    // The code is built again only when the link has changed or none was built; an empty link
    // leaves no code, and the model is then told to hide it.
    if (made.link != code_.link || !code_.code) {
        code_.link = made.link;
        code_.code = made.link.empty() ? std::nullopt
                                        : screenCode(made.link, mostReadableModules(pixels.width(), pixels.height()));
    }
    if (!code_.code) {
        model_.hideCode();
        return;
    }
    code_.address = shortAddress(schoolAddress());
    const int textPixels = readableTextPixels(pixels.height());
    const QFontMetrics metrics(projectorFont(textPixels));
    // The code is placed with its quiet zone, and the address's width plus one text height is
    // given as the room for the line under it.
    code_.place = trevanos::placeCode(pixels.width(), pixels.height(), code_.code->modulesWithQuietZone(),
                                      metrics.horizontalAdvance(code_.address) + textPixels);
    // The figure gives the code its room; a change of room draws it anew.
    if (std::abs(code_.place.share - model_.zoom().codeShare) > 1e-9)
        model_.showCode(code_.place.share);
}

// Draws the code at its placed corner, then the address in a see-through box under it, shortened
// in the middle when wider than the column.
void ProjectorView::paintCode(QPainter& painter) const
{
    if (!model_.showsCode() || !code_.code)
        return;
    const CodePlace& p = code_.place;
    trevanos::paintCode(painter, *code_.code, {p.left, p.top}, p.module);
    const Rgb back = coloursOf(model_.backdrop()).background;
    const Rgb words = wordsInk(model_.backdrop());
    const QFont font = projectorFont(p.textPixels);
    const QRect line(p.columnLeft, p.addressTop, p.columnWidth, p.addressHeight);
    painter.fillRect(line, QColor(back.r, back.g, back.b, 210));
    painter.setFont(font);
    painter.setPen(QColor(words.r, words.g, words.b));
    painter.drawText(line, Qt::AlignCenter, QFontMetrics(font).elidedText(code_.address, Qt::ElideMiddle, p.columnWidth));
}

// Hiding clears the code at once; showing asks for a link, and a refusal is shown in an error
// dialog, while an empty link without a refusal does nothing.
void ProjectorView::toggleCode()
{
    if (model_.showsCode()) {
        code_ = {};
        model_.hideCode();
        return;
    }
    if (!source_.share)
        return;
    const MadeLink made = source_.share->link(this, true);
    if (made.link.empty()) {
        if (!made.refusal.isEmpty())
            source_.dialogs().showError(this, QCoreApplication::translate("ShareActions", "Compartir"), made.refusal);
        return;
    }
    // Any share shows it; the next picture gives it its place.
    code_ = {};
    model_.showCode(kMostCodeShare / 2);
}
// Needs a levels picture or a projected picture; paintEvent and shown call refresh before they
// ask.
QImage ProjectorView::picture() const { return levels_ ? levels_->image() : picture_->image(); }

QString ProjectorView::caption() const { return faceText(model_.caption()); }

QString ProjectorView::numbersLine() const { return spokenText(model_.numbersLine()); }

// Text in a box of the backdrop's colour, a little see-through, so that it
// reads over the figure too.
void ProjectorView::paintOver(QPainter& painter, QSize pixels, bool state, const QRegion* only) const
{
    const Rgb back = coloursOf(model_.backdrop()).background;
    const Rgb words = wordsInk(model_.backdrop());
    const QColor ink(words.r, words.g, words.b);
    const QColor box(back.r, back.g, back.b, 210);
    const int margin = wordsMargin(pixels);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int readable = readableTextPixels(pixels.height());
    // Large letters are filled as outlines at every paint; a box outside the rows painted
    // is left alone, a line's height around it kept for accents and tails.
    const auto outside = [&](const QRect& place) {
        // With no region given, nothing counts as outside and every box is painted.
        return only && !only->intersects(place.adjusted(-readable, -readable, readable, readable));
    };

    // Lays the lines out from y = 0, then puts the block at the top-left or bottom-left margin,
    // inside a box padded by margin/2 on each side.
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
        // At the bottom, the last line ends margin plus pad above the screen's lower edge.
        const QPoint at(margin + pad, top ? margin + pad : pixels.height() - margin - pad - y);
        const QRect place(at - QPoint(pad, pad), QSize(widest + 2 * pad, y + 2 * pad));
        if (outside(place))
            return;
        painter.fillRect(place, box);
        painter.setPen(ink);
        for (int k = 0; k < lines.size(); ++k) {
            painter.setFont(k == 0 ? first : rest);
            painter.drawText(places[k].translated(at), Qt::AlignLeft | Qt::AlignVCenter, lines[k]);
        }
    };

    paintCode(painter);
    QStringList bottom;
    if (const QString c = caption(); !c.isEmpty())
        bottom << c;
    // The numbers appear only under a caption, in the two lines that numbersLines splits.
    if (model_.showsNumbers() && !bottom.isEmpty())
        bottom << numbersLines(numbersLine());
    if (!bottom.isEmpty())
        writeLines(bottom, projectorFont(readable, true), projectorFont(readable), false);
    // Level labels are written without a box, each centred in its place.
    if (levels_) {
        painter.setPen(ink);
        painter.setFont(projectorFont(readable));
        for (const LevelsPicture::Label& label : levels_->labels())
            painter.drawText(label.place, Qt::AlignCenter, faceText(stripLabel(label.nivel)));
    }
    // shown(false) leaves the state line out, as saveShown asks.
    if (state) {
        if (const QString s = faceText(model_.stateLine()); !s.isEmpty())
            writeLines({s}, projectorFont(readable), projectorFont(readable), true);
    }
    // The key help shows when asked for and whenever nothing is drawn, centred, and never above
    // the top edge.
    if (model_.showsKeys() || !model_.drawn()) {
        // As large as the class's words, a line too long for the screen
        // wrapped under itself.
        const QFont font = projectorFont(readable);
        const QFontMetrics m(font);
        const int room = pixels.width() - 4 * margin;
        QList<QRect> places;
        QStringList lines;
        int widest = 0;
        int y = 0;
        for (const CoreText& line : model_.keyLines()) {
            lines << spokenText(line);
            // Each line is measured as it wraps in room, the width less four margins.
            const QRect r = m.boundingRect(QRect(0, y, room, pixels.height()), Qt::TextWordWrap, lines.back());
            places.append(r);
            widest = std::max(widest, r.width());
            y += r.height();
        }
        const QSize size(widest + 2 * margin, y + 2 * margin);
        const QPoint at((pixels.width() - size.width()) / 2, std::max(0, (pixels.height() - size.height()) / 2));
        // The test area reaches the full room, since each line is drawn in a rectangle widened to
        // room.
        if (outside(QRect(at, size).united(QRect(at + QPoint(margin, margin), QSize(room, y)))))
            return;
        // This box is less see-through than the others, with an alpha of 235 rather than 210.
        painter.fillRect(QRect(at, size), QColor(back.r, back.g, back.b, 235));
        painter.setPen(ink);
        painter.setFont(font);
        for (int k = 0; k < lines.size(); ++k)
            painter.drawText(places[k].translated(at + QPoint(margin, margin)).adjusted(0, 0, room - places[k].width(), 0),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, lines[k]);
    }
}

// Refreshes, then paints the words over a copy at a ratio of 1, so the result has device pixels
// and the cached picture stays untouched.
QImage ProjectorView::shown(bool state)
{
    refresh();
    // copy() makes a deep copy, so painting over it leaves the picture that the widget shows
    // unchanged.
    QImage image = picture().copy();
    image.setDevicePixelRatio(1.0);
    QPainter painter(&image);
    paintOver(painter, image.size(), state);
    return image;
}

// Only the rows asked for are copied: a construction's frame asks for a few.
void ProjectorView::paintEvent(QPaintEvent* event)
{
    // Refreshes first when levels are shown, when there is no picture yet, or when the size has
    // changed.
    if (drawsLevels() || !picture_ || picture_->image().size() != devicePixels())
        refresh();
    QPainter painter(this);
    const QImage image = picture();
    // sx and sy are the image's pixels per widget pixel; with whole ratios, each dirty part copies
    // only its own source rectangle.
    const double sx = double(image.width()) / std::max(1, width());
    const double sy = double(image.height()) / std::max(1, height());
    if (sx == std::floor(sx) && sy == std::floor(sy)) {
        for (const QRect& part : event->region()) {
            const QRectF target(part);
            painter.drawImage(target, image,
                              QRectF(target.x() * sx, target.y() * sy, target.width() * sx, target.height() * sy));
        }
    } else {
        // A part of a fractional ratio would start inside an image pixel: the whole image, clipped to the parts.
        painter.drawImage(QRectF(rect()), image, QRectF(image.rect()));
    }
    // The words are painted in device pixels, and only boxes that meet the dirty region, mapped to
    // device pixels, are painted.
    painter.scale(1.0 / devicePixelRatioF(), 1.0 / devicePixelRatioF());
    const QRegion devicePart = QTransform::fromScale(sx, sy).map(event->region());
    paintOver(painter, image.size(), true, &devicePart);
}

// A new size drops the pictures, and the next paint draws them at the new size.
void ProjectorView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    changed();
}

// Does nothing without a figure or when the dialog is cancelled; the image is taken after the
// dialog, without the state line, and the path is passed through withEnding.
void ProjectorView::saveShown()
{
    const ShownFractal figure = model_.shown();
    if (!figure)
        return;
    FigureDialogs& dialogs = source_.dialogs();
    const QString path =
        dialogs.askSavePath(this, suggestedPath(fractalFileStem(*figure.fractal, figure.nivel), QStringLiteral(".png")));
    if (path.isEmpty())
        return;
    const QImage image = shown(false);
    writeAndTell(dialogs, this, withEnding(path, QStringLiteral(".png")),
                 QCoreApplication::translate("FigureActions", "No se pudo guardar la imagen"),
                 [&] { return saveImageAs(image, withEnding(path, QStringLiteral(".png"))); });
}

// The model answers the keys; a key it has no use for goes on to the widget.
void ProjectorView::keyPressEvent(QKeyEvent* event)
{
    // Keypad and Shift are ignored, so a shifted + or a keypad digit counts as plain; any other
    // modifier, except Control alone, sends the key on to the widget.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const bool control = mods == Qt::ControlModifier;
    // Paste goes to the share actions with the clipboard's text before any projector key is looked
    // up.
    if (event->matches(QKeySequence::Paste) && source_.share) {
        source_.share->paste(this, QGuiApplication::clipboard()->text());
        return;
    }
    const std::optional<ProjectorKey> key = projectorKey(event->key(), control);
    if ((mods != Qt::NoModifier && !control) || !key) {
        QWidget::keyPressEvent(event);
        return;
    }
    const QSize px = devicePixels();
    model_.setScreen(px.width(), px.height());
    // The model's answer picks what happens: None hands the key back to the widget, and play,
    // pause or a step redraw at once.
    switch (model_.press(*key, control)) {
    case ProjectorAction::None:
        QWidget::keyPressEvent(event);
        break;
    case ProjectorAction::Leave:
        emit leave();
        break;
    case ProjectorAction::Save:
        saveShown();
        break;
    case ProjectorAction::ToggleCode:
        toggleCode();
        break;
    case ProjectorAction::PlayOrPause:
    case ProjectorAction::StepOrLookRight:
        refresh();
        break;
    default:
        break;
    }
}

void ProjectorView::wheelEvent(QWheelEvent* event)
{
    // Only vertical wheel motion zooms, by angleDelta over one notch.
    if (event->angleDelta().y() == 0)
        return;
    const QSize px = devicePixels();
    model_.setScreen(px.width(), px.height());
    // The pointer's place goes to the model in device pixels, the unit that setScreen uses.
    const QPointF at = event->position() * devicePixelRatioF();
    model_.zoomSteps(event->angleDelta().y() / kWheelNotch, at.x(), at.y());
}

// Remembers where a drag starts and shows the pointer again.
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
    model_.setScreen(px.width(), px.height());
    // Each move pans by the distance since the last event, in device pixels; 3 widget pixels at a
    // ratio of 2 pan by 6.
    const QPointF by = QPointF(at - dragFrom_) * devicePixelRatioF();
    dragFrom_ = at;
    model_.pan(by.x(), by.y());
}

}  // namespace trevanos
