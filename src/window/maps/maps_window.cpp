/*
 * Builds the maps window and keeps three views in step with the editor's set: the levels drawn on
 * a CanvasWidget, the chaos game's points in a PointsView, and labels with the dimension, the
 * box-count slope and each map's share of the points. Every change to the set arrives through
 * MapsEditor::changed in mapsChanged. That method drops the cached fractal, clamps the level to
 * what the new set allows, then calls redraw and replot. Level changes go through setLevel and
 * redraw alone. The fractal cached in measured_ serves Medidas and the worksheet until the next
 * change. File dialogs and the figure's menu go through FigureActions.
 */
#include "window/maps/maps_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "canvas/twips.h"
#include "export/figure_names.h"
#include "export/maps_export.h"
#include "export/spoken_text.h"
#include "fractal/maps_fractal.h"
#include "language/spoken_numbers.h"
#include "maps/chaos_points.h"
#include "maps/map_presets.h"
#include "shown/shown_model.h"
#include "window/canvas/form_growth.h"
#include "window/canvas/canvas_widget.h"
#include "window/canvas/figure_actions.h"
#include "window/files/busy_pointer.h"
#include "window/files/figure_dialogs.h"
#include "window/files/saving.h"
#include "window/maps/maps_editor.h"
#include "window/maps/points_view.h"
#include "window/numbers/measures_window.h"
#include "window/numbers/worksheet_dialog.h"
#include "window/projector/projector_actions.h"

