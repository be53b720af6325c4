/*
 * Builds the window where a pupil makes a fractal: the generator editor at left, the figure drawn
 * from it at right, and below them the numbers of the level shown. The editor's changed signal
 * drives generatorChanged. It refreshes the controls, recomputes numbers_ and highest_, clamps
 * level_, and drops the box count and the cached fractal before redrawing. redraw draws shown() on
 * the canvas and updates the level, numbers and any open Medidas window. FigureActions, the
 * construction player, the projector and the share actions read the window through callbacks to
 * shown() and figureDialogs(), so each sees the current state when it acts.
 */
#include "window/generator/generator_window.h"

#include "language/language.h"
#include "shown/share_link.h"
#include "window/share/share_actions.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent>
#include <cmath>

#include "canvas/twips.h"
#include "export/figure_export.h"
#include "export/figure_names.h"
#include "export/generator_export.h"
#include "export/generator_words.h"
#include "export/measure_words.h"
#include "language/spoken_numbers.h"
#include "export/table_text.h"
#include "generator/generator_curve.h"
#include "generator/generator_dimension.h"
#include "fractal/generator_fractal.h"
#include "window/files/busy_pointer.h"
#include "animation/construction.h"
#include "canvas/drawing.h"
#include "window/canvas/form_growth.h"
#include "window/canvas/canvas_widget.h"
#include "window/canvas/construction_player.h"
#include "window/canvas/figure_actions.h"
#include "window/files/figure_dialogs.h"
#include "window/projector/construction_state.h"
#include "window/generator/generator_editor.h"
#include "generator/generator_name.h"
#include "window/numbers/worksheet_dialog.h"
#include "window/projector/projector_actions.h"
#include "window/numbers/measures_window.h"
#include "window/files/saving.h"

