/*
 * Chooses where the window's files go, remembers it, and reports how writing them went. lastFolder
 * and rememberFolder share one settings key, so each successful write through writeAndTell moves
 * the next suggestion to that file's folder, and suggestedPath builds every offered name on
 * lastFolder. printPage asks for a printer first. When the user picked a PDF file, it paints into
 * memory through printToPdfFile and writes the bytes through writeAndTell; any other choice is
 * painted straight onto the printer.
 */
#include "window/files/saving.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>
#include <QSettings>
#include <QStandardPaths>

#include "export/file_stem.h"
#include "picture/pdf_page.h"
#include "language/settings.h"
#include "window/files/busy_pointer.h"
#include "window/files/figure_dialogs.h"

namespace trevanos {

namespace {

// The program's settings, named here so that they need nothing set at start.
// The key says pictures for the settings already kept under it.
const QString kFolderKey = QStringLiteral("carpetaDeImagenes");

// The page made with the printer's page and resolution, then written whole.
QString printToPdfFile(const QPrinter& printer, const std::function<QString(QPaintDevice&)>& paint)
{
    // The PDF is built in this byte array. The inner scope ends the writer and the buffer before
    // pdf is handed to writeFile, and a paint error returns at once with no file written.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(printer.pageLayout());
        writer.setResolution(printer.resolution());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        QString error = paint(writer);
        if (!error.isEmpty())
            return error;
    }
    const QString why = writeFile(pdf, printer.outputFileName());
    if (why.isEmpty())
        return {};
    //: %1 is the figure and level, %2 the file, %3 why it failed.
    return QCoreApplication::translate("FigureActions", "No se pudo imprimir «%1» en «%2»: %3.")
        .arg(printer.docName(), shownPath(printer.outputFileName()), why);
}

}  // namespace

QString lastFolder()
{
    // A saved folder is used only while it is still a folder. A deleted or unplugged one falls
    // back to the pictures location, and when that is missing or not a folder, to home.
    QString saved = QSettings(kSettingsOrganisation, kSettingsApplication).value(kFolderKey).toString();
    if (!saved.isEmpty() && QFileInfo(saved).isDir())
        return saved;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

void rememberFolder(const QString& path)
{
    // The folder is kept, not the file: "/tmp/figs/copo.png" stores "/tmp/figs".
    QSettings(kSettingsOrganisation, kSettingsApplication).setValue(kFolderKey, QFileInfo(path).absolutePath());
}

QString suggestedPath(SavedFile what, const Fractal& fractal, int nivel, const QString& ending)
{
    return suggestedPath(fileStem(fractal, what, nivel), ending);
}

QString suggestedPath(const QString& stem, const QString& ending) { return QDir(lastFolder()).filePath(stem + ending); }

QString withEnding(const QString& path, const QString& ending)
{
    // The test ignores case, so "Copo.JSON" stays as it is with ".json", while "copo" becomes
    // "copo.json".
    return path.endsWith(ending, Qt::CaseInsensitive) ? path : path + ending;
}

bool writeAndTell(FigureDialogs& dialogs, QWidget* parent, const QString& path, const QString& title,
                  const std::function<QString()>& write)
{
    QString error;
    {
        // The busy pointer's scope closes before any message box, so the box shows with the usual
        // pointer.
        BusyPointer busy;
        error = write();
    }
    if (!error.isEmpty()) {
        dialogs.showError(parent, title, error);
        return false;
    }
    // Only a write that succeeded moves the suggested folder.
    rememberFolder(path);
    return true;
}

void printPage(FigureDialogs& dialogs, QWidget* parent, const QString& docName, const QString& offered,
               const std::function<QString(QPaintDevice&)>& paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(pdfPageLayout());
    printer.setDocName(docName);
    printer.setCreator(pdfCreator());
    printer.setOutputFileName(offered);
    // Native format offers the system's printer first; the file name set above is what is offered
    // if the user switches to PDF.
    printer.setOutputFormat(QPrinter::NativeFormat);
    // A cancelled dialog ends here with nothing painted.
    if (!dialogs.askPrinter(parent, printer))
        return;
    const QString title = QCoreApplication::translate("FigureActions", "No se pudo imprimir");
    // Only a PDF with a file name takes the in-memory path; a system printer is painted on
    // directly below, and no folder is remembered for it.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        writeAndTell(dialogs, parent, printer.outputFileName(), title, [&] { return printToPdfFile(printer, paint); });
        return;
    }
    QString error;
    {
        BusyPointer busy;
        error = paint(printer);
    }
    if (!error.isEmpty())
        dialogs.showError(parent, title, error);
}

}  // namespace trevanos
