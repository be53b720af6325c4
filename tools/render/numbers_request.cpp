#include "numbers_request.h"

#include <QRegularExpression>
#include <algorithm>

#include "figure_argument.h"
#include "figures/figure_table.h"

namespace trevanos {

namespace {

QString fail(const QString& message) { return QStringLiteral("trevanos-render: ") + message; }

}  // namespace

NumbersOptions addNumbersOptions(QCommandLineParser& parser)
{
    NumbersOptions o{
        QCommandLineOption(QStringLiteral("measures"),
            QStringLiteral("Print the table of measures of figure F, level by level, exact and as drawn."),
            QStringLiteral("F")),
        QCommandLineOption(QStringLiteral("csv"),
            QStringLiteral("With --measures: comma-separated values with a header row and '.' decimals.")),
        QCommandLineOption(QStringLiteral("boxcount"),
            QStringLiteral("Count the boxes of figure F at --level L (default its maximum) and estimate its "
                           "dimension."),
            QStringLiteral("F")),
        QCommandLineOption(QStringLiteral("size"),
            QStringLiteral("With --boxcount: the mask's side in pixels, a power of 2, 16..4096 (default 4096)."),
            QStringLiteral("N")),
        QCommandLineOption(QStringLiteral("worksheet"),
            QStringLiteral("Write an A4 worksheet of figure F as a PDF (-o FILE.pdf)."), QStringLiteral("F")),
        QCommandLineOption(QStringLiteral("levels"),
            QStringLiteral("With --worksheet: the levels shown, A-B (default 1-3)."), QStringLiteral("A-B")),
        QCommandLineOption(QStringLiteral("grid"),
            QStringLiteral("With --worksheet: cuadricula, puntos, isometrica or ninguna (default cuadricula)."),
            QStringLiteral("G")),
        QCommandLineOption(QStringLiteral("solutions"),
            QStringLiteral("With --worksheet: add a page with the table filled in.")),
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
        return fail(QStringLiteral("unknown figure '%1'; allowed: 0..7 or %2").arg(text, figureNames()));
    r.figure = figure;
    const QString allowedLevels = QStringLiteral("allowed: 1..%1 for %2").arg(figure->maximum).arg(driverName(*figure));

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
                return fail(QStringLiteral("level '%1' is not allowed; %2").arg(l, allowedLevels));
        }
        if (parser.isSet(o.size)) {
            const QString s = parser.value(o.size);
            bool isNumber = false;
            r.size = s.toInt(&isNumber);
            if (!isNumber || r.size < 16 || r.size > 4096 || (r.size & (r.size - 1)) != 0)
                return fail(QStringLiteral("size '%1' is not allowed; allowed: 16, 32, 64, … 4096").arg(s));
        }
        return {};
    }

    r.mode = RenderRequest::Mode::Worksheet;
    r.level = 1;
    r.levelTo = std::min(3, figure->maximum);
    if (parser.isSet(o.levels)) {
        const QString l = parser.value(o.levels);
        static const QRegularExpression range(QStringLiteral("^(\\d+)-(\\d+)$"));
        const QRegularExpressionMatch m = range.match(l);
        if (!m.hasMatch())
            return fail(QStringLiteral("levels '%1' are not a range A-B; for example 1-3").arg(l));
        r.level = m.captured(1).toInt();
        r.levelTo = m.captured(2).toInt();
        if (r.level < 1 || r.levelTo > figure->maximum || r.level > r.levelTo || r.levelTo - r.level > 3)
            return fail(QStringLiteral("levels '%1' are not allowed; %2, at most four, the first not after the last")
                            .arg(l, allowedLevels));
    }
    r.grid = parser.isSet(o.grid) ? parser.value(o.grid) : QStringLiteral("cuadricula");
    const QStringList grids{QStringLiteral("cuadricula"), QStringLiteral("puntos"), QStringLiteral("isometrica"),
                            QStringLiteral("ninguna")};
    if (!grids.contains(r.grid))
        return fail(QStringLiteral("grid '%1' is not allowed; allowed: %2").arg(r.grid, grids.join(QStringLiteral(", "))));
    r.solutions = parser.isSet(o.solutions);
    r.output = parser.value(QStringLiteral("output"));
    if (r.output.isEmpty())
        return fail(QStringLiteral("--worksheet needs -o FILE.pdf"));
    if (!r.output.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return fail(QStringLiteral("cannot write a worksheet to '%1'; allowed: a file name ending in .pdf").arg(r.output));
    return {};
}

}  // namespace trevanos
