#pragma once

#include <QPointer>
#include <QWidget>

class QChart;
class QLabel;
class QLineSeries;
class QScatterSeries;
class QStackedLayout;
class QTableWidget;
class QValueAxis;

namespace trevanos {

class BoxCountLab;
class BoxGridView;

// The lab for the whole class, full screen: the figure large with the grid of
// one box size over it and the boxes the count counts shaded, "+" halving the
// box and "−" doubling it; beside it the sizes and counts around the one shown
// and the way to the dimension without logarithms; G turns to the log-log
// chart with its slope, for older pupils, and back. It shows what the lab
// shows and changes the lab's box with its keys, so both stay alike. Every
// text the projector's share of the screen's height. Esc or F5 closes it.
class BoxLabProjector : public QWidget {
    Q_OBJECT

public:
    explicit BoxLabProjector(BoxCountLab& lab, QWidget* parent = nullptr);

    // Full screen on the screen of the window it is opened from.
    void present(QWidget* from);

    BoxGridView* boxView() const { return boxes_; }
    QTableWidget* table() const { return table_; }
    QChart* chart() const { return chart_; }
    bool showsChart() const;
    // The texts shown, each in a widget of its own, for checks.
    QList<QLabel*> texts() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void follow();
    void fillTable();
    void plot();
    void fitTexts();
    void retranslate();

    BoxCountLab& lab_;
    QStackedLayout* pages_;
    QLabel* title_;
    BoxGridView* boxes_;
    QLabel* boxText_;
    QTableWidget* table_;
    QLabel* step_;
    QLabel* keys_;
    QChart* chart_;
    QScatterSeries* points_;
    QLineSeries* line_;
    QValueAxis* axisX_;
    QValueAxis* axisY_;
    QLabel* slope_;
    QLabel* note_;
};

}  // namespace trevanos
