/*
 * Mirrors a BoxCountLab on a full screen and lets its keys drive the lab. The constructor builds
 * two pages in a stacked layout: the grid view beside the words and a slice of the lab's table,
 * and a scatter chart with a fitted line. It connects the lab's counted and boxesShown signals to
 * follow, which reads the lab's fractal, mask, box size, texts, table and result and refills every
 * widget. fitTexts then sizes every font from the window's height and gives the grid view the
 * square that the title and table leave. The keys only ask the lab for a new box size, and G only
 * swaps the pages.
 */
#include "window/numbers/box_lab_projector.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QScatterSeries>
#include <QScreen>
#include <QSpinBox>
#include <QStackedLayout>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>

#include "export/figure_names.h"
#include "logic/projector_frame.h"
#include "logic/projector_look.h"
#include "measure/box_chart.h"
#include "window/numbers/box_count_lab.h"
#include "window/numbers/box_grid_view.h"

namespace trevanos {

namespace {

// So many sizes at most, around the one shown: the rows stay large.
constexpr int kSizeRows = 6;

// Black ink for the palette, the tint behind the row of the box shown (the same tint
// MeasureTableModel and MeasuresProjector use), and the colours of the points and the fitted line.
const QColor kInk(0, 0, 0);
const QColor kMarkedGround(255, 230, 200);
const QColor kPoints(200, 0, 0);
const QColor kLine(0, 0, 160);

}  // namespace

// Qt::Window makes this a top-level window even with a parent. The table starts with no rows and
// three columns, the three columns fillTable copies from the lab. The chart, series and axes get
// no parent here; the chart goes to the QChartView, and the series and axes to the chart.
BoxLabProjector::BoxLabProjector(BoxCountLab& lab, QWidget* parent)
    : QWidget(parent, Qt::Window),
      lab_(lab),
      pages_(new QStackedLayout),
      title_(new QLabel(this)),
      boxes_(new BoxGridView(this)),
      boxText_(new QLabel(this)),
      table_(new QTableWidget(0, 3, this)),
      step_(new QLabel(this)),
      keys_(new QLabel(this)),
      chart_(new QChart),
      points_(new QScatterSeries),
      line_(new QLineSeries),
      axisX_(new QValueAxis),
      axisY_(new QValueAxis),
      slope_(new QLabel(this)),
      note_(new QLabel(this))
{
    // White ground and black ink on both the window and the text roles, so the labels and table
    // read alike on a projector whatever the desktop's theme.
    setObjectName(QStringLiteral("laboratorio-proyector"));
    setAutoFillBackground(true);
    QPalette ground = palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
        ground.setColor(role, Qt::white);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        ground.setColor(role, kInk);
    setPalette(ground);
    // Strong focus so that keyPressEvent gets the keys once present has shown the window.
    setFocusPolicy(Qt::StrongFocus);

    for (QLabel* label : {boxText_, step_, keys_, slope_, note_}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    title_->setAlignment(Qt::AlignCenter);
    title_->setWordWrap(true);
    // The table is only for reading. It has no row numbers, edits, selection or focus, so every
    // key reaches the projector. It has no scroll bars because fitTexts makes it exactly as large
    // as its rows.
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setFocusPolicy(Qt::NoFocus);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setFrameShape(QFrame::NoFrame);

    // The boxes: the figure on the left, as high as the screen allows, the
    // numbers and the words on the right.
    auto* numbers = new QVBoxLayout;
    numbers->addWidget(boxText_);
    numbers->addWidget(table_, 0, Qt::AlignLeft);
    numbers->addWidget(step_);
    // The stretch pushes the key hints down to the bottom of the column, away from the numbers.
    numbers->addStretch(1);
    numbers->addWidget(keys_);
    auto* boxesPage = new QWidget(this);
    auto* boxesRow = new QHBoxLayout(boxesPage);
    boxesRow->setContentsMargins(0, 0, 0, 0);
    boxesRow->addWidget(boxes_);
    // The numbers take the spare width; the grid view keeps the fixed square fitTexts gives it.
    boxesRow->addLayout(numbers, 1);

    points_->setColor(kPoints);
    QPen pen(kLine);
    pen.setWidth(4);
    line_->setPen(pen);
    chart_->addSeries(points_);
    chart_->addSeries(line_);
    chart_->addAxis(axisX_, Qt::AlignBottom);
    chart_->addAxis(axisY_, Qt::AlignLeft);
    // Each series is added to the chart before it is attached to the axes, because a series can
    // only attach to axes of the chart it belongs to.
    for (QAbstractSeries* s : std::initializer_list<QAbstractSeries*>{points_, line_}) {
        s->attachAxis(axisX_);
        s->attachAxis(axisY_);
    }
    // Dynamic ticks anchored at zero: with the step plot sets, the ticks fall on whole multiples
    // of that step.
    for (QValueAxis* axis : {axisX_, axisY_}) {
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(0);
        axis->setLabelFormat(QStringLiteral("%.1f"));
    }
    // Numbers are written in the locale that retranslate gives the chart, with its decimal sign.
    chart_->setLocalizeNumbers(true);
    chart_->setBackgroundVisible(false);
    chart_->legend()->hide();
    auto* view = new QChartView(chart_, this);
    view->setRenderHint(QPainter::Antialiasing);
    auto* chartPage = new QWidget(this);
    auto* chartColumn = new QVBoxLayout(chartPage);
    chartColumn->setContentsMargins(0, 0, 0, 0);
    chartColumn->addWidget(view, 1);
    chartColumn->addWidget(slope_);
    chartColumn->addWidget(note_);

    // Page 0 is the boxes and page 1 is the chart; present, showsChart and the G key all count on
    // this order.
    pages_->addWidget(boxesPage);
    pages_->addWidget(chartPage);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    layout->addLayout(pages_, 1);

    connect(&lab_, &BoxCountLab::counted, this, &BoxLabProjector::follow);
    connect(&lab_, &BoxCountLab::boxesShown, this, &BoxLabProjector::follow);
    // retranslate ends in follow, which leaves the widgets empty while the lab has no fractal or
    // mask yet.
    retranslate();
}

void BoxLabProjector::present(QWidget* from)
{
    // The geometry of the opener's screen is taken first, so that full screen opens on that
    // screen. Without an opener, or without a screen for it, the window keeps its geometry.
    if (from && from->screen())
        setGeometry(from->screen()->geometry());
    // The boxes first, each time: the way in without logarithms.
    pages_->setCurrentIndex(0);
    // Refilled before it is shown, so nothing stale appears even for a moment.
    follow();
    showFullScreen();
    raise();
    activateWindow();
    setFocus();
}

bool BoxLabProjector::showsChart() const { return pages_->currentIndex() == 1; }

QList<QLabel*> BoxLabProjector::texts() const
{
    QList<QLabel*> shown;
    // isVisibleTo(this) leaves out the labels of the page not shown, even while the projector
    // itself is hidden. Empty labels, such as a blank note, are left out too.
    for (QLabel* label : {title_, boxText_, step_, keys_, slope_, note_})
        if (label->isVisibleTo(this) && !label->text().isEmpty())
            shown << label;
    return shown;
}

// "+" halves the box, as the lab's "+" does; the lab shows it, and this with it.
void BoxLabProjector::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_F5:
        close();
        return;
    case Qt::Key_Plus:
    // "=" counts as "+" too: on many keyboards "+" is the shifted "=".
    case Qt::Key_Equal:
        // Only the lab is changed here, and follow is not called. The projector shows the new box
        // only when the lab emits counted or boxesShown.
        lab_.setBoxSize(lab_.boxSize() / 2);
        return;
    case Qt::Key_Minus:
        lab_.setBoxSize(lab_.boxSize() * 2);
        return;
    case Qt::Key_G:
        // 1 − index turns 0 into 1 and 1 into 0. The pages are not refilled: each shows what
        // follow last put there.
        pages_->setCurrentIndex(1 - pages_->currentIndex());
        fitTexts();
        return;
    default:
        // Any other key goes to QWidget, which passes it on to the parent.
        QWidget::keyPressEvent(event);
    }
}

