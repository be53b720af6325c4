/*
 * Derives a projected figure's extent, caption and picture path from shown(), giving an empty
 * result when nothing is drawn.
 */
#include "window/projector/projected_figure.h"

#include <QCoreApplication>

#include "export/figure_names.h"
#include "fractal/fractal_drawings.h"
#include "window/saving.h"

namespace trevanos {

Extent ProjectedFigure::extent() const
{
    const ShownFractal s = shown();
    return s ? extentOf(s) : Extent{};
}

QString ProjectedFigure::caption() const
{
    const ShownFractal s = shown();
    if (!s)
        return {};
    //: The projector's caption: the figure's name and its level.
    return QCoreApplication::translate("ProjectorView", "%1 · nivel %2").arg(fractalName(*s.fractal), QString::number(s.nivel));
}

QString ProjectedFigure::picturePath() const
{
    const ShownFractal s = shown();
    return s ? suggestedPath(fractalFileStem(*s.fractal, s.nivel), QStringLiteral(".png")) : QString();
}

}  // namespace trevanos
