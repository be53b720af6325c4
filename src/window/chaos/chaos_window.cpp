/*
 * Runs the chaos game's window: the board on the left, and on the right the setup form, the die,
 * the throw buttons, the seed, the counts, the triangle's area and the file commands. Edits of the
 * form become a new setup through applyControls() or choosePreset(), and every new setup or seed
 * goes through started(), which empties the boards, sizes the die and refreshes the texts. A
 * single throw is played in the game first and drawn only when the die lands; batches and the
 * timed run draw at once. showTexts() keeps the labels and any visible projector in step.
 */
#include "window/chaos/chaos_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "chaos/chaos_presets.h"
#include "export/chaos_export.h"
#include "export/chaos_worksheet.h"
#include "export/figure_export.h"
#include "export/figure_names.h"
#include "language/spoken_numbers.h"
#include "window/chaos/chaos_board.h"
#include "window/chaos/chaos_die.h"
#include "window/chaos/chaos_projector.h"
#include "chaos/chaos_text.h"
#include "window/chaos/chaos_words.h"
#include "window/files/busy_pointer.h"
#include "window/files/figure_dialogs.h"
#include "window/files/saving.h"
#include "window/share/share_actions.h"
#include "language/language.h"

namespace trevanos {

namespace {

// The first game's seed, also the seed box's first value.
constexpr std::uint64_t kFirstSeed = 2024;
// The seed box's upper bound, which anotherSeed() also draws below.
constexpr int kMaxSeed = 999'999'999;
// The batch sizes of the three many-throw buttons, in button order.
constexpr std::array kMany{10, 100, 10'000};
// A run tick every 16 ms, about 62 a second.
constexpr int kRunMs = 16;

}  // namespace

ChaosWindow::ChaosWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), game_(presetSetup(ChaosPreset::Triangle), kFirstSeed),
      dialogs_(standardFigureDialogs())
{
    setObjectName(QStringLiteral("juegoDelCaos"));
    build();
    retranslate();
    showControls();
    // showControls() and the preset index need the boxes filled by retranslate(), so they come
    // after it; started() then readies the board and the die for the first game.
    preset_->setCurrentIndex(presetOf(game_.setup()));
    started();
    resize(1100, 720);
}

ChaosWindow::~ChaosWindow() = default;

void ChaosWindow::build()
{
    board_ = new ChaosBoard(game_, this);
    die_ = new ChaosDie(this);
    presetLabel_ = new QLabel(this);
    preset_ = new QComboBox(this);
    verticesLabel_ = new QLabel(this);
    vertices_ = new QSpinBox(this);
    vertices_->setRange(kMinVertices, kMaxVertices);
    ratioLabel_ = new QLabel(this);
    ratioChoice_ = new QComboBox(this);
    ratio_ = new QDoubleSpinBox(this);
    ratio_->setRange(0.05, 0.95);
    ratio_->setDecimals(3);
    ratio_->setSingleStep(0.01);
    ruleLabel_ = new QLabel(this);
    rule_ = new QComboBox(this);
    midpoints_ = new QCheckBox(this);
    centre_ = new QCheckBox(this);
    dieNote_ = new QLabel(this);
    moveText_ = new QLabel(this);
    for (QLabel* l : {dieNote_, moveText_})
        l->setWordWrap(true);
    throw_ = new QPushButton(this);
    throw_->setDefault(true);
    for (QPushButton*& b : many_)
        b = new QPushButton(this);
    run_ = new QPushButton(this);
    run_->setCheckable(true);
    restart_ = new QPushButton(this);
    seedLabel_ = new QLabel(this);
    seed_ = new QSpinBox(this);
    seed_->setRange(1, kMaxSeed);
    seed_->setValue(static_cast<int>(kFirstSeed));
    another_ = new QPushButton(this);
    project_ = new QPushButton(this);
    counts_ = new QLabel(this);
    counts_->setTextFormat(Qt::RichText);
    areaLabel_ = new QLabel(this);
    areaLevels_ = new QSpinBox(this);
    areaLevels_->setRange(0, 12);
    areaLevels_->setValue(3);
    area_ = new QLabel(this);
    area_->setWordWrap(true);
    area_->setTextFormat(Qt::RichText);

    auto* form = new QGridLayout;
    // Each row puts a label and its field on the next free row and makes the label's mnemonic
    // focus the field.
    const auto row = [form](QLabel* label, QWidget* field) {
        const int r = form->rowCount();
        form->addWidget(label, r, 0);
        form->addWidget(field, r, 1);
        label->setBuddy(field);
    };
    row(presetLabel_, preset_);
    row(verticesLabel_, vertices_);
    row(ratioLabel_, ratioChoice_);
    // The typed fraction gets a row of its own under the ratio choice, with no label.
    form->addWidget(ratio_, form->rowCount(), 1);
    row(ruleLabel_, rule_);
    form->addWidget(midpoints_, form->rowCount(), 0, 1, 2);
    form->addWidget(centre_, form->rowCount(), 0, 1, 2);

    auto* dieRow = new QHBoxLayout;
    dieRow->addWidget(die_, 0, Qt::AlignTop);
    auto* dieWords = new QVBoxLayout;
    dieWords->addWidget(dieNote_);
    dieWords->addWidget(moveText_);
    dieWords->addStretch();
    dieRow->addLayout(dieWords, 1);

    auto* throws = new QGridLayout;
    throws->addWidget(throw_, 0, 0);
    // The batch buttons fill the grid round Throw: k = 0 and 1 go to row 0, columns 1 and 2; k = 2
    // to row 1, column 0, beside Run and Restart.
    for (int k = 0; k < 3; ++k)
        throws->addWidget(many_[k], k < 2 ? 0 : 1, k < 2 ? k + 1 : 0);
    throws->addWidget(run_, 1, 1);
    throws->addWidget(restart_, 1, 2);
    throws->addWidget(project_, 2, 0);

    auto* seedRow = new QHBoxLayout;
    seedRow->addWidget(seedLabel_);
    seedRow->addWidget(seed_, 1);
    seedRow->addWidget(another_);
    seedLabel_->setBuddy(seed_);

    auto* areaRow = new QHBoxLayout;
    areaRow->addWidget(areaLabel_);
    areaRow->addWidget(areaLevels_);
    areaRow->addStretch();
    areaLabel_->setBuddy(areaLevels_);

    // The files' commands answer their keys anywhere in the window, and are
    // the board's menu and a row of buttons, named without their mnemonics,
    // which the game's controls already use.
    auto* files = new QHBoxLayout;
    // The worksheet's empty key sequence gives it no shortcut; it is reached by its button and the
    // menu.
    const std::array<std::pair<QAction*, QKeySequence>, 4> commands{{{&save_, QKeySequence::Save},
                                                                    {&copy_, QKeySequence::Copy},
                                                                    {&print_, QKeySequence::Print},
                                                                    {&worksheet_, QKeySequence()}}};
    for (std::size_t k = 0; k < commands.size(); ++k) {
        QAction* a = commands[k].first;
        a->setShortcut(commands[k].second);
        a->setShortcutContext(Qt::WindowShortcut);
        board_->addAction(a);
        // Each button triggers its action, so keys, menu and buttons all run one slot.
        fileButtons_[k] = new QPushButton(this);
        connect(fileButtons_[k], &QPushButton::clicked, a, &QAction::trigger);
        files->addWidget(fileButtons_[k]);
    }
    // The board's right-click menu lists the actions added to it above, the share actions
    // included.
    board_->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(&save_, &QAction::triggered, this, &ChaosWindow::saveImage);
    connect(&copy_, &QAction::triggered, this, &ChaosWindow::copyImage);
    connect(&print_, &QAction::triggered, this, &ChaosWindow::printGame);
    connect(&worksheet_, &QAction::triggered, this, &ChaosWindow::makeWorksheet);
    // The dialogs are reached through a function on each use, so dialogs replaced later by
    // setDialogs() are the ones the share actions use.
    share_ = std::make_unique<ShareActions>(ShareSource{
        *board_, [this]() -> std::optional<SharedState> { return sharedState(); },
        [this](const SharedState& state) { openShared(state); }, [this]() -> FigureDialogs& { return *dialogs_; }});
    // Paste hands the clipboard's text to the share actions from anywhere in the window.
    connect(new QShortcut(QKeySequence::Paste, this), &QShortcut::activated, this,
            [this] { share_->paste(this, QApplication::clipboard()->text()); });

    auto* panel = new QVBoxLayout;
    panel->addLayout(form);
    panel->addLayout(dieRow);
    panel->addLayout(throws);
    panel->addLayout(seedRow);
    panel->addWidget(counts_);
    panel->addLayout(areaRow);
    panel->addWidget(area_);
    panel->addStretch();
    panel->addLayout(files);

    auto* whole = new QHBoxLayout(this);
    whole->addWidget(board_, 3);
    whole->addLayout(panel, 2);

    // activated fires only on the user's choice, so setting preset_'s index in code never runs
    // choosePreset().
    connect(preset_, &QComboBox::activated, this, &ChaosWindow::choosePreset);
    // valueChanged fires on code's sets too, which is why showControls() blocks this box before
    // setting it.
    connect(vertices_, &QSpinBox::valueChanged, this, &ChaosWindow::applyControls);
    connect(ratioChoice_, &QComboBox::activated, this, [this](int choice) {
        // The fraction shown follows the choice, which stays chosen.
        const QSignalBlocker block(ratio_);
        // A named ratio sets its fraction, the touching choice works one out from the corners'
        // count, and the typed choice leaves the box and moves focus into it; the blocker keeps
        // ratio_'s handler from switching the choice to typed.
        if (choice < static_cast<int>(kNamedRatios.size()))
            ratio_->setValue(kNamedRatios[static_cast<std::size_t>(choice)]);
        else if (choice == kTouchingChoice)
            ratio_->setValue(touchingRatio(vertices_->value()));
        else
            ratio_->setFocus();
        applyControls();
    });
    connect(ratio_, &QDoubleSpinBox::valueChanged, this, [this] {
        // Any change of the fraction reaching this handler, typed or stepped, marks the choice as
        // typed; code that sets it for a named choice blocks the box first.
        ratioChoice_->setCurrentIndex(kTypedChoice);
        applyControls();
    });
    connect(rule_, &QComboBox::activated, this, &ChaosWindow::applyControls);
    connect(midpoints_, &QCheckBox::toggled, this, &ChaosWindow::applyControls);
    connect(centre_, &QCheckBox::toggled, this, &ChaosWindow::applyControls);
    connect(throw_, &QPushButton::clicked, this, &ChaosWindow::throwOnce);
    for (std::size_t k = 0; k < kMany.size(); ++k)
        connect(many_[k], &QPushButton::clicked, this, [this, k] { throwMany(kMany[k]); });
    // The checkable button is the run's only switch: unchecking it, as started(), hideEvent() and
    // a full game do, stops the timer.
    connect(run_, &QPushButton::toggled, this, [this](bool on) {
        if (on)
            runner_.start();
        else
            runner_.stop();
    });
    runner_.setInterval(kRunMs);
    connect(&runner_, &QTimer::timeout, this, &ChaosWindow::run);
    // Plays the same seed again from an empty board.
    connect(restart_, &QPushButton::clicked, this, [this] {
        game_.restart(game_.seed());
        started();
    });
    // A new seed restarts the game; anotherSeed() gets here through the box, while openShared()
    // blocks the box and restarts on its own.
    connect(seed_, &QSpinBox::valueChanged, this, [this](int seed) {
        game_.restart(static_cast<std::uint64_t>(seed));
        started();
    });
    connect(another_, &QPushButton::clicked, this, &ChaosWindow::anotherSeed);
    connect(project_, &QPushButton::clicked, this, &ChaosWindow::project);
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this, &ChaosWindow::project);
    connect(die_, &ChaosDie::landed, this, &ChaosWindow::landed);
    connect(areaLevels_, &QSpinBox::valueChanged, this, &ChaosWindow::showTexts);
    // A dragged corner changes only the setup's vertices; the preset box is cleared as the shape
    // is no longer a preset's, and the board draws without the move and without fitting again, so
    // its scale holds during the drag.
    connect(board_, &ChaosBoard::vertexMoved, this, [this](int vertex, ChaosPoint to) {
        ChaosSetup s = game_.setup();
        s.vertices[static_cast<std::size_t>(vertex)] = to;
        game_.setSetup(std::move(s));
        preset_->setCurrentIndex(-1);
        moveShown_ = false;
        board_->follow(false);
        showTexts();
    });
    connect(board_, &ChaosBoard::vertexDropped, this, [this] {
        // Only on the drop are the boards fitted to the new corners.
        board_->refit();
        if (projector_)
            projector_->board()->refit();
    });
}

