#include "window/numbers/worksheet_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QMessageBox>
#include <QSpinBox>
#include <algorithm>

#include "figures/figure_table.h"
#include "export/figure_names.h"
#include "export/worksheet.h"

namespace trevanos {

void askAndWriteWorksheet(QWidget* parent, int figura, int nivel)
{
    const int maximum = figureByCode(figura)->maximum;
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Hoja de trabajo: %1").arg(figureName(figura)));
    auto* from = new QSpinBox(&dialog);
    auto* to = new QSpinBox(&dialog);
    from->setRange(1, maximum);
    to->setRange(1, maximum);
    to->setValue(std::clamp(nivel, 1, maximum));
    from->setValue(std::max(1, to->value() - 2));
    auto* grid = new QComboBox(&dialog);
    grid->addItem(QStringLiteral("Cuadrícula"), QStringLiteral("cuadricula"));
    grid->addItem(QStringLiteral("Puntos"), QStringLiteral("puntos"));
    grid->addItem(QStringLiteral("Isométrica"), QStringLiteral("isometrica"));
    grid->addItem(QStringLiteral("Ninguna"), QStringLiteral("ninguna"));
    if (figura <= 1)
        grid->setCurrentIndex(2);
    auto* solutions = new QCheckBox(QStringLiteral("Con una página de &soluciones"), &dialog);
    solutions->setChecked(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    auto* form = new QFormLayout(&dialog);
    form->addRow(QStringLiteral("&Desde el nivel"), from);
    form->addRow(QStringLiteral("&Hasta el nivel"), to);
    form->addRow(QStringLiteral("&Papel para dibujar"), grid);
    form->addRow(solutions);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted)
        return;

    WorksheetRequest r;
    r.figura = figura;
    r.from = std::min(from->value(), to->value());
    r.to = std::min(std::max(from->value(), to->value()), r.from + 3);  // four fit side by side
    r.grid = worksheetGrid(grid->currentData().toString()).value_or(WorksheetGrid::Cuadricula);
    r.solutions = solutions->isChecked();
    const QString suggested = QDir::home().filePath(
        QStringLiteral("hoja-%1.pdf").arg(figureFileStem(figura, Int16(r.to)).section(QLatin1Char('-'), 0, -3)));
    const QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Guardar la hoja de trabajo"), suggested,
                                                      QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    const QString error = writeWorksheet(r, path);
    if (!error.isEmpty())
        QMessageBox::warning(parent, QStringLiteral("No se pudo guardar la hoja de trabajo"), error);
}

}  // namespace trevanos
