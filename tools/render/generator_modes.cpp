#include <QByteArray>
#include <memory>

#include "console.h"
#include "export/figure_names.h"
#include "export/generator_export.h"
#include "export/generator_words.h"
#include "export/measure_words.h"
#include "export/save_file.h"
#include "fractal/generator_fractal.h"
#include "generator/generator_curve.h"
#include "generator/generator_numbers.h"
#include "output_file.h"
#include "render_language.h"
#include "render_modes.h"

// What trevanos-render makes of a pupil's generator (--generator FILE): its
// picture, its table of measures, its box count and its worksheet.
namespace trevanos {

namespace {

int failed(const QString& error)
{
    printError(error);
    return 2;
}

int writeGeneratorPicture(const RenderRequest& r)
{
    if (r.output.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive)) {
        QByteArray gif;
        {
            const SpeakingFor language(r.language);
            gif = generatorGif(*r.generator, r.level, r.scale);
        }
        QString error;
        return saveBytes(gif, r.output, error) ? 0 : failed(error);
    }
    return renderFractalImage(GeneratorFractal(*r.generator), r);
}

// The table the editor's numbers come from: CSV for programs, with the
// built-in figures' columns, or lined up for people with the numbers'
// sentences under it.
int printGeneratorMeasures(const RenderRequest& r)
{
    const GeneratorFractal fractal(*r.generator);
    if (r.csv)
        return printMeasuresCsv(fractal);
    if (r.tabs)
        return printMeasuresTabs(fractal, r);
    QString out;
    {
        // The table in the language asked for; a failure to print it, as
        // every message, in the messages' language.
        const SpeakingFor language(r.language);
        out = measureTabs(fractal.measures());
        out.replace(QLatin1Char('\t'), QStringLiteral("  "));
        out += QLatin1Char('\n') + fractalName(fractal) + QLatin1Char('\n');
        const GeneratorNumbers& numbers = fractal.numbers();
        const QStringList lines = generatorLevelLines(*r.generator, numbers, static_cast<int>(numbers.levels.size()));
        for (const QString& line : lines)
            out += line + QLatin1Char('\n');
    }
    return printOut(out.toUtf8());
}

}  // namespace

int renderGenerator(const RenderRequest& r)
{
    switch (r.mode) {
    case RenderRequest::Mode::Measures:
        return printGeneratorMeasures(r);
    case RenderRequest::Mode::BoxCount:
        return printBoxCount(GeneratorFractal(*r.generator), r);
    case RenderRequest::Mode::Projector:
    case RenderRequest::Mode::FileNames:
        return printClassroomTexts(r, std::make_shared<GeneratorFractal>(*r.generator));
    case RenderRequest::Mode::Worksheet:
        return writeWorksheet(std::make_shared<const GeneratorFractal>(*r.generator), r);
    default:
        return writeGeneratorPicture(r);
    }
}

}  // namespace trevanos