namespace trevanos {

namespace {

// The window's first size, which is also the reference size handed to growToFit along with
// growth_.
constexpr QSize kFirstSize(1240, 760);
// The levels' canvas a little smaller than the main window's, for the
// editor and the points to stand beside it.
constexpr double kCanvasShare = 0.8;
// Deep enough for the levels to look like the points, where the set allows it.
constexpr int kFirstLevel = 6;
// The seed the spin box starts at, so a fresh window always shows the same points.
constexpr std::uint64_t kFirstSeed = 2024;
// Highest seed the spin box allows. It must fit in an int because QSpinBox holds ints, and both
// setSeed and anotherSeed cast to int.
constexpr int kMaxSeed = 999'999'999;
// Enough for the fern's thin leaves to show, few enough to follow a drag.
constexpr std::size_t kPoints = 200'000;
// The mask the points' boxes are counted on: these points still fill its
// smallest boxes, for sets up to an area's dimension.
constexpr int kPointsMask = 512;

// WindowShortcut lets the key work anywhere in the active window, not only in the focused widget.
// The action must be added to a widget for its shortcut to fire at all.
void setAction(QAction& action, QWidget& owner, const QKeySequence& keys)
{
    action.setShortcut(keys);
    action.setShortcutContext(Qt::WindowShortcut);
    owner.addAction(&action);
}

// A set's name is the one the fractal built from it reports, so the presets list, the window title
// and the suggested file name agree.
QString presetName(const MapSet& set) { return fractalName(MapsFractal(set)); }

}  // namespace

MapsWindow::MapsWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("hazTusMapas"));
    editor_ = new MapsEditor(this);
    presets_ = new QComboBox(this);
    open_ = new QPushButton(this);
    save_ = new QPushButton(this);
    add_ = new QPushButton(this);
    remove_ = new QPushButton(this);
    probabilityLabel_ = new QLabel(this);
    probability_ = new QDoubleSpinBox(this);
    probability_->setRange(0, 1);
    probability_->setDecimals(2);
    probability_->setSingleStep(0.01);
    byArea_ = new QPushButton(this);
    presetsLabel_ = new QLabel(this);
    legend_ = new QLabel(this);
    legend_->setWordWrap(true);
    status_ = new QLabel(this);
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);
    // The status line shows only the editor's refusal messages; mapsChanged clears it on the next
    // change.
    status_->setStyleSheet(QStringLiteral("color: #b00000"));
    pointsTitle_ = new QLabel(this);
    levelsTitle_ = new QLabel(this);
    caption_ = new QLabel(this);
    caption_->setWordWrap(true);
    dimension_ = new QLabel(this);
    dimension_->setWordWrap(true);
    boxes_ = new QLabel(this);
    boxes_->setTextFormat(Qt::PlainText);
    boxes_->setWordWrap(true);
    dimension_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    shares_ = new QLabel(this);
    shares_->setWordWrap(true);
    shares_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    shares_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    seedLabel_ = new QLabel(this);
    seed_ = new QSpinBox(this);
    // Seeds run from 1 to kMaxSeed. The spin box therefore bounds every seed that replot uses.
    seed_->setRange(1, kMaxSeed);
    seed_->setValue(static_cast<int>(kFirstSeed));
    seedLabel_->setBuddy(seed_);
    another_ = new QPushButton(this);
    levelView_ = new QLabel(this);
    minus_ = new QPushButton(QStringLiteral("-"), this);
    plus_ = new QPushButton(QStringLiteral("+"), this);
    measuresButton_ = new QPushButton(this);
    points_ = new PointsView(this);
    // The canvas is made without a parent and is placed into holder_ further down; growBy gives
    // holder_ a fixed size.
    canvas_ = new CanvasWidget(nullptr, kCanvasGrey, kRed, font(), true);

    undo_ = new QAction(this);
    undo_->setShortcut(QKeySequence::Undo);
    // Undo and redo start disabled. mapsChanged enables them from the model's history on every
    // change.
    undo_->setEnabled(false);
    connect(undo_, &QAction::triggered, editor_, &MapsEditor::undo);
    addAction(undo_);
    redo_ = new QAction(this);
    // Redo takes the platform's own keys plus Ctrl+Y.
    redo_->setShortcuts(QKeySequence::keyBindings(QKeySequence::Redo) << QKeySequence(Qt::CTRL | Qt::Key_Y));
    redo_->setEnabled(false);
    connect(redo_, &QAction::triggered, editor_, &MapsEditor::redo);
    addAction(redo_);
    auto* undoButton = new QToolButton(this);
    undoButton->setDefaultAction(undo_);
    auto* redoButton = new QToolButton(this);
    redoButton->setDefaultAction(redo_);

    holder_ = new QWidget(this);
    canvas_->setParent(holder_);
    // Sizes holder_ and the canvas once, before FigureActions and ShownModel are attached to the
    // canvas. growth_ is still 0 at this point.
    grow();
    canvas_->setContextMenuPolicy(Qt::ActionsContextMenu);
    // FigureActions gets a callback rather than a value, so it always saves, copies or prints the
    // levels shown at the moment of the action.
    actions_ = std::make_unique<FigureActions>(*canvas_, [this] { return shown(); });
    // The figure's save moves to Ctrl+Shift+S, which leaves Ctrl+S free to save the set of maps.
    actions_->saveAction()->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    actions_->follow();
    setAction(openAction_, *this, QKeySequence::Open);
    setAction(saveAction_, *this, QKeySequence::Save);
    setAction(measuresAction_, *this, QKeySequence(Qt::CTRL | Qt::Key_M));
    // Medidas and the worksheet also go on the canvas's context menu, which lists the canvas's
    // actions because of ActionsContextMenu.
    canvas_->addAction(&measuresAction_);
    canvas_->addAction(&worksheet_);
    connect(&worksheet_, &QAction::triggered, this, &MapsWindow::makeWorksheet);
    // ShownModel reaches the window only through these hooks: the levels shown, a step of the
    // level, and the previous-level overlay, which needs a redraw.
    ShownWindow hooks;
    hooks.shown = [this] { return shown(); };
    hooks.changeLevel = [this](int by) { setLevel(level_ + by); };
    hooks.showPrevious = [this](bool on) {
        showPrevious_ = on;
        redraw();
    };
    shownModel_ = std::make_unique<ShownModel>(std::move(hooks), canvas_->surface());
    projector_ = std::make_unique<ProjectorActions>(
        ProjectorSource{*this, *canvas_, *shownModel_, [this]() -> FigureDialogs& { return figureDialogs(); }});

    auto* choices = new QHBoxLayout;
    choices->addWidget(presetsLabel_);
    choices->addWidget(presets_, 1);
    choices->addWidget(open_);
    choices->addWidget(save_);
    choices->addWidget(undoButton);
    choices->addWidget(redoButton);
    auto* mapRow = new QHBoxLayout;
    mapRow->addWidget(add_);
    mapRow->addWidget(remove_);
    mapRow->addSpacing(12);
    mapRow->addWidget(probabilityLabel_);
    mapRow->addWidget(probability_);
    mapRow->addWidget(byArea_);
    mapRow->addStretch(1);
    auto* seedRow = new QHBoxLayout;
    seedRow->addWidget(seedLabel_);
    seedRow->addWidget(seed_, 1);
    seedRow->addWidget(another_);
    auto* levelRow = new QHBoxLayout;
    levelRow->addWidget(minus_);
    levelRow->addWidget(levelView_);
    levelRow->addWidget(plus_);
    levelRow->addStretch(1);
    levelRow->addWidget(measuresButton_);
    auto* pointsColumn = new QVBoxLayout;
    pointsColumn->addWidget(pointsTitle_);
    pointsColumn->addWidget(points_, 1);
    pointsColumn->addLayout(seedRow);
    auto* levelsColumn = new QVBoxLayout;
    levelsColumn->addWidget(levelsTitle_);
    levelsColumn->addWidget(holder_);
    levelsColumn->addLayout(levelRow);
    levelsColumn->addStretch(1);

    auto* grid = new QGridLayout(this);
    grid->addLayout(choices, 0, 0, 1, 3);
    grid->addLayout(mapRow, 1, 0, 1, 3);
    grid->addWidget(editor_, 2, 0);
    grid->addLayout(pointsColumn, 2, 1);
    grid->addLayout(levelsColumn, 2, 2);
    grid->addWidget(legend_, 3, 0);
    grid->addWidget(caption_, 3, 1, 1, 2);
    grid->addWidget(status_, 4, 0, 1, 3);
    grid->addWidget(dimension_, 5, 0, 1, 3);
    grid->addWidget(boxes_, 6, 0, 1, 3);
    grid->addWidget(shares_, 7, 0, 1, 3);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);

    connect(editor_, &MapsEditor::changed, this, &MapsWindow::mapsChanged);
    connect(editor_, &MapsEditor::selectionChanged, this, &MapsWindow::selectionChanged);
    // A refusal's one-line reason becomes the status text.
    connect(editor_, &MapsEditor::refused, status_, &QLabel::setText);
    // The connection uses activated rather than currentIndexChanged, so choosing the same entry
    // again still applies it. choosePreset then puts the box back on its prompt.
    connect(presets_, &QComboBox::activated, this, &MapsWindow::choosePreset);
    connect(open_, &QPushButton::clicked, this, &MapsWindow::askOpen);
    connect(save_, &QPushButton::clicked, this, &MapsWindow::askSave);
    connect(&openAction_, &QAction::triggered, this, &MapsWindow::askOpen);
    connect(&saveAction_, &QAction::triggered, this, &MapsWindow::askSave);
    connect(add_, &QPushButton::clicked, editor_, &MapsEditor::addMap);
    connect(remove_, &QPushButton::clicked, editor_, &MapsEditor::removeSelected);
    // The spin box edits the selected map's probability. mapsChanged and selectionChanged set its
    // value under a QSignalBlocker, so their updates are not sent back to the editor as edits.
    connect(probability_, &QDoubleSpinBox::valueChanged, editor_, &MapsEditor::setProbability);
    connect(byArea_, &QPushButton::clicked, editor_, &MapsEditor::useAreaProbabilities);
    // A new seed replots only the points and the numbers; the levels do not depend on the seed.
    connect(seed_, &QSpinBox::valueChanged, this, [this] { replot(); });
    connect(another_, &QPushButton::clicked, this, &MapsWindow::anotherSeed);
    connect(minus_, &QPushButton::clicked, this, [this] { setLevel(level_ - 1); });
    connect(plus_, &QPushButton::clicked, this, [this] { setLevel(level_ + 1); });
    connect(measuresButton_, &QPushButton::clicked, this, &MapsWindow::openMeasures);
    connect(&measuresAction_, &QAction::triggered, this, &MapsWindow::openMeasures);
    auto* lower = new QAction(this);
    lower->setShortcut(QKeySequence(Qt::Key_Minus));
    // Plain - and + step the level. + is bound both with and without Shift, because keyboards put
    // + on different keys.
    connect(lower, &QAction::triggered, this, [this] { setLevel(level_ - 1); });
    auto* higher = new QAction(this);
    higher->setShortcuts({QKeySequence(Qt::Key_Plus), QKeySequence(Qt::SHIFT | Qt::Key_Plus)});
    connect(higher, &QAction::triggered, this, [this] { setLevel(level_ + 1); });
    addActions({lower, higher});

    // retranslate fills the presets list and ends by calling mapsChanged, so the window is already
    // drawn once here, with level_ still at 1.
    retranslate();
    // Clears the model's change history so the window opens with nothing to undo.
    editor_->forgetChanges();
    // level_ takes kFirstLevel only now. The mapsChanged call just after clamps it to the set's
    // highest level and draws at that level.
    level_ = kFirstLevel;
    mapsChanged();
    selectionChanged();
    editor_->setFocus();
    // The minimum is taken from the layout before the form grows to kFirstSize.
    setMinimumSize(layout()->minimumSize());
    resize(kFirstSize);
}

