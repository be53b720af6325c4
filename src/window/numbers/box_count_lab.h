#pragma once

#include <QWidget>
#include <array>
#include <optional>

#include "measure/box_count.h"
#include "measure/box_mask.h"

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineSeries;
class QPushButton;
class QScatterSeries;
class QSpinBox;
class QValueAxis;

namespace trevanos {

// "Dimensión": the figure drawn into a mask, its boxes of side 1, 2, 4, …
// counted, log boxes against log(1/side) on a chart with the straight line
// fitted over the sizes the user picks, the slope beside the similarity
// dimension, and the count repeated on shifted grids to show its spread.
class BoxCountLab : public QWidget {
    Q_OBJECT

public:
    explicit BoxCountLab(QWidget* parent = nullptr);

    // Counts again only if the figure or the level is new.
    void showFigure(const Figure& figura, int nivel);

    // What is shown, for checks.
    const BoxCountResult& result() const { return result_; }
    QString slopeText() const;
    QString spreadText() const;
    QComboBox* smallestBox() const { return smallest_; }
    QComboBox* largestBox() const { return largest_; }
    QSpinBox* levelBox() const { return level_; }
    QPushButton* shiftButton() const { return shift_; }
    QComboBox* sideBox() const { return side_; }

protected:
    void changeEvent(QEvent* event) override;

public slots:
    void recount();
    void refit();
    void shiftGrid();

private:
    void fillSizes();
    void plot();
    void retranslate();
    QString hint() const;

    const Figure* figura_ = nullptr;
    BoxCountResult result_;
    std::optional<BoxMask> mask_;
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
    std::array<QLabel*, 4> labels_{};  // before the level, the mask and the two sizes
};

}  // namespace trevanos
