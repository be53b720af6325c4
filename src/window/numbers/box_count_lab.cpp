/*
 * Counts a fractal's boxes off the GUI thread and shows the result three ways: the mask with the
 * boxes of one size shaded, a table of sizes and counts, and a log-log chart with a fitted line.
 * `showFigure` sets the fractal and level, and `recount` starts a worker through `count_`.
 * `showCount` then stores `mask_` and `result_` and fills the size combos, the fit, the table and
 * the boxes. `refit` refits existing counts when the fit range changes, and `shiftGrid` runs a
 * second worker whose slope spread `showSpread` shows. Most display methods do nothing until
 * `mask_` is set by a finished count.
 */
#include "window/numbers/box_count_lab.h"

#include <QCoreApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QScatterSeries>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QHeaderView>
#include <QValueAxis>
#include <QtConcurrent>
#include <algorithm>

#include "export/figure_names.h"
#include "export/spoken_text.h"
#include "fractal/count_notes.h"
#include "fractal/figure_fractal.h"
#include "language/spoken_numbers.h"
#include "measure/box_chart.h"
#include "window/numbers/box_grid_view.h"

namespace trevanos {

namespace {

// The size is read from the item's data, not its text. An empty combo gives an invalid QVariant,
// which `toInt` turns into 0.
int sizeAt(const QComboBox* box) { return box->currentData().toInt(); }

// The largest mask the lab offers: a level it counts in time there, it
// counts in time on every smaller one.
constexpr int kLargestMask = 4096;

}  // namespace

// The chart passes to its view, and the series and axes pass to the chart once they are added
// below, so only the widgets take `this` as parent.
BoxCountLab::BoxCountLab(QWidget* parent)
    : QWidget(parent),
      level_(new QSpinBox(this)),
      side_(new QComboBox(this)),
      smallest_(new QComboBox(this)),
      largest_(new QComboBox(this)),
      shift_(new QPushButton(this)),
      chart_(new QChart),
      view_(new QChartView(chart_, this)),
      used_(new QScatterSeries),
      unused_(new QScatterSeries),
      line_(new QLineSeries),
      axisX_(new QValueAxis),
      axisY_(new QValueAxis),
      slope_(new QLabel(this)),
      spread_(new QLabel(this)),
      note_(new QLabel(this)),
      boxes_(new BoxGridView(this)),
      larger_(new QPushButton(QStringLiteral("−"), this)),
      smaller_(new QPushButton(QStringLiteral("+"), this)),
      boxLabel_(new QLabel(this)),
      table_(new QTableWidget(0, 3, this)),
      step_(new QLabel(this))
{
    // Each item stores its side in pixels as data, which `sizeAt` reads back.
    for (const int side : {512, 1024, 2048, kLargestMask})
        side_->addItem(QStringLiteral("%1 × %1").arg(side), side);
    // Index 3 is `kLargestMask`, the default mask side.
    side_->setCurrentIndex(3);

    auto* controls = new QHBoxLayout;
    // `labels_[i]` becomes the buddy of `labelled[i]`, and `retranslate` fills the labels by these
    // same indexes.
    const std::array<QWidget*, 4> labelled{level_, side_, smallest_, largest_};
    for (std::size_t i = 0; i < labelled.size(); ++i) {
        labels_[i] = new QLabel(this);
        labels_[i]->setBuddy(labelled[i]);
        controls->addWidget(labels_[i]);
        controls->addWidget(labelled[i]);
    }
    controls->addWidget(shift_);
    controls->addStretch();

    used_->setMarkerSize(9);
    unused_->setMarkerSize(7);
    unused_->setColor(QColor(160, 160, 160));
    used_->setColor(QColor(200, 0, 0));
    line_->setColor(QColor(0, 0, 160));
    for (QAbstractSeries* s : std::initializer_list<QAbstractSeries*>{unused_, used_, line_})
        chart_->addSeries(s);
    chart_->addAxis(axisX_, Qt::AlignBottom);
    chart_->addAxis(axisY_, Qt::AlignLeft);
    // `attachAxis` only works once both the series and the axis belong to the chart, hence the
    // adding first.
    for (QAbstractSeries* s : std::initializer_list<QAbstractSeries*>{unused_, used_, line_}) {
        s->attachAxis(axisX_);
        s->attachAxis(axisY_);
    }
    // Dynamic ticks run from 0 in steps of the interval set by `plot`.
    for (QValueAxis* axis : {axisX_, axisY_}) {
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(0);
        axis->setLabelFormat(QStringLiteral("%.0f"));
    }
    axisX_->setLabelFormat(QStringLiteral("%.1f"));
    // The ticks from the start, before any count: a dynamic axis needs a step.
    const BoxChart empty = boxChart({});
    axisX_->setTickInterval(empty.x.step);
    axisY_->setTickInterval(empty.y.step);
    chart_->setLocalizeNumbers(true);
    chart_->legend()->setAlignment(Qt::AlignBottom);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setMinimumSize(380, 300);

    // The result texts are made selectable so they can be copied.
    for (QLabel* label : {slope_, spread_, note_, boxLabel_, step_}) {
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    boxLabel_->setAlignment(Qt::AlignCenter);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The table is as wide as its columns and never scrolls sideways.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    // The boxes on the figure first, the way in without logarithms beside
    // them, the log-log chart after them for older pupils.
    auto* stepRow = new QHBoxLayout;
    stepRow->addWidget(larger_);
    stepRow->addWidget(smaller_);
    auto* figure = new QVBoxLayout;
    figure->addWidget(boxes_, 1);
    figure->addLayout(stepRow);
    figure->addWidget(boxLabel_);
    auto* figureAndTable = new QHBoxLayout;
    figureAndTable->addLayout(figure, 1);
    figureAndTable->addWidget(table_);
    auto* boxesPart = new QVBoxLayout;
    boxesPart->addLayout(figureAndTable, 1);
    boxesPart->addWidget(step_);
    auto* chartPart = new QVBoxLayout;
    chartPart->addWidget(view_, 1);
    chartPart->addWidget(slope_);
    chartPart->addWidget(note_);
    chartPart->addWidget(spread_);
    auto* parts = new QHBoxLayout;
    parts->addLayout(boxesPart, 1);
    parts->addLayout(chartPart, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addLayout(parts, 1);

    // A new level or mask side needs a new count, while a new fit range only refits the counts
    // already made.
    connect(level_, &QSpinBox::valueChanged, this, &BoxCountLab::recount);
    connect(side_, &QComboBox::currentIndexChanged, this, &BoxCountLab::recount);
    connect(smallest_, &QComboBox::currentIndexChanged, this, &BoxCountLab::refit);
    connect(largest_, &QComboBox::currentIndexChanged, this, &BoxCountLab::refit);
    connect(shift_, &QPushButton::clicked, this, &BoxCountLab::shiftGrid);
    // "+" halves the box side and "−" doubles it. `setBoxSize` ignores sizes outside 1 to the
    // mask's side.
    connect(smaller_, &QPushButton::clicked, this, [this] { setBoxSize(boxSize_ / 2); });
    connect(larger_, &QPushButton::clicked, this, [this] { setBoxSize(boxSize_ * 2); });
    // Column 0 of each row stores that row's box size under `Qt::UserRole`, put there by
    // `fillBoxTable`.
    connect(table_, &QTableWidget::cellClicked, this,
            [this](int row, int) { setBoxSize(table_->item(row, 0)->data(Qt::UserRole).toInt()); });
    connect(&count_, &QFutureWatcher<Counted>::finished, this, &BoxCountLab::showCount);
    connect(&spreadCount_, &QFutureWatcher<Spread>::finished, this, &BoxCountLab::showSpread);
    // No mask exists yet, so only the fixed texts are set here.
    retranslate();
}

void BoxCountLab::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// The words and numbers in the language spoken; a count shown is fitted and
// described again, and the shifted grids' result gives way to the hint.
void BoxCountLab::retranslate()
{
    labels_[0]->setText(QCoreApplication::translate("BoxCountLab", "&Nivel"));
    //: The size of the picture the figure is drawn on to count boxes.
    labels_[1]->setText(QCoreApplication::translate("BoxCountLab", "&Máscara"));
    //: Followed by a box size, "a" and another size: "Ajustar cajas de 2 px a 64 px".
    labels_[2]->setText(QCoreApplication::translate("BoxCountLab", "Ajustar &cajas de"));
    labels_[3]->setText(QCoreApplication::translate("BoxCountLab", "&a"));
    shift_->setText(QCoreApplication::translate("BoxCountLab", "Des&plazar la cuadrícula"));
    used_->setName(QCoreApplication::translate("BoxCountLab", "tamaños usados en el ajuste"));
    unused_->setName(QCoreApplication::translate("BoxCountLab", "otros tamaños"));
    line_->setName(QCoreApplication::translate("BoxCountLab", "recta ajustada"));
    //: Logarithms in base 10, as at school.
    axisX_->setTitleText(QCoreApplication::translate("BoxCountLab", "log(1/lado de la caja), en base 10"));
    axisY_->setTitleText(QCoreApplication::translate("BoxCountLab", "log(cajas con figura), en base 10"));
    smaller_->setToolTip(QCoreApplication::translate("BoxCountLab", "Cajas de lado la mitad"));
    larger_->setToolTip(QCoreApplication::translate("BoxCountLab", "Cajas de lado el doble"));
    smaller_->setAccessibleName(smaller_->toolTip());
    larger_->setAccessibleName(larger_->toolTip());
    table_->setHorizontalHeaderLabels({QCoreApplication::translate("BoxCountLab", "Lado de la caja"),
                                       QCoreApplication::translate("BoxCountLab", "Cajas con figura"),
                                       //: How many times as many boxes as in the row above.
                                       QCoreApplication::translate("BoxCountLab", "Veces más")});
    boxes_->setAccessibleName(QCoreApplication::translate("BoxCountLab", "La figura con la cuadrícula y las cajas que cuenta"));
    // The chart is given the current default locale, so its localised numbers follow the new
    // language.
    chart_->setLocale(QLocale());
    // The fit, table and boxes are rebuilt only when a count is shown, because their texts come
    // from `result_`.
    if (mask_) {
        spread_->setText(hint());
        refit();
        fillBoxTable();
        showBoxes();
    }
}

// This hint replaces the spread text after each count and after a change of language.
QString BoxCountLab::hint() const
{
    return QCoreApplication::translate("BoxCountLab", "Cada cuenta pone la cuadrícula en la esquina de la figura; "
              "«Desplazar la cuadrícula» la mueve y cuenta otra vez.");
}

void BoxCountLab::showFigure(const Figure& figura, int nivel)
{
    // The temporary is only for comparing. When it matches, the existing `fractal_` is passed on,
    // so the other overload sees the same fractal and may skip counting.
    const FigureFractal figure(figura);
    if (fractal_ && fractal_->sameAs(figure))
        showFigure(fractal_, nivel);
    else
        showFigure(std::make_shared<FigureFractal>(figura), nivel);
}

void BoxCountLab::showFigure(std::shared_ptr<const Fractal> fractal, int nivel)
{
    // The level is clamped as `QSpinBox` would clamp it. For example, with a maximum of 7, asking
    // for 9 while 7 is shown and counted returns here.
    const bool same = fractal_ && fractal_->sameAs(*fractal);
    if (same && std::min(nivel, level_->maximum()) == level_->value() && (mask_ || countPending_))
        return;
    fractal_ = std::move(fractal);
    // The blocker keeps `setValue` from calling `recount` through `valueChanged`, so exactly one
    // count starts, from the explicit call below.
    const QSignalBlocker block(level_);
    // Walking a generator's deepest levels takes a moment: once a fractal.
    if (!same)
        level_->setRange(1, fractal_->countableLevel(fractal_->highest(), kLargestMask));
    // An out-of-range level is clamped by the spin box to its range.
    level_->setValue(nivel);
    recount();
}

// The mask and its counts, with the default range of sizes for the fit,
// counted on a worker thread and shown when done.
void BoxCountLab::recount()
{
    if (!fractal_)
        return;
    const int nivel = level_->value();
    const int side = sizeAt(side_);
    // The spread of the old mask is cancelled and no longer counts as pending, since its result
    // would describe the wrong mask.
    spreadCount_.cancel();
    spreadPending_ = false;
    countPending_ = true;
    // The old texts are emptied while counting, and the slope label shows the counting message.
    spread_->setText(QString());
    note_->setText(QString());
    boxLabel_->setText(QString());
    step_->setText(QString());
    //: Shown while the boxes are counted.
    slope_->setText(QCoreApplication::translate("BoxCountLab", "Contando cajas…"));
    // The lambda holds its own `shared_ptr`, so the fractal outlives the worker even if `fractal_`
    // changes. `setFuture` makes the watcher follow only this newest count.
    count_.setFuture(QtConcurrent::run([fractal = fractal_, nivel, side] { return fractal->boxCount(nivel, side); }));
}

bool BoxCountLab::counting() const { return countPending_ || spreadPending_; }

void BoxCountLab::showCount()
{
    // Nothing is shown for a cancelled future or one that has no result.
    if (count_.isCanceled() || count_.future().resultCount() == 0)
        return;
    countPending_ = false;
    Counted c = count_.result();
    mask_ = std::move(c.mask);
    result_ = std::move(c.result);
    fillSizes();
    {
        const QSignalBlocker a(smallest_);
        const QSignalBlocker b(largest_);
        // `findData` selects the combo items equal to the result's default fit sizes.
        smallest_->setCurrentIndex(smallest_->findData(result_.fit.smallest));
        largest_->setCurrentIndex(largest_->findData(result_.fit.largest));
    }
    spread_->setText(hint());
    refit();
    // The same number of boxes across is kept. For example, 4 across on a 4096 mask gives 1024 px,
    // and the same 4 across on a 512 mask gives 128 px. The clamp turns a count across larger than
    // the side, which would give 0, into 1.
    boxSize_ = std::clamp(mask_->side() / boxesAcross_, 1, mask_->side());
    fillBoxTable();
    showBoxes();
    emit counted();
}

// Every size of the count, the largest box first as a class halves it: its
// side, the boxes that hold part of the figure, and how many times as many
// as the size before.
void BoxCountLab::fillBoxTable()
{
    table_->setRowCount(0);
    std::vector<BoxCount> rows = result_.counts;
    // A sorted copy is used, so `result_.counts` keeps its own order for `fillSizes`.
    std::sort(rows.begin(), rows.end(), [](const BoxCount& a, const BoxCount& b) { return a.size > b.size; });
    table_->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i);
        auto* side = new QTableWidgetItem(QStringLiteral("%1 px").arg(rows[i].size));
        side->setData(Qt::UserRole, rows[i].size);
        auto* boxes = new QTableWidgetItem(QString::number(rows[i].boxes));
        // Each ratio is this row's boxes over the row above. For example, 12 boxes then 48 gives
        // 4. The first row, and any row after a zero count, stays blank, which avoids dividing by
        // zero.
        auto* times = new QTableWidgetItem(
            i == 0 || rows[i - 1].boxes == 0
                ? QString()
                : spokenNumber(static_cast<double>(rows[i].boxes) / static_cast<double>(rows[i - 1].boxes), 2));
        for (QTableWidgetItem* item : {side, boxes, times})
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table_->setItem(row, 0, side);
        table_->setItem(row, 1, boxes);
        table_->setItem(row, 2, times);
    }
}

void BoxCountLab::setBoxSize(int size)
{
    // A size is rejected without a mask, out of range or unchanged. Powers of 2 are not checked
    // here.
    if (!mask_ || size < 1 || size > mask_->side() || size == boxSize_)
        return;
    boxSize_ = size;
    // The count across is remembered so that `showCount` keeps the same grid after a recount on
    // another mask side.
    boxesAcross_ = mask_->side() / size;
    showBoxes();
}

void BoxCountLab::showBoxes()
{
    if (!mask_)
        return;
    boxes_->showBoxes(mask_, boxSize_);
    // Size 1 cannot be halved and a box the size of the mask cannot be doubled, so the matching
    // button is disabled.
    smaller_->setEnabled(boxSize_ > 1);
    larger_->setEnabled(boxSize_ < mask_->side());
    // On a 4096 mask with boxes of 1 px, the grid holds 4096 × 4096 = 16 777 216 boxes.
    const qlonglong across = mask_->side() / boxSize_;
    //: %1 is the box's side in pixels, %2 the boxes that touch the figure, %3 all the boxes of the grid.
    boxLabel_->setText(QCoreApplication::translate("BoxCountLab", "Cajas de %1 píxeles de lado: %2 de %3 tocan la figura.")
                           .arg(boxSize_)
                           .arg(static_cast<qlonglong>(boxes_->shaded().size()))
                           .arg(across * across));
    // The row whose stored size matches is selected and scrolled into view, with the table's own
    // signals blocked.
    for (int row = 0; row < table_->rowCount(); ++row)
        if (table_->item(row, 0)->data(Qt::UserRole).toInt() == boxSize_) {
            const QSignalBlocker block(table_);
            table_->selectRow(row);
            table_->scrollToItem(table_->item(row, 0));
        }
    step_->setText(spokenText(boxStepText(result_, boxSize_)));
    emit boxesShown();
}

QString BoxCountLab::boxText() const { return boxLabel_->text(); }

QString BoxCountLab::stepText() const { return step_->text(); }

void BoxCountLab::fillSizes()
{
    const QSignalBlocker a(smallest_);
    const QSignalBlocker b(largest_);
    // Both combos get the same sizes, in the order of `result_.counts`, with `refit` blocked while
    // they are rebuilt.
    smallest_->clear();
    largest_->clear();
    for (const BoxCount& c : result_.counts) {
        smallest_->addItem(QStringLiteral("%1 px").arg(c.size), c.size);
        largest_->addItem(QStringLiteral("%1 px").arg(c.size), c.size);
    }
}

void BoxCountLab::refit()
{
    if (!mask_)
        return;
    int from = sizeAt(smallest_);
    int to = sizeAt(largest_);
    // A reversed range is swapped without changing the combos. For example, choosing 64 px to 2 px
    // fits from 2 to 64.
    if (from > to)
        std::swap(from, to);
    // Only the fit is replaced; the counts stay. The chart and the texts below follow from the new
    // fit.
    result_.fit = fitDimension(result_.counts, from, to);
    plot();
    slope_->setText(slopeText());
    note_->setText(spokenText(fractal_->countNote(result_)));
    fitNote();
}

// The tab's page does not pass a wrapped label's height for its width up
// the layout: the note would be cut to one line.
void BoxCountLab::fitNote()
{
    note_->setVisible(!note_->text().isEmpty());
    // The height is taken for the label's width, but for no less than 200 pixels, and drops to 0
    // when the note is empty.
    note_->setMinimumHeight(note_->text().isEmpty() ? 0 : note_->heightForWidth(std::max(note_->width(), 200)));
}

void BoxCountLab::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The height of wrapped text depends on the width, so it is computed again on every resize.
    fitNote();
}

