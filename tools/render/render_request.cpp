/*
 * Turns the command line into a RenderRequest or a one-line error, and never exits. It declares
 * this function's options, plus those of the view, animation and numbers helpers, on one
 * QCommandLineParser. It then parses, answers --help and --version, and refuses repeated options
 * and positional arguments. run_kinds.cpp names the kind of run and any option that kind does not
 * take. Measures, box counts and worksheets are read by parseNumbersRequest; every other kind is
 * read here from --figure or --explain, --level, --scale, --trace and -o, then from the animation
 * or view options.
 */
#include "render_request.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "animate_options.h"
#include "figure_argument.h"
#include "figures/figure_table.h"
#include "view_options.h"
#include "numbers_request.h"
#include "run_kinds.h"

namespace trevanos {

namespace {

// The first option the command line gives twice, by either of its names, as
// written; empty when none is. The last would otherwise win unseen.
QString givenTwice(const QCommandLineParser& parser)
{
    // optionNames lists a name once for each time it was given, so a repeated name shows up as a
    // duplicate. An option given by both its names, as -o a.png --output b.png, lists o and output
    // once each, but its values hold two entries.
    const QStringList names = parser.optionNames();
    for (const QString& name : names) {
        if (names.count(name) > 1 || parser.values(name).size() > 1)
            return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    }
    return {};
}

}  // namespace

ParsedArguments parseRenderArguments(const QStringList& arguments)
{
    ParsedArguments result;
    RenderRequest& r = result.request;

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Draws the figures of Morvela without opening its window: as a trace of the\n"
        "drawing calls, as a PNG, SVG or PDF picture, as a GIF of its construction, or\n"
        "the whole window as a PNG.\n"
        "\n"
        "Examples:\n"
        "  trevanos-render --figure dragon --level 10 -o dragon.png\n"
        "  trevanos-render --figure alfombra --level 4 -o alfombra.svg\n"
        "  trevanos-render --figure hilbert --level 9 -o hilbert.pdf\n"
        "  trevanos-render --figure hilbert --level 3 --trace\n"
        "  trevanos-render --figure copo --level 5 --from-level 1 --animate -o crece.gif\n"
        "  trevanos-render --explain dragon -o caja.png\n"
        "  trevanos-render --window --figure copo --level 4 -o ventana.png"));
    const QCommandLineOption figureOpt(QStringLiteral("figure"),
        QStringLiteral("Figure: its code 0..7 or one of %1.").arg(figureNames()), QStringLiteral("F"));
    const QCommandLineOption levelOpt(QStringLiteral("level"),
        QStringLiteral("Level as shown in the window, 1..the figure's maximum (default 1)."),
        QStringLiteral("L"));
    const QCommandLineOption traceOpt(QStringLiteral("trace"),
        QStringLiteral("Write the drawing calls on standard output, one per line."));
    const QCommandLineOption outputOpt(QStringList{QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral("Write a picture to FILE (.png, .svg, or .pdf for a figure)."), QStringLiteral("FILE"));
    const QCommandLineOption scaleOpt(QStringLiteral("scale"),
        QStringLiteral("Pixels per logical pixel in a PNG, 1..8 (default 1)."), QStringLiteral("N"));
    const QCommandLineOption explainOpt(QStringLiteral("explain"),
        QStringLiteral("Draw the explanation box of figure F instead of the figure."), QStringLiteral("F"));
    const QCommandLineOption windowOpt(QStringLiteral("window"),
        QStringLiteral("Render the whole window, after choosing --figure and raising it to --level."));
    // Every option must be declared before parse runs, or parse rejects it as unknown; the numbers
    // handle is kept for parseNumbersRequest.
    parser.addOptions({figureOpt, levelOpt, traceOpt, outputOpt, scaleOpt, explainOpt, windowOpt});
    addViewOptions(parser);
    parser.addOptions(animationOptions());
    const NumbersOptions numbers = addNumbersOptions(parser);
    // Not Qt's help option, which also offers --help-all and the toolkit's
    // options: the command takes none of those.
    const QCommandLineOption helpOpt(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                     QStringLiteral("Displays help on commandline options."));
    parser.addOption(helpOpt);
    const QCommandLineOption versionOpt = parser.addVersionOption();

    // Returns a copy of the result with the error set, so fields already filled go back with it;
    // the program's name leads each message passed through here.
    const auto fail = [&](const QString& message) {
        result.error = QStringLiteral("trevanos-render: ") + message;
        return result;
    };

    // parse rather than process, so a bad option yields an error instead of ending the process;
    // the parser's final period is dropped so the pointer to --help can follow.
    if (!parser.parse(arguments)) {
        QString error = parser.errorText();
        if (error.endsWith(QLatin1Char('.')))
            error.chop(1);
        return fail(error + QStringLiteral("; see --help for the options"));
    }
    // Answered here rather than by the parser, which would exit the process and,
    // before the application object exists, not know the program's name.
    if (parser.isSet(helpOpt)) {
        result.exitNow = true;
        result.message = parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                   QStringLiteral("trevanos-render"));
        return result;
    }
    if (parser.isSet(versionOpt)) {
        result.exitNow = true;
        result.message = QStringLiteral("trevanos-render %1\n").arg(QCoreApplication::applicationVersion());
        return result;
    }
    // Checked before the kind, so a repeated option is named even where the kind would also refuse
    // it.
    const QString twice = givenTwice(parser);
    if (!twice.isEmpty())
        return fail(QStringLiteral("%1 is given more than once; give it once").arg(twice));
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument '%1'; options only, see --help")
                        .arg(parser.positionalArguments().first()));

    QString choice;
    // choice is filled only when two choices exclude each other; the kind returned with it is then
    // not used.
    const RunKind kind = runKindOf(parser, choice);
    if (!choice.isEmpty())
        return fail(choice);
    if (const QString refused = refusedOption(parser, kind); !refused.isEmpty())
        return fail(refused);

    // These kinds are read entirely by parseNumbersRequest. Its returned text, empty when fine,
    // becomes the error as it is, without the prefix fail adds.
    if (kind == RunKind::Measures || kind == RunKind::BoxCount || kind == RunKind::Worksheet) {
        result.error = parseNumbersRequest(parser, numbers, r);
        return result;
    }

    const bool window = kind == RunKind::Window;
    const bool explain = kind == RunKind::ExplanationPicture || kind == RunKind::ExplanationTrace;
    r.mode = window ? RenderRequest::Mode::Window
                    : explain ? RenderRequest::Mode::Explain : RenderRequest::Mode::Figure;

    const Figure* figure = nullptr;
    // --explain carries the figure itself; a window may be asked for with no figure, which leaves
    // figure null.
    if (explain || parser.isSet(figureOpt)) {
        const QString text = parser.value(explain ? explainOpt : figureOpt);
        figure = parseFigure(text);
        if (!figure)
            return fail(QStringLiteral("unknown figure '%1'; allowed: 0..7 or %2").arg(text, figureNames()));
        r.figure = figure;
    } else if (!window) {
        return fail(QStringLiteral("no figure chosen; use --figure F with F 0..7 or %1").arg(figureNames()));
    }

    if (parser.isSet(levelOpt)) {
        const QString text = parser.value(levelOpt);
        // With no figure, as for a window without --figure, the level is checked against the first
        // row of the figure table. With a figure, it is checked against that figure's maximum, and
        // the allowed text then names the figure.
        const int maximum = figure ? figure->maximum : kFiguras[0].maximum;
        const QString allowed = QStringLiteral("allowed: 1..%1%2").arg(maximum)
            .arg(figure ? QStringLiteral(" for ") + driverName(*figure) : QString());
        bool isNumber = false;
        // toInt fails on text such as 3.5 or an empty value, which is reported apart from a whole
        // number out of range.
        const int level = text.toInt(&isNumber);
        if (!isNumber)
            return fail(QStringLiteral("level '%1' is not a whole number; %2").arg(text, allowed));
        if (level < 1 || level > maximum)
            return fail(QStringLiteral("level %1 is out of range; %2").arg(level).arg(allowed));
        r.level = level;
    } else if (!window) {
        r.level = 1;
    }

    if (parser.isSet(scaleOpt)) {
        bool isNumber = false;
        const QString text = parser.value(scaleOpt);
        // The value is stored before it is checked, so a refused scale stays in the request that
        // goes back with the error.
        r.scale = text.toInt(&isNumber);
        if (!isNumber || r.scale < 1 || r.scale > 8)
            return fail(QStringLiteral("scale '%1' is not allowed; allowed: a whole number 1..8").arg(text));
    }

    // Looked up by name, since --previous is not among the options declared in this function.
    r.previous = parser.isSet(QStringLiteral("previous"));
    r.trace = parser.isSet(traceOpt);
    r.output = parser.value(outputOpt);
    // An animation returns here with whatever readAnimationOptions reports, and skips the output
    // check and the view options below.
    if (kind == RunKind::Animation) {
        if (const QString wrong = readAnimationOptions(parser, r); !wrong.isEmpty())
            return fail(wrong);
        return result;
    }
    // --trace together with -o was already refused with the kind, so at this point at most one is
    // set, and only having neither is an error.
    if (!r.trace && r.output.isEmpty())
        return fail(QStringLiteral("no output chosen; use --trace or -o FILE (.png or .svg)"));
    if (const QString error = readViewOptions(parser, r); !error.isEmpty())
        return fail(error);
    return result;
}

}  // namespace trevanos
