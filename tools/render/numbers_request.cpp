#include "numbers_request.h"

#include <QRegularExpression>
#include <algorithm>

#include "figure_argument.h"
#include "console.h"
#include "figures/figure_table.h"

namespace trevanos {

namespace {

QString fail(const QString& message) { return QStringLiteral("trevanos-render: ") + message; }

}  // namespace

NumbersOptions addNumbersOptions(QCommandLineParser& parser, bool forGenerator)
{
    const QString figure = forGenerator ? QString() : QStringLiteral("F");
    NumbersOptions o{
        QCommandLineOption(QStringLiteral("measures"),
            Render::tr("Escribe la tabla de medidas de la figura F, nivel a nivel, exactas y como se dibujan."),
            figure),
        QCommandLineOption(QStringLiteral("csv"),
            Render::tr("Con --measures: CSV para programas (RFC 4180), igual en todos los idiomas: comas entre los valores, una fila de cabecera y decimales con «.». Para una hoja de cálculo, «Guardar tabla…» en Medidas.")),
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
    parser.addOptions({o.measures, o.csv, o.boxcount, o.size, o.worksheet, o.levels, o.grid, o.solutions});
    return o;
}

QString parseNumbersRequest(const QCommandLineParser& parser, const NumbersOptions& o, RenderRequest& r)
{
    const QCommandLineOption& chosen =
        parser.isSet(o.measures) ? o.measures : parser.isSet(o.boxcount) ? o.boxcount : o.worksheet;
    const QString text = parser.value(chosen);
    const Figure* figure = parseFigure(text);
    if (!figure)
        return fail(Render::tr("figura desconocida «%1»; se admiten: 0..7 o %2").arg(text, figureNames()));
    r.figure = figure;
    const QString allowedLevels = Render::tr("se admite: 1..%1 para %2").arg(figure->maximum).arg(driverName(*figure));

    if (&chosen == &o.measures) {
        r.mode = RenderRequest::Mode::Measures;
        r.csv = parser.isSet(o.csv);
        return {};
    }
    if (&chosen == &o.boxcount) {
        r.mode = RenderRequest::Mode::BoxCount;
        r.level = figure->maximum;
        if (parser.isSet(QStringLiteral("level"))) {
            const QString l = parser.value(QStringLiteral("level"));
            bool isNumber = false;
            r.level = l.toInt(&isNumber);
            if (!isNumber || r.level < 1 || r.level > figure->maximum)
                return fail(Render::tr("nivel «%1» no admitido; %2").arg(l, allowedLevels));
        }
        if (parser.isSet(o.size))
            if (const QString wrong = readSize(parser.value(o.size), r.size); !wrong.isEmpty())
                return fail(wrong);
        return {};
    }

    r.mode = RenderRequest::Mode::Worksheet;
    r.level = 1;
    r.levelTo = std::min(3, figure->maximum);
    if (parser.isSet(o.levels))
        if (const QString wrong = readLevelRange(parser.value(o.levels), figure->maximum, allowedLevels, r.level, r.levelTo);
            !wrong.isEmpty())
            return fail(wrong);
    r.grid = parser.value(o.grid);  // empty: the figure's own paper
    if (parser.isSet(o.grid))
        if (const QString wrong = readGrid(r.grid); !wrong.isEmpty())
            return fail(wrong);
    r.solutions = parser.isSet(o.solutions);
    r.output = parser.value(QStringLiteral("output"));
    if (const QString wrong = worksheetOutputProblem(r.output); !wrong.isEmpty())
        return fail(wrong);
    return {};
}

QString readLevelRange(const QString& text, int maximum, const QString& allowed, int& from, int& to)
{
    static const QRegularExpression range(QStringLiteral("^(\\d+)-(\\d+)$"));
    const QRegularExpressionMatch m = range.match(text);
    if (!m.hasMatch())
        return Render::tr("los niveles «%1» no son un intervalo A-B; por ejemplo 1-3").arg(text);
    from = m.captured(1).toInt();
    to = m.captured(2).toInt();
    if (from < 1 || to > maximum || from > to || to - from > 3)
        return Render::tr("niveles «%1» no admitidos; %2, cuatro como mucho, el primero no posterior al último")
            .arg(text, allowed);
    return {};
}

QString readSize(const QString& text, int& size)
{
    bool isNumber = false;
    const int given = text.toInt(&isNumber);
    if (!isNumber || given < 16 || given > 4096 || (given & (given - 1)) != 0)
        return Render::tr("tamaño «%1» no admitido; se admiten: 16, 32, 64, … 4096").arg(text);
    size = given;
    return {};
}

QString readGrid(const QString& text)
{
    const QStringList grids{QStringLiteral("cuadricula"), QStringLiteral("puntos"), QStringLiteral("isometrica"),
                            QStringLiteral("ninguna")};
    if (grids.contains(text))
        return {};
    return Render::tr("cuadrícula «%1» no admitida; se admiten: %2").arg(text, grids.join(QStringLiteral(", ")));
}

QString worksheetOutputProblem(const QString& output)
{
    if (output.isEmpty())
        return Render::tr("--worksheet necesita -o ARCHIVO.pdf");
    if (!output.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return Render::tr("no se puede escribir una ficha en «%1»; se admite un nombre de archivo acabado en .pdf").arg(output);
    return {};
}

}  // namespace trevanos
