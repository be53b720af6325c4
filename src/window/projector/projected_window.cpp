/*
 * Adapts a MainWindow to the ProjectedFigure interface. The projector reaches the window's canvas,
 * player and dialogs through it, and changes level or figure by clicking the window's own buttons,
 * so the window runs its usual handling. projectedWindow hands out one such adapter, which holds a
 * reference to the window, so the window must outlive it.
 */
#include <QAbstractButton>
#include <QCoreApplication>

#include "export/figure_names.h"
#include "language/spoken_numbers.h"
#include "measure/figure_model.h"
#include "window/canvas_widget.h"
#include "window/figure_actions.h"
#include "window/layout_table.h"
#include "window/main_window.h"
#include "window/projector/projected_figure.h"
#include "window/shown_figure.h"

namespace trevanos {

namespace {

// The keys press the window's own buttons, so that the window follows.
class ProjectedWindow final : public ProjectedFigure {
public:
    explicit ProjectedWindow(MainWindow& window) : window_(window) {}

    QWidget& window() override { return window_; }
    CanvasWidget& canvas() override { return window_.figureCanvas(); }
    ConstructionPlayer& player() override { return window_.constructionPlayer(); }
    FigureDialogs& dialogs() override { return window_.figureActions().dialogs(); }
    ShownFractal shown() const override { return shownFigure(window_.logic()); }

    // Gives an empty line until the window has drawn a figure.
    QString numbersLine() const override
    {
        const WindowLogic& logic = window_.logic();
        if (!logic.drawn())
            return {};
        const Figure& figure = logic.figura();
        const FigureFacts facts = factsOf(figure);
        // Both ratios divide the current level's value by level 1's, so at level 1 they read ×1.
        const LevelExact now = exactAt(figure, logic.nivel().value());
        const LevelExact first = exactAt(figure, 1);
        //: The projector's line of numbers: %1 pieces (%2 names them, "segmentos"), the length of one piece and of
        //: all of them as multiples of those of level 1, and the similarity dimension.
        return QCoreApplication::translate("ProjectorView",
                                           "%1 %2 · una pieza: ×%3 · todas: ×%4 (respecto al nivel 1) · dimensión %5")
            .arg(spokenNumber(static_cast<qlonglong>(now.pieces)),
                 QCoreApplication::translate("Medidas", facts.piecesName.c_str()),
                 spokenRatio(now.piece.value(facts.l) / first.piece.value(facts.l)),
                 spokenRatio(now.total.value(facts.l) / first.total.value(facts.l)),
                 spokenRatio(facts.dimension.value()));
    }

    // Any positive by clicks plus once, and zero or any negative clicks minus once, whatever the
    // size of by.
    void changeLevel(int by) override { (by > 0 ? window_.plusButton() : window_.minusButton())->click(); }

    bool choosesFigures() const override { return true; }
    void chooseFigure(int digit) override
    {
        // Digits count from 1, so digit 1 picks the first code down the column; the digit must lie
        // within the column and the code must name a figure.
        const int code = figuresDownTheColumn()[static_cast<std::size_t>(digit - 1)];
        window_.optionButton(*figureByCode(code))->click();
    }

private:
    // A reference only; the adapter does not own the window.
    MainWindow& window_;
};

}  // namespace

std::unique_ptr<ProjectedFigure> projectedWindow(MainWindow& window)
{
    return std::make_unique<ProjectedWindow>(window);
}

}  // namespace trevanos