MapsWindow::~MapsWindow() = default;

void MapsWindow::setFigureDialogs(std::unique_ptr<FigureDialogs> dialogs) { actions_->setDialogs(std::move(dialogs)); }

FigureDialogs& MapsWindow::figureDialogs() { return actions_->dialogs(); }

// Builds a new MapsFractal on each call rather than using the one cached in measured_.
ShownFractal MapsWindow::shown() const
{
    return {std::make_shared<MapsFractal>(editor_->maps()), level_, showPrevious_};
}

void MapsWindow::retranslate()
{
    {
        // The blocker keeps clear and addItem from reaching choosePreset. Entry 0 is the prompt,
        // so preset i sits at index i + 1.
        const QSignalBlocker block(presets_);
        presets_->clear();
        presets_->addItem(QCoreApplication::translate("MapsWindow", "Elige uno…"));
        for (const MapSet& set : mapPresets())
            presets_->addItem(presetName(set));
    }
    presetsLabel_->setText(QCoreApplication::translate("MapsWindow", "&Ejemplos:"));
    presetsLabel_->setBuddy(presets_);
    open_->setText(QCoreApplication::translate("MapsWindow", "&Abrir…"));
    save_->setText(QCoreApplication::translate("MapsWindow", "&Guardar…"));
    undo_->setText(QCoreApplication::translate("MapsWindow", "Deshacer"));
    redo_->setText(QCoreApplication::translate("MapsWindow", "Rehacer"));
    add_->setText(QCoreApplication::translate("MapsWindow", "Añadir &mapa"));
    remove_->setText(QCoreApplication::translate("MapsWindow", "&Quitar mapa"));
    //: Of the map chosen on the editor: how likely the game is to choose it at each move.
    probabilityLabel_->setText(QCoreApplication::translate("MapsWindow", "&Probabilidad:"));
    probabilityLabel_->setBuddy(probability_);
    //: Every map's probability in proportion to its area again.
    byArea_->setText(QCoreApplication::translate("MapsWindow", "Según el á&rea"));
    seedLabel_->setText(QCoreApplication::translate("MapsWindow", "&Semilla:"));
    another_->setText(QCoreApplication::translate("MapsWindow", "&Otra tirada"));
    pointsTitle_->setText(QCoreApplication::translate("MapsWindow", "<b>Los puntos del juego del caos</b>"));
    levelsTitle_->setText(QCoreApplication::translate("MapsWindow", "<b>Los mapas nivel a nivel</b>"));
    //: Under the points and the levels, side by side.
    caption_->setText(QCoreApplication::translate(
        "MapsWindow", "Cada punto se mueve con un mapa elegido al azar. El nivel n pone el cuadrado en cada "
                      "combinación de n mapas: cuanto más alto el nivel, más se acerca a la figura que llenan "
                      "los puntos."));
    legend_->setText(QCoreApplication::translate(
        "MapsWindow", "Cada mapa lleva el cuadrado de puntos a su paralelogramo. Arrastra una esquina para "
                      "moverla o el interior para mover el mapa entero; el botón derecho lo quita."));
    measuresButton_->setText(QCoreApplication::translate("MapsWindow", "Medidas y &cajas"));
    measuresAction_.setText(QCoreApplication::translate("MapsWindow", "&Medidas"));
    worksheet_.setText(QCoreApplication::translate("MapsWindow", "&Hoja de trabajo…"));
    minus_->setToolTip(QCoreApplication::translate("MapsWindow", "Nivel anterior (-)"));
    plus_->setToolTip(QCoreApplication::translate("MapsWindow", "Nivel siguiente (+)"));
    editor_->setAccessibleName(QCoreApplication::translate("MapsWindow", "Mapas"));
    points_->setAccessibleName(QCoreApplication::translate("MapsWindow", "Los puntos del juego del caos"));
    canvas_->setAccessibleName(QCoreApplication::translate("MapsWindow", "Los mapas nivel a nivel"));
    actions_->retranslate();
    // Preset names and the window title change with the language, so the whole window is
    // refreshed.
    mapsChanged();
}

void MapsWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void MapsWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    grow();
}

// The whole form grows with the window, as "Haz tu fractal" does.
void MapsWindow::grow()
{
    growToFit(*this, kFirstSize, growth_, [this](double by) { growBy(by); });
}

void MapsWindow::growBy(double by)
{
    growth_ = by;
    // The canvas takes 80 % of the growth: at by = 1.5 the factor is 1.2.
    const double factor = by * kCanvasShare;
    // The canvas size in pixels is the figure's size in twips turned into pixels, plus 4, times
    // the factor, rounded.
    const QSize canvasSize(static_cast<int>(std::lround((double{kFigureCanvasWidth} / kTwipsPerPixel + 4) * factor)),
                           static_cast<int>(std::lround((double{kFigureCanvasHeight} / kTwipsPerPixel + 4) * factor)));
    holder_->setFixedSize(canvasSize);
    canvas_->place(QRect(QPoint(0, 0), canvasSize), factor);
    editor_->setScale(by);
    QFont font = QApplication::font(this);
    // pointSizeF is -1 for a font set in pixels, so such a font is scaled by pixel size instead. A
    // 9 pt font at by = 1.5 becomes 13.5 pt.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * by);
    else
        font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * by)));
    // Child widgets that set no font of their own inherit the grown one.
    setFont(font);
}

