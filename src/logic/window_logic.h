#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "canvas/surface.h"
#include "common/int16.h"
#include "explain/title_label.h"
#include "figures/figure_table.h"

namespace trevanos {

// The window's state and its click handlers, without any widget: the figure
// canvas, the explanation box and the title label are handed in. The level's
// real store between events is the caption of the level display, as the user
// sees it; the handlers read it back from there every time.
class WindowLogic {
public:
    WindowLogic(Surface& picture1, Surface& caja, TitleLabel& label1);

    // A click on a figure's option, on "+" and on "-".
    void choose(const Figure& figure);
    void increaseLevel();
    void decreaseLevel();

    // The redraw: the level as the caption holds it, lowered to the figure's
    // maximum, drawn on a clear canvas.
    void dibujo();

    // Shows a figure at a level without its explanation, as if it had been
    // chosen and "+" pressed until that level.
    void redrawAt(const Figure& figure, Int16 nivel);

    // Before the first choice, the first figure, which no redraw has shown yet.
    const Figure& figura() const { return *figura_; }
    Int16 nivel() const { return nivel_; }
    Int16 rumbo() const { return rumbo_; }
    const std::string& levelCaption() const { return tnivel_; }
    // Whether the canvas has shown a figure yet: after the first redraw, and for good.
    bool drawn() const { return drawn_; }

    // "Comparar con el nivel anterior": each redraw shows the change from the
    // level before (drawLevelChange). Off at start; the next redraw follows it.
    void setShowPrevious(bool on) { showPrevious_ = on; }
    bool showsPrevious() const { return showPrevious_; }

    // Told every time a handler writes the level display, even with the same text.
    std::function<void(std::string_view)> onLevelCaption;

    // How a chosen figure is explained in the box and the title label: by
    // texto, in Spanish, unless the window hands in its own (in the language
    // it speaks), which keeps this logic free of Qt.
    std::function<void(Surface& caja, TitleLabel& label1, const Figure& figure)> explainer;

    // Explains the figure in the box and the title label, as choosing it does;
    // the canvas and the level stay as they are (a change of language).
    void explain();

private:
    void writeCaption();

    Surface& picture1_;
    Surface& caja_;
    TitleLabel& label1_;
    const Figure* figura_ = &kFigures.front();
    Int16 nivel_ = 0;
    Int16 rumbo_ = 0;
    std::string tnivel_ = "1";
    bool drawn_ = false;
    bool showPrevious_ = false;
};

}  // namespace trevanos
