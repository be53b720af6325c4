#include <QAbstractButton>
#include <QImage>
#include <QPainter>

#include "console.h"
#include "export/figure_export.h"
#include "output_file.h"
#include "render_language.h"
#include "render_modes.h"
#include "window/main_window.h"

namespace trevanos {

// The window as a new user sees it after choosing the figure and pressing "+"
// up to the level, made by the same clicks on the same widgets. It is painted
// as QWidget::grab() would, but into an image of the asked scale, so the
// canvases are drawn at that scale rather than enlarged.
int renderWindowImage(const RenderRequest& r)
{
    if (pictureFormatOf(r.output) != PictureFormat::Png) {
        printError(Render::tr("--window solo hace un PNG; llama a la salida ARCHIVO.png, no «%1»").arg(r.output));
        return 2;
    }
    useWindowLook();
    QImage image;
    {
        const SpeakingFor language(r.language);
        MainWindow window(r.scale);
        window.show();
        if (r.figure)
            window.optionButton(*r.figure)->click();
        for (int level = 1; level < r.level; ++level)
            window.plusButton()->click();

        image = QImage(window.size() * r.scale, QImage::Format_RGB32);
        image.setDevicePixelRatio(r.scale);
        image.fill(window.palette().window().color());
        window.render(&image);
    }

    QString error;
    if (!savePng(image, r.output, error)) {
        printError(error);
        return 2;  // the output path is part of the arguments
    }
    return 0;
}

}  // namespace trevanos
