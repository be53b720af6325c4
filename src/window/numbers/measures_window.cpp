/*
 * Builds the Medidas window, with one tab for the measure table, its notes and buttons, and one
 * for the box-counting lab. follow() takes a figure or a fractal and a level. A new fractal
 * refills the title, table and notes through fill(). Every call marks the level's row through
 * mark(), feeds the lab if its tab is in view, and passes both on to an open projector.
 * retranslate() runs fill() and mark() again, so a language change rewrites the table as well.
 * Both projectors are created the first time F5 or the button is used and are kept as children.
 */
#include "window/numbers/measures_window.h"

#include <QCoreApplication>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "window/numbers/box_count_lab.h"
#include "window/numbers/measure_table_model.h"
#include "window/numbers/box_lab_projector.h"
#include "window/numbers/measures_projector.h"
#include "export/measure_words.h"
#include "measure/drawn_measures.h"
#include "export/figure_names.h"
#include "export/save_file.h"
#include "export/spoken_text.h"
#include "fractal/figure_fractal.h"
#include "export/table_text.h"
#include "window/files/figure_dialogs.h"
#include "window/files/saving.h"

namespace trevanos {

// Each part is a child of the window, so Qt deletes it with the window.
MeasuresWindow::MeasuresWindow(QWidget* parent, std::function<FigureDialogs&()> dialogs)
    : QWidget(parent, Qt::Window),
      tabs_(new QTabWidget(this)),
      model_(new MeasureTableModel(this)),
      table_(new QTableView(this)),
      note_(new QLabel(this)),
      copy_(new QPushButton(this)),
      save_(new QPushButton(this)),
      drawn_(new QCheckBox(this)),
      drawnNote_(new QLabel(this)),
      project_(new QPushButton(this)),
      lab_(new BoxCountLab(this)),
      dialogs_(std::move(dialogs))
{
    setObjectName(QStringLiteral("medidas"));
    // This first size is also the base that fitTexts measures growth from; at 1000×620 the factor
    // is exactly 1.
    resize(1000, 620);

    table_->setModel(model_);
    table_->verticalHeader()->hide();
    // The table cannot be edited or selected; only mark() highlights the current level.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    note_->setWordWrap(true);
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(table_, 1);
    layout->addWidget(note_);
    drawnNote_->setWordWrap(true);
    drawnNote_->hide();
    layout->addWidget(drawnNote_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(drawn_);
    buttons->addStretch();
    buttons->addWidget(project_);
    buttons->addWidget(copy_);
    buttons->addWidget(save_);
    // The save button shows only when a dialogs callable was given, which matches saveTable
    // returning early without one.
    save_->setVisible(static_cast<bool>(dialogs_));
    layout->addLayout(buttons);
    tabs_->addTab(page, QString());
    tabs_->addTab(lab_, QString());
    (new QVBoxLayout(this))->addWidget(tabs_);

    connect(copy_, &QPushButton::clicked, this, &MeasuresWindow::copyTable);
    connect(save_, &QPushButton::clicked, this, &MeasuresWindow::saveTable);
    // Changing tab runs followLab again, so a fractal chosen while the table tab was open reaches
    // the lab once its tab is opened.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { followLab(); });
    connect(drawn_, &QCheckBox::toggled, this, &MeasuresWindow::showDrawn);
    connect(project_, &QPushButton::clicked, this, &MeasuresWindow::project);
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this, &MeasuresWindow::project);
    // fractal_ is still null here, so this only sets the texts and does not fill the table.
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
    //: Shows the columns of the measures taken on the drawing, beside the exact ones.
    drawn_->setText(QCoreApplication::translate("MeasuresWindow", "Medidas del d&ibujo"));
    //: Shows the table full screen, large, for the class.
    project_->setText(QCoreApplication::translate("MeasuresWindow", "&Proyectar (F5)"));
    tabs_->setTabText(0, QCoreApplication::translate("MeasuresWindow", "&Tabla"));
    //: The tab of the box-counting lab: the figure's fractal dimension.
    tabs_->setTabText(1, QCoreApplication::translate("MeasuresWindow", "&Dimensión"));
    model_->retranslate();
    // After the first follow(), fill rebuilds the translated title and notes, and mark restores
    // the bold row that the model lost on retranslating.
    if (fractal_) {
        fill();
        mark(nivel_);
    }
}

void MeasuresWindow::follow(const Figure& figura, int nivel)
{
    // Built-in figures are cached by id, so coming back to a figure hands over the same fractal
    // pointer and the second follow() skips fill().
    auto found = figures_.find(figura.id);
    if (found == figures_.end())
        found = figures_.emplace(figura.id, std::make_shared<FigureFractal>(figura)).first;
    follow(found->second, nivel);
}

void MeasuresWindow::follow(std::shared_ptr<const Fractal> fractal, int nivel)
{
    // This compares pointers, so the table is refilled only when a different fractal object
    // arrives; the level is marked on every call.
    if (fractal_ != fractal) {
        fractal_ = std::move(fractal);
        fill();
    }
    nivel_ = nivel;
    mark(nivel);
    followLab();
    // A projector that is closed is not updated; project() sends it the fractal and level again
    // before showing it.
    if (projector_ && projector_->isVisible())
        projector_->follow(fractal_, nivel_);
}

// The lab counts only when it is in view: counting costs a moment.
void MeasuresWindow::followLab()
{
    if (fractal_ && tabs_->currentWidget() == lab_)
        lab_->showFigure(fractal_, nivel_);
}

void MeasuresWindow::fill()
{
    setWindowTitle(QCoreApplication::translate("MeasuresWindow", "Medidas: %1").arg(fractalNameForReaders(*fractal_)));
    model_->setTable(&fractal_->measures());
    table_->resizeColumnsToContents();
    note_->setText(spokenRichText(fractal_->measuresNote()));
    QStringList why;
    // Only a FigureFractal carries a built-in figure; any other fractal gives drawnNote a null,
    // and its sentences are still joined with spaces.
    const auto* figure = dynamic_cast<const FigureFractal*>(fractal_.get());
    for (const std::string& sentence : trevanos::drawnNote(figure ? &figure->figure() : nullptr))
        why << measureWords(sentence);
    drawnNote_->setText(why.join(QLatin1Char(' ')));
}

void MeasuresWindow::showDrawn(bool drawn)
{
    model_->showDrawn(drawn);
    drawnNote_->setVisible(drawn);
    // The drawn columns change the table's widths, so mark resizes them and scrolls to the marked
    // row again.
    mark(nivel_);
}

// The texts grow with the window from its first size on, so that a
// maximised Medidas reads from further away.
void MeasuresWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitTexts();
}

