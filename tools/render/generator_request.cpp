/*
 * Builds a request for a pupil's generator in a fixed order: the run kind chooses the mode, the
 * file is opened, and the generator's own highest level bounds every level option. Each option is
 * checked in turn and the first problem is returned as the error. Projector and file-name runs
 * stop as soon as the numeric options are read. The other runs go on to the output's format, the
 * switches and, for a picture, the show options.
 */
#include "generator_request.h"

#include <QFileInfo>
#include <algorithm>
#include <memory>

#include "console.h"
#include "export/figure_export.h"
#include "export/generator_export.h"
#include "fractal/generator_fractal.h"
#include "generator/generator_curve.h"
#include "option_readers.h"
#include "view_options.h"

namespace trevanos {

QString parseGeneratorRequest(const QCommandLineParser& parser, RunKind kind, RenderRequest& r)
{
    // Any other kind, GeneratorPicture included, draws the figure.
    r.mode = kind == RunKind::GeneratorMeasures    ? RenderRequest::Mode::Measures
             : kind == RunKind::GeneratorBoxCount  ? RenderRequest::Mode::BoxCount
             : kind == RunKind::GeneratorWorksheet ? RenderRequest::Mode::Worksheet
             : kind == RunKind::GeneratorProjectorTexts ? RenderRequest::Mode::Projector
             : kind == RunKind::GeneratorFileNames ? RenderRequest::Mode::FileNames
                                                   : RenderRequest::Mode::Figure;
    const QString file = parser.value(QStringLiteral("generator"));
    const GeneratorOpened opened = openGenerator(file);
    if (!opened.generator)
        return opened.error;
    // The request keeps its own shared copy of the opened generator, for the fractals each mode
    // builds later.
    r.generator = std::make_shared<const Generator>(*opened.generator);

    // A worksheet has its own upper bound; every other kind uses the generator's highest level.
    const int highest =
        kind == RunKind::GeneratorWorksheet ? highestSheetLevel(*r.generator) : highestLevel(*r.generator);
    // A box count starts at the highest level and anything else at 1. The range's end is capped at
    // 3, so a highest level of 2 gives 1..2.
    r.level = kind == RunKind::GeneratorBoxCount ? highest : 1;
    r.levelTo = std::min(3, highest);
    // Only the file's base name goes into the message, so a path such as dir/g.json reads "se
    // admite: 1..5 para g.json".
    const QString allowed = Render::tr("se admite: 1..%1 para %2").arg(QString::number(highest), QFileInfo(file).fileName());
    const QString output = parser.value(QStringLiteral("output"));
    if (parser.isSet(QStringLiteral("level")))
        if (QString wrong = readLevel(parser.value(QStringLiteral("level")), highest, allowed, r.level);
            !wrong.isEmpty())
            return wrong;
    // Read after --level, so when both are given the range sets r.level last.
    if (parser.isSet(QStringLiteral("levels")))
        if (QString wrong = readLevelRange(parser.value(QStringLiteral("levels")), highest, allowed, r.level,
                                                 r.levelTo);
            !wrong.isEmpty())
            return wrong;
    // Only checked here; the value is stored further down, past the early return for text runs.
    if (parser.isSet(QStringLiteral("grid")))
        if (QString wrong = readGrid(parser.value(QStringLiteral("grid"))); !wrong.isEmpty())
            return wrong;
    // The worksheet's output name is checked before any numeric option is read, so its problem is
    // reported ahead of a bad scale or size.
    if (kind == RunKind::GeneratorWorksheet)
        if (QString wrong = worksheetOutputProblem(output); !wrong.isEmpty())
            return wrong;
    if (parser.isSet(QStringLiteral("scale")))
        if (QString wrong = readScale(parser.value(QStringLiteral("scale")), r.scale); !wrong.isEmpty())
            return wrong;
    if (parser.isSet(QStringLiteral("size")))
        if (QString wrong = readSize(parser.value(QStringLiteral("size")), r.size); !wrong.isEmpty())
            return wrong;
    // These runs print text only, so they return before the output name and the picture switches
    // are read.
    if (r.mode == RenderRequest::Mode::Projector || r.mode == RenderRequest::Mode::FileNames)
        return {};
    // Besides the picture formats, a generator also takes .gif, matched in any case, so "A.GIF"
    // passes.
    if (kind == RunKind::GeneratorPicture && !pictureFormatOf(output) &&
        !output.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive))
        return Render::tr("no se sabe qué tipo de imagen es «%1»; se admite un nombre de archivo acabado en .png, "
                          ".svg, .pdf o .gif")
            .arg(output);
    r.previous = parser.isSet(QStringLiteral("previous"));
    r.grid = parser.value(QStringLiteral("grid"));
    r.solutions = parser.isSet(QStringLiteral("solutions"));
    r.csv = parser.isSet(QStringLiteral("csv"));
    r.tabs = parser.isSet(QStringLiteral("tabs"));
    // Both flags choose how the table is printed, so asking for both is refused.
    if (r.csv && r.tabs)
        return Render::tr("%1 y %2 se excluyen; elige una sola salida").arg(QStringLiteral("--csv"), QStringLiteral("--tabs"));
    r.output = output;
    // Only the picture run reads the show options, and their error, if any, is returned.
    if (kind == RunKind::GeneratorPicture)
        return readShowOptions(parser, r);
    return {};
}

}  // namespace trevanos
