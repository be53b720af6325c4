#include "window/main_window.h"

#include <QCoreApplication>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <algorithm>
#include <cmath>
#include <array>
#include <vector>

#include "export/explanation_box.h"
#include "export/figure_animation.h"
#include "export/figure_names.h"
#include "picture/fonts.h"
#include "window/accessible_names.h"
#include "window/canvas/canvas_widget.h"
#include "window/canvas/construction_player.h"
#include "window/canvas/figure_actions.h"
#include "window/canvas/levels_view.h"
#include "window/shown_figure.h"
#include "window/generator/generator_action.h"
#include "window/chaos/chaos_action.h"
#include "window/chaos/chaos_window.h"
#include "window/maps/maps_action.h"
#include "window/figure_title_label.h"
#include "window/language_menu.h"
#include "window/layout_table.h"
#include "window/scaled_style.h"
#include "window/window_menu_bar.h"
#include "window/numbers/measure_actions.h"
#include "window/projector/construction_state.h"
#include "window/projector/projector_actions.h"
#include "window/generator/generator_window.h"
#include "window/share/share_actions.h"
#include "language/language.h"
#include "shown/share_link.h"
#include "shown/shown_model.h"
#include "logic/surface_tee.h"

namespace trevanos {

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Point sizes are taken at 96 dots per inch, the density the layout's 15 twips
// per pixel stands for, so text keeps its size against the controls whatever
// the screen reports.
QFont qtFont(ControlFont which, double factor = 1.0)
{
    if (which == ControlFont::Box)
        return boxFont();
    const FontSpec wanted = fontSpec(which);
    QFont font(fromUtf8(wanted.family));
    font.setPixelSize(qRound(qRound(wanted.points * 96.0 / 72.0) * factor));
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    return font;
}

QRect pixelPlace(const ControlPlace& c)
{
    return {toPixels(c.left), toPixels(c.top), toPixels(c.width), toPixels(c.height)};
}

QColor qtColour(Rgb c) { return {c.r, c.g, c.b}; }

// A control's caption in the language spoken: an option's is its figure's.
QString shownCaption(const ControlPlace& c)
{
    if (c.kind == ControlKind::OptionButton)
        return figureCaption(*figureByCode(c.figure));
    if (c.caption.empty())
        return {};
    return QCoreApplication::translate("Ventana", std::string(c.caption).c_str());
}

}  // namespace