void MapsWindow::mapsChanged()
{
    const MapSet& set = editor_->maps();
    undo_->setEnabled(editor_->model().canUndo());
    redo_->setEnabled(editor_->model().canRedo());
    // Drops the cached fractal, so fractal() rebuilds it from the new set the next time it is
    // asked for.
    measured_.reset();
    status_->clear();
    // highest_ is at least 1, so std::clamp gets lo <= hi even for a set whose fractal reports 0.
    highest_ = std::max(1, MapsFractal(set).highest());
    level_ = std::clamp(level_, 1, highest_);
    setWindowTitle(QCoreApplication::translate("MapsWindow", "Haz tus mapas: %1").arg(presetName(set)));
    {
        // Blocked, so showing the selected map's probability is not sent back to the editor as an
        // edit. With no selection the value is left as it is.
        const QSignalBlocker block(probability_);
        const int selected = editor_->model().selected();
        if (selected >= 0)
            probability_->setValue(probabilities(set)[static_cast<std::size_t>(selected)]);
    }
    byArea_->setEnabled(!set.weights.empty());
    redraw();
    // Both calls read the new set. redraw also refreshes the level buttons and an open Medidas
    // window, and replot also refreshes the number labels.
    replot();
}

void MapsWindow::selectionChanged()
{
    const int selected = editor_->model().selected();
    probability_->setEnabled(selected >= 0);
    remove_->setEnabled(selected >= 0);
    const QSignalBlocker block(probability_);
    // With nothing selected the spin box shows 0 and has already been disabled just above.
    probability_->setValue(selected >= 0 ? probabilities(editor_->maps())[static_cast<std::size_t>(selected)] : 0);
}

