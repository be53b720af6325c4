#include "window/canvas/figure_actions.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QWidget>

#include "export/figure_export.h"
#include "export/figure_names.h"
#include "export/figure_page.h"
#include "export/save_file.h"
#include "window/canvas/canvas_widget.h"
#include "window/files/busy_pointer.h"
#include "window/files/saving.h"

namespace trevanos {

namespace {

QString offeredPath(const ShownFractal& shown, PictureFormat format)
{
    return suggestedPath(fractalFileStem(*shown.fractal, shown.nivel), pictureEnding(format));
}

void prepare(QAction& action, QWidget& canvas, QKeySequence::StandardKey key)
{
    action.setShortcut(key);
    action.setShortcutContext(Qt::WindowShortcut);
    action.setEnabled(false);
    canvas.addAction(&action);
}

}  // namespace

FigureActions::FigureActions(CanvasWidget& canvas, std::function<ShownFractal()> shown)
    : canvas_(canvas),
      shown_(std::move(shown)),
      dialogs_(standardFigureDialogs())
{
    retranslate();
    prepare(save_, canvas, QKeySequence::Save);
    prepare(copy_, canvas, QKeySequence::Copy);
    prepare(print_, canvas, QKeySequence::Print);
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
    const bool drawn = static_cast<bool>(shown_());
    for (QAction* a : {&save_, &copy_, &print_})
        a->setEnabled(drawn);
}

// A zoomed view at the screen's scale is the screen's own pixels; at another
// scale it is drawn again, sharp, as a picture of the whole canvas is.
QImage FigureActions::picture(int size) const
{
    const ShownFractal shown = shown_();
    if (!shown)
        return {};
    const double scale = size > 0 ? size : canvas_.deviceScale();
    if (canvas_.zoom() == 1.0)
        return fractalImage(*shown.fractal, shown.nivel, scale, shown.previous);
    if (scale == canvas_.deviceScale())
        return canvas_.image().copy();
    const CanvasView& view = canvas_.view();
    const ViewPoint centre = view.twipAt(view.centre());
    return fractalViewImage(*shown.fractal, shown.nivel, scale, view.zoom(), QPointF(centre.x, centre.y),
                            shown.previous);
}

void FigureActions::saveImage()
{
    const ShownFractal shown = shown_();
    if (!shown)
        return;
    const QString path = dialogs_->askSavePath(canvas_.window(), offeredPath(shown, PictureFormat::Png));
    if (path.isEmpty())
        return;
    writeAndTell(*dialogs_, canvas_.window(), path, QCoreApplication::translate("FigureActions", "No se pudo guardar la imagen"), [&] {
        return pictureFormatOf(path) == PictureFormat::Png
                   ? saveImageAs(picture(dialogs_->pictureSize()), path)
                   : saveFractal(*shown.fractal, shown.nivel, path, shown.previous);
    });
}

void FigureActions::copyImage()
{
    if (!shown_())
        return;
    BusyPointer busy;
    QApplication::clipboard()->setImage(picture(0));
}

// The same A4 page as a saved PDF. The file a PDF printer would write is
// named as a saved picture is; the printer is left as the system's own, so
// that the dialog offers the real printer first and the file only as a choice.
void FigureActions::printFigure()
{
    const ShownFractal shown = shown_();
    if (!shown)
        return;
    printPage(*dialogs_, canvas_.window(), fractalAndLevel(*shown.fractal, shown.nivel),
              offeredPath(shown, PictureFormat::Pdf), [&](QPaintDevice& page) {
                  return paintFractalPage(page, *shown.fractal, shown.nivel, shown.previous);
              });
}

}  // namespace trevanos
