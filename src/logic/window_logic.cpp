#include "logic/window_logic.h"

#include "animation/figure_as_shown.h"
#include "explain/texto.h"
#include "logic/level_text.h"

namespace trevanos {

WindowLogic::WindowLogic(Surface& picture1, Surface& caja, TitleLabel& label1)
    : picture1_(picture1), caja_(caja), label1_(label1)
{
}

void WindowLogic::choose(const Figure& figure)
{
    figura_ = &figure;
    explain();
    nivel_ = 1;
    writeCaption();
    dibujo();
}

void WindowLogic::explain()
{
    if (explainer)
        explainer(caja_, label1_, *figura_);
    else
        texto(caja_, label1_, figura_->explanation);
}

// No upper bound here: the redraw lowers the level to the figure's maximum, so
// the display shows maximum + 1 only for that moment.
void WindowLogic::increaseLevel()
{
    nivel_ = readLevel(tnivel_);
    nivel_ += 1;
    writeCaption();
    dibujo();
}

// At level 1 the display is left alone, but the figure is drawn again all the same.
void WindowLogic::decreaseLevel()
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
    if (nivel_ > figura_->maximum) {
        nivel_ = figura_->maximum;
        writeCaption();
    }
    drawOverCleared(picture1_, *figura_, rumbo_, nivel_, showPrevious_);
    drawn_ = true;
}

void WindowLogic::redrawAt(const Figure& figure, Int16 nivel)
{
    figura_ = &figure;
    nivel_ = nivel;
    writeCaption();
    dibujo();
}

void WindowLogic::writeCaption()
{
    tnivel_ = writeLevel(nivel_);
    if (onLevelCaption)
        onLevelCaption(tnivel_);
}

}  // namespace trevanos