void ChaosWindow::retranslate()
{
    setWindowTitle(QCoreApplication::translate("ChaosWindow", "Juego del caos"));
    presetLabel_->setText(QCoreApplication::translate("ChaosWindow", "&Ejemplo:"));
    // clear() loses each box's index, so it is read first and set again on the refill; on the
    // constructor's call the boxes are empty (index -1), so the preset stays unselected while the
    // ratio and the rule fall to their first items.
    const int preset = preset_->currentIndex();
    preset_->clear();
    preset_->addItems({QCoreApplication::translate("ChaosWindow", "Triángulo de Sierpinski"), QCoreApplication::translate("ChaosWindow", "Alfombra de Sierpinski"), QCoreApplication::translate("ChaosWindow", "Pentágono"),
                       QCoreApplication::translate("ChaosWindow", "Cuadrado sin repetir vértice"),
                       //: The Barnsley fern's four maps played as the game: a map rolled by its probability each time.
                       QCoreApplication::translate("ChaosWindow", "Los mapas del helecho")});
    preset_->setCurrentIndex(preset);
    verticesLabel_->setText(QCoreApplication::translate("ChaosWindow", "&Vértices:"));
    ratioLabel_->setText(QCoreApplication::translate("ChaosWindow", "&Cada tirada, el punto avanza:"));
    const int choice = ratioChoice_->currentIndex();
    ratioChoice_->clear();
    ratioChoice_->addItems({QCoreApplication::translate("ChaosWindow", "la mitad del camino (1/2)"), QCoreApplication::translate("ChaosWindow", "un tercio del camino (1/3)"),
                            QCoreApplication::translate("ChaosWindow", "dos tercios del camino (2/3)"), QCoreApplication::translate("ChaosWindow", "lo justo para que las copias se toquen"),
                            QCoreApplication::translate("ChaosWindow", "otra parte del camino, escrita")});
    ratioChoice_->setCurrentIndex(std::max(choice, 0));
    ruleLabel_->setText(QCoreApplication::translate("ChaosWindow", "&Regla:"));
    const int rule = rule_->currentIndex();
    rule_->clear();
    rule_->addItems({QCoreApplication::translate("ChaosWindow", "cualquier vértice"), QCoreApplication::translate("ChaosWindow", "nunca el mismo vértice dos veces seguidas"),
                     QCoreApplication::translate("ChaosWindow", "nunca el vértice opuesto al anterior")});
    rule_->setCurrentIndex(std::max(rule, 0));
    midpoints_->setText(QCoreApplication::translate("ChaosWindow", "Los puntos &medios de los lados también son vértices"));
    centre_->setText(QCoreApplication::translate("ChaosWindow", "El centro t&ambién es un vértice"));
    throw_->setText(QCoreApplication::translate("ChaosWindow", "&Tirar"));
    for (std::size_t k = 0; k < kMany.size(); ++k)
        many_[k]->setText(QCoreApplication::translate("ChaosWindow", "%1 tiradas").arg(spokenNumber(qlonglong{kMany[k]})));
    run_->setText(QCoreApplication::translate("ChaosWindow", "&Hasta que pare"));
    restart_->setText(QCoreApplication::translate("ChaosWindow", "Empezar de &nuevo"));
    seedLabel_->setText(QCoreApplication::translate("ChaosWindow", "&Semilla:"));
    another_->setText(QCoreApplication::translate("ChaosWindow", "&Otra tirada"));
    //: Shows the game's board full screen, large, for the class.
    project_->setText(QCoreApplication::translate("ChaosWindow", "&Proyectar (F5)"));
    areaLabel_->setText(QCoreApplication::translate("ChaosWindow", "Niveles del triángulo:"));
    save_.setText(QCoreApplication::translate("FigureActions", "&Guardar imagen…"));
    copy_.setText(QCoreApplication::translate("FigureActions", "&Copiar"));
    print_.setText(QCoreApplication::translate("FigureActions", "&Imprimir…"));
    worksheet_.setText(QCoreApplication::translate("MeasureActions", "&Hoja de trabajo…"));
    if (share_)
        share_->retranslate();
    const std::array<QAction*, 4> commands{&save_, &copy_, &print_, &worksheet_};
    for (std::size_t k = 0; k < commands.size(); ++k)
        fileButtons_[k]->setText(QString(commands[k]->text()).remove(QLatin1Char('&')));
    // The game's own texts are written again in the new language.
    showTexts();
}

void ChaosWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// The texts grow with the window from its first size on, so that the game
// reads from the back of the class when maximised.
void ChaosWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitTexts();
}

void ChaosWindow::fitTexts()
{
    // The factor is the smaller of width / 1100 and height / 720, never below 1: at 1920 × 1080 it
    // is min(1.745, 1.5) = 1.5, so a 10 pt font becomes 15 pt and the die 108 pixels.
    const double grow = std::max(1.0, std::min(width() / 1100.0, height() / 720.0));
    QFont font = QApplication::font(this);
    // A font set in pixels has no point size, so that one is scaled by its pixel size instead.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * grow);
    else
        font.setPixelSize(qRound(font.pixelSize() * grow));
    // Set only on a change, so a resize that keeps the factor leaves the fonts alone.
    if (font != this->font())
        setFont(font);
    const int die = qRound(72 * grow);
    die_->setFixedSize(die, die);
}

void ChaosWindow::hideEvent(QHideEvent* event)
{
    // Hiding stops the run and closes the projector, so no timer plays on while the window is
    // away.
    run_->setChecked(false);
    if (projector_)
        projector_->close();
    QWidget::hideEvent(event);
}

// The controls as the game is set up.
void ChaosWindow::showControls()
{
    const ChaosSetup& s = game_.setup();
    // Blocked so that setting the controls to the game runs none of their handlers,
    // applyControls() among them.
    const QSignalBlocker b1(vertices_), b2(ratio_), b3(ratioChoice_), b4(rule_), b5(midpoints_), b6(centre_);
    vertices_->setValue(static_cast<int>(s.vertices.size()));
    ratio_->setValue(s.ratio);
    ratioChoice_->setCurrentIndex(ratioChoiceOf(s));
    rule_->setCurrentIndex(static_cast<int>(s.rule));
    midpoints_->setChecked(s.midpoints);
    centre_->setChecked(s.centre);
    // A set of maps has no polygon: its own rule is its maps'.
    for (QWidget* w : std::initializer_list<QWidget*>{vertices_, ratioChoice_, ratio_, rule_, midpoints_, centre_})
        w->setEnabled(!s.maps);
    // The share actions are told that the game's setup may have changed.
    if (share_)
        share_->follow();
}

