#include "window/numbers/measures_window.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "measure/spanish_numbers.h"
#include "window/numbers/box_count_lab.h"
#include "export/figure_names.h"

namespace trevanos {

namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

QString capitalised(QString s)
{
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    return s;
}

const QStringList kHeaders{
    QStringLiteral("Nivel"),          QStringLiteral("Piezas"),       QStringLiteral("dibujadas"),
    QStringLiteral("Pieza (exacta)"), QStringLiteral("Pieza"),        QStringLiteral("dibujada"),
    QStringLiteral("Total (exacta)"), QStringLiteral("Total"),        QStringLiteral("dibujado"),
    QStringLiteral("Área (exacta)"),  QStringLiteral("Área"),         QStringLiteral("dibujada"),
};

}  // namespace

MeasuresWindow::MeasuresWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      tabs_(new QTabWidget(this)),
      table_(new QTableWidget(this)),
      note_(new QLabel(this)),
      copy_(new QPushButton(QStringLiteral("&Copiar tabla"), this)),
      lab_(new BoxCountLab(this))
{
    setObjectName(QStringLiteral("medidas"));
    resize(1000, 620);

    table_->setColumnCount(static_cast<int>(kHeaders.size()));
    table_->setHorizontalHeaderLabels(kHeaders);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setToolTip(QStringLiteral("Cada medida exacta, como fórmula y como número, y la misma medida en lo que "
                                      "dibuja el programa, en twips (1440 por pulgada)."));
    note_->setWordWrap(true);
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(table_, 1);
    layout->addWidget(note_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copy_);
    layout->addLayout(buttons);
    tabs_->addTab(page, QStringLiteral("&Tabla"));
    tabs_->addTab(lab_, QStringLiteral("&Dimensión"));
    (new QVBoxLayout(this))->addWidget(tabs_);

    connect(copy_, &QPushButton::clicked, this, &MeasuresWindow::copyTable);
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { followLab(); });
}

void MeasuresWindow::follow(int figura, int nivel)
{
    if (figura != figura_) {
        figura_ = figura;
        auto found = tables_.find(figura);
        if (found == tables_.end())
            found = tables_.emplace(figura, measureTable(figura)).first;
        fill(found->second);
        setWindowTitle(QStringLiteral("Medidas: %1").arg(figureName(figura)));
    }
    nivel_ = nivel;
    mark(nivel);
    followLab();
}

// The lab counts only when it is in view: counting costs a moment.
void MeasuresWindow::followLab()
{
    if (figura_ >= 0 && tabs_->currentWidget() == lab_)
        lab_->showFigure(figura_, nivel_);
}

void MeasuresWindow::fill(const MeasureTable& t)
{
    table_->setRowCount(static_cast<int>(t.rows.size()));
    for (int i = 0; i < static_cast<int>(t.rows.size()); ++i) {
        const MeasureRow& r = t.rows[static_cast<std::size_t>(i)];
        const QString cells[] = {
            r.limit() ? QStringLiteral("∞") : QString::number(r.nivel),
            text(cellText(r.piezas)),
            text(cellText(r.piezasDibujadas)),
            text(r.piezaExacta),
            text(cellText(r.pieza)),
            text(cellText(r.piezaDibujada)),
            text(r.totalExacta),
            text(cellText(r.total)),
            text(cellText(r.totalDibujada)),
            text(r.areaExacta),
            text(cellText(r.area)),
            text(cellText(r.areaDibujada)),
        };
        for (int c = 0; c < static_cast<int>(std::size(cells)); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(i, c, item);
        }
    }
    table_->resizeColumnsToContents();
    const FigureFacts& f = t.facts;
    note_->setText(
        QStringLiteral("<p>%1</p><p>l = %2 twips, %3. %4: %5; cada pieza: %6; %7: %8%9. "
                       "Dimensión de semejanza: %10 ≈ %11 (%12).</p>")
            .arg(text(f.note).toHtmlEscaped(), text(decimalComma(f.l, 0)), text(f.lMeaning).toHtmlEscaped(),
                 capitalised(text(f.piezasName)),
                 text(f.piezasFormula), text(f.piezaFormula).toHtmlEscaped(), text(f.totalName).toHtmlEscaped(),
                 text(f.totalFormula),
                 f.areaFormula.empty() ? QString() : QStringLiteral("; área: ") + text(f.areaFormula))
            .arg(text(f.dimension.formula()), text(decimalComma(f.dimension.value(), 4)),
                 text(f.dimension.how).toHtmlEscaped()));
    marked_ = -1;
}

// The current level's row in bold on a tinted ground, scrolled into view.
void MeasuresWindow::mark(int nivel)
{
    const int row = nivel - 1;
    for (int r = 0; r < table_->rowCount(); ++r)
        for (int c = 0; c < table_->columnCount(); ++c) {
            QTableWidgetItem* item = table_->item(r, c);
            QFont font = item->font();
            font.setBold(r == row);
            item->setFont(font);
            item->setBackground(r == row ? QColor(255, 230, 200) : QBrush());
        }
    marked_ = row;
    table_->resizeColumnsToContents();  // bold is wider
    if (row >= 0 && row < table_->rowCount())
        table_->scrollToItem(table_->item(row, 0));
}

QString MeasuresWindow::tableText() const
{
    const auto found = tables_.find(figura_);
    return found == tables_.end() ? QString() : text(tableTabs(found->second));
}

void MeasuresWindow::copyTable() { QApplication::clipboard()->setText(tableText()); }

}  // namespace trevanos
