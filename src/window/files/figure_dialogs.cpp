/*
 * Provides the standard FigureDialogs through Qt dialogs whose texts are translated in the
 * FigureDialogs context, plus a translator that gives Spanish for print-dialog words Qt leaves in
 * English. The picture and animation save dialogs offer plain and sized filters. The filter chosen
 * is kept in size_, so pictureSize answers for the last save question asked, and callers read it
 * right after the path. askWorksheet builds its own form for levels, paper and solutions, and
 * askLine is the shared default text prompt. standardFigureDialogs installs the translator once
 * before it hands out a new dialogs object.
 */
#include "window/files/figure_dialogs.h"

#include <QInputDialog>
#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QTranslator>
#include <cstring>

#include "export/figure_export.h"
#include "export/figure_names.h"
#include "export/generator_words.h"
#include "generator/generator_curve.h"
#include "figures/figure_table.h"
#include "language/language.h"
#include "window/files/plain_message.h"

namespace trevanos {

namespace {

// QT_TRANSLATE_NOOP only marks the literals for extraction; the lookup happens here at run time,
// so each call gives the text in the language installed now.
QString dialogText(const char* text) { return QCoreApplication::translate("FigureDialogs", text); }

QString pngFilter() { return dialogText(QT_TRANSLATE_NOOP("FigureDialogs", "Imagen PNG (*.png)")); }

// The sizes a picture or an animation is offered in, after the one the
// screen shows, which is the plain filter: 1, 2 and 4 times the design's.
constexpr int kSizes[] = {1, 2, 4};

// The order must match kSizes, because sizeOf maps a filter's index in this list to the entry at
// the same place.
QStringList pngSizeFilters()
{
    return {dialogText(QT_TRANSLATE_NOOP("FigureDialogs", "Imagen PNG, tamaño normal (*.png)")),
            dialogText(QT_TRANSLATE_NOOP("FigureDialogs", "Imagen PNG, tamaño doble (*.png)")),
            dialogText(QT_TRANSLATE_NOOP("FigureDialogs", "Imagen PNG, tamaño cuádruple (*.png)"))};
}

QStringList gifSizeFilters()
{
    return {dialogText(QT_TRANSLATE_NOOP("FigureDialogs", "Animación GIF, tamaño normal (*.gif)")),
            dialogText(QT_TRANSLATE_NOOP("FigureDialogs", "Animación GIF, tamaño doble (*.gif)")),
            dialogText(QT_TRANSLATE_NOOP("FigureDialogs", "Animación GIF, tamaño cuádruple (*.gif)"))};
}

// The size a filter stands for: 0, as on the screen, for any other.
int sizeOf(const QString& filter, const QStringList& sized)
{
    // For example, the double-size filter is at index 1, giving kSizes[1] = 2. The plain PNG, SVG
    // or PDF filter is not in the list, so its index is -1 and the size is 0.
    const qsizetype k = sized.indexOf(filter);
    return k < 0 ? 0 : kSizes[k];
}
QString svgFilter() { return dialogText(QT_TRANSLATE_NOOP("FigureDialogs", "Dibujo vectorial SVG (*.svg)")); }
QString pdfFilter() { return dialogText(QT_TRANSLATE_NOOP("FigureDialogs", "Documento PDF, una hoja A4 (*.pdf)")); }

// The filters are translated, so the comparison uses the same translated text the dialog was
// given. Every PNG filter, sized or not, falls through to Png.
PictureFormat formatOf(const QString& filter)
{
    if (filter == svgFilter())
        return PictureFormat::Svg;
    return filter == pdfFilter() ? PictureFormat::Pdf : PictureFormat::Png;
}

bool hasPictureEnding(const QString& path)
{
    for (const PictureFormat f : {PictureFormat::Png, PictureFormat::Svg, PictureFormat::Pdf})
        if (path.endsWith(pictureEnding(f), Qt::CaseInsensitive))
            return true;
    return false;
}

// Words of the print dialog that Qt's Spanish translations (6.4) leave in
// English, whatever part of the dialog they stand in; the other languages'
// translations have them.
class MissingPrintWords final : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override
    {
        // Checked on each lookup, so the translator can stay installed and adds nothing while
        // another language is spoken.
        if (spokenLanguage() != QLatin1String("es"))
            return {};
        static const struct {
            const char* english;
            const char* spanish;
        } words[] = {
            {"Pages", "Páginas"},
            {"Double Sided Printing", "Impresión a doble cara"},
            {"Off", "No"},
            {"Long side binding", "Encuadernación por el lado largo"},
            {"Short side binding", "Encuadernación por el lado corto"},
            {"Advanced", "Avanzado"},
        };
        for (const auto& w : words)
            if (source && std::strcmp(source, w.english) == 0)
                return QString::fromUtf8(w.spanish);
        return {};
    }
    bool isEmpty() const override { return false; }
};

class StandardDialogs final : public FigureDialogs {
    // The size from the last PNG or GIF save dialog, 0 after any other choice; pictureSize returns
    // it.
    int size_ = 0;

public:
    // The filter decides the format: choosing it rewrites the name's ending on
    // the spot, and a name typed without an ending gets the filter's. A name
    // typed with .png, .svg or .pdf keeps it, as the user wrote it last.
    QString askSavePath(QWidget* parent, const QString& suggested) override
    {
        QFileDialog dialog(parent, dialogText(QT_TRANSLATE_NOOP("FigureDialogs", "Guardar imagen")));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The plain PNG filter comes first and stands for the screen's size, followed by the three
        // sized PNGs, then SVG and PDF.
        dialog.setNameFilters(QStringList{pngFilter()} + pngSizeFilters() + QStringList{svgFilter(), pdfFilter()});
        dialog.setDirectory(QFileInfo(suggested).absolutePath());
        dialog.selectFile(QFileInfo(suggested).fileName());
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
            const QString name = QFileInfo(dialog.selectedFiles().value(0)).fileName();
            if (!name.isEmpty())
                dialog.selectFile(withPictureEnding(name, formatOf(filter)));
        });
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        // Set only once the dialog is accepted; a cancelled dialog leaves the previous size.
        size_ = sizeOf(dialog.selectedNameFilter(), pngSizeFilters());
        QString path = dialog.selectedFiles().constFirst();
        if (hasPictureEnding(path))
            return path;
        return withPictureEnding(path, formatOf(dialog.selectedNameFilter()));
    }

    bool askPrinter(QWidget* parent, QPrinter& printer) override
    {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(dialogText(QT_TRANSLATE_NOOP("FigureDialogs", "Imprimir la figura")));
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);  // always one page
        return dialog.exec() == QDialog::Accepted;
    }

    // An animation is offered in the sizes a picture is.
    QString askFilePath(QWidget* parent, const QString& title, const QString& suggested,
                        const QString& filter) override
    {
        // Only a GIF filter gets the sized variants. Any other kind is offered alone and resets
        // the size to 0.
        const bool gif = filter.endsWith(QStringLiteral("(*.gif)"));
        const QString filters = gif ? (QStringList{filter} + gifSizeFilters()).join(QStringLiteral(";;")) : filter;
        QString chosen;
        // chosen receives the selected filter, which is mapped to a size the same way as for
        // pictures.
        QString path = QFileDialog::getSaveFileName(parent, title, suggested, filters, &chosen);
        size_ = gif ? sizeOf(chosen, gifSizeFilters()) : 0;
        return path;
    }

    int pictureSize() const override { return size_; }

    std::optional<WorksheetRequest> askWorksheet(QWidget* parent, const WorksheetRequest& proposed) override
    {
        // Both spin boxes run from 1 to the fractal's highest sheet level.
        const int maximum = proposed.fractal->sheetHighest();
        const QString name = fractalName(*proposed.fractal);
        QDialog dialog(parent);
        dialog.setWindowTitle(dialogText(QT_TRANSLATE_NOOP("FigureDialogs", "Hoja de trabajo: %1")).arg(name));
        auto* from = new QSpinBox(&dialog);
        auto* to = new QSpinBox(&dialog);
        from->setRange(1, maximum);
        to->setRange(1, maximum);
        to->setValue(proposed.to);
        from->setValue(proposed.from);
        auto* grid = new QComboBox(&dialog);
        //: The paper the pupils draw on: squared, dotted, isometric (triangles) or plain.
        for (const auto& [name, paper] : {std::pair{QT_TRANSLATE_NOOP("FigureDialogs", "Cuadrícula"), WorksheetGrid::Squares},
                                          {QT_TRANSLATE_NOOP("FigureDialogs", "Puntos"), WorksheetGrid::Dots},
                                          {QT_TRANSLATE_NOOP("FigureDialogs", "Isométrica"), WorksheetGrid::Isometric},
                                          {QT_TRANSLATE_NOOP("FigureDialogs", "Ninguna"), WorksheetGrid::None}})
            grid->addItem(dialogText(name), static_cast<int>(paper));
        // Each item stores the grid enum as int data, so the item matching the proposed grid is
        // found by that data.
        grid->setCurrentIndex(grid->findData(static_cast<int>(proposed.grid)));
        auto* solutions = new QCheckBox(dialogText(QT_TRANSLATE_NOOP("FigureDialogs", "Con una página de &soluciones")), &dialog);
        solutions->setChecked(proposed.solutions);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        auto* form = new QFormLayout(&dialog);
        form->addRow(dialogText(QT_TRANSLATE_NOOP("FigureDialogs", "&Desde el nivel")), from);
        form->addRow(dialogText(QT_TRANSLATE_NOOP("FigureDialogs", "&Hasta el nivel")), to);
        form->addRow(dialogText(QT_TRANSLATE_NOOP("FigureDialogs", "&Papel para dibujar")), grid);
        form->addRow(solutions);
        form->addRow(buttons);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        // Starting from proposed keeps any other fields of the request; only the four asked here
        // are replaced.
        WorksheetRequest r = proposed;
        r.from = from->value();
        r.to = to->value();
        r.grid = static_cast<WorksheetGrid>(grid->currentData().toInt());
        r.solutions = solutions->isChecked();
        return r;
    }

    QString askOpenPath(QWidget* parent, const QString& title, const QString& folder, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(parent, title, folder, filter);
    }

    void showError(QWidget* parent, const QString& title, const QString& message) override
    {
        showPlainWarning(parent, title, message);
    }
};

}  // namespace

// The default implementation for every FigureDialogs; a test double may override it.
std::optional<QString> FigureDialogs::askLine(QWidget* parent, const QString& title, const QString& label,
                                             const QString& proposed)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextValue(proposed);
    dialog.setInputMode(QInputDialog::TextInput);
    // At least 520 wide so that a long line, such as an address, is visible; the height stays the
    // size hint's.
    dialog.resize(std::max(dialog.sizeHint().width(), 520), dialog.sizeHint().height());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

void completePrintWords()
{
    static MissingPrintWords words;
    // Function-local statics install the translator only on the first call; later calls do
    // nothing, and the translator lives until the program ends.
    static const bool installed = QCoreApplication::installTranslator(&words);
    (void)installed;
}

// Installed with the window, not when the dialog opens: the change of
// language it announces would reach the open dialog and turn its "Imprimir"
// back into a plain "Aceptar".
std::unique_ptr<FigureDialogs> standardFigureDialogs()
{
    completePrintWords();
    return std::make_unique<StandardDialogs>();
}

}  // namespace trevanos
