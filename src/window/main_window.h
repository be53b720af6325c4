#pragma once

#include <QAction>
#include <QButtonGroup>
#include <QWidget>
#include <memory>
#include <vector>

#include "figures/figure_table.h"
#include "logic/window_logic.h"

class QAbstractButton;
class QLabel;

namespace trevanos {

class CanvasWidget;
class ConstructionPlayer;
class FigureActions;
class LevelsView;
class GeneratorAction;
class ChaosAction;
class MapsAction;
class MeasureActions;
class FigureTitleLabel;
class LanguageMenu;
class ProjectorActions;
class ShareActions;
struct SharedState;
class ShownModel;
class SurfaceTee;
class WindowMenuBar;
struct ControlPlace;

// The window "Morvela", built from the layout table. The widgets only pass
// their clicks to WindowLogic, which keeps the state and does the drawing, and
// show what it leaves on the two canvases and the labels.
//
// A menu bar above the form holds the figure's menu again. The window can take
// any size from the design size and the bar up. The form, its places and its
// fonts, grows by one factor, the largest at which it still fits under the
// bar, and stands in the middle of that room on the window's background; the
// canvases are drawn again at the new resolution, never enlarged.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    // canvasScale is device pixels per logical pixel on the canvases; 0 takes the
    // screen's. A figureTap, if given, is sent every call on the figure canvas too.
    explicit MainWindow(double canvasScale = 0.0, Surface* figureTap = nullptr);
    ~MainWindow() override;

    WindowLogic& logic() { return *logic_; }
    CanvasWidget& figureCanvas() { return *picture1_; }
    CanvasWidget& explanationBox() { return *caja_; }
    QAbstractButton* optionButton(const Figure& figure) const { return options_.button(figure.code()); }
    QAbstractButton* plusButton() const { return aumentar_; }
    QAbstractButton* minusButton() const { return disminuir_; }
    QLabel* levelDisplay() const { return tnivel_; }
    FigureActions& figureActions() { return *actions_; }
    MeasureActions& measureActions() { return *measures_; }
    // What the canvas shows, for the construction player and the projector.
    ShownModel& shownModel() { return *shown_; }
    ConstructionPlayer& constructionPlayer() { return *player_; }
    LanguageMenu& languageMenu() { return *languages_; }
    ProjectorActions& projector() { return *projector_; }
    GeneratorAction& generatorAction() { return *generator_; }
    MapsAction& mapsAction() { return *maps_; }
    ChaosAction& chaosAction() { return *chaos_; }
    // "Compartir…", and the links pasted into the window.
    ShareActions& share() { return *share_; }
    // What a link shows: a built-in figure here at its level, level before
    // and zoom, or a pupil's generator in "Haz tu fractal". The window keeps
    // its own language.
    void openShared(const SharedState& state);
    // The area that holds the controls, as large as the factor makes it.
    QWidget& form() { return *form_; }
    // The figure's menu again, above the form.
    WindowMenuBar& menuBar() { return *menuBar_; }
    // Logical pixels of the window per pixel of the design: 1 at the design size.
    double formFactor() const { return factor_; }

    // Opens the figure canvas's menu below its middle, as the Menu key does.
    void openFigureMenu();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QWidget* build(const ControlPlace& control);
    void connectHandlers();
    template <typename Handler>
    void handle(Handler handler);
    void followState();
    void placeControls();
    int menuBarHeight() const;
    void addWindowKeys();
    void followFullScreen();
    void retranslate();

    struct Placed {
        QWidget* widget;
        const ControlPlace* place;
    };

    QWidget* form_ = nullptr;
    WindowMenuBar* menuBar_ = nullptr;
    std::vector<Placed> placed_;
    double factor_ = 1.0;
    QButtonGroup options_;
    CanvasWidget* picture1_ = nullptr;
    CanvasWidget* caja_ = nullptr;
    FigureTitleLabel* label1_ = nullptr;
    QLabel* tnivel_ = nullptr;
    QAbstractButton* aumentar_ = nullptr;
    QAbstractButton* disminuir_ = nullptr;
    std::unique_ptr<SurfaceTee> tee_;
    std::unique_ptr<WindowLogic> logic_;
    std::unique_ptr<FigureActions> actions_;
    std::unique_ptr<LevelsView> levels_;
    std::unique_ptr<MeasureActions> measures_;
    std::unique_ptr<ShownModel> shown_;
    std::unique_ptr<ConstructionPlayer> player_;
    std::unique_ptr<ProjectorActions> projector_;
    std::unique_ptr<GeneratorAction> generator_;
    std::unique_ptr<MapsAction> maps_;
    std::unique_ptr<ChaosAction> chaos_;
    std::unique_ptr<ShareActions> share_;
    std::unique_ptr<LanguageMenu> languages_;
    QAction* leaveFullScreen_ = nullptr;
    bool explained_ = false;  // an option has been chosen, so the box shows its text
};

// The look the layout was made for, the same on every system: the Fusion style,
// its marks grown with the form (ScaledStyle), and the fonts of the design or
// their metric-compatible stand-ins. Call once the application object exists,
// before the window is made.
void useWindowLook();

}  // namespace trevanos