namespace trevanos {

namespace {

constexpr int kFirstLevel = 4;  // where a new generator is shown: its shape is clear, its detail too
// This value both picks the level counted and serves as the mask's side for the count itself.
constexpr int kBoxMask = 4096;  // the lab's largest mask

// The size the window opens at, and what it grows from.
constexpr QSize kFirstSize(1180, 720);

// Window context, and a place among owner's actions, let the shortcut work anywhere in the window
// without a menu holding the action.
void setAction(QAction& action, QWidget& owner, const QKeySequence& keys)
{
    action.setShortcut(keys);
    action.setShortcutContext(Qt::WindowShortcut);
    owner.addAction(&action);
}

}  // namespace

GeneratorWindow::GeneratorWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("hazTuFractal"));
    editor_ = new GeneratorEditor(this);
    presets_ = new QComboBox(this);
    initiator_ = new QComboBox(this);
    lattice_ = new QComboBox(this);
    divisions_ = new QSpinBox(this);
    // divisions_ starts with this range; generatorChanged sets its value from each generator.
    divisions_->setRange(1, kMaxDivisions);
    open_ = new QPushButton(this);
    save_ = new QPushButton(this);
    presetsLabel_ = new QLabel(this);
    nameLabel_ = new QLabel(this);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("nombre"));
    initiatorLabel_ = new QLabel(this);
    latticeLabel_ = new QLabel(this);
    legend_ = new QLabel(this);
    legend_->setWordWrap(true);
    numbersView_ = new QLabel(this);
    // Both may hold the name written in the file, markup and all.
    numbersView_->setTextFormat(Qt::PlainText);
    numbersView_->setWordWrap(true);
    numbersView_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    numbersView_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    numbersView_->setMinimumWidth(360);
    status_ = new QLabel(this);
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);
    // Refusals from the editor show here in red.
    status_->setStyleSheet(QStringLiteral("color: #b00000"));
    levelView_ = new QLabel(this);
    minus_ = new QPushButton(QStringLiteral("-"), this);
    plus_ = new QPushButton(QStringLiteral("+"), this);
    boxes_ = new QPushButton(this);
    table_ = new QPushButton(this);
    measuresButton_ = new QPushButton(this);
    // The canvas is made without a parent and put into the holder below, so the grid lays out the
    // fixed-size holder rather than the canvas.
    canvas_ = new CanvasWidget(nullptr, kCanvasGrey, kRed, font(), true);

    undo_ = new QAction(this);
    undo_->setShortcut(QKeySequence::Undo);
    // Undo stays off until generatorChanged asks the model whether there is anything to undo; redo
    // below is handled the same way.
    undo_->setEnabled(false);
    connect(undo_, &QAction::triggered, editor_, &GeneratorEditor::undo);
    addAction(undo_);
    redo_ = new QAction(this);
    // Ctrl+Y is added to the platform's redo keys, so it works where the platform does not bind
    // it.
    redo_->setShortcuts(QKeySequence::keyBindings(QKeySequence::Redo) << QKeySequence(Qt::CTRL | Qt::Key_Y));
    redo_->setEnabled(false);
    connect(redo_, &QAction::triggered, editor_, &GeneratorEditor::redo);
    addAction(redo_);
    auto* undoButton = new QToolButton(this);
    undoButton->setDefaultAction(undo_);
    auto* redoButton = new QToolButton(this);
    redoButton->setDefaultAction(redo_);

    // The figure canvas as large as the main window's, at one pixel for 15 twips.
    auto* holder = new QWidget(this);
    holder_ = holder;
    canvas_->setParent(holder);
    // grow needs holder_, set just above, and sizes the holder and canvas before the actions and
    // models below are made on the canvas.
    grow();
    canvas_->setContextMenuPolicy(Qt::ActionsContextMenu);
    // FigureActions reads the figure through shown() each time it acts, so it always gets the
    // current generator and level.
    actions_ = std::make_unique<FigureActions>(*canvas_, [this] { return shown(); });
    // Ctrl+Shift+S saves the picture, since Ctrl+S below saves the generator.
    actions_->saveAction()->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    actions_->follow();
    setAction(openAction_, *this, QKeySequence::Open);
    setAction(saveAction_, *this, QKeySequence::Save);
    setAction(measuresAction_, *this, QKeySequence(Qt::CTRL | Qt::Key_M));
    // The measures and worksheet actions join the canvas's context menu, which lists the canvas's
    // actions since the policy set above.
    canvas_->addAction(&measuresAction_);
    canvas_->addAction(&worksheet_);
    connect(&worksheet_, &QAction::triggered, this, &GeneratorWindow::makeWorksheet);
    ShownWindow hooks;
    hooks.shown = [this] { return shown(); };
    // changeLevel is relative: -1 and +1 go through setLevel, which clamps them.
    hooks.changeLevel = [this](int by) { setLevel(level_ + by); };
    hooks.showPrevious = [this](bool on) {
        showPrevious_ = on;
        redraw();
    };
    shownModel_ = std::make_unique<ShownModel>(std::move(hooks), canvas_->surface());
    // The dialogs are looked up on each call, so dialogs set later through setFigureDialogs reach
    // the player, projector and share actions too.
    const auto dialogs = [this]() -> FigureDialogs& { return figureDialogs(); };
    // The generator's GIF is drawn at the design's size, as its other pictures.
    player_ = std::make_unique<ConstructionPlayer>(*canvas_, *shownModel_, dialogs, [this](const QString& path, double) {
        // The GIF is saved from the generator and level at the moment of saving.
        return saveGeneratorAnimation(editor_->generator(), level_, path);
    });
    new ConstructionStateLine(*canvas_, *player_);
    projector_ = std::make_unique<ProjectorActions>(ProjectorSource{
        *this, *canvas_, *shownModel_, dialogs});
    share_ = std::make_unique<ShareActions>(ShareSource{
        *canvas_,
        [this]() -> std::optional<SharedState> {
            SharedState state;
            state.kind = SharedKind::Generator;
            state.generator = editor_->generator();
            state.level = level_;
            state.previous = showPrevious_;
            state.zoom = canvas_->view().zoom();
            // At zoom 1 the canvas middle is stored as the centre, whatever the view's middle is.
            state.centre = state.zoom == 1.0 ? kCanvasMiddle : canvas_->view().middle();
            state.language = spokenLanguage().toStdString();
            return state;
        },
        [this](const SharedState& state) { openShared(state); }, dialogs});
    projector_->setShare(share_.get());

    auto* choices = new QHBoxLayout;
    choices->addWidget(presetsLabel_);
    choices->addWidget(presets_, 1);
    choices->addWidget(open_);
    choices->addWidget(save_);
    choices->addWidget(undoButton);
    choices->addWidget(redoButton);
    auto* naming = new QHBoxLayout;
    naming->addWidget(nameLabel_);
    naming->addWidget(name_, 1);
    auto* shape = new QHBoxLayout;
    shape->addWidget(initiatorLabel_);
    shape->addWidget(initiator_);
    shape->addSpacing(12);
    shape->addWidget(latticeLabel_);
    shape->addWidget(lattice_);
    shape->addWidget(divisions_);
    shape->addStretch(1);
    auto* levels = new QHBoxLayout;
    levels->addWidget(minus_);
    levels->addWidget(levelView_);
    levels->addWidget(plus_);
    levels->addStretch(1);
    levels->addWidget(table_);
    levels->addWidget(boxes_);
    levels->addWidget(measuresButton_);
    auto* right = new QVBoxLayout;
    right->addWidget(numbersView_, 1);
    right->addWidget(status_);
    right->addLayout(levels);

    // Rows 0 to 2 hold the choices, the name and the shape across both columns. The editor and the
    // holder share row 3, with the holder also spanning row 4 beside the legend, and row 5 holds
    // the numbers and level buttons. Column 0 and row 3 take the spare space, so the editor grows
    // while the holder keeps its fixed size.
    auto* grid = new QGridLayout(this);
    grid->addLayout(choices, 0, 0, 1, 2);
    grid->addLayout(naming, 1, 0, 1, 2);
    grid->addLayout(shape, 2, 0, 1, 2);
    grid->addWidget(editor_, 3, 0);
    grid->addWidget(legend_, 4, 0);
    grid->addWidget(holder, 3, 1, 2, 1);
    grid->addLayout(right, 5, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(3, 1);

    connect(editor_, &GeneratorEditor::changed, this, &GeneratorWindow::generatorChanged);
    // A refusal replaces the status text. generatorChanged clears it, but the editor emits changed
    // before refused, so a refused edit still leaves its line shown.
    connect(editor_, &GeneratorEditor::refused, status_, &QLabel::setText);
    // textEdited fires only for the user's typing, so showName setting the text does not rename
    // the generator again.
    connect(name_, &QLineEdit::textEdited, editor_, &GeneratorEditor::rename);
    connect(minus_, &QPushButton::clicked, this, [this] { setLevel(level_ - 1); });
    connect(plus_, &QPushButton::clicked, this, [this] { setLevel(level_ + 1); });
    connect(open_, &QPushButton::clicked, this, &GeneratorWindow::askOpen);
    connect(save_, &QPushButton::clicked, this, &GeneratorWindow::askSave);
    connect(&openAction_, &QAction::triggered, this, &GeneratorWindow::askOpen);
    connect(&saveAction_, &QAction::triggered, this, &GeneratorWindow::askSave);
    connect(table_, &QPushButton::clicked, this, &GeneratorWindow::copyTable);
    connect(boxes_, &QPushButton::clicked, this, &GeneratorWindow::countBoxes);
    connect(&boxCounting_, &QFutureWatcher<BoxCounted>::finished, this, &GeneratorWindow::showBoxCount);
    connect(measuresButton_, &QPushButton::clicked, this, &GeneratorWindow::openMeasures);
    connect(&measuresAction_, &QAction::triggered, this, &GeneratorWindow::openMeasures);
    // activated fires only on a user's choice, not on the setCurrentIndex calls in
    // generatorChanged and choosePreset.
    connect(presets_, &QComboBox::activated, this, &GeneratorWindow::choosePreset);
    // The combo's index is cast straight to Initiator, so the items in fillChoices must keep the
    // enum's order; the lattice kinds below follow the same rule.
    connect(initiator_, &QComboBox::activated, this,
            [this](int i) { editor_->setInitiator(static_cast<Initiator>(i)); });
    const auto latticeChosen = [this] {
        editor_->setLattice({static_cast<LatticeKind>(lattice_->currentIndex()), divisions_->value()});
    };
    connect(lattice_, &QComboBox::activated, this, latticeChosen);
    // valueChanged also fires on setValue, so generatorChanged blocks divisions_ while it sets the
    // value.
    connect(divisions_, &QSpinBox::valueChanged, this, latticeChosen);
    auto* lower = new QAction(this);
    lower->setShortcut(QKeySequence(Qt::Key_Minus));
    connect(lower, &QAction::triggered, this, [this] { setLevel(level_ - 1); });
    auto* higher = new QAction(this);
    // Shift+Plus is included for keyboards where + is typed with Shift.
    higher->setShortcuts({QKeySequence(Qt::Key_Plus), QKeySequence(Qt::SHIFT | Qt::Key_Plus)});
    connect(higher, &QAction::triggered, this, [this] { setLevel(level_ + 1); });
    addActions({lower, higher});

    // The list is read once and kept for the window's life; only its names are translated again.
    presetList_ = presets();
    // retranslate fills the combos before anything selects in them, and ends with
    // generatorChanged.
    retranslate();
    // The snowflake first, the figure every lesson starts from.
    if (!presetList_.empty())
        if (const GeneratorOpened first = openGenerator(presetList_.front().path); first.generator)
            editor_->replace(*first.generator);
    // The first generator cannot be undone. generatorChanged below then turns undo and redo off to
    // match, as replace already ran it before the changes were forgotten.
    editor_->forgetChanges();
    generatorChanged();
    // setLevel clamps to highest_, so a generator with fewer levels opens at its deepest.
    setLevel(kFirstLevel);
    editor_->setFocus();
    // The form at its first size is the least it shrinks to: grown, its
    // parts would otherwise hold the window from ever shrinking back.
    setMinimumSize(layout()->minimumSize());
    resize(kFirstSize);
}

