#include "generator_run.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include "console.h"
#include "export/figure_export.h"
#include "export/generator_export.h"
#include "export/generator_words.h"
#include "export/generator_worksheet.h"
#include "export/worksheet.h"
#include "export/measure_words.h"
#include "generator/generator_boxcount.h"
#include "generator/generator_curve.h"
#include "generator/generator_numbers.h"
#include "numbers_request.h"
#include "output_file.h"
#include "render_language.h"
#include "render_modes.h"
#include "render_request.h"

namespace trevanos {

namespace {

struct GeneratorRequest {
    enum class Mode { Picture, Measures, BoxCount, Worksheet };
    Mode mode = Mode::Picture;
    Generator generator;
    int level = 1;
    QString output;
    int scale = 1;
    bool previous = false;
    bool csv = false;
    int size = 4096;
    int levelTo = 3;          // a worksheet's levels are level..levelTo
    QString grid;             // empty: the paper that fits the generator
    bool solutions = false;
    QString language = QStringLiteral("es");
};

struct Parsed {
    GeneratorRequest request;
    QString error;  // one line without the program's name; empty when fine
};

Parsed parse(const QStringList& arguments)
{
    Parsed result;
    GeneratorRequest& r = result.request;
    QCommandLineParser parser;
    const QCommandLineOption generatorOpt(QStringLiteral("generator"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption levelOpt(QStringLiteral("level"), QString(), QStringLiteral("L"));
    const QCommandLineOption outputOpt(QStringList{QStringLiteral("o"), QStringLiteral("output")}, QString(),
                                       QStringLiteral("FILE"));
    const QCommandLineOption scaleOpt(QStringLiteral("scale"), QString(), QStringLiteral("N"));
    const QCommandLineOption previousOpt(QStringLiteral("previous"));
    const QCommandLineOption measuresOpt(QStringLiteral("measures"));
    const QCommandLineOption csvOpt(QStringLiteral("csv"));
    const QCommandLineOption boxcountOpt(QStringLiteral("boxcount"));
    const QCommandLineOption sizeOpt(QStringLiteral("size"), QString(), QStringLiteral("N"));
    const QCommandLineOption langOpt(QStringLiteral("lang"), QString(), QStringLiteral("XX"));
    const QCommandLineOption worksheetOpt(QStringLiteral("worksheet"));
    const QCommandLineOption levelsOpt(QStringLiteral("levels"), QString(), QStringLiteral("A-B"));
    const QCommandLineOption gridOpt(QStringLiteral("grid"), QString(), QStringLiteral("G"));
    const QCommandLineOption solutionsOpt(QStringLiteral("solutions"));
    parser.addOptions({generatorOpt, levelOpt, outputOpt, scaleOpt, previousOpt, measuresOpt, csvOpt, boxcountOpt,
                       sizeOpt, langOpt, worksheetOpt, levelsOpt, gridOpt, solutionsOpt});
    const auto fail = [&](const QString& message) {
        result.error = message;
        return result;
    };
    if (const QString problem = parseProblem(parser, arguments); !problem.isEmpty())
        return fail(problem);
    if (const QString wrong = givenWrongly(parser); !wrong.isEmpty())
        return fail(wrong);

    // A worksheet is written to the -o file too.
    const bool worksheet = parser.isSet(worksheetOpt);
    const int outputs = int(parser.isSet(outputOpt) && !worksheet) + int(parser.isSet(measuresOpt)) +
                        int(parser.isSet(boxcountOpt)) + int(worksheet);
    if (outputs != 1)
        return fail(Render::tr("con --generator elige una sola salida: -o ARCHIVO (.png, .svg, .pdf o .gif), "
                               "--measures, --boxcount o --worksheet -o ARCHIVO.pdf"));
    r.mode = parser.isSet(measuresOpt)   ? GeneratorRequest::Mode::Measures
             : parser.isSet(boxcountOpt) ? GeneratorRequest::Mode::BoxCount
             : worksheet                 ? GeneratorRequest::Mode::Worksheet
                                         : GeneratorRequest::Mode::Picture;
    // What goes with one output only.
    const std::pair<const QCommandLineOption*, GeneratorRequest::Mode> owned[] = {
        {&csvOpt, GeneratorRequest::Mode::Measures},   {&sizeOpt, GeneratorRequest::Mode::BoxCount},
        {&scaleOpt, GeneratorRequest::Mode::Picture},  {&previousOpt, GeneratorRequest::Mode::Picture},
        {&levelOpt, r.mode == GeneratorRequest::Mode::BoxCount ? r.mode : GeneratorRequest::Mode::Picture},
        {&levelsOpt, GeneratorRequest::Mode::Worksheet},  {&gridOpt, GeneratorRequest::Mode::Worksheet},
        {&solutionsOpt, GeneratorRequest::Mode::Worksheet}};
    const QString asked = r.mode == GeneratorRequest::Mode::Measures    ? QStringLiteral("--measures")
                          : r.mode == GeneratorRequest::Mode::BoxCount  ? QStringLiteral("--boxcount")
                          : r.mode == GeneratorRequest::Mode::Worksheet ? QStringLiteral("--worksheet")
                                                                        : QStringLiteral("-o");
    for (const auto& [option, mode] : owned)
        if (parser.isSet(*option) && mode != r.mode)
            return fail(Render::tr("%1 no va con %2; %3")
                            .arg(QStringLiteral("--") + option->names().constFirst(), asked, Render::tr("quítala")));
    if (parser.isSet(langOpt)) {
        r.language = parser.value(langOpt);
        if (!isLanguageCode(r.language))
            return fail(Render::tr("idioma «%1» no admitido; se admiten: %2").arg(r.language, languageCodes()));
    }

    const GeneratorOpened opened = openGenerator(parser.value(generatorOpt));
    if (!opened.generator)
        return fail(opened.error);
    r.generator = *opened.generator;
    const int highest = highestLevel(r.generator);
    r.level = r.mode == GeneratorRequest::Mode::BoxCount ? highest : 1;
    r.levelTo = std::min(3, highest);
    const QString allowed =
        Render::tr("se admite: 1..%1 para %2").arg(highest).arg(QFileInfo(parser.value(generatorOpt)).fileName());
    if (parser.isSet(levelOpt))
        if (const QString wrong = readLevel(parser.value(levelOpt), highest, allowed, r.level); !wrong.isEmpty())
            return fail(wrong);
    if (parser.isSet(levelsOpt))
        if (const QString wrong = readLevelRange(parser.value(levelsOpt), highest, allowed, r.level, r.levelTo);
            !wrong.isEmpty())
            return fail(wrong);
    if (parser.isSet(gridOpt))
        if (const QString wrong = readGrid(parser.value(gridOpt)); !wrong.isEmpty())
            return fail(wrong);
    if (r.mode == GeneratorRequest::Mode::Worksheet)
        if (const QString wrong = worksheetOutputProblem(parser.value(outputOpt)); !wrong.isEmpty())
            return fail(wrong);
    if (parser.isSet(scaleOpt))
        if (const QString wrong = readScale(parser.value(scaleOpt), r.scale); !wrong.isEmpty())
            return fail(wrong);
    if (parser.isSet(sizeOpt)) {
        const QString s = parser.value(sizeOpt);
        bool isNumber = false;
        r.size = s.toInt(&isNumber);
        if (!isNumber || r.size < 16 || r.size > 4096 || (r.size & (r.size - 1)) != 0)
            return fail(Render::tr("tamaño «%1» no admitido; se admiten: 16, 32, 64, … 4096").arg(s));
    }
    if (r.mode == GeneratorRequest::Mode::Picture && !pictureFormatOf(parser.value(outputOpt)) &&
        !parser.value(outputOpt).endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive))
        return fail(Render::tr("no se sabe qué tipo de imagen es «%1»; se admite un nombre de archivo acabado en .png, "
                               ".svg, .pdf o .gif")
                        .arg(parser.value(outputOpt)));
    r.previous = parser.isSet(previousOpt);
    r.grid = parser.value(gridOpt);
    r.solutions = parser.isSet(solutionsOpt);
    r.csv = parser.isSet(csvOpt);
    r.output = parser.value(outputOpt);
    return result;
}

int failed(const QString& error)
{
    printError(error);
    return 2;
}

int writeGeneratorPicture(const GeneratorRequest& r)
{
    if (const QString problem = outputProblem(r.output); !problem.isEmpty())
        return failed(problem);
    if (r.output.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive)) {
        QByteArray gif;
        {
            const SpeakingFor language(r.language);
            gif = generatorGif(r.generator, r.level, r.scale);
        }
        QString error;
        return saveBytes(gif, r.output, error) ? 0 : failed(error);
    }
    const auto speaking = [&](auto make) {
        const SpeakingFor language(r.language);
        return make();
    };
    return writePicture(
        r.output, [&] { return speaking([&] { return generatorImage(r.generator, r.level, r.scale, r.previous); }); },
        [&] { return speaking([&] { return generatorSvg(r.generator, r.level, r.previous); }); },
        [&] { return speaking([&] { return generatorPdf(r.generator, r.level, r.previous); }); });
}

// The table the editor's numbers come from: CSV for programs, with the
// built-in figures' columns, or lined up for people with the numbers'
// sentences under it.
int printGeneratorMeasures(const GeneratorRequest& r)
{
    const GeneratorNumbers numbers = generatorNumbers(r.generator);
    const MeasureTable t = generatorTable(r.generator, numbers, placementOf(r.generator).scale);
    if (r.csv)
        return printOut(QByteArray::fromStdString(tableCsv(t)));
    const SpeakingFor language(r.language);
    QString out = measureTabs(t);
    out.replace(QLatin1Char('\t'), QStringLiteral("  "));
    out += QLatin1Char('\n') + generatorName(r.generator) + QLatin1Char('\n');
    const QStringList lines = generatorLevelLines(r.generator, numbers, static_cast<int>(numbers.levels.size()));
    for (const QString& line : lines)
        out += line + QLatin1Char('\n');
    return printOut(out.toUtf8());
}

// As for the built-in figures.
int printGeneratorBoxCount(const GeneratorRequest& r)
{
    return printCounts(boxCountGenerator(r.generator, r.level, r.size));
}

// As for the built-in figures, with the generator's own drawing and numbers.
int writeGeneratorWorksheet(const GeneratorRequest& r)
{
    WorksheetRequest w;
    w.generador = std::make_shared<const Generator>(r.generator);
    w.from = r.level;
    w.to = r.levelTo;
    w.grid = worksheetGrid(r.grid).value_or(generatorGrid(r.generator));
    w.solutions = r.solutions;
    const SpeakingFor language(r.language);
    const QString error = writeWorksheet(w, r.output);
    return error.isEmpty() ? 0 : failed(error);
}

}  // namespace

bool asksForGenerator(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (arguments[i] == QLatin1String("--generator") || arguments[i].startsWith(QLatin1String("--generator=")))
            return true;
    return false;
}

int runGenerator(const QStringList& arguments)
{
    const Parsed parsed = parse(arguments);
    if (!parsed.error.isEmpty())
        return failed(parsed.error);
    switch (parsed.request.mode) {
    case GeneratorRequest::Mode::Measures:
        return printGeneratorMeasures(parsed.request);
    case GeneratorRequest::Mode::BoxCount:
        return printGeneratorBoxCount(parsed.request);
    case GeneratorRequest::Mode::Worksheet:
        return writeGeneratorWorksheet(parsed.request);
    case GeneratorRequest::Mode::Picture:
        break;
    }
    return writeGeneratorPicture(parsed.request);
}

}  // namespace trevanos
