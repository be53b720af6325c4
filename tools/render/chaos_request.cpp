/*
 * Registers the --chaos options and turns them into a chaos-game RenderRequest with an immutable
 * ChaosSetup. A worksheet request stops early with the triangle setup and only its output checked.
 * Otherwise the setup starts as the triangle, is replaced by a named preset, and is then adjusted
 * by --vertices, --ratio, --rule and --centre. Points, seed and the picture format are checked
 * last. The first problem comes back as one translated line; an empty string means the request is
 * complete.
 */
#include "chaos_request.h"

#include <array>
#include <cmath>

#include "chaos/chaos_presets.h"
#include "console.h"
#include "export/figure_export.h"
#include "option_readers.h"

namespace trevanos {

namespace {

// Pairs the name typed after --preset with the preset it selects.
struct PresetName {
    const char* name;  // as typed, the same in every language
    ChaosPreset preset;
};
// The first entry is shown in the help text as the default, so reordering changes that text.
constexpr std::array kPresetNames{PresetName{"triangulo", ChaosPreset::Triangle},
                                  PresetName{"alfombra", ChaosPreset::Carpet},
                                  PresetName{"pentagono", ChaosPreset::Pentagon},
                                  PresetName{"cuadrado", ChaosPreset::SquareNoRepeat},
                                  PresetName{"helecho", ChaosPreset::FernMaps}};

// Lists the names in table order, joined by ", ", for the help text and for the error message.
QString presetNames()
{
    QStringList names;
    for (const PresetName& p : kPresetNames)
        names << QLatin1String(p.name);
    return names.join(QStringLiteral(", "));
}

// The rules as typed, the same in every language.
const QString kNoRepeat = QStringLiteral("norepeat");
// Matched exactly and case-sensitively against the value of --rule.
const QString kNotOpposite = QStringLiteral("noopposite");

// The window's range for a fraction of the way: nearer 0 or 1 the points
// crowd onto the targets or into one place.
constexpr double kLeastRatio = 0.05;
// Used with kLeastRatio by readFraction; the help and error texts state the same 0,05..0,95 range.
constexpr double kMostRatio = 0.95;

// "0.5", "0,5" or "1/3".
std::optional<double> readFraction(QString text)
{
    // A decimal comma becomes a point, so "0,5" reads as 0.5 and "1,5/3" as 0.5.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    double value = 0;
    if (const qsizetype slash = text.indexOf(QLatin1Char('/')); slash > 0) {
        bool ok2 = false;
        const double above = text.left(slash).toDouble(&ok);
        const double below = text.mid(slash + 1).toDouble(&ok2);
        // A zero denominator, as in "1/0", is refused rather than divided by.
        ok = ok && ok2 && below != 0;
        value = ok ? above / below : 0;
    } else {
        value = text.toDouble(&ok);
    }
    // The 1e-12 slack lets a fraction that lands a rounding error past a bound still pass; "1/3"
    // gives 0.333… and passes, while "1/25" gives 0.04 and is refused.
    if (!ok || !std::isfinite(value) || value < kLeastRatio - 1e-12 || value > kMostRatio + 1e-12)
        return std::nullopt;
    return value;
}

}  // namespace

// Adds only the chaos options; --points, --seed and --output are read in parseChaosRequest but not
// added here.
void addChaosOptions(QCommandLineParser& parser)
{
    parser.addOptions({
        QCommandLineOption(QStringLiteral("chaos"),
                           Render::tr("Juega el juego del caos en lugar de dibujar una figura: sus puntos con -o ARCHIVO "
                                      "(.png, .svg o .pdf), o su hoja de trabajo con --worksheet -o ARCHIVO.pdf.")),
        QCommandLineOption(QStringLiteral("preset"),
                           Render::tr("Con --chaos: el ejemplo, uno de %1 (por omisión %2).")
                               .arg(presetNames(), QLatin1String(kPresetNames[0].name)),
                           Render::tr("NOMBRE")),
        QCommandLineOption(QStringLiteral("vertices"),
                           Render::tr("Con --chaos: los vértices de un polígono regular, de 3 a 8, en lugar de un ejemplo."),
                           QStringLiteral("N")),
        QCommandLineOption(QStringLiteral("ratio"),
                           Render::tr("Con --chaos: qué parte del camino avanza el punto en cada tirada, de 0,05 a 0,95 "
                                      "o una fracción como 1/3 (por omisión 1/2)."),
                           QStringLiteral("R")),
        QCommandLineOption(QStringLiteral("rule"),
                           Render::tr("Con --chaos: %1 (nunca el mismo vértice dos veces seguidas) o %2 (nunca el "
                                      "opuesto al anterior).")
                               .arg(kNoRepeat, kNotOpposite),
                           Render::tr("REGLA")),
        QCommandLineOption(QStringLiteral("centre"), Render::tr("Con --chaos: el centro también es un vértice.")),
    });
}

QString parseChaosRequest(const QCommandLineParser& parser, RunKind kind, RenderRequest& r)
{
    // Read before the branch, so the worksheet path checks the same -o value.
    r.output = parser.value(QStringLiteral("output"));
    // The worksheet plays the triangle, the game as played first in class.
    r.chaos = std::make_shared<const ChaosSetup>(presetSetup(ChaosPreset::Triangle));
    if (kind == RunKind::ChaosWorksheet) {
        r.mode = RenderRequest::Mode::Worksheet;
        // Every other chaos option is ignored for the worksheet.
        return worksheetOutputProblem(r.output);
    }
    r.mode = RenderRequest::Mode::Figure;
    const bool preset = parser.isSet(QStringLiteral("preset"));
    const bool vertices = parser.isSet(QStringLiteral("vertices"));
    if (preset && vertices)
        return Render::tr("%1 y %2 se excluyen; elige una").arg(QStringLiteral("--preset"), QStringLiteral("--vertices"));
    ChaosSetup setup = presetSetup(ChaosPreset::Triangle);
    if (preset) {
        const QString name = parser.value(QStringLiteral("preset"));
        // Exact, case-sensitive match; "Triangulo" is refused.
        const auto* found = std::ranges::find_if(kPresetNames, [&](const PresetName& p) { return name == QLatin1String(p.name); });
        if (found == kPresetNames.end())
            return Render::tr("--preset «%1» no admitido; se admiten: %2").arg(name, presetNames());
        setup = presetSetup(found->preset);
        // The fern's maps have no polygon: what would change one changes nothing.
        for (const char* option : {"ratio", "rule", "centre"})
            if (setup.maps && parser.isSet(QLatin1String(option)))
                return Render::tr("%1 y %2 se excluyen; elige una")
                    .arg(QStringLiteral("--preset ") + name, QStringLiteral("--") + QLatin1String(option));
    }
    if (vertices) {
        bool ok = false;
        const int n = parser.value(QStringLiteral("vertices")).toInt(&ok);
        if (!ok || n < kMinVertices || n > kMaxVertices)
            return Render::tr("--vertices «%1» no admitido; se admite un entero de 3 a 8").arg(parser.value(QStringLiteral("vertices")));
        // Replaces the polygon only; any preset's ratio and rule stay.
        setup.vertices = regularPolygon(n);
    }
    if (parser.isSet(QStringLiteral("ratio"))) {
        const std::optional<double> ratio = readFraction(parser.value(QStringLiteral("ratio")));
        if (!ratio)
            return Render::tr("--ratio «%1» no admitido; se admite un número de 0,05 a 0,95 o una fracción como 1/3")
                .arg(parser.value(QStringLiteral("ratio")));
        setup.ratio = *ratio;
    }
    if (parser.isSet(QStringLiteral("rule"))) {
        const QString rule = parser.value(QStringLiteral("rule"));
        if (rule == kNoRepeat)
            setup.rule = ChaosRule::NoRepeat;
        else if (rule == kNotOpposite)
            setup.rule = ChaosRule::NotOpposite;
        else
            return Render::tr("--rule «%1» no admitido; se admiten: %2, %3").arg(rule, kNoRepeat, kNotOpposite);
    }
    if (parser.isSet(QStringLiteral("centre")))
        setup.centre = true;
    // Checked after every change, so combinations count: "--vertices 5 --rule noopposite" is
    // refused here.
    if (!ruleApplies(setup))
        return Render::tr("--rule %1 necesita un número par de vértices; se admiten 4, 6 u 8").arg(kNotOpposite);
    if (parser.isSet(QStringLiteral("points"))) {
        bool ok = false;
        const qlonglong n = parser.value(QStringLiteral("points")).toLongLong(&ok);
        // Parsed as a long long so a large count is read before it is compared with kMaxDots.
        if (!ok || n < 1 || n > kMaxDots)
            return Render::tr("--points «%1» no admitido; se admite un entero de 1 a 10000000")
                .arg(parser.value(QStringLiteral("points")));
        r.points = static_cast<std::size_t>(n);
    }
    if (parser.isSet(QStringLiteral("seed")))
        if (QString wrong = readSeed(parser.value(QStringLiteral("seed")), r.seed); !wrong.isEmpty())
            return wrong;
    // Replaces the triangle placeholder only once every option has been accepted.
    r.chaos = std::make_shared<const ChaosSetup>(std::move(setup));
    // Checked last, so a bad file name is reported only after all other options are valid.
    if (!pictureFormatOf(r.output))
        return Render::tr("no se sabe qué tipo de imagen es «%1»; se admite un nombre de archivo acabado en .png, "
                          ".svg o .pdf")
            .arg(r.output);
    return {};
}

}  // namespace trevanos