GeneratorWindow::~GeneratorWindow() = default;

// The buttons are turned off directly, as no changed signal follows forgetting.
void GeneratorWindow::forgetChanges()
{
    editor_->forgetChanges();
    undo_->setEnabled(false);
    redo_->setEnabled(false);
}

void GeneratorWindow::setFigureDialogs(std::unique_ptr<FigureDialogs> dialogs) { actions_->setDialogs(std::move(dialogs)); }

FigureDialogs& GeneratorWindow::figureDialogs() { return actions_->dialogs(); }

// A fresh GeneratorFractal is made on each call, unlike fractal(), which is cached.
ShownFractal GeneratorWindow::shown() const
{
    // Its numbers as already worked out, for the projector's line of them.
    return {std::make_shared<GeneratorFractal>(editor_->generator(), numbers_), level_, showPrevious_};
}

QAction* GeneratorWindow::previousAction() { return player_->previousAction(); }

void GeneratorWindow::fillChoices()
{
    // The blockers keep clearing and refilling from signalling. clear resets the indexes, which
    // generatorChanged, run at the end of retranslate, sets back from the generator.
    const QSignalBlocker blockPresets(presets_), blockInitiator(initiator_), blockLattice(lattice_);
    presets_->clear();
    // Item 0 is a prompt, not a preset; choosePreset skips it and returns to it.
    presets_->addItem(QCoreApplication::translate("GeneratorWindow", "Elige uno…"));
    for (const Preset& p : presetList_)
        // Translated on each language change: the list outlives the language it was read in.
        presets_->addItem(QCoreApplication::translate("Generador", p.name.toUtf8().constData()), p.path);
    initiator_->clear();
    initiator_->addItems({
        QCoreApplication::translate("GeneratorWindow", "Segmento"),
        QCoreApplication::translate("GeneratorWindow", "Triángulo"),
        QCoreApplication::translate("GeneratorWindow", "Cuadrado")});
    lattice_->clear();
    lattice_->addItems({
        QCoreApplication::translate("GeneratorWindow", "Cuadrada"),
        QCoreApplication::translate("GeneratorWindow", "Triangular"),
        QCoreApplication::translate("GeneratorWindow", "Libre")});
}