MainWindow::MainWindow(double canvasScale, Surface* figureTap)
{
    setObjectName(QStringLiteral("ftrevanos"));
    setWindowTitle(QStringLiteral("Morvela"));  // the program's name, in every language
    const QSize design(toPixels(kClientWidthTwips), toPixels(kClientHeightTwips));
    setMinimumSize(design);
    resize(design);
    form_ = new QWidget(this);
    form_->setObjectName(QStringLiteral("form"));
    form_->setGeometry(QRect(QPoint(0, 0), design));
    form_->setFont(qtFont(ControlFont::Window));

    // An exclusive group may start with nothing checked, and stays so until the
    // first choice; after that one option is always selected.
    options_.setExclusive(true);

    std::array<const ControlPlace*, kLayout.size()> byTab{};
    std::ranges::transform(kLayout, byTab.begin(), [](const ControlPlace& c) { return &c; });
    std::ranges::sort(byTab, {}, &ControlPlace::tabIndex);
    std::vector<QWidget*> focusable;
    focusable.reserve(byTab.size());
    for (const ControlPlace* c : byTab) {
        QWidget* w = build(*c);
        placed_.push_back({w, c});
        if (w->focusPolicy() & Qt::TabFocus)
            focusable.push_back(w);
    }
    for (std::size_t i = 1; i < focusable.size(); ++i)
        setTabOrder(focusable[i - 1], focusable[i]);
    if (canvasScale > 0.0) {
        picture1_->setPixelRatio(canvasScale);
        caja_->setPixelRatio(canvasScale);
    }
    placeControls();
    picture1_->setFocus();

    if (figureTap)
        tee_ = std::make_unique<SurfaceTee>(picture1_->surface(), *figureTap);
    Surface& figure = tee_ ? static_cast<Surface&>(*tee_) : picture1_->surface();
    logic_ = std::make_unique<WindowLogic>(figure, caja_->surface(), *label1_);
    logic_->explainer = [](Surface& caja, TitleLabel& label1, const Figure& figura) {
        explainFigure(caja, label1, figura);
    };
    actions_ = std::make_unique<FigureActions>(*picture1_, [this] { return shownFigure(*logic_); });
    const auto dialogs = [this]() -> FigureDialogs& { return actions_->dialogs(); };
    measures_ = std::make_unique<MeasureActions>(*picture1_, *logic_, dialogs);
    ShownWindow hooks;
    hooks.shown = [this] { return shownFigure(*logic_); };
    // The keys press the window's own buttons, so that the window follows.
    hooks.changeLevel = [this](int by) { (by > 0 ? aumentar_ : disminuir_)->click(); };
    hooks.chooseFigure = [this](int digit) {
        optionButton(*figureByCode(figuresDownTheColumn()[static_cast<std::size_t>(digit - 1)]))->click();
    };
    hooks.showPrevious = [this](bool on) {
        logic_->setShowPrevious(on);
        if (logic_->drawn())
            logic_->dibujo();
    };
    shown_ = std::make_unique<ShownModel>(std::move(hooks), figure);
    player_ = std::make_unique<ConstructionPlayer>(*picture1_, *shown_, dialogs, [this](const QString& path, double scale) {
        AnimationRequest request;
        request.figura = logic_->figura().id;
        request.nivel = logic_->nivel();
        request.previous = logic_->showsPrevious();
        request.scale = scale;
        return saveFigureAnimation(request, path);
    });
    new ConstructionStateLine(*picture1_, *player_);
    projector_ = std::make_unique<ProjectorActions>(ProjectorSource{
        *this, *picture1_, *shown_, dialogs});
    generator_ = std::make_unique<GeneratorAction>(*picture1_);
    maps_ = std::make_unique<MapsAction>(*picture1_);
    chaos_ = std::make_unique<ChaosAction>(*picture1_);
    chaos_->setOpenShared([this](const SharedState& state) { openShared(state); });
    generator_->setOpenShared([this](const SharedState& state) { openShared(state); });
    share_ = std::make_unique<ShareActions>(ShareSource{
        *picture1_,
        [this]() -> std::optional<SharedState> {
            if (!logic_->drawn())
                return std::nullopt;
            SharedState state;
            state.figure = static_cast<int>(logic_->figura().id);
            state.level = logic_->nivel().value();
            state.previous = logic_->showsPrevious();
            state.zoom = picture1_->view().zoom();
            // The whole canvas is the page's too: no centre to carry.
            state.centre = state.zoom == 1.0 ? kCanvasMiddle : picture1_->view().middle();
            state.language = spokenLanguage().toStdString();
            return state;
        },
        [this](const SharedState& state) { openShared(state); }, dialogs});
    projector_->setShare(share_.get());
    languages_ = std::make_unique<LanguageMenu>(*picture1_);
    levels_ = std::make_unique<LevelsView>(*picture1_, [this] { return shownFigure(*logic_); });
    menuBar_ = new WindowMenuBar(this, {*actions_, *measures_, *player_, *projector_, *generator_, *maps_, *chaos_, *share_,
                                        *languages_, *levels_});
    // The form keeps its design size under the menu bar: the window grows by the bar.
    setMinimumSize(design + QSize(0, menuBarHeight()));
    resize(minimumSize());
    placeControls();
    connectHandlers();
    addWindowKeys();
    nameControls(*this);
    followState();
}

MainWindow::~MainWindow() = default;

QWidget* MainWindow::build(const ControlPlace& c)
{
    QWidget* w = nullptr;
    switch (c.kind) {
    case ControlKind::FigureCanvas:
    case ControlKind::ExplanationBox: {
        const bool figure = c.kind == ControlKind::FigureCanvas;
        auto* canvas = new CanvasWidget(form_, *c.background, *c.ink, qtFont(c.font), figure);
        (figure ? picture1_ : caja_) = canvas;
        w = canvas;
        break;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(shownCaption(c), form_);
        (c.name == "aumentar" ? aumentar_ : disminuir_) = button;
        w = button;
        break;
    }
    case ControlKind::OptionButton: {
        auto* option = new QRadioButton(shownCaption(c), form_);
        options_.addButton(option, c.figure);
        w = option;
        break;
    }
    case ControlKind::TitleLabel:
    case ControlKind::Label: {
        QLabel* label = nullptr;
        if (c.kind == ControlKind::TitleLabel)
            label = label1_ = new FigureTitleLabel(form_);
        else
            label = new QLabel(form_);
        if (c.name == "tnivel")
            tnivel_ = label;
        label->setTextFormat(Qt::PlainText);
        label->setText(c.name == "tnivel" ? fromUtf8(c.caption) : shownCaption(c));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(c.wraps);
        label->setAutoFillBackground(true);
        if (c.ink) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, qtColour(*c.ink));
            label->setPalette(palette);
        }
        w = label;
        break;
    }
    }
    w->setObjectName(fromUtf8(c.name));
    return w;
}