QString BoxCountLab::noteText() const { return note_->text(); }

void BoxCountLab::plot()
{
    used_->clear();
    unused_->clear();
    line_->clear();
    const BoxChart chart = boxChart(result_);
    for (const ChartPoint& p : chart.points)
        (p.fitted ? used_ : unused_)->append(p.x, p.y);
    // The line is drawn only when the chart has one to draw.
    if (chart.line) {
        line_->append(chart.line->x1, chart.line->y1);
        line_->append(chart.line->x2, chart.line->y2);
    }
    axisX_->setRange(chart.x.from, chart.x.to);
    axisY_->setRange(chart.y.from, chart.y.to);
    axisX_->setTickInterval(chart.x.step);
    axisY_->setTickInterval(chart.y.step);
    // The title shows the fractal's name, the level and the mask side.
    chart_->setTitle(QCoreApplication::translate("BoxCountLab", "%1, nivel %2: cajas de lado 1 a %3 píxeles")
                         .arg(fractalNameForReaders(*fractal_), QString::number(level_->value()), QString::number(sizeAt(side_))));
}

// The slope text sets the fitted slope beside the fractal's own dimension.
QString BoxCountLab::slopeText() const { return spokenText(countSlopeText(result_, fractal_->dimension())); }

QString BoxCountLab::spreadText() const { return spread_->text(); }