void GeneratorWindow::retranslate()
{
    fillChoices();
    presetsLabel_->setText(QCoreApplication::translate("GeneratorWindow", "&Ejemplos:"));
    presetsLabel_->setBuddy(presets_);
    //: The pupil's name for the fractal, used by the caption, the files and the worksheet.
    nameLabel_->setText(QCoreApplication::translate("GeneratorWindow", "&Nombre:"));
    nameLabel_->setBuddy(name_);
    // The placeholder is the name given to a generator with no name, so an empty field still shows
    // what the fractal is called.
    name_->setPlaceholderText(generatorName(Generator{}));
    initiatorLabel_->setText(QCoreApplication::translate("GeneratorWindow", "&Iniciador:"));
    initiatorLabel_->setBuddy(initiator_);
    latticeLabel_->setText(QCoreApplication::translate("GeneratorWindow", "&Retícula:"));
    latticeLabel_->setBuddy(lattice_);
    //: How many lattice steps there are between the generator's two ends.
    divisions_->setToolTip(QCoreApplication::translate("GeneratorWindow", "Divisiones entre los extremos"));
    open_->setText(QCoreApplication::translate("GeneratorWindow", "&Abrir…"));
    save_->setText(QCoreApplication::translate("GeneratorWindow", "&Guardar…"));
    undo_->setText(QCoreApplication::translate("GeneratorWindow", "Deshacer"));
    redo_->setText(QCoreApplication::translate("GeneratorWindow", "Rehacer"));
    boxes_->setText(QCoreApplication::translate("GeneratorWindow", "&Contar cajas"));
    table_->setText(QCoreApplication::translate("GeneratorWindow", "Copiar &tabla"));
    //: Opens the window with the table of every level and the box-counting lab.
    measuresButton_->setText(QCoreApplication::translate("GeneratorWindow", "&Medidas"));
    measuresAction_.setText(QCoreApplication::translate("GeneratorWindow", "&Medidas"));
    worksheet_.setText(QCoreApplication::translate("MeasureActions", "&Hoja de trabajo…"));
    minus_->setToolTip(QCoreApplication::translate("GeneratorWindow", "Nivel anterior (-)"));
    plus_->setToolTip(QCoreApplication::translate("GeneratorWindow", "Nivel siguiente (+)"));
    actions_->retranslate();
    if (share_)
        share_->retranslate();
    player_->retranslate();
    //: %1, %2 and %3 start the words in the colour of each mark, %4 ends them.
    legend_->setText(
        QCoreApplication::translate("GeneratorWindow", "Pulsa para añadir un punto, arrástralo para moverlo y pulsa "
                                                       "con el botón derecho para "
                        "borrarlo. El círculo de cada segmento cambia su marca: %1azul, se sustituye%4; %2gris, se "
                        "mantiene%4; %3naranja, se sustituye reflejado%4.")
                         .arg(QStringLiteral("<span style='color:#0046be'>"),
                              QStringLiteral("<span style='color:#787878'>"),
                              QStringLiteral("<span style='color:#dc6e00'>"), QStringLiteral("</span>")));
    editor_->setAccessibleName(QCoreApplication::translate("GeneratorWindow", "Generador"));
    canvas_->setAccessibleName(QCoreApplication::translate("GeneratorWindow", "Figura"));
    // generatorChanged runs again so the title, name and numbers change language too.
    generatorChanged();
}

void GeneratorWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    grow();
}

// The whole form grows with the window: the preview and the words read from the back.
void GeneratorWindow::grow()
{
    // growToFit is given the first size, the current factor, and growBy to apply a new factor.
    growToFit(*this, kFirstSize, growth_, [this](double by) { growBy(by); });
}

void GeneratorWindow::growBy(double by)
{
    // The factor is kept for the next grow.
    growth_ = by;
    // The canvas as large as the main window's, at one pixel for 15 twips, grown.
    const QSize design(kFigureCanvasWidth / kTwipsPerPixel + 4, kFigureCanvasHeight / kTwipsPerPixel + 4);
    // The design size is the canvas's twips over twips per pixel, plus 4 pixels; at a factor of
    // 1.5 each side is that times 1.5, rounded to the nearest pixel.
    const QSize canvasSize(static_cast<int>(std::lround(design.width() * by)),
                           static_cast<int>(std::lround(design.height() * by)));
    holder_->setFixedSize(canvasSize);
    canvas_->place(QRect(QPoint(0, 0), canvasSize), by);
    editor_->setScale(by);
    // The application's font for this widget is scaled, not the current one, so growing twice does
    // not compound. A font set in pixels has no point size and is scaled by pixels instead.
    QFont font = QApplication::font(this);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * by);
    else
        font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * by)));
    setFont(font);
}

void GeneratorWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void GeneratorWindow::generatorChanged()
{
    const Generator& g = editor_->generator();
    {
        // Blocked so that matching the controls to the generator does not send setInitiator or
        // setLattice back into the editor.
        const QSignalBlocker blockInitiator(initiator_), blockLattice(lattice_), blockDivisions(divisions_);
        initiator_->setCurrentIndex(static_cast<int>(g.initiator));
        lattice_->setCurrentIndex(static_cast<int>(g.lattice.kind));
        divisions_->setValue(g.lattice.divisions);
        // A free lattice takes no divisions, so the spin box is off.
        divisions_->setEnabled(g.lattice.kind != LatticeKind::Free);
    }
    undo_->setEnabled(editor_->model().canUndo());
    redo_->setEnabled(editor_->model().canRedo());
    // The numbers are worked out once per change here; shown(), fractal() and the text all read
    // numbers_.
    numbers_ = generatorNumbers(g);
    highest_ = highestLevel(g);
    // A generator with fewer levels than the one shown brings level_ down to its deepest.
    level_ = std::clamp(level_, 1, highest_);
    // Any count under way is cancelled and its text dropped. Resetting measured_ makes fractal()
    // build anew, which is how showBoxCount tells that a finished count is stale.
    boxCounting_.cancel();
    boxCount_.clear();
    measured_.reset();
    status_->clear();
    setWindowTitle(QCoreApplication::translate("GeneratorWindow", "Haz tu fractal: %1").arg(generatorName(g)));
    showName();
    redraw();
}

// The name as every face says it: an example's, and the default one, in the
// language spoken, a pupil's as written, so that the text being typed, which
// is the name already, keeps its cursor.
void GeneratorWindow::showName()
{
    const Generator& g = editor_->generator();
    // An empty name leaves the field empty, with its placeholder showing.
    const QString shown = g.name.empty() ? QString() : generatorName(g);
    if (name_->text() != shown)
        name_->setText(shown);
}

void GeneratorWindow::setLevel(int level)
{
    // With highest_ 6, a level of 7 becomes 6 and 0 becomes 1; a level already shown returns
    // without redrawing.
    const int clamped = std::clamp(level, 1, highest_);
    if (clamped == level_)
        return;
    level_ = clamped;
    redraw();
}

void GeneratorWindow::redraw()
{
    player_->abandon();  // the redraw shows the figure whole
    {
        const BusyPointer busy;
        // The whole figure is drawn on the canvas's surface under a busy pointer, then the widget
        // is asked to repaint.
        drawWhole(canvas_->surface(), shown());
    }
    canvas_->update();
    // The text reads like "Nivel 4 de 7"; - and + are turned off at the ends.
    levelView_->setText(QCoreApplication::translate("GeneratorWindow", "Nivel %1 de %2").arg(level_).arg(highest_));
    minus_->setEnabled(level_ > 1);
    plus_->setEnabled(level_ < highest_);
    showNumbers();
    // A visible Medidas window follows the new level.
    followMeasures();
}