void BoxLabProjector::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Every size depends on the height, so every resize refits.
    fitTexts();
}

void BoxLabProjector::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void BoxLabProjector::retranslate()
{
    //: The keys of the lab on the projector.
    keys_->setText(QCoreApplication::translate("BoxCountLab", "+ y −: cajas de lado la mitad o el doble · G: la gráfica · Esc: volver"));
    // The three titles of the table's three columns.
    table_->setHorizontalHeaderLabels({QCoreApplication::translate("BoxCountLab", "Lado de la caja"),
                                       QCoreApplication::translate("BoxCountLab", "Cajas con figura"),
                                       QCoreApplication::translate("BoxCountLab", "Veces más")});
    //: Logarithms in base 10, as at school.
    axisX_->setTitleText(QCoreApplication::translate("BoxCountLab", "log(1/lado de la caja), en base 10"));
    axisY_->setTitleText(QCoreApplication::translate("BoxCountLab", "log(cajas con figura), en base 10"));
    // The default locale at this moment, so after a change of language the axes use its decimal
    // sign.
    chart_->setLocale(QLocale());
    // Refills the texts that come from the lab and the title, whose words were just translated.
    follow();
}

// What the lab shows now: its count, its box, its words.
void BoxLabProjector::follow()
{
    const std::shared_ptr<const Fractal> fractal = lab_.fractal();
    // Without a fractal or a mask there is nothing to show; the widgets keep what they had.
    if (!fractal || !lab_.mask())
        return;
    // For example, a mask 512 pixels on a side gives "cajas de lado 1 a 512 píxeles".
    title_->setText(QCoreApplication::translate("BoxCountLab", "%1, nivel %2: cajas de lado 1 a %3 píxeles")
                        .arg(fractalNameForReaders(*fractal), QString::number(lab_.levelBox()->value()),
                             QString::number(lab_.mask()->side())));
    setWindowTitle(title_->text());
    boxes_->showBoxes(lab_.mask(), lab_.boxSize());
    boxText_->setText(lab_.boxText());
    step_->setText(lab_.stepText());
    slope_->setText(lab_.slopeText());
    note_->setText(lab_.noteText());
    // A hidden note takes no room in the chart's column.
    note_->setVisible(!note_->text().isEmpty());
    // The table and the chart come before fitTexts, which sizes the table from its rows and cells.
    fillTable();
    plot();
    fitTexts();
}

