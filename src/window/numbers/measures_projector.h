#pragma once

#include <QWidget>
#include <memory>

#include "fractal/fractal.h"

class QChart;
class QLabel;
class QTableWidget;

namespace trevanos {

// Medidas for the whole class, full screen: the exact measures as powers and
// fractions, a few levels around the one shown and the limit, large, and
// under them a chart of the total and the area level by level, in which the
// area levels off and the length does not. Every text is a share of the
// screen's height, readable from the back of the room. Esc or F5 closes it.
class MeasuresProjector : public QWidget {
    Q_OBJECT

public:
    explicit MeasuresProjector(QWidget* parent = nullptr);

    void follow(std::shared_ptr<const Fractal> fractal, int nivel);
    // Full screen on the screen of the window it is opened from.
    void present(QWidget* from);

    QLabel* title() const { return title_; }
    QTableWidget* table() const { return table_; }
    QChart* chart() const { return chart_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fill();
    void fillTable();
    void fillChart();
    void fitTexts();

    QLabel* title_;
    QTableWidget* table_;
    QChart* chart_;
    std::shared_ptr<const Fractal> fractal_;
    int nivel_ = 0;
};

}  // namespace trevanos