int MainWindow::menuBarHeight() const { return menuBar_ ? menuBar_->sizeHint().height() : 0; }

// Each edge is the design's edge times the factor, so neighbours stay neighbours.
// The form takes the room under the menu bar.
void MainWindow::placeControls()
{
    const QSize design(toPixels(kClientWidthTwips), toPixels(kClientHeightTwips));
    const int top = menuBarHeight();
    if (menuBar_)
        menuBar_->setGeometry(0, 0, width(), top);
    const int room = height() - top;
    factor_ = std::max(1.0, std::min(static_cast<double>(width()) / design.width(),
                                     static_cast<double>(room) / design.height()));
    const auto times = [this](int pixels) { return static_cast<int>(std::lround(pixels * factor_)); };
    const QSize size(times(design.width()), times(design.height()));
    form_->setGeometry(QRect(QPoint((width() - size.width()) / 2, top + (room - size.height()) / 2), size));
    form_->setFont(qtFont(ControlFont::Window, factor_));
    setProperty(ScaledStyle::kFactorProperty, factor_);
    for (const auto& [w, c] : placed_) {
        const QRect p = pixelPlace(*c);
        const QRect place(QPoint(times(p.left()), times(p.top())),
                          QPoint(times(p.left() + p.width()) - 1, times(p.top() + p.height()) - 1));
        if (auto* canvas = qobject_cast<CanvasWidget*>(w)) {
            canvas->place(place, factor_);
            continue;
        }
        if (c->font != ControlFont::Window)
            w->setFont(qtFont(c->font, factor_));
        w->setGeometry(place);
    }
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeControls();
}

void MainWindow::connectHandlers()
{
    logic_->onLevelCaption = [this](std::string_view caption) { tnivel_->setText(fromUtf8(caption)); };
    // A click on the option already selected is reported too, and restarts its
    // figure at 1, seen whole.
    connect(&options_, &QButtonGroup::idClicked, this,
            [this](int code) {
                picture1_->resetZoom();
                handle([&] {
                    logic_->choose(*figureByCode(code));
                    explained_ = true;
                });
            });
    connect(aumentar_, &QAbstractButton::clicked, this, [this] { handle([&] { logic_->increaseLevel(); }); });
    connect(disminuir_, &QAbstractButton::clicked, this, [this] { handle([&] { logic_->decreaseLevel(); }); });
    connect(picture1_, &CanvasWidget::zoomChanged, this, [this] { followState(); });
}

// No level the user can reach overflows the 16-bit arithmetic; should one, it is
// a run-time error that ends the program, said in one line rather than thrown
// through Qt's event loop, which does not carry exceptions.
template <typename Handler>
void MainWindow::handle(Handler handler)
{
    player_->abandon();  // the redraw shows the figure whole
    try {
        handler();
    } catch (const Overflow& e) {
        qFatal("trevanos: %s", e.what());
    }
    // The handler has drawn into the canvases' buffers; the screen catches up.
    picture1_->update();
    caja_->update();
    followState();
}

void MainWindow::followState()
{
    actions_->follow();
    if (share_)
        share_->follow();
    levels_->follow();
    measures_->follow();
    player_->follow();
    describeState(*this, *logic_, explained_);
    const QString range = QCoreApplication::translate("MainWindow", "Nivel 1 a %1").arg(logic_->figura().maximum);
    aumentar_->setToolTip(range);
    disminuir_->setToolTip(range);
}

void MainWindow::openShared(const SharedState& state)
{
    if (state.kind == SharedKind::Generator) {
        generator_->openWindow().openShared(state);
        return;
    }
    if (state.kind == SharedKind::Chaos) {
        chaos_->openWindow().openShared(state);
        return;
    }
    const Figure* figure = figureByCode(state.figure);
    if (state.kind != SharedKind::Figure || !figure)
        return;
    // As a click on its option and "+" up to the level would show it, explanation included.
    player_->abandon();
    optionButton(*figure)->setChecked(true);
    picture1_->resetZoom();
    handle([&] {
        logic_->choose(*figure);
        explained_ = true;
        logic_->redrawAt(*figure, Int16(state.level));
    });
    if (shown_->showsPrevious() != state.previous)
        shown_->setShowPrevious(state.previous);
    picture1_->showAbout(state.zoom, state.centre);
    followState();
}