void MapsWindow::setLevel(int level)
{
    // Requests out of range are clamped. At level 6 of 6, + still gives 6, so the method returns
    // without redrawing.
    const int clamped = std::clamp(level, 1, highest_);
    if (clamped == level_)
        return;
    level_ = clamped;
    redraw();
}

void MapsWindow::redraw()
{
    {
        // The inner block limits BusyPointer to the drawing onto the canvas's surface.
        const BusyPointer busy;
        const ShownFractal s = shown();
        s.fractal->draw(canvas_->surface(), s.nivel, s.previous);
    }
    canvas_->update();
    levelView_->setText(QCoreApplication::translate("MapsWindow", "Nivel %1 de %2").arg(level_).arg(highest_));
    minus_->setEnabled(level_ > 1);
    plus_->setEnabled(level_ < highest_);
    // Keeps an open Medidas window on the same fractal and level.
    followMeasures();
}

std::uint64_t MapsWindow::seed() const { return static_cast<std::uint64_t>(seed_->value()); }

void MapsWindow::setSeed(std::uint64_t seed) { seed_->setValue(static_cast<int>(seed)); }

// bounded(1, kMaxSeed) gives 1 up to kMaxSeed - 1. Setting the spin box replots through
// valueChanged, but only when the value differs.
void MapsWindow::anotherSeed() { seed_->setValue(static_cast<int>(QRandomGenerator::global()->bounded(1, kMaxSeed))); }

// The points and how many each map placed, from the same game.
void MapsWindow::replot()
{
    const MapSet& set = editor_->maps();
    points_->show(set, seed(), kPoints);
    const ChaosPoints placed = chaosPoints(set, seed(), kPoints);
    // One counter per map. placed.map holds, for each point, the index of the map that placed it,
    // so each entry must stay below the map count.
    counted_.assign(set.maps.size(), 0);
    for (const std::uint8_t m : placed.map)
        ++counted_[m];
    // The count takes a few frames: it waits for the map to be let go.
    if (!editor_->model().dragging())
        pointsSlope_ = pointsBoxCount(set, seed(), kPoints, kPointsMask).fit.slope;
    showNumbers();
}

QString MapsWindow::numbersText() const
{
    const MapSet& set = editor_->maps();
    const std::vector<double> p = probabilities(set);
    QStringList lines;
    double total = 0;
    // total is the number of points placed; when it is zero every share shows 0 %.
    for (const std::int64_t n : counted_)
        total += static_cast<double>(n);
    // Both sizes are checked because counted_ and the probabilities come from separate calls.
    for (std::size_t i = 0; i < counted_.size() && i < p.size(); ++i) {
        const Rgb c = colourOf(set, i);
        //: %1 is a coloured square, %2 the map's number, %3 and %4 percentages.
        lines << QCoreApplication::translate("MapsWindow", "%1 Mapa %2: el %3 % de los puntos, probabilidad %4 %")
                     .arg(QStringLiteral("<span style='color:#%1'>■</span>")
                              .arg((c.r << 16) | (c.g << 8) | c.b, 6, 16, QLatin1Char('0')),
                          QString::number(i + 1),
                          spokenNumber(total > 0 ? 100 * static_cast<double>(counted_[i]) / total : 0, 1),
                          spokenNumber(100 * p[i], 1));
    }
    return lines.join(QStringLiteral("<br>"));
}

QString MapsWindow::boxCountText() const
{
    //: %1 is the slope of the box count on the chaos game's points.
    return QCoreApplication::translate("MapsWindow", "Contando cajas en los puntos: D ≈ %1. Medidas cuenta las cajas "
                                                     "de los niveles.")
        .arg(spokenNumber(pointsSlope_, 2));
}

void MapsWindow::showNumbers()
{
    const CoreText note = MapsFractal(editor_->maps()).measuresNote();
    // An empty note means every map takes the square to a point, so a fixed sentence replaces the
    // dimension.
    dimension_->setText(note.empty() ? QCoreApplication::translate("MapsWindow", "Todos los mapas llevan el cuadrado a "
                                                                                 "un punto: no hay dimensión que calcular.")
                                     : spokenText(note));
    boxes_->setText(boxCountText());
    shares_->setText(numbersText());
}

