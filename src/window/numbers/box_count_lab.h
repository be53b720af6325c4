#pragma once

#include <QFutureWatcher>
#include <QWidget>
#include <array>
#include <memory>

#include "figures/figure_table.h"
#include "fractal/fractal.h"

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineSeries;
class QPushButton;
class QScatterSeries;
class QSpinBox;
class QTableWidget;
class QValueAxis;

namespace trevanos {

class BoxGridView;

// "Dimensión": a fractal drawn into a mask, its boxes of side 1, 2, 4, …
// counted; first shown on the figure, one box size at a time, halved or
// doubled by the class, with a table of sizes and counts and the way to the
// dimension without logarithms; then log boxes against log(1/side) (base 10) on a chart with the
// straight line fitted over the sizes the user picks (by default where the
// shifted grids agree best), the slope beside the similarity dimension with a
// sentence on why they differ where they do, and the count repeated on
// shifted grids to show its spread. The counting runs on a worker thread: the
// window answers while it counts, and a count asked for later replaces one
// still running.
class BoxCountLab : public QWidget {
    Q_OBJECT

public:
    explicit BoxCountLab(QWidget* parent = nullptr);

    // Counts again only if the fractal or the level is new; a level deeper
    // than a count takes in time is lowered to the deepest that does.
    void showFigure(const Figure& figura, int nivel);
    void showFigure(std::shared_ptr<const Fractal> fractal, int nivel);

    // What is shown, for checks.
    const BoxCountResult& result() const { return result_; }
    QString slopeText() const;
    QString spreadText() const;
    QComboBox* smallestBox() const { return smallest_; }
    QComboBox* largestBox() const { return largest_; }
    QSpinBox* levelBox() const { return level_; }
    QPushButton* shiftButton() const { return shift_; }
    QComboBox* sideBox() const { return side_; }
    QString noteText() const;
    BoxGridView* boxView() const { return boxes_; }
    QPushButton* smallerBoxesButton() const { return smaller_; }
    QPushButton* largerBoxesButton() const { return larger_; }
    QTableWidget* boxTable() const { return table_; }
    int boxSize() const { return boxSize_; }
    QString boxText() const;
    QString stepText() const;
    const std::shared_ptr<const Fractal>& fractal() const { return fractal_; }
    const std::shared_ptr<const BoxMask>& mask() const { return mask_; }
    // Whether a count or a shifted count is still running.
    bool counting() const;

signals:
    // A count, or a shifted count, has been shown.
    void counted();
    // The boxes of another size, or their words in another language, are shown.
    void boxesShown();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

public slots:
    void recount();
    void refit();
    void shiftGrid();
    // Shows the boxes of side size pixels on the figure, a power of 2 up to
    // the mask's side.
    void setBoxSize(int size);

private:
    void fitNote();
    void showCount();
    void showSpread();
    void fillSizes();
    void fillBoxTable();
    void showBoxes();
    void plot();
    void retranslate();
    QString hint() const;

    std::shared_ptr<const Fractal> fractal_;
    BoxCountResult result_;
    std::shared_ptr<const BoxMask> mask_;
    using Counted = MaskCount;
    struct Spread {
        int grids = 0;
        int from = 0;
        int to = 0;
        double low = 0;
        double high = 0;
    };
    QFutureWatcher<Counted> count_;
    QFutureWatcher<Spread> spreadCount_;
    // Set when a count starts, cleared once its result is shown.
    bool countPending_ = false;
    bool spreadPending_ = false;
    QSpinBox* level_;
    QComboBox* side_;
    QComboBox* smallest_;
    QComboBox* largest_;
    QPushButton* shift_;
    QChart* chart_;
    QChartView* view_;
    QScatterSeries* used_;
    QScatterSeries* unused_;
    QLineSeries* line_;
    QValueAxis* axisX_;
    QValueAxis* axisY_;
    QLabel* slope_;
    QLabel* spread_;
    QLabel* note_;
    BoxGridView* boxes_;
    QPushButton* larger_;
    QPushButton* smaller_;
    QLabel* boxLabel_;
    QTableWidget* table_;
    QLabel* step_;
    int boxSize_ = 0;
    // Boxes across the figure, kept when the mask's side changes.
    int boxesAcross_ = 4;
    std::array<QLabel*, 4> labels_{};  // before the level, the mask and the two sizes
};

}  // namespace trevanos
