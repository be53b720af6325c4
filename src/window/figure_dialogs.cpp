/*
 * Supplies FigureDialogs through Qt's file dialog, print dialog and message box, asking for the
 * save path, the printer and showing errors. The save dialog offers PNG, SVG and PDF filters.
 * Picking a filter rewrites the typed name's ending at once, and a name typed with no ending gets
 * the ending of the chosen filter. The filter strings also identify the formats: formatOf compares
 * against the same constants the dialog was given.
 */
#include "window/figure_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include "window/figure_export.h"

namespace trevanos {

namespace {

const QString kPngFilter = QStringLiteral("Imagen PNG (*.png)");
const QString kSvgFilter = QStringLiteral("Dibujo vectorial SVG (*.svg)");
const QString kPdfFilter = QStringLiteral("Documento PDF, una hoja A4 (*.pdf)");

// Anything that matches neither SVG nor PDF, including an empty or unknown filter, counts as PNG.
PictureFormat formatOf(const QString& filter)
{
    if (filter == kSvgFilter)
        return PictureFormat::Svg;
    return filter == kPdfFilter ? PictureFormat::Pdf : PictureFormat::Png;
}

// The comparison ignores case, so "Dragon.PNG" keeps its own ending.
bool hasPictureEnding(const QString& path)
{
    for (const PictureFormat f : {PictureFormat::Png, PictureFormat::Svg, PictureFormat::Pdf})
        if (path.endsWith(pictureEnding(f), Qt::CaseInsensitive))
            return true;
    return false;
}

class StandardDialogs final : public FigureDialogs {
public:
    // The filter decides the format: choosing it rewrites the name's ending on
    // the spot, and a name typed without an ending gets the filter's. A name
    // typed with .png, .svg or .pdf keeps it, as the user wrote it last.
    QString askSavePath(QWidget* parent, const QString& suggested) override
    {
        QFileDialog dialog(parent, QStringLiteral("Guardar imagen"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilters({kPngFilter, kSvgFilter, kPdfFilter});
        dialog.setDirectory(QFileInfo(suggested).absolutePath());
        dialog.selectFile(QFileInfo(suggested).fileName());
        // Only the file name is rewritten, not the folder; while no name is typed, nothing
        // changes.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
            const QString name = QFileInfo(dialog.selectedFiles().value(0)).fileName();
            if (!name.isEmpty())
                dialog.selectFile(withPictureEnding(name, formatOf(filter)));
        });
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        QString path = dialog.selectedFiles().constFirst();
        if (hasPictureEnding(path))
            return path;
        // For example, "dragon" typed under the SVG filter comes back as "dragon.svg".
        return withPictureEnding(path, formatOf(dialog.selectedNameFilter()));
    }

    bool askPrinter(QWidget* parent, QPrinter& printer) override
    {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(QStringLiteral("Imprimir la figura"));
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);  // always one page
        return dialog.exec() == QDialog::Accepted;
    }

    void showError(QWidget* parent, const QString& title, const QString& message) override
    {
        QMessageBox::warning(parent, title, message);
    }
};

}  // namespace

// Each call returns a new dialogs object, owned by the caller.
std::unique_ptr<FigureDialogs> standardFigureDialogs() { return std::make_unique<StandardDialogs>(); }

}  // namespace trevanos