// Every grid gives its own slope over the same sizes; how far they lie apart
// says how much of the estimate is the grid's placing. Counted on a worker
// thread like the mask.
void BoxCountLab::shiftGrid()
{
    // No spread is counted while a new count is running, since its mask would soon be replaced.
    if (!mask_ || countPending_)
        return;
    spreadPending_ = true;
    // The shifted grids never use boxes under 4 px. For example, a fit from 2 to 64 becomes 4 to
    // 64, which the message for zero grids refers to.
    const int from = std::max(4, result_.fit.smallest);
    const int to = result_.fit.largest;
    // The worker holds its own `shared_ptr` to the mask, so the mask stays alive while it is
    // counted.
    spreadCount_.setFuture(QtConcurrent::run([mask = mask_, from, to] {
        // The fields are, in order: grids, from, to, low, high.
        Spread s{0, from, to, 0, 0};
        for (const GridShift shift : experimentShifts()) {
            const DimensionFit f = fitDimension(countBoxesShifted(*mask, shift), from, to);
            // A shift whose fit has fewer than 2 points gives no slope and is left out of the
            // count of grids.
            if (f.points < 2)
                continue;
            // The first usable slope sets both ends of the range, and later slopes only widen it.
            s.low = s.grids == 0 ? f.slope : std::min(s.low, f.slope);
            s.high = s.grids == 0 ? f.slope : std::max(s.high, f.slope);
            ++s.grids;
        }
        return s;
    }));
}

void BoxCountLab::showSpread()
{
    // As in `showCount`, a cancelled or result-less future shows nothing.
    if (spreadCount_.isCanceled() || spreadCount_.future().resultCount() == 0)
        return;
    spreadPending_ = false;
    const Spread s = spreadCount_.result();
    if (s.grids == 0)
        spread_->setText(QCoreApplication::translate("BoxCountLab", "Con cajas de menos de 4 píxeles no se puede desplazar la cuadrícula."));
    else
        spread_->setText(QCoreApplication::translate("BoxCountLab", "Con %1 cuadrículas desplazadas (un cuarto, media o tres cuartos de caja), "
                            "cajas de %2 a %3 píxeles: pendientes de %4 a %5, una dispersión de %6.")
                             .arg(s.grids)
                             .arg(s.from)
                             .arg(s.to)
                             .arg(spokenNumber(s.low, 3), spokenNumber(s.high, 3), spokenNumber(s.high - s.low, 3)));
    // The spread's result is reported with the same signal as a finished count.
    emit counted();
}

}  // namespace trevanos
