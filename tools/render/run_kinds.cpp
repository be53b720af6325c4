#include "run_kinds.h"

#include <QCommandLineParser>
#include <QList>
#include <QStringList>

namespace trevanos {

namespace {

struct KindRow {
    RunKind kind;
    QString askedAs;      // how the command line asks for it, for the refusal
    QStringList options;  // by the parser's first name for each
};

// What each kind of run takes. Anything else given with it is refused.
const QList<KindRow>& kindTable()
{
    static const QList<KindRow> rows = {
        {RunKind::FigurePicture, QStringLiteral("--figure F -o FILE"),
         {"figure", "level", "o", "scale", "zoom", "center", "previous"}},
        {RunKind::FigureTrace, QStringLiteral("--figure F --trace"), {"figure", "level", "trace", "previous"}},
        {RunKind::Animation, QStringLiteral("--figure F --animate"),
         {"figure", "level", "animate", "o", "frames", "seconds", "fps", "from-level", "previous", "scale"}},
        {RunKind::ExplanationPicture, QStringLiteral("--explain F -o FILE"), {"explain", "o", "scale"}},
        {RunKind::ExplanationTrace, QStringLiteral("--explain F --trace"), {"explain", "trace"}},
        {RunKind::Window, QStringLiteral("--window"), {"window", "figure", "level", "o", "scale"}},
        {RunKind::Measures, QStringLiteral("--measures F"), {"measures", "csv"}},
        {RunKind::BoxCount, QStringLiteral("--boxcount F"), {"boxcount", "level", "size"}},
        {RunKind::Worksheet, QStringLiteral("--worksheet F"), {"worksheet", "levels", "grid", "solutions", "o"}},
    };
    return rows;
}

struct Hint {
    RunKind kind;
    const char* option;
    const char* hint;  // what to do instead of dropping it
};

constexpr Hint kHints[] = {
    {RunKind::FigurePicture, "seconds", "add --animate"},
    {RunKind::FigurePicture, "fps", "add --animate"},
    {RunKind::FigurePicture, "frames", "add --animate"},
    {RunKind::FigurePicture, "from-level", "add --animate"},
    {RunKind::Animation, "trace", "use -o FILE.gif or --frames DIR instead of --trace"},
    {RunKind::Worksheet, "level", "--worksheet takes --levels A-B"},
    {RunKind::ExplanationPicture, "figure", "--explain takes the figure itself"},
    {RunKind::ExplanationTrace, "figure", "--explain takes the figure itself"},
};

QString hintFor(RunKind kind, const QString& option)
{
    for (const Hint& h : kHints)
        if (h.kind == kind && option == QLatin1String(h.option))
            return QString::fromLatin1(h.hint);
    return QStringLiteral("drop it");
}

// The parser's first name of the option given as name.
QString canonical(const QString& name)
{
    return name == QLatin1String("output") ? QStringLiteral("o") : name;
}

}  // namespace

RunKind runKindOf(const QCommandLineParser& parser, QString& error)
{
    QString question;
    for (const QString& q : {QStringLiteral("measures"), QStringLiteral("boxcount"), QStringLiteral("worksheet")}) {
        if (!parser.isSet(q))
            continue;
        if (!question.isEmpty()) {
            error = QStringLiteral("--%1 and --%2 exclude each other; choose one").arg(question, q);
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

    const bool window = parser.isSet(QStringLiteral("window"));
    const bool explain = parser.isSet(QStringLiteral("explain"));
    const bool trace = parser.isSet(QStringLiteral("trace"));
    const bool output = parser.isSet(QStringLiteral("output"));
    if (window && explain)
        error = QStringLiteral("--window and --explain exclude each other; choose one");
    else if (trace && output)
        error = QStringLiteral("--trace and -o exclude each other; choose one output");
    else if (output && parser.isSet(QStringLiteral("frames")))
        error = QStringLiteral("--frames and -o exclude each other; choose one output");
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
    for (const KindRow& r : rows)
        if (r.kind == kind)
            row = &r;
    for (const QString& given : parser.optionNames()) {
        const QString name = canonical(given);
        if (row->options.contains(name))
            continue;
        const QString shown = (given.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + given;
        const KindRow* owner = nullptr;
        int owners = 0;
        for (const KindRow& r : rows)
            if (r.options.contains(name)) {
                owner = &r;
                ++owners;
            }
        if (owners == 1)
            return QStringLiteral("%1 goes only with %2, not with %3; %4")
                .arg(shown, owner->askedAs, row->askedAs, hintFor(kind, name));
        return QStringLiteral("%1 does not go with %2; %3").arg(shown, row->askedAs, hintFor(kind, name));
    }
    return {};
}

}  // namespace trevanos