// The game as the controls set it up, played again from the start; the
// corners keep where they were dragged while their number stays.
void ChaosWindow::applyControls()
{
    ChaosSetup s = game_.setup();
    const int n = vertices_->value();
    if (static_cast<int>(s.vertices.size()) != n) {
        s.vertices = regularPolygon(n);
        // The touching copies' fraction follows the corners' number.
        if (ratioChoice_->currentIndex() == kTouchingChoice) {
            const QSignalBlocker block(ratio_);
            // Blocked, since a set here would otherwise flip the choice to typed through ratio_'s
            // handler.
            ratio_->setValue(touchingRatio(n));
        }
    }
    s.ratio = ratioOfChoice(ratioChoice_->currentIndex(), n, ratio_->value());
    // A rule box with nothing chosen (-1) counts as the first rule.
    s.rule = static_cast<ChaosRule>(std::max(rule_->currentIndex(), 0));
    s.midpoints = midpoints_->isChecked();
    s.centre = centre_->isChecked();
    game_.setSetup(std::move(s));
    // The preset box shows the preset this setup matches, if any.
    preset_->setCurrentIndex(presetOf(game_.setup()));
    started();
}

void ChaosWindow::choosePreset(int index)
{
    // Negative or out-of-range indexes leave the game as it is.
    if (index < 0 || index >= static_cast<int>(kChaosPresets.size()))
        return;
    preset_->setCurrentIndex(index);
    game_.setSetup(presetSetup(kChaosPresets[static_cast<std::size_t>(index)]));
    showControls();
    started();
}

