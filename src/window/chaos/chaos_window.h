#pragma once

#include <QAction>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "chaos/chaos_game.h"
#include "shown/share_link.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace trevanos {

class ChaosBoard;
class ChaosDie;
class ChaosProjector;
class FigureDialogs;
class ShareActions;

// "Juego del caos" as played in class: a polygon with numbered corners, a die
// that names one, and the point moved part of the way towards it, marked, and
// the die thrown again. "Tirar" throws once and shows the move; 10, 100 and
// 10 000 throws and "Hasta que pare" let the figure appear. The examples,
// the corners (dragged or their number), the fraction of the way, the rules,
// the centre and the sides' middles as targets, and the seed, which "Otra
// tirada" draws anew: the same seed throws the same. Beside it, how often each
// corner came up and, for the triangle, how much of it each level leaves. The
// texts grow with the window; F5 projects the board for the class. Its
// picture is saved as a PNG, SVG or PDF, copied and printed (Ctrl+S, Ctrl+C,
// Ctrl+P, the board's menu and the buttons), and the game on paper is the
// worksheet. "Compartir enlace…" makes a link that sets up the same game and
// throws the same with its seed; a link pasted (Ctrl+V) opens here.
class ChaosWindow : public QWidget {
    Q_OBJECT

public:
    explicit ChaosWindow(QWidget* parent = nullptr);
    ~ChaosWindow() override;

    const ChaosGame& game() const { return game_; }
    ChaosBoard* board() const { return board_; }
    ChaosDie* die() const { return die_; }
    QComboBox* presetBox() const { return preset_; }
    QSpinBox* verticesBox() const { return vertices_; }
    QComboBox* ratioChoice() const { return ratioChoice_; }
    QDoubleSpinBox* ratioBox() const { return ratio_; }
    QComboBox* ruleBox() const { return rule_; }
    QCheckBox* centreBox() const { return centre_; }
    QCheckBox* midpointsBox() const { return midpoints_; }
    QSpinBox* seedBox() const { return seed_; }
    QPushButton* throwButton() const { return throw_; }
    QPushButton* manyButton(int which) const { return many_[which]; }  // 10, 100, 10 000
    QPushButton* runButton() const { return run_; }
    QPushButton* restartButton() const { return restart_; }
    QPushButton* anotherButton() const { return another_; }
    QPushButton* projectButton() const { return project_; }
    // The game full screen, once it has been projected.
    ChaosProjector* projector() const { return projector_; }
    QLabel* moveText() const { return moveText_; }
    QLabel* dieNote() const { return dieNote_; }
    QLabel* countsText() const { return counts_; }
    QLabel* areaText() const { return area_; }
    QAction* saveAction() { return &save_; }
    QAction* copyAction() { return &copy_; }
    QAction* printAction() { return &print_; }
    QAction* worksheetAction() { return &worksheet_; }
    // The questions the files ask; tests put answers of their own here.
    void setDialogs(std::unique_ptr<FigureDialogs> dialogs);
    // The picture a PNG and the clipboard get, the same as trevanos-render's
    // for the same game.
    QImage picture() const;
    ShareActions* share() const { return share_.get(); }
    // The game as a link carries it, and a link's game set up and played.
    // None for the fern's maps: a link holds a polygon's game.
    std::optional<SharedState> sharedState() const;
    void openShared(const SharedState& state);
    // Where a link of something else than the game goes.
    void setOpenShared(std::function<void(const SharedState&)> open) { openElsewhere_ = std::move(open); }

public slots:
    void throwOnce();
    void throwMany(int moves);
    void choosePreset(int index);
    void anotherSeed();
    void project();
    void saveImage();
    void copyImage();
    void printGame();
    void makeWorksheet();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void build();
    void retranslate();
    void fitTexts();
    void showControls();
    void applyControls();
    void started();
    void landed();
    void run();
    void showTexts();

    ChaosGame game_;
    QTimer runner_;
    bool moveShown_ = false;
    ChaosBoard* board_ = nullptr;
    ChaosDie* die_ = nullptr;
    QLabel* presetLabel_ = nullptr;
    QComboBox* preset_ = nullptr;
    QLabel* verticesLabel_ = nullptr;
    QSpinBox* vertices_ = nullptr;
    QLabel* ratioLabel_ = nullptr;
    QComboBox* ratioChoice_ = nullptr;
    QDoubleSpinBox* ratio_ = nullptr;
    QLabel* ruleLabel_ = nullptr;
    QComboBox* rule_ = nullptr;
    QCheckBox* midpoints_ = nullptr;
    QCheckBox* centre_ = nullptr;
    QLabel* dieNote_ = nullptr;
    QLabel* moveText_ = nullptr;
    QPushButton* throw_ = nullptr;
    QPushButton* many_[3] = {};
    QPushButton* run_ = nullptr;
    QPushButton* restart_ = nullptr;
    QLabel* seedLabel_ = nullptr;
    QSpinBox* seed_ = nullptr;
    QPushButton* another_ = nullptr;
    QPushButton* project_ = nullptr;
    ChaosProjector* projector_ = nullptr;
    QLabel* counts_ = nullptr;
    QLabel* areaLabel_ = nullptr;
    QSpinBox* areaLevels_ = nullptr;
    QLabel* area_ = nullptr;
    std::unique_ptr<FigureDialogs> dialogs_;
    QAction save_;
    QAction copy_;
    QAction print_;
    QAction worksheet_;
    QPushButton* fileButtons_[4] = {};
    std::unique_ptr<ShareActions> share_;
    std::function<void(const SharedState&)> openElsewhere_;
};

}  // namespace trevanos
