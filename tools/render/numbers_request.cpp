/*
 * Turns the --measures, --boxcount and --worksheet questions into a RenderRequest.
 * addNumbersOptions registers the nine options and returns them, so that parseNumbersRequest can
 * test the very same option objects. parseNumbersRequest picks the question that was set and reads
 * its figure. It then fills only the fields that question uses, leaving range checks to the shared
 * readers of option_readers. The errors returned here already carry the program's name, which the
 * readers' errors do not.
 */
#include "numbers_request.h"

#include <algorithm>

#include "figure_argument.h"
#include "console.h"
#include "option_readers.h"
#include "figures/figure_table.h"

namespace trevanos {

namespace {

// Adds the program's name, so the caller can store the result as the final error line without
// changing it.
QString fail(const QString& message) { return QStringLiteral("trevanos-render: ") + message; }

}  // namespace

NumbersOptions addNumbersOptions(QCommandLineParser& parser, bool forGenerator)
{
    // An empty value name makes the three questions plain flags, so with a generator they take no
    // F; otherwise each takes the figure as F.
    const QString figure = forGenerator ? QString() : QStringLiteral("F");
    NumbersOptions o{
        QCommandLineOption(QStringLiteral("measures"),
            Render::tr("Escribe la tabla de medidas de la figura F, nivel a nivel, exactas y como se dibujan."),
            figure),
        QCommandLineOption(QStringLiteral("csv"),
            Render::tr("Con --measures: CSV para programas (RFC 4180), igual en todos los idiomas: comas entre los valores, una fila de cabecera y decimales con «.». Para una hoja de cálculo, «Guardar tabla…» en Medidas.")),
        QCommandLineOption(QStringLiteral("tabs"),
            Render::tr("Con --measures: la tabla como la copia «Copiar tabla» de Medidas, en el idioma de --lang: "
                       "tabuladores entre las celdas y una línea por fila.")),
        QCommandLineOption(QStringLiteral("boxcount"),
            Render::tr("Cuenta las cajas de la figura F en el nivel --level L (por omisión su máximo) y estima su dimensión."),
            figure),
        QCommandLineOption(QStringLiteral("size"),
            Render::tr("Con --boxcount: el lado de la máscara en píxeles, una potencia de 2, 16..4096 (por omisión 4096)."),
            QStringLiteral("N")),
        QCommandLineOption(QStringLiteral("worksheet"),
            Render::tr("Escribe una ficha A4 de la figura F como PDF (-o ARCHIVO.pdf)."), figure),
        QCommandLineOption(QStringLiteral("levels"),
            Render::tr("Con --worksheet: los niveles que se muestran, A-B (por omisión 1-3)."), QStringLiteral("A-B")),
        QCommandLineOption(QStringLiteral("grid"),
            //: %1 lists the papers; %2 and %3 are two of them, as typed.
            Render::tr("Con --worksheet: %1 (por omisión %2 para los dos cristales de nieve y %3 para las demás figuras).")
                .arg(QStringLiteral("cuadricula, puntos, isometrica, ninguna"), QStringLiteral("isometrica"),
                     QStringLiteral("cuadricula")),
            QStringLiteral("G")),
        QCommandLineOption(QStringLiteral("solutions"),
            Render::tr("Con --worksheet: añade una página con la tabla rellena.")),
    };
    // The returned struct holds the same option values that parseNumbersRequest later tests with
    // isSet.
    parser.addOptions({o.measures, o.csv, o.tabs, o.boxcount, o.size, o.worksheet, o.levels, o.grid, o.solutions});
    return o;
}

QString parseNumbersRequest(const QCommandLineParser& parser, const NumbersOptions& o, RenderRequest& r)
{
    // When more than one question is set, --measures wins over --boxcount and --boxcount wins over
    // --worksheet. When neither of the first two is set, a worksheet is assumed, so this must only
    // be called for one of the three kinds.
    const QCommandLineOption& chosen =
        parser.isSet(o.measures) ? o.measures : parser.isSet(o.boxcount) ? o.boxcount : o.worksheet;
    const QString text = parser.value(chosen);
    const Figure* figure = parseFigure(text);
    // A null figure means the text names none; the error lists the codes and names that are
    // accepted.
    if (!figure)
        return fail(Render::tr("figura desconocida «%1»; se admiten: 0..7 o %2").arg(text, figureNames()));
    r.figure = figure;
    // Built once, before the branches, because both the box count's level and the worksheet's
    // levels report it.
    const QString allowedLevels = Render::tr("se admite: 1..%1 para %2").arg(QString::number(figure->maximum), driverName(*figure));

    // Comparing addresses works because chosen refers to one of o's own members, not to a copy.
    if (&chosen == &o.measures) {
        r.mode = RenderRequest::Mode::Measures;
        r.csv = parser.isSet(o.csv);
        r.tabs = parser.isSet(o.tabs);
        // Each flag picks a different output in printMeasures, so both together are refused rather
        // than letting one silently win.
        if (r.csv && r.tabs)
            return fail(Render::tr("%1 y %2 se excluyen; elige una sola salida").arg(QStringLiteral("--csv"), QStringLiteral("--tabs")));
        return {};
    }
    if (&chosen == &o.boxcount) {
        r.mode = RenderRequest::Mode::BoxCount;
        // The level defaults to the figure's deepest: a figure with maximum 7 and no --level is
        // counted at 7.
        r.level = figure->maximum;
        // --level is looked up by name because it is one of the general options, not part of
        // NumbersOptions; "0", "abc" and maximum + 1 all fail.
        if (parser.isSet(QStringLiteral("level"))) {
            const QString l = parser.value(QStringLiteral("level"));
            bool isNumber = false;
            r.level = l.toInt(&isNumber);
            if (!isNumber || r.level < 1 || r.level > figure->maximum)
                return fail(Render::tr("nivel «%1» no admitido; %2").arg(l, allowedLevels));
        }
        // Without --size, r.size keeps the value the request starts with.
        if (parser.isSet(o.size))
            if (const QString wrong = readSize(parser.value(o.size), r.size); !wrong.isEmpty())
                return fail(wrong);
        return {};
    }

    r.mode = RenderRequest::Mode::Worksheet;
    // Levels default to 1..min(3, maximum), so a figure whose maximum is 2 shows levels 1-2.
    r.level = 1;
    r.levelTo = std::min(3, figure->maximum);
    if (parser.isSet(o.levels))
        if (const QString wrong = readLevelRange(parser.value(o.levels), figure->maximum, allowedLevels, r.level, r.levelTo);
            !wrong.isEmpty())
            return fail(wrong);
    // When --grid is absent the value read is empty and no check runs; only a value that was given
    // is checked against the four names.
    r.grid = parser.value(o.grid);  // empty: the figure's own paper
    if (parser.isSet(o.grid))
        if (const QString wrong = readGrid(r.grid); !wrong.isEmpty())
            return fail(wrong);
    r.solutions = parser.isSet(o.solutions);
    // --output is another general option; a worksheet cannot go without it, and its name must end
    // in .pdf.
    r.output = parser.value(QStringLiteral("output"));
    if (const QString wrong = worksheetOutputProblem(r.output); !wrong.isEmpty())
        return fail(wrong);
    return {};
}

}  // namespace trevanos