void ChaosWindow::project()
{
    if (!projector_) {
        // Made once, on first use, as a child of this window on the same game; its Space throws
        // and its Enter toggles the run button, whose handler starts or stops the timer.
        projector_ = new ChaosProjector(game_, this);
        connect(projector_, &ChaosProjector::throwOnce, this, &ChaosWindow::throwOnce);
        connect(projector_, &ChaosProjector::runOrStop, run_, &QPushButton::toggle);
    }
    projector_->present(this);
    projector_->board()->refit();
    // Called after present(), as showTexts() feeds the projector only while it is visible.
    showTexts();
}

// bounded(1, kMaxSeed) gives 1 to kMaxSeed - 1; the value reaches the game through the seed box's
// handler, and a draw equal to the present seed changes nothing.
void ChaosWindow::anotherSeed() { seed_->setValue(static_cast<int>(QRandomGenerator::global()->bounded(1, kMaxSeed))); }

// A game started again: the board empty, the die with as many faces as it needs.
void ChaosWindow::started()
{
    run_->setChecked(false);
    moveShown_ = false;
    // The die's face count comes from the number of targets, not of corners.
    die_->setFaces(dieFaces(static_cast<int>(game_.targets().size())));
    board_->refit();
    if (projector_)
        projector_->board()->refit();
    showTexts();
}

