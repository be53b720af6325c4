/*
 * Shows a fractal's measures on a full screen. follow stores the fractal and level and calls fill,
 * which writes the title and rebuilds the table from scratch. The table holds up to seven levels
 * around the level given, then the limit row. fill then rebuilds the chart's series and axes and
 * sizes every font with fitTexts. A resize only refits the sizes; a change of language refills
 * everything once a fractal is set. Esc or F5 closes the window, and no key changes the level.
 */
#include "window/numbers/measures_projector.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QScreen>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "canvas/twips.h"
#include "export/figure_names.h"
#include "export/measure_words.h"
#include "logic/projector_look.h"
#include "measure/power_forms.h"

namespace trevanos {

namespace {

// So many levels at most, around the one shown, and then the limit: the rows
// stay large on any screen, and the chart has every level.
constexpr int kLevelRows = 7;

// Black ink, the blue of the total and its axis, the brown of the area and its axis, and the tint
// of the current row.
const QColor kInk(0, 0, 0);
const QColor kTotalColour(0, 60, 160);
// Both at least 7:1 against the white, as the projector's figure is.
const QColor kAreaColour(150, 50, 0);
const QColor kMarkedGround(255, 230, 200);

}  // namespace

// The table starts with no rows or columns, which fillTable sets each time. The chart passes to
// the QChartView below.
MeasuresProjector::MeasuresProjector(QWidget* parent)
    : QWidget(parent, Qt::Window),
      title_(new QLabel(this)),
      table_(new QTableWidget(this)),
      chart_(new QChart)
{
    setObjectName(QStringLiteral("medidas-proyector"));
    setAutoFillBackground(true);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, Qt::white);
    ground.setColor(QPalette::Base, Qt::white);
    ground.setColor(QPalette::WindowText, kInk);
    ground.setColor(QPalette::Text, kInk);
    ground.setColor(QPalette::ButtonText, kInk);
    setPalette(ground);

    title_->setAlignment(Qt::AlignCenter);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setFocusPolicy(Qt::NoFocus);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setFrameShape(QFrame::NoFrame);

    chart_->setBackgroundVisible(false);
    // The legend goes on top, where it names the total and, when there is one, the area.
    chart_->legend()->setAlignment(Qt::AlignTop);
    auto* view = new QChartView(chart_, this);
    view->setRenderHint(QPainter::Antialiasing);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    // The table is centred at its fixed width, and the chart gets all the height that is left.
    layout->addWidget(table_, 0, Qt::AlignHCenter);
    layout->addWidget(view, 1);
}

void MeasuresProjector::follow(std::shared_ptr<const Fractal> fractal, int nivel)
{
    fractal_ = std::move(fractal);
    nivel_ = nivel;
    fill();
}

void MeasuresProjector::present(QWidget* from)
{
    // Shows only what follow last gave it; without follow the title, table and chart are empty.
    if (from && from->screen())
        setGeometry(from->screen()->geometry());
    showFullScreen();
    raise();
    activateWindow();
}

void MeasuresProjector::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F5) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MeasuresProjector::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitTexts();
}

void MeasuresProjector::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Before any follow there is nothing to translate.
    if (event->type() == QEvent::LanguageChange && fractal_)
        fill();
}

void MeasuresProjector::fill()
{
    if (!fractal_)
        return;
    setWindowTitle(QCoreApplication::translate("MeasuresWindow", "Medidas: %1").arg(fractalNameForReaders(*fractal_)));
    title_->setText(windowTitle());
    fillTable();
    fillChart();
    fitTexts();
}

void MeasuresProjector::fillTable()
{
    const MeasureTable& t = fractal_->measures();
    // The last row is the limit, so levels counts the rest, and level n is at index n − 1.
    const int levels = static_cast<int>(t.rows.size()) - 1;
    // Starts three levels before the one shown, pulled back to fit. For 10 levels at level 9:
    // clamp(6, 1, 4) gives 4, and last is min(10, 10), so levels 4 to 10 are shown. With 3 levels
    // the bounds collapse to 1 and all three are shown.
    const int first = std::clamp(nivel_ - kLevelRows / 2, 1, std::max(1, levels - kLevelRows + 1));
    const int last = std::min(levels, first + kLevelRows - 1);
    QStringList headers;
    for (const std::string& h : classHeaders())
        headers << measureWords(h);
    table_->clear();
    table_->setColumnCount(static_cast<int>(headers.size()));
    table_->setHorizontalHeaderLabels(headers);
    // The levels in the window plus one row for the limit.
    table_->setRowCount(last - first + 2);
    int row = 0;
    // Writes one row at the next free row and moves on. The row whose level is the one shown is
    // bold on the tint.
    const auto put = [&](const MeasureRow& r) {
        const std::vector<std::string> cells = classCells(r);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(cells[c]));
            item->setTextAlignment(Qt::AlignCenter);
            if (r.nivel == nivel_) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                item->setBackground(kMarkedGround);
            }
            table_->setItem(row, static_cast<int>(c), item);
        }
        ++row;
    };
    for (int n = first; n <= last; ++n)
        put(t.rows[static_cast<std::size_t>(n - 1)]);
    // The limit always closes the table, however far the window reaches.
    put(t.rows.back());
}

