/*
 * Connects the canvas's save, copy and print commands to the window logic's current figure and
 * level, producing a PNG or SVG file, a clipboard image or a printed or PDF page. The constructor
 * names the three actions, binds them to the standard keys across the canvas's window and puts
 * them in its context menu. They stay disabled until follow sees a drawn figure. Each handler
 * checks for a drawn figure itself, reads the figure and level from the logic, and asks every
 * question through the dialogs object so that tests can answer in its place. Failures come back as
 * non-empty strings, shown through writeAndTell or showError.
 */
#include "window/figure_actions.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QPdfWriter>
#include <QPrinter>
#include <QWidget>

#include "picture/pdf_page.h"
#include "export/figure_export.h"
#include "export/figure_names.h"
#include "export/figure_page.h"
#include "export/save_file.h"
#include "logic/window_logic.h"
#include "window/busy_pointer.h"
#include "window/saving.h"

namespace trevanos {

namespace {

// Builds the offered name from the kind of saved file, the figure, the level and the format's
// ending, so saving and printing suggest the same base name.
QString offeredPath(const Figure& figura, Int16 nivel, PictureFormat format)
{
    return suggestedPath(SavedFile::Picture, figura, nivel, pictureEnding(format));
}

// The window context lets the key fire from any widget in the canvas's window. Adding the action
// to the canvas is what lists it in the context menu, once the constructor sets
// ActionsContextMenu.
void prepare(QAction& action, QWidget& canvas, QKeySequence::StandardKey key)
{
    action.setShortcut(key);
    action.setShortcutContext(Qt::WindowShortcut);
    action.setEnabled(false);
    canvas.addAction(&action);
}

// Qt's PDF printer writes its file as it goes and says nothing when the disk
// fills up, leaving a cut or empty file behind. The page is made in memory
// instead, with the printer's page and resolution, and written whole.
QString printToPdfFile(const QPrinter& printer, const Figure& figura, Int16 nivel, bool previous)
{
    // The inner scope destroys the writer and the buffer before pdf is read, so nothing is left
    // pending in them when the bytes go to the file.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(printer.pageLayout());
        writer.setResolution(printer.resolution());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        // A painting error returns at once, so no file is written at all.
        QString error = paintFigurePage(writer, figura, nivel, previous);
        if (!error.isEmpty())
            return error;
    }
    // An empty reason means the whole file was written; any other reason is wrapped in a sentence
    // naming the figure, the level and the file.
    const QString why = writeFile(pdf, printer.outputFileName());
    if (why.isEmpty())
        return {};
    //: %1 is the figure and level, %2 the file, %3 why it failed.
    return QCoreApplication::translate("FigureActions", "No se pudo imprimir «%1» en «%2»: %3.")
        .arg(figureAndLevel(figura, nivel), shownPath(printer.outputFileName()), why);
}

}  // namespace

FigureActions::FigureActions(QWidget& canvas, const WindowLogic& logic)
    : canvas_(canvas),
      logic_(logic),
      dialogs_(standardFigureDialogs())
{
    // Can be called again later to rename the actions when the language changes.
    retranslate();
    prepare(save_, canvas, QKeySequence::Save);
    prepare(copy_, canvas, QKeySequence::Copy);
    prepare(print_, canvas, QKeySequence::Print);
    // The canvas's right-click menu lists the actions added to it, here the three added by
    // prepare.
    canvas.setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(&save_, &QAction::triggered, this, &FigureActions::saveImage);
    connect(&copy_, &QAction::triggered, this, &FigureActions::copyImage);
    connect(&print_, &QAction::triggered, this, &FigureActions::printFigure);
}

FigureActions::~FigureActions() = default;

void FigureActions::retranslate()
{
    save_.setText(QCoreApplication::translate("FigureActions", "&Guardar imagen…"));
    copy_.setText(QCoreApplication::translate("FigureActions", "&Copiar"));
    print_.setText(QCoreApplication::translate("FigureActions", "&Imprimir…"));
}

void FigureActions::follow()
{
    // Each action follows drawn, so the actions are disabled again whenever the logic reports no
    // figure.
    for (QAction* a : {&save_, &copy_, &print_})
        a->setEnabled(logic_.drawn());
}

QImage FigureActions::picture(int size) const
{
    // Size 0 means as on the screen: screenScale gives the scale, or 1.0 when it is unset. A size
    // of 2 gives a scale of 2.0, twice the design's size.
    const double scale = size > 0 ? size : screenScale ? screenScale() : 1.0;
    // A zoomed view wins. viewShown gives a null image at zoom 1 or when unset, and then the
    // figure is drawn afresh from the logic at that scale.
    const QImage view = viewShown ? viewShown(scale) : QImage();
    return view.isNull() ? figureImage(logic_.figura(), logic_.nivel(), scale, logic_.showsPrevious()) : view;
}

void FigureActions::saveImage()
{
    // The handlers are public and can be called directly, so each one checks for a drawn figure on
    // its own.
    if (!logic_.drawn())
        return;
    const Figure& figura = logic_.figura();
    const Int16 nivel = logic_.nivel();
    // A .png name is suggested; the dialog's filters can change it to .svg or .pdf.
    const QString path = dialogs_->askSavePath(canvas_.window(), offeredPath(figura, nivel, PictureFormat::Png));
    if (path.isEmpty())
        return;
    // A .png path uses picture with the size the dialog just recorded, so a zoomed view or an
    // enlarged design is saved. Any other ending goes to saveFigure, which draws from the figure
    // itself.
    writeAndTell(*dialogs_, canvas_.window(), path, QCoreApplication::translate("FigureActions", "No se pudo guardar la imagen"), [&] {
        return pictureFormatOf(path) == PictureFormat::Png ? saveImageAs(picture(dialogs_->pictureSize()), path)
                                                           : saveFigure(figura, nivel, path, logic_.showsPrevious());
    });
}

void FigureActions::copyImage()
{
    if (!logic_.drawn())
        return;
    // The wait pointer lasts until the image is on the clipboard and comes back when busy leaves
    // scope.
    BusyPointer busy;
    QApplication::clipboard()->setImage(picture(0));
}

// The same A4 page as a saved PDF. The file a PDF printer would write is
// named as a saved picture is; the printer is left as the system's own, so
// that the dialog offers the real printer first and the file only as a choice.
void FigureActions::printFigure()
{
    if (!logic_.drawn())
        return;
    const Figure& figura = logic_.figura();
    const Int16 nivel = logic_.nivel();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(pdfPageLayout());
    printer.setDocName(figureAndLevel(figura, nivel));
    printer.setCreator(pdfCreator());
    // The offered path is kept in case the user chooses to print to a file.
    printer.setOutputFileName(offeredPath(figura, nivel, PictureFormat::Pdf));
    printer.setOutputFormat(QPrinter::NativeFormat);
    if (!dialogs_->askPrinter(canvas_.window(), printer))
        return;
    const QString title = QCoreApplication::translate("FigureActions", "No se pudo imprimir");
    // Only a PDF with a file name is built in memory and written whole; a real printer is painted
    // on directly.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        writeAndTell(*dialogs_, canvas_.window(), printer.outputFileName(), title,
                     [&] { return printToPdfFile(printer, figura, nivel, logic_.showsPrevious()); });
        return;
    }
    QString error;
    {
        // The busy pointer covers only the painting, so any error box appears with the normal
        // pointer.
        BusyPointer busy;
        error = paintFigurePage(printer, figura, nivel, logic_.showsPrevious());
    }
    if (!error.isEmpty())
        dialogs_->showError(canvas_.window(), title, error);
}

}  // namespace trevanos