void ChaosWindow::throwOnce()
{
    // A throw while the die still tumbles first lands the earlier throw, so no move goes undrawn.
    if (die_->rolling())
        landed();
    // A full game takes no more throws.
    if (game_.full())
        return;
    // The move is made in the game now; the die only shows it, and the board draws it in landed().
    const ChaosMove m = game_.move();
    die_->roll(m.face);
    showTexts();
}

// The die has stopped: the move it named is drawn and told.
void ChaosWindow::landed()
{
    // showFace() stops a tumble that is cut short without a second landed(), so this also serves
    // for early landings.
    if (const auto& m = game_.lastMove())
        die_->showFace(m->face);
    moveShown_ = true;
    board_->follow(true);
    showTexts();
}

void ChaosWindow::throwMany(int moves)
{
    if (die_->rolling())
        landed();
    // A batch plays at once: no tumble, only the last throw's face, and no move drawn.
    game_.play(moves);
    if (const auto& m = game_.lastMove())
        die_->showFace(m->face);
    moveShown_ = false;
    board_->follow(false);
    showTexts();
}

// "Hasta que pare", a step each tick.
void ChaosWindow::run()
{
    // Each tick plays runStep()'s count of throws; once the game is full the run unchecks itself,
    // which stops the timer.
    game_.play(runStep(game_));
    if (game_.full())
        run_->setChecked(false);
    if (const auto& m = game_.lastMove())
        die_->showFace(m->face);
    moveShown_ = false;
    board_->follow(false);
    showTexts();
}

void ChaosWindow::showTexts()
{
    dieNote_->setText(dieWords(game_));
    moveText_->setText(moveWords(game_, die_->rolling(), moveShown_));
    counts_->setText(countWords(game_));
    // The area row shows only while showsTriangleArea() holds, and its text is set even while it
    // is hidden.
    const bool triangle = showsTriangleArea(game_);
    for (QWidget* w : std::initializer_list<QWidget*>{areaLabel_, areaLevels_, area_})
        w->setVisible(triangle);
    area_->setText(triangleAreaWords(areaLevels_->value()));
    // The projector gets the window's title and move words only while it shows.
    if (projector_ && projector_->isVisible())
        projector_->follow(moveShown_, windowTitle(), moveText_->text());
}

void ChaosWindow::setDialogs(std::unique_ptr<FigureDialogs> dialogs) { dialogs_ = std::move(dialogs); }

// Copying uses the same rendering of the game as chaosPng() gives.
QImage ChaosWindow::picture() const { return chaosPng(game_); }

// The files are named for the game and its seed, which plays it again.
namespace {

QString offeredStem(const ChaosGame& game) { return fileStemOf(chaosTitle(game)); }

}  // namespace