QString GeneratorWindow::numbersText() const
{
    QStringList lines = generatorLevelLines(editor_->generator(), numbers_, level_);
    // The box count, or its "Contando cajas…" line while it runs, follows the level's lines.
    if (!boxCount_.isEmpty())
        lines << boxCount_;
    return lines.join(QLatin1Char('\n'));
}

QString GeneratorWindow::boxCountText() const { return boxCount_; }

void GeneratorWindow::showNumbers() { numbersView_->setText(numbersText()); }

void GeneratorWindow::choosePreset(int index)
{
    // Item 0, the prompt, opens nothing; a failed open shows its error in openFile.
    if (index > 0)
        openFile(presets_->itemData(index).toString());
    // The combo goes back to its prompt, so it works as a menu of examples.
    const QSignalBlocker block(presets_);
    presets_->setCurrentIndex(0);
}

void GeneratorWindow::openShared(const SharedState& state)
{
    // Links to other kinds of figure go to openElsewhere_ when one is set, and are dropped
    // otherwise.
    if (state.kind != SharedKind::Generator) {
        if (openElsewhere_)
            openElsewhere_(state);
        return;
    }
    // replace runs generatorChanged, which clamps level_, before setLevel takes the link's level.
    editor_->replace(state.generator);
    setLevel(state.level);
    // The previous level's display is set only when it differs from the link's.
    if (shownModel_->showsPrevious() != state.previous)
        shownModel_->setShowPrevious(state.previous);
    canvas_->showAbout(state.zoom, state.centre);
    show();
    raise();
    activateWindow();
}

bool GeneratorWindow::openFile(const QString& path)
{
    const GeneratorOpened opened = openGenerator(path);
    if (!opened.generator) {
        figureDialogs().showError(this, QCoreApplication::translate("GeneratorWindow", "Abrir un generador"), opened.error);
        return false;
    }
    // The opened generator replaces the shown one as an edit that can be undone.
    editor_->replace(*opened.generator);
    return true;
}

// A file named after the generator keeps its name as the pupil wrote it; one
// named otherwise in the dialog names the generator ("mi-copo.json", "Mi copo").
bool GeneratorWindow::saveFile(const QString& path)
{
    Generator g = editor_->generator();
    // With the generator named "Mi copo", "mi-copo.json" keeps that name, while saving as
    // "otro.json" takes the name nameOfFile gives that file.
    if (QFileInfo(path).completeBaseName() != fileStemOf(generatorName(g)))
        g.name = nameOfFile(path);
    const QString error = saveGenerator(g, path);
    if (!error.isEmpty()) {
        figureDialogs().showError(this, QCoreApplication::translate("GeneratorWindow", "Guardar el generador"), error);
        return false;
    }
    rememberFolder(path);
    // The editor takes the renamed generator only when the name changed, as an edit that can be
    // undone.
    if (!(g == editor_->generator()))
        editor_->replace(g);
    return true;
}

void GeneratorWindow::askOpen()
{
    const QString path = figureDialogs().askOpenPath(
        this, QCoreApplication::translate("GeneratorDialogs", "Abrir un generador"), lastFolder(),
        QCoreApplication::translate("GeneratorDialogs", "Generador de trevanos (*.json)"));
    // The folder is remembered only when the file opened.
    if (!path.isEmpty() && openFile(path))
        rememberFolder(path);
}

void GeneratorWindow::askSave()
{
    // A name of signs alone gives no file name: the one for no name is
    // suggested rather than a hidden ".json".
    const QString suggested = suggestedPath(generatorFileStem(editor_->generator()), QStringLiteral(".json"));
    const QString path =
        figureDialogs().askFilePath(this, QCoreApplication::translate("GeneratorWindow", "Guardar el generador"), suggested,
                                    QCoreApplication::translate("GeneratorWindow", "Generador de trevanos (*.json)"));
    if (!path.isEmpty())
        saveFile(withEnding(path, QStringLiteral(".json")));
}