void MeasuresProjector::fillChart()
{
    // Series and axes are built anew each fill. The axes removed from the chart are deleted,
    // because removeAxis gives their ownership back.
    chart_->removeAllSeries();
    for (QAbstractAxis* axis : chart_->axes()) {
        chart_->removeAxis(axis);
        delete axis;
    }
    const MeasureTable& t = fractal_->measures();
    auto* total = new QLineSeries;
    auto* area = new QLineSeries;
    double highestTotal = 0;
    double highestArea = 0;
    for (const MeasureRow& r : t.rows) {
        // The limit has no place on a chart by level.
        if (r.limit())
            continue;
        // The total turned from twips to centimetres; the area takes the factor twice, for square
        // centimetres.
        const double cm = r.total * kCmPerTwip;
        total->append(r.nivel, cm);
        highestTotal = std::max(highestTotal, cm);
        if (r.area) {
            const double cm2 = *r.area * kCmPerTwip * kCmPerTwip;
            area->append(r.nivel, cm2);
            highestArea = std::max(highestArea, cm2);
        }
    }
    const auto names = measureColumns();
    // The series carry the names of two of the table's columns, so the legend matches the headers.
    total->setName(measureWords(names[7].name));
    area->setName(measureWords(names[10].name));

    auto* levels = new QValueAxis;
    // Levels from 1 to the last one, but never narrower than 1 to 2, so that a single level still
    // gives a range with width.
    levels->setRange(1, std::max<int>(2, static_cast<int>(t.rows.size()) - 1));
    levels->setTickType(QValueAxis::TicksDynamic);
    // A tick and a label at every whole level, counted from 1.
    levels->setTickInterval(1);
    levels->setTickAnchor(1);
    levels->setLabelFormat(QStringLiteral("%d"));
    levels->setTitleText(measureWords(names[0].name));
    chart_->addAxis(levels, Qt::AlignBottom);

    const auto add = [&](QLineSeries* series, QColor colour, double highest, Qt::Alignment side) {
        QPen pen(colour);
        pen.setWidthF(4);
        series->setPen(pen);
        series->setPointsVisible(true);
        chart_->addSeries(series);
        auto* axis = new QValueAxis;
        // Five per cent of room above the highest point. If every value is zero, the range is 0 to
        // 1, so it is never empty.
        axis->setRange(0, highest > 0 ? highest * 1.05 : 1);
        // No decimals from 10 up, one below. For example, totals reaching 27.3 are labelled 0, 7,
        // 14….
        axis->setLabelFormat(highest >= 10 ? QStringLiteral("%.0f") : QStringLiteral("%.1f"));
        axis->setTickCount(5);
        // Labels in the series' colour, so that the two vertical axes read apart.
        axis->setLabelsColor(colour);
        chart_->addAxis(axis, side);
        series->attachAxis(levels);
        series->attachAxis(axis);
    };
    add(total, kTotalColour, highestTotal, Qt::AlignLeft);
    // The area gets its axis on the right only when some level has an area. Otherwise the series,
    // which was never given to the chart, is deleted here.
    if (area->count() > 0)
        add(area, kAreaColour, highestArea, Qt::AlignRight);
    else
        delete area;
}

// Every text the same share of the height, the table's rows just tall enough
// for it, and the chart given what is left.
void MeasuresProjector::fitTexts()
{
    QFont font = this->font();
    font.setPixelSize(readableTextPixels(height()));
    title_->setFont(font);
    table_->setFont(font);
    table_->horizontalHeader()->setFont(font);
    const int rowHeight = QFontMetrics(font).height() * 5 / 4;
    table_->verticalHeader()->setDefaultSectionSize(rowHeight);
    table_->horizontalHeader()->setFixedHeight(rowHeight);
    // Fixed to the rows and one more for the header, so the chart gets exactly what the table
    // leaves.
    table_->setFixedHeight(rowHeight * (table_->rowCount() + 1) + 2 * table_->frameWidth());
    // Each column as wide as its widest cell and a little room, the table
    // centred: the long areas keep their room beside a short level.
    table_->resizeColumnsToContents();
    for (int c = 0; c < table_->columnCount(); ++c)
        table_->setColumnWidth(c, table_->columnWidth(c) + font.pixelSize());
    const int margins = layout()->contentsMargins().left() + layout()->contentsMargins().right();
    // Never wider than the window within its margins; if it were, the last columns are cut off
    // rather than pushing out the window.
    table_->setFixedWidth(std::min(table_->horizontalHeader()->length() + 2 * table_->frameWidth(), width() - margins));
    chart_->legend()->setFont(font);
    for (QAbstractAxis* axis : chart_->axes()) {
        axis->setLabelsFont(font);
        axis->setTitleFont(font);
    }
}

}  // namespace trevanos
