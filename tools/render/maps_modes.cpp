/*
 * Chooses what to make of a set of maps from the request's mode. Measures print as CSV, as tabs,
 * or lined up with the fractal's name and any note. A box count goes to the shared printer.
 * Otherwise a level above 0 draws that level, and level 0 plays the chance game with the requested
 * seed and number of points.
 */
#include <QByteArray>

#include "console.h"
#include "export/figure_names.h"
#include "export/maps_points.h"
#include "export/measure_words.h"
#include "export/spoken_text.h"
#include "fractal/maps_fractal.h"
#include "output_file.h"
#include "render_language.h"
#include "render_modes.h"

// What trevanos-render makes of a set of maps (--ifs FILE): the chance game's
// points or a level, its table of measures and its box count.
namespace trevanos {

namespace {

int writePoints(const RenderRequest& r)
{
    PointsPicture p;
    // A plain pointer into the request's shared set, which outlives the write below.
    p.set = r.maps.get();
    p.seed = r.seed;
    p.count = r.points;
    {
        // Only the title is made inside this scope, so it is in the request's language when the
        // points are drawn.
        const SpeakingFor language(r.language);
        p.title = fractalName(MapsFractal(*r.maps));
    }
    return writePicture(
        r.output, [&] { return pointsPng(p); }, [&] { return pointsSvg(p); }, [&] { return pointsPdf(p); });
}

int printMapsMeasures(const RenderRequest& r)
{
    const MapsFractal fractal(*r.maps);
    if (r.csv)
        return printMeasuresCsv(fractal);
    if (r.tabs)
        return printMeasuresTabs(fractal, r);
    QString out;
    {
        const SpeakingFor language(r.language);
        out = measureTabs(fractal.measures());
        // Tabs become two spaces, so the table lines up for a reader.
        out.replace(QLatin1Char('\t'), QStringLiteral("  "));
        out += QLatin1Char('\n') + fractalName(fractal) + QLatin1Char('\n');
        if (const CoreText note = fractal.measuresNote(); !note.empty())
            out += spokenText(note) + QLatin1Char('\n');
    }
    return printOut(out.toUtf8());
}

}  // namespace

int renderMaps(const RenderRequest& r)
{
    switch (r.mode) {
    case RenderRequest::Mode::Measures:
        return printMapsMeasures(r);
    case RenderRequest::Mode::BoxCount:
        return printBoxCount(MapsFractal(*r.maps), r);
    default:
        // Level 0 is the default parseMapsRequest leaves without --level, so that run draws the
        // chance game's points.
        return r.level > 0 ? renderFractalImage(MapsFractal(*r.maps), r) : writePoints(r);
    }
}

}  // namespace trevanos
