/*
 * Runs the projector: a fixed table turns each key into an action, and press carries that action
 * out on the construction, the zoom or the look, telling every listener what changed. The
 * construction plays the shown fractal stroke by stroke against a steady clock, moving from Idle
 * to Playing to Paused and back to Idle. construction_ holds a value only outside Idle:
 * startOrPause fills it, and end and abandon empty it. Changing the level, the figure or the
 * level-before display abandons any construction first. Zoom and pan work on the extent that
 * takeExtent took and the screen size that setScreen set.
 */
#include "shown/shown_model.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "canvas/translatable.h"
#include "fractal/fractal_drawings.h"
#include "logic/view_steps.h"

namespace trevanos {

namespace {

// The arrow keys move a zoomed figure by this share of the screen.
constexpr double kArrowStep = 0.125;

using K = ProjectorKey;
using A = ProjectorAction;

// Each entry is key, whether Ctrl is held, and action; projectorAction takes the first match.
// Plus, Minus and the digits are told apart by Ctrl, so Digit0 alone has no entry and gives None,
// while Ctrl+Digit0 is ZoomWhole.
const std::vector<ProjectorBinding> kBindings = {
    {K::Escape, false, A::Leave},
    {K::F5, false, A::Leave},
    {K::Plus, false, A::LevelUp},
    {K::Minus, false, A::LevelDown},
    {K::Digit1, false, A::Figure},
    {K::Digit2, false, A::Figure},
    {K::Digit3, false, A::Figure},
    {K::Digit4, false, A::Figure},
    {K::Digit5, false, A::Figure},
    {K::Digit6, false, A::Figure},
    {K::Digit7, false, A::Figure},
    {K::Digit8, false, A::Figure},
    {K::Space, false, A::PlayOrPause},
    {K::BracketLeft, false, A::Slower},
    {K::BracketRight, false, A::Faster},
    {K::Right, false, A::StepOrLookRight},
    {K::Left, false, A::LookLeft},
    {K::Up, false, A::LookUp},
    {K::Down, false, A::LookDown},
    {K::P, false, A::TogglePrevious},
    {K::N, false, A::ToggleNumbers},
    {K::T, false, A::NextPen},
    {K::F, false, A::NextBackdrop},
    {K::F1, false, A::ToggleKeys},
    {K::Plus, true, A::ZoomIn},
    {K::Minus, true, A::ZoomOut},
    {K::Digit0, true, A::ZoomWhole},
    {K::S, true, A::Save},
    {K::Q, false, A::ToggleCode},
    {K::C, false, A::ToggleCopies},
    {K::L, false, A::ToggleStrip},
};

// Every action of the keys above is told of by one line.
const std::vector<ProjectorKeyRow> kKeyRows = {
    {translatable("ProjectorView", QT_TRANSLATE_NOOP("ProjectorView", "+ y −: el nivel siguiente y el anterior")),
     {A::LevelUp, A::LevelDown}},
    {translatable("ProjectorView", QT_TRANSLATE_NOOP("ProjectorView", "1 a 8: las figuras, en el orden de la ventana")),
     {A::Figure}},
    {translatable("ProjectorView",
                  QT_TRANSLATE_NOOP("ProjectorView", "Espacio: ver la construcción, pausa y sigue; → un trazo más; [ y ]: más despacio, más deprisa")),
     {A::PlayOrPause, A::StepOrLookRight, A::Slower, A::Faster}},
    {translatable("ProjectorView",
                  QT_TRANSLATE_NOOP("ProjectorView", "Rueda, Ctrl++, Ctrl+− y Ctrl+0: acercar, alejar, ver la figura entera")),
     {A::ZoomIn, A::ZoomOut, A::ZoomWhole}},
    {translatable("ProjectorView", QT_TRANSLATE_NOOP("ProjectorView", "Flechas: mover la figura acercada")),
     {A::StepOrLookRight, A::LookLeft, A::LookUp, A::LookDown}},
    {translatable("ProjectorView",
                  QT_TRANSLATE_NOOP("ProjectorView", "P: comparar con el nivel anterior; N: los números del nivel")),
     {A::TogglePrevious, A::ToggleNumbers}},
    {translatable("ProjectorView",
                  QT_TRANSLATE_NOOP("ProjectorView", "C: colorear las copias del nivel anterior; L: la tira de niveles")),
     {A::ToggleCopies, A::ToggleStrip}},
    {translatable("ProjectorView",
                  QT_TRANSLATE_NOOP("ProjectorView", "T: el trazo (fino, medio, grueso); F: el fondo (gris, blanco, negro, crema)")),
     {A::NextPen, A::NextBackdrop}},
    {translatable("ProjectorView",
                  QT_TRANSLATE_NOOP("ProjectorView", "Q: el código QR del enlace, para abrir la figura en otra pantalla")),
     {A::ToggleCode}},
    {translatable("ProjectorView", QT_TRANSLATE_NOOP("ProjectorView", "Ctrl+S: guardar lo que se ve; F1: estas teclas; Esc o F5: volver a la ventana")),
     {A::Save, A::ToggleKeys, A::Leave}},
};

// The returned function gives the seconds since this call, as a double: called 1.5 s after
// steadyClock, it returns 1.5. Because the clock is steady, changing the wall clock does not move
// a construction.
std::function<double()> steadyClock()
{
    const auto start = std::chrono::steady_clock::now();
    return [start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
}

// Steps to the next enumerator and wraps at count; this assumes the enumerators are numbered 0 to
// count-1. With count 3, the value 2 gives 0.
template <typename E>
E nextOf(E e, int count)
{
    return static_cast<E>((static_cast<int>(e) + 1) % count);
}

}  // namespace

const std::vector<ProjectorBinding>& projectorKeys() { return kBindings; }

// The Ctrl flag must match exactly: Ctrl with a key that has only a plain binding gives None, not
// the plain key's action.
ProjectorAction projectorAction(ProjectorKey key, bool control)
{
    // Not std::ranges: the page's compiler has no ranges algorithms yet.
    const auto found = std::find_if(kBindings.begin(), kBindings.end(), [&](const ProjectorBinding& b) {
        return b.key == key && b.control == control;
    });
    return found == kBindings.end() ? A::None : found->action;
}

const std::vector<ProjectorKeyRow>& projectorKeyList() { return kKeyRows; }

// With figures false, the row whose actions are exactly {Figure} is dropped. Every other row is
// kept, in table order.
std::vector<CoreText> projectorKeyLines(bool figures)
{
    std::vector<CoreText> lines;
    for (const ProjectorKeyRow& row : kKeyRows)
        if (figures || row.actions != std::vector<ProjectorAction>{A::Figure})
            lines.push_back(row.text);
    return lines;
}

// When nothing is shown, the caption is an empty FaceText.
FaceText projectorCaption(const ShownFractal& s)
{
    if (!s)
        return {};
    using As = FaceText::Argument::As;
    //: The projector's caption: the figure's name and its level.
    return {"ProjectorView", QT_TRANSLATE_NOOP("ProjectorView", "%1 · nivel %2"),
            {FaceText::Argument::named(s.fractal->name()), FaceText::Argument::number(As::Whole, s.nivel)}};
}

FaceText stripLabel(int nivel)
{
    return {"LevelCaption", QT_TRANSLATE_NOOP("LevelCaption", "Nivel %1"),
            {FaceText::Argument::number(FaceText::Argument::As::Whole, nivel)}};
}

ShownModel::ShownModel(ShownWindow window, Surface& canvas)
    : window_(std::move(window)), canvas_(canvas), clock_(steadyClock())
{
}

// When nothing is shown, the level is 0, as are highest and numbersLine below.
int ShownModel::level() const
{
    const ShownFractal s = shown();
    return s ? s.nivel : 0;
}

int ShownModel::highest() const
{
    const ShownFractal s = shown();
    return s ? s.fractal->highest() : 0;
}

CoreText ShownModel::numbersLine() const
{
    const ShownFractal s = shown();
    return s ? s.fractal->projectorNumbers(s.nivel) : CoreText{};
}

void ShownModel::tell(ShownChange change) const
{
    for (const Listener& listener : listeners_)
        listener(change);
}

// Every zoom setting returns to its default except the code's share of the screen. The word lines
// are worked out again from the numbers toggle, so the figure still leaves room for them.
void ShownModel::unzoomed()
{
    // The code stays beside the new figure: a class scans the figure shown.
    const double code = zoom_.codeShare;
    zoom_ = {};
    zoom_.wordLines = wordLinesWith(numbers_);
    zoom_.codeShare = code;
    tell(ShownChange::View);
}

// abandon runs first so that no construction of the old level stays on screen. The window's
// callback is optional, and the zoom resets even when no callback is set.
void ShownModel::changeLevel(int by)
{
    abandon();
    if (window_.changeLevel)
        window_.changeLevel(by);
    unzoomed();
}

// Does nothing when this face does not choose figures.
void ShownModel::chooseFigure(int digit)
{
    if (!choosesFigures())
        return;
    abandon();
    window_.chooseFigure(digit);
    unzoomed();
}

// The redraw that follows stops any construction under way and shows the
// figure whole, over the level before or not.
void ShownModel::setShowPrevious(bool on)
{
    abandon();
    previous_ = on;
    if (window_.showPrevious)
        window_.showPrevious(on);
    tell(ShownChange::Previous);
}

// --- the construction

double ShownModel::timesFitted() const
{
    ConstructionSpeed fitted;
    fitted.fitTo(strokes());
    return strokesPerSecond() / fitted.strokesPerSecond();
}

// Idle gives an empty line. Paused shows strokes drawn of all strokes, and Playing adds the speed
// multiple.
FaceText ShownModel::stateLine() const
{
    using As = FaceText::Argument::As;
    const auto shown = FaceText::Argument::number(As::Count, static_cast<double>(strokesShown()));
    const auto all = FaceText::Argument::number(As::Count, static_cast<double>(strokes()));
    switch (state_) {
    case PlayState::Idle:
        return {};
    case PlayState::Paused:
        //: The construction is paused: %1 strokes drawn of %2.
        return {"ConstructionState", QT_TRANSLATE_NOOP("ConstructionState", "⏸ %1 de %2 trazos"), {shown, all}};
    case PlayState::Playing:
        break;
    }
    //: The construction plays: %1 strokes drawn of %2, at %3 times its starting speed.
    return {"ConstructionState", QT_TRANSLATE_NOOP("ConstructionState", "▶ %1 de %2 trazos · ×%3"),
            {shown, all, FaceText::Argument::number(As::Significant, timesFitted())}};
}

// The speed steps are forgotten only when the fractal shown is not sameAs the one they were set
// for. With nothing shown, they are kept.
void ShownModel::followFigure()
{
    const ShownFractal s = shown();
    if (!s || (speedOf_ && s.fractal->sameAs(*speedOf_)))
        return;
    speed_.forgetSteps();
    speedOf_ = s.fractal;
}

// From Idle, nothing happens unless the figure is drawn. Otherwise the construction is built, the
// speed is fitted to its stroke count and the stroke clock starts at now. In Playing, the catch-up
// can finish the construction, which ends it and sets Idle; the check after it then keeps Paused
// from being set on an ended construction.
void ShownModel::startOrPause()
{
    switch (state_) {
    case PlayState::Idle:
        if (!drawn())
            return;
        followFigure();
        construction_.emplace(constructionOf(shown()));
        speed_.fitTo(construction_->strokes());
        strokes_.start(now(), speed_.strokesPerSecond());
        state_ = PlayState::Playing;
        tell(ShownChange::Started);
        showUpTo(0);  // the clear, and the level before when it is shown
        break;
    case PlayState::Playing:
        // The screen catches up with the clock, so the steps start from what it shows.
        strokes_.pause(now());
        showUpTo(strokes_.strokesAt(now()));
        if (state_ == PlayState::Idle)
            return;
        state_ = PlayState::Paused;
        tell(ShownChange::Paused);
        break;
    case PlayState::Paused:
        strokes_.resume(now());
        state_ = PlayState::Playing;
        tell(ShownChange::Resumed);
        break;
    }
}

// Called once per frame. It draws only while Playing; a pause freezes the count.
void ShownModel::frame()
{
    if (state_ == PlayState::Playing)
        showUpTo(strokes_.strokesAt(now()));
}

// Only while Paused: the stroke clock advances one stroke and the screen shows it.
void ShownModel::step()
{
    if (state_ != PlayState::Paused)
        return;
    strokes_.step();
    showUpTo(strokes_.strokesAt(now()));
}

// Needs construction_ to be set, which holds in Playing and Paused. Reaching the last stroke ends
// the construction, so the caller may find the state Idle afterwards.
void ShownModel::showUpTo(std::size_t k)
{
    construction_->showUpTo(canvas_, k);
    tell(ShownChange::Strokes);
    if (construction_->finished())
        end();
}

// Shows every stroke at once, which ends the construction through showUpTo.
void ShownModel::finish()
{
    if (state_ == PlayState::Idle)
        return;
    showUpTo(construction_->strokes());
}

// end marks a construction that finished (Ended); abandon below marks one cut short (Left) and
// does nothing in Idle.
void ShownModel::end()
{
    construction_.reset();
    state_ = PlayState::Idle;
    tell(ShownChange::Ended);
}

void ShownModel::abandon()
{
    if (state_ == PlayState::Idle)
        return;
    construction_.reset();
    state_ = PlayState::Idle;
    tell(ShownChange::Left);
}

// The speed changes even while Idle. The stroke clock gets the new rate at now only while a
// construction exists.
void ShownModel::faster()
{
    followFigure();
    speed_.faster();
    if (state_ != PlayState::Idle)
        strokes_.setSpeed(now(), speed_.strokesPerSecond());
    tell(ShownChange::Speed);
}

void ShownModel::slower()
{
    followFigure();
    speed_.slower();
    if (state_ != PlayState::Idle)
        strokes_.setSpeed(now(), speed_.strokesPerSecond());
    tell(ShownChange::Speed);
}

// --- the projector

void ShownModel::openProjector()
{
    zoom_ = {};
    numbers_ = false;
    keys_ = false;
    copies_ = false;
    strip_ = false;
}

// Each side is at least one pixel, so zoom and pan never work with a zero-sized screen.
void ShownModel::setScreen(int widthPixels, int heightPixels)
{
    screenWidth_ = std::max(1, widthPixels);
    screenHeight_ = std::max(1, heightPixels);
}

// When nothing is shown, the extent is empty.
void ShownModel::takeExtent()
{
    const ShownFractal s = shown();
    extent_ = s ? extentOf(s) : Extent{};
}

void ShownModel::zoomTo(double z, double x, double y)
{
    zoomAbout(zoom_, extent_, screenWidth_, screenHeight_, z, x, y);
    tell(ShownChange::View);
}

// The steps are an exponent of kZoomStep: 2 steps multiply the zoom by kZoomStep², and -1 step
// divides it by kZoomStep once.
void ShownModel::zoomSteps(double steps, double x, double y) { zoomTo(zoom_.zoom * std::pow(kZoomStep, steps), x, y); }

void ShownModel::pan(double dx, double dy)
{
    trevanos::pan(zoom_, extent_, screenWidth_, screenHeight_, dx, dy);
    tell(ShownChange::View);
}

void ShownModel::setPen(PenChoice pen)
{
    pen_ = pen;
    tell(ShownChange::View);
}

// The share is held between 0 and kMostCodeShare.
void ShownModel::showCode(double share)
{
    zoom_.codeShare = std::clamp(share, 0.0, kMostCodeShare);
    tell(ShownChange::View);
}

void ShownModel::setBackdrop(Backdrop backdrop)
{
    backdrop_ = backdrop;
    tell(ShownChange::View);
}

// Returns the action so that the caller handles Leave, Save and ToggleCode, which do nothing here.
// Zooming by keys centres on the middle of the area the code leaves free: a screen 1600 wide with
// a code share of 0.25 gives middleX = 1600 × 0.75 / 2 = 600.
ProjectorAction ShownModel::press(ProjectorKey key, bool control)
{
    ProjectorAction action = projectorAction(key, control);
    // Esc closes the list of keys first: a teacher who opened it should not lose the projector.
    if (key == K::Escape && !control && keys_)
        action = A::ToggleKeys;
    const double middleX = screenWidth_ * (1.0 - zoom_.codeShare) / 2.0;
    const double middleY = screenHeight_ / 2.0;
    // Each arrow press pans by an eighth of the screen in that direction. Looking right passes a
    // negative dx, so the figure moves left.
    const auto look = [this](double dx, double dy) {
        pan(dx * screenWidth_ * kArrowStep, dy * screenHeight_ * kArrowStep);
    };
    switch (action) {
    case A::None:
    case A::Leave:
    case A::Save:
    case A::ToggleCode:
        break;
    case A::LevelUp:
        changeLevel(1);
        break;
    case A::LevelDown:
        changeLevel(-1);
        break;
    case A::Figure:
        // The figure's digit is the key counted from K::Digit0, which assumes the digit keys run
        // in order.
        chooseFigure(static_cast<int>(key) - static_cast<int>(K::Digit0));
        break;
    case A::PlayOrPause:
        startOrPause();
        break;
    case A::Slower:
        slower();
        break;
    case A::Faster:
        faster();
        break;
    case A::StepOrLookRight:
        // The right arrow steps one stroke while Paused and pans the view otherwise.
        if (state_ == PlayState::Paused)
            step();
        else
            look(-1, 0);
        break;
    case A::LookLeft:
        look(1, 0);
        break;
    case A::LookUp:
        look(0, 1);
        break;
    case A::LookDown:
        look(0, -1);
        break;
    case A::TogglePrevious:
        setShowPrevious(!previous_);
        break;
    case A::ToggleNumbers:
        // The figure makes room for the numbers' lines, or takes it back.
        numbers_ = !numbers_;
        zoom_.wordLines = wordLinesWith(numbers_);
        tell(ShownChange::View);
        break;
    case A::ToggleCopies:
        copies_ = !copies_;
        tell(ShownChange::View);
        break;
    case A::ToggleStrip:
        strip_ = !strip_;
        tell(ShownChange::View);
        break;
    case A::ToggleKeys:
        keys_ = !keys_;
        tell(ShownChange::Overlay);
        break;
    case A::NextPen:
        // setPen already tells View; Look is told as well for the key-driven change.
        setPen(nextOf(pen_, 3));
        tell(ShownChange::Look);
        break;
    case A::NextBackdrop:
        setBackdrop(nextOf(backdrop_, kBackdrops));
        tell(ShownChange::Look);
        break;
    case A::ZoomIn:
        zoomTo(zoom_.zoom * kZoomStep, middleX, middleY);
        break;
    case A::ZoomOut:
        zoomTo(zoom_.zoom / kZoomStep, middleX, middleY);
        break;
    case A::ZoomWhole:
        zoomTo(1.0, middleX, middleY);
        break;
    }
    return action;
}

}  // namespace trevanos
