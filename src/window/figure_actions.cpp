#include "window/figure_actions.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QStandardPaths>
#include <QWidget>

#include "window/figure_export.h"
#include "window/figure_names.h"
#include "window/figure_page.h"
#include "window/window_logic.h"

namespace trevanos {

namespace {

// The carpet's top levels take a moment to draw again; the pointer says so.
class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

void prepare(QAction& action, QWidget& canvas, QKeySequence::StandardKey key)
{
    action.setShortcut(key);
    action.setShortcutContext(Qt::WindowShortcut);
    action.setEnabled(false);
    canvas.addAction(&action);
}

}  // namespace

FigureActions::FigureActions(QWidget& canvas, const WindowLogic& logic)
    : canvas_(canvas),
      logic_(logic),
      dialogs_(standardFigureDialogs()),
      save_(QStringLiteral("&Guardar imagen…")),
      copy_(QStringLiteral("&Copiar")),
      print_(QStringLiteral("&Imprimir…")),
      folder_(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))
{
    if (folder_.isEmpty() || !QFileInfo(folder_).isDir())
        folder_ = QDir::homePath();
    prepare(save_, canvas, QKeySequence::Save);
    prepare(copy_, canvas, QKeySequence::Copy);
    prepare(print_, canvas, QKeySequence::Print);
    canvas.setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(&save_, &QAction::triggered, this, &FigureActions::saveImage);
    connect(&copy_, &QAction::triggered, this, &FigureActions::copyImage);
    connect(&print_, &QAction::triggered, this, &FigureActions::printFigure);
}

FigureActions::~FigureActions() = default;

void FigureActions::follow()
{
    for (QAction* a : {&save_, &copy_, &print_})
        a->setEnabled(logic_.drawn());
}

void FigureActions::saveImage()
{
    if (!logic_.drawn())
        return;
    const int figura = logic_.figura();
    const Int16 nivel = logic_.nivel();
    const QString suggested = QDir(folder_).filePath(figureFileStem(figura, nivel) + QStringLiteral(".png"));
    const QString path = dialogs_->askSavePath(canvas_.window(), suggested);
    if (path.isEmpty())
        return;
    folder_ = QFileInfo(path).absolutePath();
    QString error;
    {
        BusyPointer busy;
        const QImage view = viewShown ? viewShown() : QImage();
        error = view.isNull() || !path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)
                    ? saveFigure(figura, nivel, path, logic_.showsPrevious())
                    : saveImageAs(view, path);
    }
    if (!error.isEmpty())
        dialogs_->showError(canvas_.window(), QStringLiteral("No se pudo guardar la imagen"), error);
}

void FigureActions::copyImage()
{
    if (!logic_.drawn())
        return;
    BusyPointer busy;
    const QImage view = viewShown ? viewShown() : QImage();
    QApplication::clipboard()->setImage(
        view.isNull() ? figureImage(logic_.figura(), logic_.nivel(), 1.0, logic_.showsPrevious()) : view);
}

// The canvas is wider than tall, much as a sheet lying on its side.
void FigureActions::printFigure()
{
    if (!logic_.drawn())
        return;
    const int figura = logic_.figura();
    const Int16 nivel = logic_.nivel();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(figureAndLevel(figura, nivel));
    if (!dialogs_->askPrinter(canvas_.window(), printer))
        return;
    QString error;
    {
        BusyPointer busy;
        error = paintFigurePage(printer, figura, nivel, logic_.showsPrevious());
    }
    if (!error.isEmpty())
        dialogs_->showError(canvas_.window(), QStringLiteral("No se pudo imprimir"), error);
}

}  // namespace trevanos
