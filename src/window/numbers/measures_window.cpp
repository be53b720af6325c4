#include "window/numbers/measures_window.h"

#include <QCoreApplication>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "window/numbers/box_count_lab.h"
#include "window/numbers/measure_table_model.h"
#include "canvas/twips.h"
#include "export/figure_names.h"
#include "export/measure_words.h"
#include "export/save_file.h"
#include "export/table_text.h"
#include "window/figure_dialogs.h"
#include "window/saving.h"

namespace trevanos {

namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

// In the way of the language spoken: "1,2619" or "1.2619".
QString number(double v, int decimals) { return QLocale().toString(v, 'f', decimals); }

QString capitalised(QString s)
{
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    return s;
}

}  // namespace

MeasuresWindow::MeasuresWindow(QWidget* parent, std::function<FigureDialogs&()> dialogs)
    : QWidget(parent, Qt::Window),
      tabs_(new QTabWidget(this)),
      model_(new MeasureTableModel(this)),
      table_(new QTableView(this)),
      note_(new QLabel(this)),
      copy_(new QPushButton(this)),
      save_(new QPushButton(this)),
      lab_(new BoxCountLab(this)),
      dialogs_(std::move(dialogs))
{
    setObjectName(QStringLiteral("medidas"));
    resize(1000, 620);

    table_->setModel(model_);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    note_->setWordWrap(true);
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(table_, 1);
    layout->addWidget(note_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copy_);
    buttons->addWidget(save_);
    save_->setVisible(static_cast<bool>(dialogs_));
    layout->addLayout(buttons);
    tabs_->addTab(page, QString());
    tabs_->addTab(lab_, QString());
    (new QVBoxLayout(this))->addWidget(tabs_);

    connect(copy_, &QPushButton::clicked, this, &MeasuresWindow::copyTable);
    connect(save_, &QPushButton::clicked, this, &MeasuresWindow::saveTable);
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { followLab(); });
    retranslate();
}

void MeasuresWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void MeasuresWindow::retranslate()
{
    copy_->setText(QCoreApplication::translate("MeasuresWindow", "&Copiar tabla"));
    save_->setText(QCoreApplication::translate("MeasuresWindow", "&Guardar tabla…"));
    table_->setToolTip(QCoreApplication::translate("MeasuresWindow", "Cada medida exacta, como fórmula en múltiplos de ℓ y como número, y la "
                          "misma medida en lo que dibuja el programa: longitudes en centímetros y áreas en centímetros "
                          "cuadrados, como se imprime la figura."));
    tabs_->setTabText(0, QCoreApplication::translate("MeasuresWindow", "&Tabla"));
    //: The tab of the box-counting lab: the figure's fractal dimension.
    tabs_->setTabText(1, QCoreApplication::translate("MeasuresWindow", "&Dimensión"));
    model_->retranslate();
    if (figura_) {
        setWindowTitle(QCoreApplication::translate("MeasuresWindow", "Medidas: %1").arg(figureName(*figura_)));
        fill(tables_.at(figura_->id));
        mark(nivel_);
    }
}

void MeasuresWindow::follow(const Figure& figura, int nivel)
{
    if (&figura != figura_) {
        figura_ = &figura;
        auto found = tables_.find(figura.id);
        if (found == tables_.end())
            found = tables_.emplace(figura.id, measureTable(figura)).first;
        fill(found->second);
        setWindowTitle(QCoreApplication::translate("MeasuresWindow", "Medidas: %1").arg(figureName(figura)));
    }
    nivel_ = nivel;
    mark(nivel);
    followLab();
}

// The lab counts only when it is in view: counting costs a moment.
void MeasuresWindow::followLab()
{
    if (figura_ && tabs_->currentWidget() == lab_)
        lab_->showFigure(*figura_, nivel_);
}

void MeasuresWindow::fill(const MeasureTable& t)
{
    model_->setTable(&t);
    table_->resizeColumnsToContents();
    const FigureFacts& f = t.facts;
    note_->setText(
        //: %4 names the pieces and %5 counts them; %7 names the total and %8 gives it; %9 is empty or the area.
        QCoreApplication::translate("MeasuresWindow", "<p>%1</p><p>ℓ = %2 cm, %3. %4: %5; cada pieza: %6; %7: %8%9. "
           "Dimensión de semejanza: %10 ≈ %11 (%12).</p>")
            .arg(measureWords(f.note).toHtmlEscaped(), number(f.l * kCmPerTwip, 2), measureWords(f.lMeaning).toHtmlEscaped(),
                 capitalised(measureWords(f.piezasName)),
                 measureWords(f.piezasFormula), measureWords(f.piezaFormula).toHtmlEscaped(),
                 measureWords(f.totalName).toHtmlEscaped(),
                 measureWords(f.totalFormula),
                 f.areaFormula.empty() ? QString()
                                       : QCoreApplication::translate("MeasuresWindow", "; área: %1").arg(measureWords(f.areaFormula)))
            .arg(text(f.dimension.formula()), number(f.dimension.value(), 4),
                 measureWords(f.dimension.how).toHtmlEscaped()));
}

// The current level's row in bold on a tinted ground, scrolled into view.
void MeasuresWindow::mark(int nivel)
{
    const int row = nivel - 1;
    model_->mark(row);
    table_->resizeColumnsToContents();  // bold is wider
    if (row >= 0 && row < model_->rowCount())
        table_->scrollTo(model_->index(row, 0));
}

int MeasuresWindow::markedRow() const { return model_->marked(); }

QString MeasuresWindow::tableText() const { return tabbedText(model_->sheetRows()); }

void MeasuresWindow::copyTable() { QApplication::clipboard()->setText(tableText()); }

void MeasuresWindow::saveTable()
{
    if (!figura_ || !dialogs_)
        return;
    FigureDialogs& dialogs = dialogs_();
    QString path = dialogs.askFilePath(this, QCoreApplication::translate("MeasuresWindow", "Guardar tabla"),
                                       suggestedPath(SavedFile::Table, *figura_, Int16(nivel_), QStringLiteral(".csv")),
                                       QCoreApplication::translate("MeasuresWindow", "Tabla para hoja de cálculo (*.csv)"));
    if (path.isEmpty())
        return;
    path = withEnding(path, QStringLiteral(".csv"));
    const QByteArray csv = spreadsheetCsv(model_->sheetRows());
    writeAndTell(dialogs, this, path, QCoreApplication::translate("MeasuresWindow", "No se pudo guardar la tabla"),
                 [&] { return saveFile(csv, path, SavedFile::Table); });
}

}  // namespace trevanos
