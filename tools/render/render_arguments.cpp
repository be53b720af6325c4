/*
 * Builds the renderer's whole command line and turns it into a ParsedArguments: a request, an
 * error line, or a message to print before exiting. parseRenderArguments registers its own options
 * and those of maps, chaos, view, animation and numbers, then parses. It answers --help and
 * --version, and refuses repeats and stray arguments. runKindOf then picks one kind, and
 * refusedOption turns away options that do not fit it. Chaos, maps, generator and numbers requests
 * go to their own parsers; the figure, window, explanation, text and animation kinds are filled in
 * here.
 */
#include "render_arguments.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>

#include "animate_options.h"
#include "console.h"
#include "figure_argument.h"
#include "generator_request.h"
#include "maps_request.h"
#include "chaos_request.h"
#include "figures/figure_table.h"
#include "view_options.h"
#include "numbers_request.h"
#include "option_readers.h"
#include "language/language.h"
#include "render_language.h"
#include "run_kinds.h"

namespace trevanos {

namespace {

// --figure's value for the eight figures at once.
const QString kAllFigures = QStringLiteral("todas");

}  // namespace

ParsedArguments parseRenderArguments(const QStringList& arguments)
{
    // r refers to result.request, so every early return carries the fields filled in so far.
    ParsedArguments result;
    RenderRequest& r = result.request;

    QCommandLineParser parser;
    parser.setApplicationDescription(Render::tr(
        "Dibuja las figuras de Morvela sin abrir su ventana: como traza de las llamadas\n"
        "de dibujo, como imagen PNG, SVG o PDF, como GIF de su construcción, o la\n"
        "ventana entera como PNG.\n"
        "\n"
        "Ejemplos:\n"
        "  trevanos-render --figure dragon --level 10 -o dragon.png\n"
        "  trevanos-render --figure alfombra --level 4 -o alfombra.svg\n"
        "  trevanos-render --figure hilbert --level 9 -o hilbert.pdf\n"
        "  trevanos-render --figure hilbert --level 3 --trace\n"
        "  trevanos-render --figure copo --level 5 --from-level 1 --animate -o crece.gif\n"
        "  trevanos-render --explain dragon -o caja.png\n"
        "  trevanos-render --window --figure copo --level 4 -o ventana.png"));
    // One option serves three uses: a code, a name, or kAllFigures for the grid of all eight.
    const QCommandLineOption figureOpt(QStringLiteral("figure"),
        //: %2 is the command line's word for all the figures, "todas".
        Render::tr("Figura: su código 0..7 o uno de %1; «%2» dibuja las ocho en un PNG, cuatro por fila, "
                   "cada una en --level o en su nivel más alto.").arg(figureNames(), kAllFigures), QStringLiteral("F"));
    const QCommandLineOption levelOpt(QStringLiteral("level"),
        Render::tr("Nivel como se ve en la ventana, de 1 al máximo de la figura (por omisión 1)."),
        QStringLiteral("L"));
    const QCommandLineOption traceOpt(QStringLiteral("trace"),
        Render::tr("Escribe las llamadas de dibujo en la salida estándar, una por línea."));
    // -o and --output name one option, so value works with either; givenTwice catches both given
    // together.
    const QCommandLineOption outputOpt(QStringList{QStringLiteral("o"), QStringLiteral("output")},
        Render::tr("Escribe una imagen en ARCHIVO (.png, .svg, o .pdf para una figura)."), Render::tr("ARCHIVO"));
    const QCommandLineOption scaleOpt(QStringLiteral("scale"),
        Render::tr("Píxeles por píxel lógico en un PNG, 1..8 (por omisión 1)."), QStringLiteral("N"));
    const QCommandLineOption explainOpt(QStringLiteral("explain"),
        Render::tr("Dibuja el cuadro de explicación de la figura F en lugar de la figura."), QStringLiteral("F"));
    const QCommandLineOption windowOpt(QStringLiteral("window"),
        Render::tr("Dibuja la ventana entera, tras elegir --figure y subirla a --level."));
    const QCommandLineOption langOpt(QStringLiteral("lang"),
        Render::tr("Idioma de lo que se dibuja y se escribe para las personas: %1 (por omisión es).").arg(languageCodes()),
        QStringLiteral("XX"));
    const QCommandLineOption generatorOpt(QStringLiteral("generator"),
        Render::tr("Dibuja el generador del archivo en lugar de una figura: con --level L y -o ARCHIVO (.png, .svg, "
                   ".pdf o .gif), o con --measures [--csv], --boxcount o --worksheet -o ARCHIVO.pdf, sin F."),
        Render::tr("ARCHIVO"));
    const QCommandLineOption projectorOpt(QStringLiteral("projector"),
        Render::tr("Escribe lo que el proyector pone sobre la figura (o el generador) en --level: su leyenda, su línea "
                   "de números y, tras una línea en blanco, la lista de teclas de F1."));
    const QCommandLineOption namesOpt(QStringLiteral("file-names"),
        Render::tr("Escribe los nombres de archivo que la ventana propone al guardar la figura (o el generador) en "
                   "--level, uno por línea: la imagen (.png, .svg, .pdf), su construcción (.gif), la tabla de medidas "
                   "(.csv), la ficha (.pdf) y, para un generador, su archivo (.json)."));
    parser.addOptions({figureOpt, levelOpt, traceOpt, outputOpt, scaleOpt, explainOpt, windowOpt, langOpt, generatorOpt,
                       projectorOpt, namesOpt});
    addMapsOptions(parser);
    addChaosOptions(parser);
    addViewOptions(parser);
    parser.addOptions(animationOptions());
    // With --generator, --ifs or --chaos, the questions name no figure: the
    // file or the game is what they ask about.
    const bool forGenerator = std::ranges::any_of(arguments.mid(1), [](const QString& a) {
        return a == QLatin1String("--generator") || a.startsWith(QLatin1String("--generator=")) ||
               a == QLatin1String("--ifs") || a.startsWith(QLatin1String("--ifs=")) || a == QLatin1String("--chaos");
    });
    const NumbersOptions numbers = addNumbersOptions(parser, forGenerator);
    // Not Qt's help option, which also offers --help-all and the toolkit's
    // options: the command takes none of those.
    const QCommandLineOption helpOpt(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                     Render::tr("Muestra la ayuda de las opciones de la línea de órdenes."));
    parser.addOption(helpOpt);
    const QCommandLineOption versionOpt = parser.addVersionOption();

    // The lambda captures by reference, so it returns a copy of result with every field set so far
    // and the prefixed error.
    const auto fail = [&](const QString& message) {
        result.error = QStringLiteral("trevanos-render: ") + message;
        return result;
    };

    if (const QString problem = parseProblem(parser, arguments); !problem.isEmpty())
        return fail(problem);
    // Answered here rather than by the parser, which would exit the process and,
    // before the application object exists, not know the program's name.
    if (parser.isSet(helpOpt)) {
        // In the language of --lang where one is asked for: the options are
        // described again in it.
        const QString asked = parser.value(langOpt);
        // Parses again with the asked language in use, so every description is translated again.
        // When --lang is missing or unknown, already spoken, or there is no application object,
        // the help is given as it stands.
        if (QCoreApplication::instance() && isLanguageCode(asked) && asked != spokenLanguage()) {
            const SpeakingFor language(asked);
            return parseRenderArguments(arguments);
        }
        result.exitNow = true;
        // The parser names the program as it was started ("build/trevanos-render"),
        // or as "<executable_name>" before the application exists.
        const QString started = QCoreApplication::instance() ? QCoreApplication::arguments().constFirst()
                                                             : QStringLiteral("<executable_name>");
        // "Usage: build/trevanos-render [options]" becomes "Usage: trevanos-render [options]";
        // only the first occurrence is replaced.
        result.message = parser.helpText();
        if (const qsizetype at = result.message.indexOf(started); at >= 0)
            result.message.replace(at, started.size(), QStringLiteral("trevanos-render"));
        return result;
    }
    if (parser.isSet(versionOpt)) {
        result.exitNow = true;
        result.message = QStringLiteral("trevanos-render %1\n").arg(QCoreApplication::applicationVersion());
        return result;
    }
    // Comes after help and version, so those still answer even when an option is repeated.
    if (const QString wrong = givenWrongly(parser); !wrong.isEmpty())
        return fail(wrong);

    QString choice;
    // runKindOf reports a clash between modes through choice, which is checked before
    // refusedOption, as refusedOption needs a settled kind.
    const RunKind kind = runKindOf(parser, choice);
    if (!choice.isEmpty())
        return fail(choice);
    if (const QString refused = refusedOption(parser, kind); !refused.isEmpty())
        return fail(refused);
    // r.language keeps its default when --lang is absent. An unknown code is refused here, whereas
    // --help only ignored it.
    if (parser.isSet(langOpt)) {
        r.language = parser.value(langOpt);
        if (!isLanguageCode(r.language))
            return fail(Render::tr("idioma «%1» no admitido; se admiten: %2").arg(r.language, languageCodes()));
    }

    // Chaos, maps and generator requests are each filled by their own parser and return at once,
    // so none of the figure checks below apply to them.
    if (isChaos(kind)) {
        if (const QString wrong = parseChaosRequest(parser, kind, r); !wrong.isEmpty())
            return fail(wrong);
        return result;
    }
    if (isMaps(kind)) {
        if (const QString wrong = parseMapsRequest(parser, kind, r); !wrong.isEmpty())
            return fail(wrong);
        return result;
    }
    if (isGenerator(kind)) {
        if (const QString wrong = parseGeneratorRequest(parser, kind, r); !wrong.isEmpty())
            return fail(wrong);
        return result;
    }
    if (kind == RunKind::Measures || kind == RunKind::BoxCount || kind == RunKind::Worksheet) {
        // parseNumbersRequest adds the program's name itself, so its result is stored without
        // fail.
        result.error = parseNumbersRequest(parser, numbers, r);
        return result;
    }

    const bool window = kind == RunKind::Window;
    const bool texts = kind == RunKind::ProjectorTexts || kind == RunKind::FileNames;
    const bool explain = kind == RunKind::ExplanationPicture || kind == RunKind::ExplanationTrace;
    r.mode = window ? RenderRequest::Mode::Window
                    : explain ? RenderRequest::Mode::Explain : RenderRequest::Mode::Figure;

    const Figure* figure = nullptr;
    // kAllFigures is checked before parseFigure, and never for --explain, whose value is read from
    // its own option.
    if (!explain && parser.value(figureOpt) == kAllFigures) {
        // The grid of eight is allowed only as whole figures in a PNG: no trace, no zoom, no
        // centre, and an output ending in .png, so "-o todas.svg" is refused.
        if (kind != RunKind::FigurePicture || parser.isSet(traceOpt) || parser.isSet(QStringLiteral("zoom")) ||
            parser.isSet(QStringLiteral("center")) ||
            !parser.value(outputOpt).endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
            return fail(Render::tr("--figure %1 solo dibuja las ocho figuras enteras en un PNG; usa -o ARCHIVO.png").arg(kAllFigures));
        r.allFigures = true;
    } else if (explain || parser.isSet(figureOpt)) {
        const QString text = parser.value(explain ? explainOpt : figureOpt);
        figure = parseFigure(text);
        if (!figure)
            return fail(Render::tr("figura desconocida «%1»; se admiten: 0..7 o %2").arg(text, figureNames()));
        r.figure = figure;
    } else if (!window) {
        return fail(Render::tr("no se ha elegido ninguna figura; usa --figure F con F 0..7 o %1").arg(figureNames()));
    }

    if (parser.isSet(levelOpt)) {
        const QString text = parser.value(levelOpt);
        // The ceiling for --level: the figure's own maximum; for all figures, the largest maximum
        // among them; for a window without --figure, the first figure's maximum.
        const int maximum = figure ? figure->maximum
                            : r.allFigures ? std::ranges::max_element(kFigures, {}, &Figure::maximum)->maximum
                                           : kFigures[0].maximum;
        const QString allowed = figure ? Render::tr("se admite: 1..%1 para %2").arg(QString::number(maximum), driverName(*figure))
                                       : Render::tr("se admite: 1..%1").arg(maximum);
        if (const QString wrong = readLevel(text, maximum, allowed, r.level); !wrong.isEmpty())
            return fail(wrong);
    } else if (!window) {
        r.level = 1;
    }

    if (parser.isSet(scaleOpt))
        if (const QString wrong = readScale(parser.value(scaleOpt), r.scale); !wrong.isEmpty())
            return fail(wrong);

    // The projector and file-name texts need only the figure, level and scale, so they stop before
    // the output is read.
    if (texts) {
        r.mode = kind == RunKind::ProjectorTexts ? RenderRequest::Mode::Projector : RenderRequest::Mode::FileNames;
        return result;
    }
    r.previous = parser.isSet(QStringLiteral("previous"));
    r.trace = parser.isSet(traceOpt);
    r.output = parser.value(outputOpt);
    // An animation reads its own options, so the --trace and -o check below does not apply to it.
    if (kind == RunKind::Animation) {
        if (const QString wrong = readAnimationOptions(parser, r); !wrong.isEmpty())
            return fail(wrong);
        return result;
    }
    // A still picture needs somewhere to go: --trace, -o, or both.
    if (!r.trace && r.output.isEmpty())
        return fail(Render::tr("no se ha elegido ninguna salida; usa --trace o -o ARCHIVO (.png o .svg)"));
    if (const QString error = readViewOptions(parser, r); !error.isEmpty())
        return fail(error);
    // Show options apply only to a single figure's picture; the window, the explanations and the
    // grid of eight skip them.
    if (kind == RunKind::FigurePicture && !r.allFigures)
        if (const QString error = readShowOptions(parser, r); !error.isEmpty())
            return fail(error);
    return result;
}

}  // namespace trevanos