void ChaosWindow::saveImage()
{
    const QString path = dialogs_->askSavePath(this, suggestedPath(offeredStem(game_), QStringLiteral(".png")));
    // An empty path ends here with nothing written.
    if (path.isEmpty())
        return;
    writeAndTell(*dialogs_, this, path, QCoreApplication::translate("FigureActions", "No se pudo guardar la imagen"),
                 [&] { return saveChaos(game_, path); });
}

void ChaosWindow::copyImage()
{
    BusyPointer busy;
    QApplication::clipboard()->setImage(picture());
}

void ChaosWindow::printGame()
{
    // The page is painted by paintChaosPage(), with the game's title and a suggested PDF path.
    printPage(*dialogs_, this, chaosTitle(game_), suggestedPath(offeredStem(game_), QStringLiteral(".pdf")),
              [this](QPaintDevice& page) { return paintChaosPage(page, game_); });
}

void ChaosWindow::makeWorksheet()
{
    const QString offered = suggestedPath(chaosWorksheetStem(), QStringLiteral(".pdf"));
    QString path = dialogs_->askFilePath(this, QCoreApplication::translate("WorksheetDialog", "Guardar la hoja de trabajo"),
                                         offered, QCoreApplication::translate("WorksheetDialog", "Documento PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    path = withEnding(path, QStringLiteral(".pdf"));
    writeAndTell(*dialogs_, this, path,
                 QCoreApplication::translate("WorksheetDialog", "No se pudo guardar la hoja de trabajo"),
                 [&] { return writeChaosWorksheet(path); });
}

std::optional<SharedState> ChaosWindow::sharedState() const
{
    const ChaosSetup& setup = game_.setup();
    // A set of maps has no link form, so only polygon games can be shared.
    if (setup.maps)
        return std::nullopt;
    SharedState state;
    state.kind = SharedKind::Chaos;
    SharedGame& g = state.game;
    g.vertices = static_cast<int>(setup.vertices.size());
    // Corners dragged off the regular polygon go in the link one by one.
    const std::vector<ChaosPoint> regular = regularPolygon(g.vertices);
    // Corners within 1e-9 of the regular polygon count as regular and are left out, so the link
    // carries just their count.
    if (!std::ranges::equal(setup.vertices, regular, [](ChaosPoint a, ChaosPoint b) {
            return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9;
        }))
        for (const ChaosPoint& c : setup.vertices)
            g.corners.emplace_back(c.x, c.y);
    g.ratio = setup.ratio;
    g.rule = static_cast<int>(setup.rule);
    g.midpoints = setup.midpoints;
    g.centre = setup.centre;
    g.seed = game_.seed();
    // level carries the number of dots played, which openShared() throws again.
    state.level = static_cast<int>(game_.dots().size());
    state.language = spokenLanguage().toStdString();
    return state;
}

// As the controls would set it up, then thrown as often as the sender had.
void ChaosWindow::openShared(const SharedState& state)
{
    // Links to other things go to the handler set by the owner, or nowhere if none is set.
    if (state.kind != SharedKind::Chaos) {
        if (openElsewhere_)
            openElsewhere_(state);
        return;
    }
    const SharedGame& g = state.game;
    ChaosSetup setup;
    // Without corners the link's count builds a regular polygon; with corners those alone set the
    // shape and the count is not used.
    if (g.corners.empty())
        setup.vertices = regularPolygon(g.vertices);
    for (const auto& [x, y] : g.corners)
        setup.vertices.push_back({x, y});
    setup.ratio = g.ratio;
    setup.rule = static_cast<ChaosRule>(g.rule);
    setup.midpoints = g.midpoints;
    setup.centre = g.centre;
    {
        // Set silently, as the box's handler would restart with the old setup; the restart below
        // takes the new seed.
        const QSignalBlocker block(seed_);
        seed_->setValue(static_cast<int>(g.seed));
    }
    game_.restart(g.seed);
    game_.setSetup(std::move(setup));
    showControls();
    preset_->setCurrentIndex(presetOf(game_.setup()));
    started();
    // Throws as many times as the sender had, in one batch, from the sender's seed and setup.
    if (state.level > 0)
        throwMany(state.level);
    show();
    raise();
    activateWindow();
}

}  // namespace trevanos
