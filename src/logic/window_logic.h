#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "canvas/surface.h"
#include "common/int16.h"
#include "explain/title_label.h"

namespace trevanos {

// The window's state and its click handlers, without any widget: the figure
// canvas, the explanation box and the title label are handed in. The level's
// real store between events is the caption of the level display, as the user
// sees it; the handlers read it back from there every time.
class WindowLogic {
public:
    WindowLogic(Surface& picture1, Surface& caja, TitleLabel& label1);

    // The eight options' handlers, by figure code.
    void optionClick(int code);
    void aumentar_Click();
    void disminuir_Click();

    void dibujo();
    static float fnmax(int x);

    // Shows a figure at a level without its explanation, as if it had been chosen
    // and "+" pressed until that level: for pictures made without a window.
    void redrawAt(int figura, Int16 nivel);

    int figura() const { return figura_; }
    Int16 nivel() const { return nivel_; }
    Int16 rumbo() const { return rumbo_; }
    const std::string& levelCaption() const { return tnivel_; }
    // Whether the canvas has shown a figure yet: after the first redraw, and for good.
    bool drawn() const { return drawn_; }

    // "Mostrar el nivel anterior": each redraw draws the level before faint
    // first, under the figure. Off at start; the next redraw follows it.
    void setShowPrevious(bool on) { showPrevious_ = on; }
    bool showsPrevious() const { return showPrevious_; }

    // Told every time a handler writes the level display, even with the same text.
    std::function<void(std::string_view)> onLevelCaption;

private:
    void writeCaption();

    Surface& picture1_;
    Surface& caja_;
    TitleLabel& label1_;
    int figura_ = 0;
    Int16 nivel_ = 0;
    Int16 rumbo_ = 0;
    std::string tnivel_ = "1";
    bool drawn_ = false;
    bool showPrevious_ = false;
};

// Draws what the window's redraw draws for that figure and level on a surface
// that stands for the figure canvas. A window logic of its own does it, so the
// window's state is left alone; the drivers set the heading they start from,
// so a fresh logic draws the same strokes as the window's. previous draws it
// as with "Mostrar el nivel anterior" on.
void drawFigureAsShown(Surface& picture1, int figura, Int16 nivel, bool previous = false);

}  // namespace trevanos
