/*
 * Declares the maps options and turns them into a request. The run kind picks the mode and the
 * --ifs file is opened. The highest level comes from the set and a stroke budget. Level 0 stands
 * for the chance game's points unless a box count asks for the highest level. Then --level,
 * --points, --seed, --size and the table switches are each checked in turn, with the first error
 * returned. A picture run also needs an output name in a known format.
 */
#include "maps_request.h"

#include <QFileInfo>
#include <memory>

#include "console.h"
#include "export/figure_export.h"
#include "export/maps_export.h"
#include "maps/map_levels.h"
#include "option_readers.h"

namespace trevanos {

namespace {

// A density picture takes this many in about two seconds.
constexpr qulonglong kMostPoints = 100'000'000;
constexpr long long kCanvasStrokes = 200'000;  // as the window draws a level

}  // namespace

void addMapsOptions(QCommandLineParser& parser)
{
    // The help's lower limit of 10000000 for --chaos is checked where the chaos request is read,
    // not here.
    parser.addOptions({
        QCommandLineOption(QStringLiteral("ifs"),
                           Render::tr("Dibuja el conjunto de mapas del archivo en lugar de una figura: sus puntos del "
                                      "juego del caos (o su nivel con --level L) con -o ARCHIVO (.png, .svg o .pdf), "
                                      "o con --measures [--csv] o --boxcount, sin F."),
                           Render::tr("ARCHIVO")),
        QCommandLineOption(QStringLiteral("points"),
                           Render::tr("Con --ifs o --chaos: cuántos puntos se dibujan, de 1 a 100000000, o a 10000000 con "
                                      "--chaos (por omisión 100000); un SVG o un PDF de más de 40000 los dibuja como "
                                      "imagen de densidad."),
                           QStringLiteral("N")),
        QCommandLineOption(QStringLiteral("seed"),
                           Render::tr("Con --ifs o --chaos: la semilla de las tiradas, un entero de 0 a "
                                      "18446744073709551615 (por omisión 1); la misma semilla da los mismos puntos."),
                           QStringLiteral("S")),
    });
}

QString parseMapsRequest(const QCommandLineParser& parser, RunKind kind, RenderRequest& r)
{
    r.mode = kind == RunKind::MapsMeasures   ? RenderRequest::Mode::Measures
             : kind == RunKind::MapsBoxCount ? RenderRequest::Mode::BoxCount
                                             : RenderRequest::Mode::Figure;
    const QString file = parser.value(QStringLiteral("ifs"));
    const MapsOpened opened = openMapSet(file);
    if (!opened.set)
        return opened.error;
    r.maps = std::make_shared<const MapSet>(*opened.set);

    // A set whose levels grow faster in strokes reaches a lower highest level, and that number
    // bounds --level and appears in its message.
    const int highest = highestMapLevel(*r.maps, kCanvasStrokes);
    // Box count measures at the highest level; every other kind starts at 0, the points picture.
    r.level = kind == RunKind::MapsBoxCount ? highest : 0;
    const QString allowed = Render::tr("se admite: 1..%1 para %2").arg(QString::number(highest), QFileInfo(file).fileName());
    if (parser.isSet(QStringLiteral("level")))
        if (QString wrong = readLevel(parser.value(QStringLiteral("level")), highest, allowed, r.level); !wrong.isEmpty())
            return wrong;
    // Checked after --level is read, so a level out of range is reported before the clash.
    if (parser.isSet(QStringLiteral("level")) && parser.isSet(QStringLiteral("points")))
        return Render::tr("%1 y %2 se excluyen; elige una").arg(QStringLiteral("--level"), QStringLiteral("--points"));
    if (parser.isSet(QStringLiteral("points"))) {
        bool ok = false;
        // The value must parse and fall in 1..kMostPoints, so "0" and "100000001" are both
        // refused.
        const qulonglong n = parser.value(QStringLiteral("points")).toULongLong(&ok);
        if (!ok || n < 1 || n > kMostPoints)
            return Render::tr("--points «%1» no admitido; se admite un entero de 1 a 100000000")
                .arg(parser.value(QStringLiteral("points")));
        // The count is at most 100000000 here, so the cast keeps its value.
        r.points = static_cast<std::size_t>(n);
    }
    if (parser.isSet(QStringLiteral("seed")))
        if (QString wrong = readSeed(parser.value(QStringLiteral("seed")), r.seed); !wrong.isEmpty())
            return wrong;
    if (parser.isSet(QStringLiteral("size")))
        if (QString wrong = readSize(parser.value(QStringLiteral("size")), r.size); !wrong.isEmpty())
            return wrong;
    // As for generators, the two table formats cannot both be asked for.
    r.csv = parser.isSet(QStringLiteral("csv"));
    r.tabs = parser.isSet(QStringLiteral("tabs"));
    if (r.csv && r.tabs)
        return Render::tr("%1 y %2 se excluyen; elige una sola salida").arg(QStringLiteral("--csv"), QStringLiteral("--tabs"));
    r.output = parser.value(QStringLiteral("output"));
    // Unlike a generator's, a map set's picture takes no .gif, only the picture formats.
    if (kind == RunKind::MapsPicture && !pictureFormatOf(r.output))
        return Render::tr("no se sabe qué tipo de imagen es «%1»; se admite un nombre de archivo acabado en .png, "
                          ".svg o .pdf")
            .arg(r.output);
    return {};
}

}  // namespace trevanos
