/*
 * Sorts a parsed command line into one RunKind and refuses any option that kind does not take.
 * runKindOf first looks for a source (--generator, --ifs or --chaos), whose helper counts the
 * outputs asked for. Without a source it looks for a question such as --measures, and last for
 * --window, --explain, --animate and --trace, reporting clashes through its error argument.
 * refusedOption finds the kind's row in kindTable and checks each given option against it. Where
 * exactly one kind of the same family takes the option, it names that kind and adds a hint from
 * kHints. The messages are written in Spanish and passed through Render::tr.
 */
#include "run_kinds.h"

#include <QCommandLineParser>
#include <QList>
#include <QStringList>

#include "console.h"

namespace trevanos {

namespace {

// A given option's canonical name is in options exactly when the kind takes it.
struct KindRow {
    RunKind kind;
    const char* askedAs;  // how the command line asks for it, for the refusal, untranslated
    QStringList options;  // by the parser's first name for each
};

// What each kind of run takes. Anything else given with it is refused.
const QList<KindRow>& kindTable()
{
    // Built once, on first call. Each of the 22 kinds has exactly one row, which refusedOption
    // relies on when it dereferences the row it finds, so a new kind needs a row here.
    static const QList<KindRow> rows = {
        {RunKind::FigurePicture, QT_TRANSLATE_NOOP("Render", "--figure F -o ARCHIVO"),
         {"figure", "level", "o", "scale", "zoom", "center", "previous", "copies", "strip", "lang"}},
        {RunKind::FigureTrace, "--figure F --trace", {"figure", "level", "trace", "previous"}},
        {RunKind::Animation, "--figure F --animate",
         {"figure", "level", "animate", "o", "frames", "seconds", "fps", "from-level", "previous", "scale", "lang"}},
        {RunKind::ExplanationPicture, QT_TRANSLATE_NOOP("Render", "--explain F -o ARCHIVO"), {"explain", "o", "scale", "lang"}},
        {RunKind::ExplanationTrace, "--explain F --trace", {"explain", "trace", "lang"}},
        {RunKind::Window, "--window", {"window", "figure", "level", "o", "scale", "lang"}},
        {RunKind::Measures, "--measures F", {"measures", "csv", "tabs", "lang"}},
        {RunKind::BoxCount, "--boxcount F", {"boxcount", "level", "size", "lang"}},
        {RunKind::Worksheet, "--worksheet F", {"worksheet", "levels", "grid", "solutions", "o", "lang"}},
        {RunKind::ProjectorTexts, "--figure F --projector", {"figure", "level", "projector", "lang"}},
        {RunKind::FileNames, "--figure F --file-names", {"figure", "level", "file-names", "lang"}},
        {RunKind::GeneratorPicture, QT_TRANSLATE_NOOP("Render", "--generator ARCHIVO -o ARCHIVO"),
         {"generator", "level", "o", "scale", "previous", "copies", "strip", "lang"}},
        {RunKind::GeneratorMeasures, QT_TRANSLATE_NOOP("Render", "--generator ARCHIVO --measures"),
         {"generator", "measures", "csv", "tabs", "lang"}},
        {RunKind::GeneratorBoxCount, QT_TRANSLATE_NOOP("Render", "--generator ARCHIVO --boxcount"),
         {"generator", "boxcount", "level", "size", "lang"}},
        {RunKind::GeneratorWorksheet, QT_TRANSLATE_NOOP("Render", "--generator ARCHIVO --worksheet"),
         {"generator", "worksheet", "levels", "grid", "solutions", "o", "lang"}},
        {RunKind::GeneratorProjectorTexts, QT_TRANSLATE_NOOP("Render", "--generator ARCHIVO --projector"),
         {"generator", "level", "projector", "lang"}},
        {RunKind::GeneratorFileNames, QT_TRANSLATE_NOOP("Render", "--generator ARCHIVO --file-names"),
         {"generator", "level", "file-names", "lang"}},
        {RunKind::MapsPicture, QT_TRANSLATE_NOOP("Render", "--ifs ARCHIVO -o ARCHIVO"),
         {"ifs", "points", "seed", "level", "o", "lang"}},
        {RunKind::MapsMeasures, QT_TRANSLATE_NOOP("Render", "--ifs ARCHIVO --measures"),
         {"ifs", "measures", "csv", "tabs", "lang"}},
        {RunKind::MapsBoxCount, QT_TRANSLATE_NOOP("Render", "--ifs ARCHIVO --boxcount"),
         {"ifs", "boxcount", "level", "size", "lang"}},
        {RunKind::ChaosPicture, QT_TRANSLATE_NOOP("Render", "--chaos -o ARCHIVO"),
         {"chaos", "preset", "vertices", "ratio", "rule", "centre", "points", "seed", "o", "lang"}},
        {RunKind::ChaosWorksheet, QT_TRANSLATE_NOOP("Render", "--chaos --worksheet -o ARCHIVO.pdf"),
         {"chaos", "worksheet", "o", "lang"}},
    };
    return rows;
}

struct Hint {
    RunKind kind;
    const char* option;
    const char* hint;  // what to do instead of dropping it
};

// Searched in order for the first entry with both the kind and the option; any pair not listed
// gets the generic advice to drop the option.
constexpr Hint kHints[] = {
    {RunKind::FigurePicture, "seconds", QT_TRANSLATE_NOOP("Render", "añade --animate")},
    {RunKind::FigurePicture, "fps", QT_TRANSLATE_NOOP("Render", "añade --animate")},
    {RunKind::FigurePicture, "frames", QT_TRANSLATE_NOOP("Render", "añade --animate")},
    {RunKind::FigurePicture, "from-level", QT_TRANSLATE_NOOP("Render", "añade --animate")},
    {RunKind::Animation, "trace", QT_TRANSLATE_NOOP("Render", "usa -o ARCHIVO.gif o --frames CARPETA en lugar de --trace")},
    {RunKind::Worksheet, "level", QT_TRANSLATE_NOOP("Render", "--worksheet usa --levels A-B")},
    {RunKind::GeneratorWorksheet, "level", QT_TRANSLATE_NOOP("Render", "--worksheet usa --levels A-B")},
    {RunKind::ExplanationPicture, "figure", QT_TRANSLATE_NOOP("Render", "--explain ya lleva la figura")},
    {RunKind::ExplanationTrace, "figure", QT_TRANSLATE_NOOP("Render", "--explain ya lleva la figura")},
    {RunKind::FigureTrace, "lang", QT_TRANSLATE_NOOP("Render", "la traza de una figura es la misma en todos los idiomas")},
};

// option arrives as the canonical name that refusedOption looked up, not as typed.
QString hintFor(RunKind kind, const QString& option)
{
    for (const Hint& h : kHints)
        if (h.kind == kind && option == QLatin1String(h.option))
            return Render::tr(h.hint);
    return Render::tr("quítala");
}

// The parser's first name of the option given as name.
QString canonical(const QString& name)
{
    // Only --output is mapped, to the o the table uses; every other name is returned unchanged and
    // must appear in the table exactly as the parser reports it.
    return name == QLatin1String("output") ? QStringLiteral("o") : name;
}

// A generator's outputs: one, and only one. A worksheet is written to the -o
// file too.
RunKind generatorKindOf(const QCommandLineParser& parser, QString& error)
{
    const bool worksheet = parser.isSet(QStringLiteral("worksheet"));
    const bool measures = parser.isSet(QStringLiteral("measures"));
    const bool boxcount = parser.isSet(QStringLiteral("boxcount"));
    const bool projector = parser.isSet(QStringLiteral("projector"));
    const bool names = parser.isSet(QStringLiteral("file-names"));
    // -o counts as an output of its own only without --worksheet, which writes to it. So
    // --generator g --worksheet -o w.pdf counts 1, while --generator g -o a.png --measures counts
    // 2 and is refused.
    const int outputs = int(parser.isSet(QStringLiteral("output")) && !worksheet) + int(measures) + int(boxcount) +
                        int(worksheet) + int(projector) + int(names);
    if (outputs != 1)
        error = Render::tr("con --generator elige una sola salida: -o ARCHIVO (.png, .svg, .pdf o .gif), "
                           "--measures, --boxcount, --worksheet -o ARCHIVO.pdf, --projector o --file-names");
    // A kind is returned even when the error is set. The order of preference is measures, then
    // boxcount, worksheet, projector and names, with the picture when none of these is given.
    return measures ? RunKind::GeneratorMeasures
           : boxcount ? RunKind::GeneratorBoxCount
           : worksheet ? RunKind::GeneratorWorksheet
           : projector ? RunKind::GeneratorProjectorTexts
           : names ? RunKind::GeneratorFileNames
                       : RunKind::GeneratorPicture;
}

// A set of maps' outputs: one, and only one.
RunKind mapsKindOf(const QCommandLineParser& parser, QString& error)
{
    const bool measures = parser.isSet(QStringLiteral("measures"));
    const bool boxcount = parser.isSet(QStringLiteral("boxcount"));
    // Unlike with a generator, -o is never part of another output here, so --ifs m --measures -o
    // a.png counts 2 and is refused.
    const int outputs = int(parser.isSet(QStringLiteral("output"))) + int(measures) + int(boxcount);
    if (outputs != 1)
        error = Render::tr("con --ifs elige una sola salida: -o ARCHIVO (.png, .svg o .pdf), --measures o --boxcount");
    return measures ? RunKind::MapsMeasures : boxcount ? RunKind::MapsBoxCount : RunKind::MapsPicture;
}

// The game's outputs: its points or its worksheet, one of them.
RunKind chaosKindOf(const QCommandLineParser& parser, QString& error)
{
    const bool worksheet = parser.isSet(QStringLiteral("worksheet"));
    // -o is required for both outputs, the worksheet included; any other option given with --chaos
    // is left to refusedOption.
    if (!parser.isSet(QStringLiteral("output")))
        error = Render::tr("con --chaos elige una salida: -o ARCHIVO (.png, .svg o .pdf) o --worksheet -o ARCHIVO.pdf");
    return worksheet ? RunKind::ChaosWorksheet : RunKind::ChaosPicture;
}

// The kinds an option's owner is looked for among: a figure's, a
// generator's, a set of maps' or the game's.
int familyOf(RunKind kind) { return isGenerator(kind) ? 1 : isMaps(kind) ? 2 : isChaos(kind) ? 3 : 0; }

}  // namespace

bool isMaps(RunKind kind)
{
    return kind == RunKind::MapsPicture || kind == RunKind::MapsMeasures || kind == RunKind::MapsBoxCount;
}

bool isChaos(RunKind kind) { return kind == RunKind::ChaosPicture || kind == RunKind::ChaosWorksheet; }

bool isGenerator(RunKind kind)
{
    return kind == RunKind::GeneratorPicture || kind == RunKind::GeneratorMeasures ||
           kind == RunKind::GeneratorBoxCount || kind == RunKind::GeneratorWorksheet ||
           kind == RunKind::GeneratorProjectorTexts || kind == RunKind::GeneratorFileNames;
}

RunKind runKindOf(const QCommandLineParser& parser, QString& error)
{
    // At most one source may be given. The first clash met in the order generator, ifs, chaos is
    // the one named, e.g. "--ifs y --chaos" for those two.
    QString source;
    for (const QString& s : {QStringLiteral("generator"), QStringLiteral("ifs"), QStringLiteral("chaos")}) {
        if (!parser.isSet(s))
            continue;
        if (!source.isEmpty()) {
            error = Render::tr("%1 y %2 se excluyen; elige una").arg(QStringLiteral("--") + source, QStringLiteral("--") + s);
            return RunKind::FigurePicture;
        }
        source = s;
    }
    // Past the loop at most one source is set, so the order of these checks picks nothing; each
    // source's own helper decides its output.
    if (parser.isSet(QStringLiteral("chaos")))
        return chaosKindOf(parser, error);
    if (parser.isSet(QStringLiteral("generator")))
        return generatorKindOf(parser, error);
    if (parser.isSet(QStringLiteral("ifs")))
        return mapsKindOf(parser, error);
    // Without a source, the figure's question options exclude each other the same way. Any one of
    // them decides the kind before --window, --explain or the outputs are looked at, and
    // refusedOption then refuses whichever of those the kind does not take.
    QString question;
    for (const QString& q : {QStringLiteral("measures"), QStringLiteral("boxcount"), QStringLiteral("worksheet"),
                             QStringLiteral("projector"), QStringLiteral("file-names")}) {
        if (!parser.isSet(q))
            continue;
        if (!question.isEmpty()) {
            error = Render::tr("%1 y %2 se excluyen; elige una")
                        .arg(QStringLiteral("--") + question, QStringLiteral("--") + q);
            return RunKind::FigurePicture;
        }
        question = q;
    }
    if (question == QLatin1String("measures"))
        return RunKind::Measures;
    if (question == QLatin1String("boxcount"))
        return RunKind::BoxCount;
    if (question == QLatin1String("worksheet"))
        return RunKind::Worksheet;
    if (question == QLatin1String("projector"))
        return RunKind::ProjectorTexts;
    if (question == QLatin1String("file-names"))
        return RunKind::FileNames;

    // Only the first clash in this order is named: --window --explain --trace -o reports --window
    // and --explain. A kind is still returned below.
    const bool window = parser.isSet(QStringLiteral("window"));
    const bool explain = parser.isSet(QStringLiteral("explain"));
    const bool trace = parser.isSet(QStringLiteral("trace"));
    const bool output = parser.isSet(QStringLiteral("output"));
    if (window && explain)
        error = Render::tr("%1 y %2 se excluyen; elige una")
                    .arg(QStringLiteral("--window"), QStringLiteral("--explain"));
    else if (trace && output)
        error = Render::tr("%1 y %2 se excluyen; elige una sola salida")
                    .arg(QStringLiteral("--trace"), QStringLiteral("-o"));
    else if (output && parser.isSet(QStringLiteral("frames")))
        error = Render::tr("%1 y %2 se excluyen; elige una sola salida")
                    .arg(QStringLiteral("--frames"), QStringLiteral("-o"));
    // Precedence is window over explain, explain over animate, and animate over trace. So
    // --animate --trace gives Animation, whose refusal of trace carries the hint to use -o or
    // --frames.
    if (window)
        return RunKind::Window;
    if (explain)
        return trace ? RunKind::ExplanationTrace : RunKind::ExplanationPicture;
    if (parser.isSet(QStringLiteral("animate")))
        return RunKind::Animation;
    return trace ? RunKind::FigureTrace : RunKind::FigurePicture;
}

QString refusedOption(const QCommandLineParser& parser, RunKind kind)
{
    const QList<KindRow>& rows = kindTable();
    const KindRow* row = nullptr;
    // Every kind has a row, so row is always set; the loop keeps the last match and does not stop
    // early.
    for (const KindRow& r : rows)
        if (r.kind == kind)
            row = &r;
    // Options are checked in the order given, and the first one missing from the row is refused;
    // -o and --output both match as o.
    for (const QString& given : parser.optionNames()) {
        const QString name = canonical(given);
        if (row->options.contains(name))
            continue;
        // The message shows the name as typed, so --output stays --output even though it was
        // matched as o.
        const QString shown = (given.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + given;
        const KindRow* owner = nullptr;
        int owners = 0;
        // The owner is looked for among the same family of kinds: a figure's
        // --csv goes with --measures F, a generator's with --generator's --measures.
        for (const KindRow& r : rows)
            if (familyOf(r.kind) == familyOf(kind) && r.options.contains(name)) {
                owner = &r;
                ++owners;
            }
        // A single owner gives the "solo va con" form that names it. No owner, or several (as
        // --level with --measures F, which matches seven figure kinds), gives the shorter "no va
        // con" form. Both forms end with the hint, so --lang with --figure F --trace explains that
        // a figure's trace is the same in every language.
        if (owners == 1)
            return Render::tr("%1 solo va con %2, no con %3; %4")
                .arg(shown, Render::tr(owner->askedAs), Render::tr(row->askedAs), hintFor(kind, name));
        return Render::tr("%1 no va con %2; %3").arg(shown, Render::tr(row->askedAs), hintFor(kind, name));
    }
    return {};
}

}  // namespace trevanos