// The lab's table, from the largest box down, the rows about the box shown.
void BoxLabProjector::fillTable()
{
    // The row shown is the one whose first cell holds the lab's box size in UserRole. If several
    // rows hold it, the last wins; if none does, it is row 0.
    const QTableWidget& from = *lab_.boxTable();
    int at = 0;
    for (int row = 0; row < from.rowCount(); ++row)
        if (from.item(row, 0)->data(Qt::UserRole).toInt() == lab_.boxSize())
            at = row;
    // The window starts half of kSizeRows above the row shown, pulled back to fit the table. For
    // 10 rows with the box at row 8: clamp(5, 0, 4) gives 4, so rows 4 to 9 are shown. The max(0,
    // …) keeps the upper bound from falling below the lower when there are fewer than six rows.
    const int first = std::clamp(at - kSizeRows / 2, 0, std::max(0, from.rowCount() - kSizeRows));
    const int last = std::min(from.rowCount(), first + kSizeRows);
    table_->setRowCount(last - first);
    for (int row = first; row < last; ++row)
        for (int column = 0; column < 3; ++column) {
            // Only the text is copied, into new items; setItem replaces the items of the last
            // fill.
            auto* item = new QTableWidgetItem(from.item(row, column)->text());
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (row == at) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                item->setBackground(kMarkedGround);
            }
            table_->setItem(row - first, column, item);
        }
}

void BoxLabProjector::plot()
{
    // Cleared first, so that points of an earlier count never stay on the chart.
    points_->clear();
    line_->clear();
    const BoxChart chart = boxChart(lab_.result());
    for (const ChartPoint& p : chart.points)
        points_->append(p.x, p.y);
    // The fitted line is drawn only when boxChart gives one, as a segment between its two ends.
    if (chart.line) {
        line_->append(chart.line->x1, chart.line->y1);
        line_->append(chart.line->x2, chart.line->y2);
    }
    // The ranges and tick steps come from boxChart along with the points, so the ticks at
    // multiples of the step stay within them.
    axisX_->setRange(chart.x.from, chart.x.to);
    axisY_->setRange(chart.y.from, chart.y.to);
    axisX_->setTickInterval(chart.x.step);
    axisY_->setTickInterval(chart.y.step);
}

// Every text the projector's size, the table's rows just tall enough for it.
void BoxLabProjector::fitTexts()
{
    // The one text size for everything, a share of the window's height given by
    // readableTextPixels.
    const int pixels = readableTextPixels(height());
    QFont font = this->font();
    font.setPixelSize(pixels);
    for (QLabel* label : {title_, boxText_, step_, keys_, slope_, note_})
        label->setFont(font);
    table_->setFont(font);
    table_->horizontalHeader()->setFont(font);
    // A row a quarter taller than the text: text 40 pixels high gives rows of 50.
    const int rowHeight = QFontMetrics(font).height() * 5 / 4;
    table_->verticalHeader()->setDefaultSectionSize(rowHeight);
    table_->horizontalHeader()->setFixedHeight(rowHeight);
    table_->resizeColumnsToContents();
    for (int c = 0; c < table_->columnCount(); ++c)
        table_->setColumnWidth(c, table_->columnWidth(c) + pixels);
    // The table is fixed to the size of its content. The + 1 counts the header row: six rows of 50
    // make 350 pixels plus the frames.
    table_->setFixedSize(table_->horizontalHeader()->length() + 2 * table_->frameWidth(),
                         rowHeight * (table_->rowCount() + 1) + 2 * table_->frameWidth());
    chart_->setFont(font);
    for (QAbstractAxis* axis : chart_->axes()) {
        axis->setLabelsFont(font);
        axis->setTitleFont(font);
    }
    points_->setMarkerSize(pixels / 2.0);
    // The figure as high as the title leaves room for, and as wide as the
    // table leaves beside it.
    const QMargins m = layout()->contentsMargins();
    // The side of the square is the height left after the margins, one spacing and the title, or
    // the width left after the margins, three spacings and the table, whichever is smaller.
    const int side = std::min(height() - m.top() - m.bottom() - layout()->spacing() - title_->sizeHint().height(),
                              width() - m.left() - m.right() - 3 * layout()->spacing() - table_->width());
    // At least 50 pixels, so that a tiny window never gives the view a zero or negative size.
    boxes_->setFixedSize(std::max(50, side), std::max(50, side));
    // The projector's medium pen, as the figure's own projector draws it.
    boxes_->setPen(penPixels(PenChoice::Medium, height(), 1e9), true);
}

}  // namespace trevanos