void MeasuresWindow::fitTexts()
{
    // grow is the smaller ratio to the first size, never below 1. At 1500×620 it is min(1.5, 1.0)
    // = 1.0, and at 2000×1240 it is 2.0, so text grows only when both sides have grown.
    const double grow = std::max(1.0, std::min(width() / 1000.0, height() / 620.0));
    QFont font = QApplication::font(this);
    // A font set in pixels reports a point size of -1, so its pixel size is scaled instead.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * grow);
    else
        font.setPixelSize(qRound(font.pixelSize() * grow));
    // Columns and rows are measured again only when the font really changes; repeated resizes at
    // the same factor do nothing.
    if (font != this->font()) {
        setFont(font);
        table_->resizeColumnsToContents();
        table_->resizeRowsToContents();
    }
}

void MeasuresWindow::project()
{
    if (!fractal_)
        return;
    // Projecting shows whatever the current tab shows. The lab's projector wraps the lab as it
    // stands, while the table's projector is first told the fractal and level.
    if (tabs_->currentWidget() == lab_) {
        if (!labProjector_)
            labProjector_ = new BoxLabProjector(*lab_, this);
        labProjector_->present(this);
        return;
    }
    if (!projector_)
        projector_ = new MeasuresProjector(this);
    projector_->follow(fractal_, nivel_);
    projector_->present(this);
}

// The current level's row in bold on a tinted ground, scrolled into view.
void MeasuresWindow::mark(int nivel)
{
    // Levels start at 1 and rows at 0, so level 3 marks row 2. Level 0 gives row -1, which the
    // model receives but which is never scrolled to, and neither is a row past the end.
    const int row = nivel - 1;
    model_->mark(row);
    table_->resizeColumnsToContents();  // bold is wider
    if (row >= 0 && row < model_->rowCount())
        table_->scrollTo(model_->index(row, 0));
}

int MeasuresWindow::markedRow() const { return model_->marked(); }

// Copying and saving both start from the model's sheetRows, so the clipboard text and the CSV file
// hold the same rows.
QString MeasuresWindow::tableText() const { return tabbedText(model_->sheetRows()); }

void MeasuresWindow::copyTable() { QApplication::clipboard()->setText(tableText()); }

void MeasuresWindow::saveTable()
{
    if (!fractal_ || !dialogs_)
        return;
    FigureDialogs& dialogs = dialogs_();
    QString path = dialogs.askFilePath(this, QCoreApplication::translate("MeasuresWindow", "Guardar tabla"),
                                       suggestedPath(SavedFile::Table, *fractal_, nivel_, QStringLiteral(".csv")),
                                       QCoreApplication::translate("MeasuresWindow", "Tabla para hoja de cálculo (*.csv)"));
    // An empty path means the question was cancelled, and nothing is written.
    if (path.isEmpty())
        return;
    path = withEnding(path, QStringLiteral(".csv"));
    const QByteArray csv = spreadsheetCsv(model_->sheetRows());
    // The lambda captures csv and path by reference; both live until writeAndTell returns.
    writeAndTell(dialogs, this, path, QCoreApplication::translate("MeasuresWindow", "No se pudo guardar la tabla"),
                 [&] { return saveFile(csv, path, SavedFile::Table); });
}

}  // namespace trevanos