void MainWindow::openFigureMenu()
{
    const QPoint middle = picture1_->contentsRect().center();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, middle, picture1_->mapToGlobal(middle));
    QApplication::sendEvent(picture1_, &menuKey);
}

// The window's own keys, wherever the focus is: the figure's zoom, with the
// keypad's keys as well as the main keyboard's, and the full screen, which F11
// turns on and off and Esc leaves. Esc stops a construction under way first.
void MainWindow::addWindowKeys()
{
    const auto add = [this](const QList<QKeySequence>& keys, auto slot) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
        return action;
    };
    add(QKeySequence::keyBindings(QKeySequence::ZoomIn) << QKeySequence(Qt::CTRL | Qt::Key_Equal),
        [this] { picture1_->zoomBy(CanvasView::kNotch); });
    add(QKeySequence::keyBindings(QKeySequence::ZoomOut), [this] { picture1_->zoomBy(1.0 / CanvasView::kNotch); });
    add({QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { picture1_->resetZoom(); });
    // A pupil's link on the clipboard opens what it shows; other text is left alone.
    add(QKeySequence::keyBindings(QKeySequence::Paste),
        [this] { share_->paste(this, QGuiApplication::clipboard()->text()); });
    QList<QKeySequence> fullScreen = QKeySequence::keyBindings(QKeySequence::FullScreen);
    if (!fullScreen.contains(QKeySequence(Qt::Key_F11)))
        fullScreen.prepend(QKeySequence(Qt::Key_F11));
    add(fullScreen, [this] { setWindowState(windowState() ^ Qt::WindowFullScreen); });
    leaveFullScreen_ = add({QKeySequence(Qt::Key_Escape)},
                           [this] { setWindowState(windowState() & ~Qt::WindowFullScreen); });
    connect(player_.get(), &ConstructionPlayer::stateChanged, this, &MainWindow::followFullScreen);
    followFullScreen();
}

// Esc belongs to the full screen only while there is one to leave and no
// construction under way; two enabled commands on one key would both be lost.
void MainWindow::followFullScreen()
{
    leaveFullScreen_->setEnabled(isFullScreen() && player_->state() == ConstructionPlayer::State::Idle);
}

void MainWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && leaveFullScreen_)
        followFullScreen();
    if (event->type() == QEvent::LanguageChange && logic_)
        retranslate();
}

// Every word of the window again in the language spoken; the level display
// keeps its number, and a figure's explanation is written anew in the box
// without drawing the figure again.
void MainWindow::retranslate()
{
    for (const auto& [w, c] : placed_) {
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            button->setText(shownCaption(*c));
        else if (auto* label = qobject_cast<QLabel*>(w); label && label != tnivel_ && label != label1_)
            label->setText(shownCaption(*c));
    }
    if (explained_) {
        logic_->explain();
        caja_->update();
    } else {
        label1_->setText(shownCaption(*std::ranges::find(kLayout, "Label1", &ControlPlace::name)));
    }
    actions_->retranslate();
    measures_->retranslate();
    player_->retranslate();
    generator_->retranslate();
    maps_->retranslate();
    chaos_->retranslate();
    share_->retranslate();
    languages_->retranslate();
    levels_->retranslate();
    menuBar_->retranslate();
    nameControls(*this);
    followState();
}

// Keys that no control took. "+" and "-" press the level buttons from anywhere.
void MainWindow::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const int key = event->key();
    auto* focused = qobject_cast<QAbstractButton*>(focusWidget());
    if (mods == Qt::NoModifier && (key == Qt::Key_Plus || key == Qt::Key_Minus))
        (key == Qt::Key_Plus ? aumentar_ : disminuir_)->click();
    else if (mods == Qt::NoModifier && (key == Qt::Key_Return || key == Qt::Key_Enter) && focused)
        focused->click();
    else if (event->modifiers() == Qt::ShiftModifier && key == Qt::Key_F10)
        openFigureMenu();
    else
        QWidget::keyPressEvent(event);
}

// The Menu key opens the figure's menu from whichever control has the focus;
// a right click does so on the figure only.
void MainWindow::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Keyboard)
        openFigureMenu();
    else
        event->ignore();
}

void useWindowLook()
{
    installFontSubstitutes();
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(new ScaledStyle(fusion));
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the application owns the style given to it

}  // namespace trevanos