void MapsWindow::choosePreset(int index)
{
    // Index 0 is the prompt, so index i applies preset i - 1, and anything outside 1 to the preset
    // count is ignored.
    if (index > 0 && index <= static_cast<int>(mapPresets().size()))
        editor_->replace(mapPresets()[static_cast<std::size_t>(index - 1)]);
    const QSignalBlocker block(presets_);
    // Back to the prompt, so the box never names a preset the maps may since have left.
    presets_->setCurrentIndex(0);
}

bool MapsWindow::openFile(const QString& path)
{
    const MapsOpened opened = openMapSet(path);
    // On failure the editor is left untouched and the error text goes into a message box.
    if (!opened.set) {
        figureDialogs().showError(this, QCoreApplication::translate("MapsWindow", "Abrir un conjunto de mapas"),
                                  opened.error);
        return false;
    }
    // replace makes the opened set a step that can be undone.
    editor_->replace(*opened.set);
    return true;
}

// A set without a name takes its file's: "mi-helecho.json" names it "Mi helecho".
bool MapsWindow::saveFile(const QString& path)
{
    MapSet set = editor_->maps();
    if (set.name.empty())
        set.name = nameOfFile(path);
    const QString error = saveMapSet(set, path);
    if (!error.isEmpty()) {
        figureDialogs().showError(this, QCoreApplication::translate("MapsWindow", "Guardar el conjunto de mapas"), error);
        return false;
    }
    // The folder is remembered only after a successful write.
    rememberFolder(path);
    // The editor's set is replaced only when the file's name was taken, which adds an undoable
    // step and a new title.
    if (!(set == editor_->maps()))
        editor_->replace(set);
    return true;
}

void MapsWindow::askOpen()
{
    const QString path = figureDialogs().askOpenPath(
        this, QCoreApplication::translate("MapsWindow", "Abrir un conjunto de mapas"), lastFolder(),
        QCoreApplication::translate("MapsWindow", "Conjunto de mapas de trevanos (*.json)"));
    // The folder is remembered only when the file actually opened.
    if (!path.isEmpty() && openFile(path))
        rememberFolder(path);
}

void MapsWindow::askSave()
{
    // The suggested file takes its stem from the set's name.
    const QString suggested =
        suggestedPath(fileStemOf(presetName(editor_->maps())), QStringLiteral(".json"));
    const QString path = figureDialogs().askFilePath(
        this, QCoreApplication::translate("MapsWindow", "Guardar el conjunto de mapas"), suggested,
        QCoreApplication::translate("MapsWindow", "Conjunto de mapas de trevanos (*.json)"));
    if (!path.isEmpty())
        saveFile(withEnding(path, QStringLiteral(".json")));
}

// "Medidas" for the maps: the table of the levels and the lab that counts
// their boxes, following every change and level while it is open.
void MapsWindow::openMeasures()
{
    // Made once and kept afterwards. followMeasures skips the window while it is hidden.
    if (!measures_)
        measures_ = std::make_unique<MeasuresWindow>(this, [this]() -> FigureDialogs& { return figureDialogs(); });
    measures_->show();
    // This call comes after show, because followMeasures ignores a hidden window.
    followMeasures();
    measures_->raise();
    measures_->activateWindow();
}

void MapsWindow::followMeasures()
{
    if (!measures_ || !measures_->isVisible())
        return;
    measures_->follow(fractal(), level_);
}

void MapsWindow::makeWorksheet() { askAndWriteFractalWorksheet(this, figureDialogs(), fractal()); }

const std::shared_ptr<const Fractal>& MapsWindow::fractal()
{
    // Built lazily and shared by Medidas and the worksheet until mapsChanged resets it, so
    // measuring one set again reuses the same fractal.
    if (!measured_)
        measured_ = std::make_shared<MapsFractal>(editor_->maps());
    return measured_;
}

}  // namespace trevanos
