#include "logic/window_logic.h"

#include "animation/previous_level.h"
#include "canvas/null_surface.h"
#include "explain/texto.h"
#include "figures/figure_table.h"
#include "logic/level_text.h"

namespace trevanos {

WindowLogic::WindowLogic(Surface& picture1, Surface& caja, TitleLabel& label1)
    : picture1_(picture1), caja_(caja), label1_(label1)
{
}

void WindowLogic::optionClick(int code)
{
    figura_ = code;
    texto(caja_, label1_, figura_);
    nivel_ = 1;
    writeCaption();
    dibujo();
}

// No upper bound here: the redraw lowers the level to the figure's maximum, so
// the display shows maximum + 1 only for that moment.
void WindowLogic::aumentar_Click()
{
    nivel_ = readLevel(tnivel_);
    nivel_ += 1;
    writeCaption();
    dibujo();
}

// At level 1 the display is left alone, but the figure is drawn again all the same.
void WindowLogic::disminuir_Click()
{
    nivel_ = readLevel(tnivel_);
    if (nivel_ > 1) {
        nivel_ -= 1;
        writeCaption();
    }
    dibujo();
}

void WindowLogic::dibujo()
{
    picture1_.cls();
    nivel_ = readLevel(tnivel_);
    const float maximum = fnmax(figura_);
    if (static_cast<float>(nivel_.value()) > maximum) {
        nivel_ = static_cast<int>(maximum);
        writeCaption();
    }
    if (const Figure* f = figureByCode(figura_)) {
        if (showPrevious_)
            drawPreviousLevel(*f, picture1_, rumbo_, nivel_);
        drawFigure(*f, picture1_, rumbo_, nivel_);
    }
    drawn_ = true;
}

void WindowLogic::redrawAt(int figura, Int16 nivel)
{
    figura_ = figura;
    nivel_ = nivel;
    writeCaption();
    dibujo();
}

float WindowLogic::fnmax(int x)
{
    const Figure* f = figureByCode(x);
    return f ? static_cast<float>(f->maximum) : 0.0f;
}

void WindowLogic::writeCaption()
{
    tnivel_ = writeLevel(nivel_);
    if (onLevelCaption)
        onLevelCaption(tnivel_);
}

void drawFigureAsShown(Surface& picture1, int figura, Int16 nivel, bool previous)
{
    NullSurface caja;
    UnshownTitle label1;
    WindowLogic logic(picture1, caja, label1);
    logic.setShowPrevious(previous);
    logic.redrawAt(figura, nivel);
}

}  // namespace trevanos