// The table of every level, as "Medidas" copies a built-in figure's.
void GeneratorWindow::copyTable() { QApplication::clipboard()->setText(tabbedText(sheetRows(fractal()->measures()))); }

// The lab's count, beside the similarity dimension, on the deepest level:
// the shallow ones have too few pieces for the boxes to see the fractal. It
// is Medidas' lab's own count, fitted where the shifted grids agree best, on
// a worker thread as there, and on the deepest level whose strokes the mask
// takes in about a second.
void GeneratorWindow::countBoxes()
{
    // One count runs at a time: the button is off while it runs, and a second call returns here.
    if (boxCounting_.isRunning())
        return;
    //: Shown while the boxes are counted.
    boxCount_ = QCoreApplication::translate("GeneratorWindow", "Contando cajas…");
    boxes_->setEnabled(false);
    showNumbers();
    // The worker gets its own shared pointer to the fractal and a copy of highest_, so it touches
    // nothing of the window. The pointer also marks which generator the result belongs to.
    boxCounting_.setFuture(QtConcurrent::run([f = fractal(), highest = highest_] {
        const int nivel = f->countableLevel(highest, kBoxMask);
        return BoxCounted{f->boxCount(nivel, kBoxMask).result, nivel, f};
    }));
}

void GeneratorWindow::showBoxCount()
{
    boxes_->setEnabled(true);
    // A cancelled count, or one with no result, only turns the button back on.
    if (boxCounting_.isCanceled() || boxCounting_.future().resultCount() == 0)
        return;
    const BoxCounted counted = boxCounting_.result();
    // fractal() returns a new object after any change, so a count of an older generator fails this
    // test.
    if (counted.fractal != fractal())
        return;  // changed while it was counted
    const FractalDimension d = counted.fractal->dimension();
    const QString level = QString::number(counted.nivel);
    const QString slope = spokenNumber(counted.result.fit.slope, 2);
    // The slope is shown to 2 digits, and the similarity dimension, when there is one, to 4.
    boxCount_ = d.value ? QCoreApplication::translate("GeneratorWindow",
                                                      "Contando cajas en el nivel %1: D ≈ %2 (la semejanza da %3).")
                              .arg(level, slope, spokenNumber(*d.value, 4))
                        : QCoreApplication::translate("GeneratorWindow", "Contando cajas en el nivel %1: D ≈ %2.")
                              .arg(level, slope);
    // When the count was made below the deepest level, the line adds why.
    if (counted.nivel < highest_)
        //: Follows the box count when it was made on a level below the deepest.
        boxCount_ += QLatin1Char(' ') + QCoreApplication::translate("GeneratorWindow",
                                                                    "El nivel %1 tiene demasiados trazos largos para "
                                                                    "contarlos en poco tiempo.")
                                            .arg(highest_);
    showNumbers();
}

// "Medidas" for the pupil's generator: the built-in figures' window with its
// table and lab, following every change and level while it is open.
void GeneratorWindow::openMeasures()
{
    // The Medidas window is made on first open and kept for later ones.
    if (!measures_)
        measures_ = std::make_unique<MeasuresWindow>(this, [this]() -> FigureDialogs& { return figureDialogs(); });
    measures_->show();
    // follow comes after show, as followMeasures skips a hidden window.
    followMeasures();
    measures_->raise();
    measures_->activateWindow();
}

void GeneratorWindow::makeWorksheet()
{
    askAndWriteGeneratorWorksheet(this, figureDialogs(), editor_->generator());
}

void GeneratorWindow::followMeasures()
{
    // A hidden window is not updated; openMeasures brings it up to date when it is shown again.
    if (!measures_ || !measures_->isVisible())
        return;
    measures_->follow(fractal(), level_);
}

const std::shared_ptr<const Fractal>& GeneratorWindow::fractal()
{
    // The fractal is built on first use after each change, and shared by the table, the box count
    // and Medidas until generatorChanged resets it.
    if (!measured_)
        measured_ = std::make_shared<GeneratorFractal>(editor_->generator(), numbers_);
    return measured_;
}

}  // namespace trevanos
