/*
 * Runs the command-line renderer through `render` and checks what it prints: the measures table as
 * CSV and as Spanish text, the box count ending in its dimension, the lab's sentence in each
 * language, and the worksheets as PDFs. Each result carries an exit code, stdout and stderr, and
 * stderr is shown when a run fails. The PDFs are read back through `run` with poppler's pdfinfo
 * and pdftotext.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include "support/run_render.h"

namespace {

using trevanos::test::render;
using Result = trevanos::test::RenderResult;

// Waits up to 60 s and returns stdout only. A missing or failing tool gives empty text; pages()
// then matches nothing and reads 0.
QByteArray run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(60000);
    return p.readAllStandardOutput();
}

}  // namespace

TEST(MeasuresCommand, CsvHasAHeaderALineALevelAndTheLimit)
{
    const Result r = render({"--measures", "hilbert", "--csv"});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    const QList<QByteArray> lines = r.out.trimmed().split('\n');
    // A header, nine levels and the limit: eleven lines.
    ASSERT_EQ(lines.size(), 1 + 9 + 1);
    EXPECT_TRUE(lines[0].startsWith("nivel,piezas,piezas_dibujadas,pieza_exacta,pieza_twips,"));
    EXPECT_TRUE(lines[0].endsWith(",dimension"));
    // Level 3 of the Hilbert curve: 63 pieces of l/8, 750 twips each, so the total is 63/8·l = 63
    // × 750 = 47250 twips.
    EXPECT_TRUE(lines[3].startsWith("3,63,63,l/8,750,750,63/8·l,47250,47250,")) << lines[3].constData();
    EXPECT_TRUE(lines[5].endsWith(",2.0000")) << lines[5].constData();
}

TEST(MeasuresCommand, ForPeopleInSpanishWithDecimalCommas)
{
    const Result r = render({"--measures", "copo"});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    // Twips become centimetres at 1440 per inch: 633.33 / 566.93 ≈ 1.1171, and ℓ = 5700 twips ≈
    // 10.05 cm.
    EXPECT_TRUE(r.out.contains("1,1171")) << "level 3's piece, 633,33 twips, in centimetres";
    EXPECT_TRUE(r.out.contains("ℓ = 10,05 cm")) << r.out.constData();
    EXPECT_FALSE(r.out.contains("twips"));
    EXPECT_TRUE(r.out.contains("log 4 / log 3 ≈ 1,2619"));
}

TEST(BoxCountCommand, EndsWithTheDimensionInThreeDecimals)
{
    const Result r = render({"--boxcount", "alfombra", "--level", "7", "--size", "4096"});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    const QList<QByteArray> lines = r.out.trimmed().split('\n');
    EXPECT_EQ(lines[0], "size boxes");
    EXPECT_EQ(lines[1].split(' ')[0], "1");
    // The last line gives the slope with exactly three decimals and a decimal point. It is checked
    // against log 8 / log 3 ≈ 1.8928 within 0.1.
    const QRegularExpression last(QStringLiteral("^dimension (\\d\\.\\d{3})$"));
    const auto m = last.match(QString::fromUtf8(lines.last()));
    ASSERT_TRUE(m.hasMatch()) << lines.last().constData();
    EXPECT_NEAR(m.captured(1).toDouble(), 1.8928, 0.1);
}

// The line before the slope is the lab's under its chart, in the language of
// --lang, Spanish by default, its numbers in the language's marks.
TEST(BoxCountCommand, SaysTheLabsLineInTheLanguageAsked)
{
    const struct {
        QStringList language;
        const char* line;
    } cases[] = {
        {{}, R"(^Pendiente de la recta: \d,\d\d, con cajas de \d+ a \d+ píxeles \(\d+ puntos\)\. )"
             R"(Dimensión de semejanza: log 8 / log 3 ≈ 1,8928\.$)"},
        {{"--lang", "en"}, R"(^Slope of the line: \d\.\d\d, with boxes of \d+ to \d+ pixels \(\d+ points\)\. )"
                           R"(Similarity dimension: log 8 / log 3 ≈ 1\.8928\.$)"},
    };
    for (const auto& c : cases) {
        // Without language arguments the text is Spanish, with decimal commas; "--lang en" gives
        // English with points.
        const Result r = render(QStringList{"--boxcount", "alfombra", "--level", "3", "--size", "256"} + c.language);
        ASSERT_EQ(r.exitCode, 0) << r.err.constData();
        const QList<QByteArray> lines = r.out.trimmed().split('\n');
        ASSERT_GE(lines.size(), 2);
        // The lab's sentence is the next-to-last line, just above "dimension".
        EXPECT_TRUE(QRegularExpression(QString::fromUtf8(c.line)).match(QString::fromUtf8(lines[lines.size() - 2])).hasMatch())
            << lines[lines.size() - 2].constData();
        EXPECT_TRUE(lines.last().startsWith("dimension ")) << lines.last().constData();
    }
}

// The worksheets read back with poppler's pdfinfo and pdftotext; without them
// the test skips.
TEST(WorksheetCommand, PagesAndTheirText)
{
    // Both tools are needed, so the test skips if either is missing.
    for (const char* tool : {"pdfinfo", "pdftotext"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << tool << " (poppler-utils) is not installed";
    QTemporaryDir dir;
    const QString sheet = dir.filePath(QStringLiteral("hoja.pdf"));
    const QString solved = dir.filePath(QStringLiteral("soluciones.pdf"));
    ASSERT_EQ(render({"--worksheet", "copo", "--levels", "1-3", "-o", sheet}).exitCode, 0);
    ASSERT_EQ(render({"--worksheet", "copo", "--levels", "1-3", "--grid", "isometrica", "--solutions", "-o", solved})
                  .exitCode,
              0);
    const auto pages = [](const QString& pdf) {
        static const QRegularExpression count(QStringLiteral("Pages:\\s+(\\d+)"));
        return count.match(QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf}))).captured(1).toInt();
    };
    EXPECT_EQ(pages(sheet), 1);
    EXPECT_EQ(pages(solved), 2);
    EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {solved}).contains("(A4)"));

    // The first page goes to stdout ("-"). simplified() folds line breaks into single spaces, so a
    // phrase split across lines still matches.
    const QString first = QString::fromUtf8(run(QStringLiteral("pdftotext"), {"-f", "1", "-l", "1", solved, "-"})).simplified();
    for (const char* words : {"CRISTAL DE NIEVE", "Nivel 1", "Nivel 3", "Continúa la pieza marcada", "nivel 4", "Piezas",
                              "Longitud de cada pieza", "Longitud total", "Área"})
        EXPECT_TRUE(first.contains(QString::fromUtf8(words))) << words;
    // The first row's value is printed; the second row's is left blank for the pupil.
    EXPECT_TRUE(first.contains(QStringLiteral("3,00·ℓ ≈"))) << "the first row is given, to a ruler's hundredths";
    EXPECT_FALSE(first.contains(QStringLiteral("0,3333·ℓ"))) << "the second is to fill";

    const QString second = QString::fromUtf8(run(QStringLiteral("pdftotext"), {"-f", "2", "-l", "2", solved, "-"})).simplified();
    // The second page holds the solutions: exact fractions, four-decimal values and the dimension
    // worked out with logarithms.
    for (const char* words : {"Soluciones", "16/3·ℓ", "3,0000·ℓ", "0,3333·ℓ", "40/27·A₁", "log 4 / log 3", "1,2619", "0,6021 / 0,4771",
                              "El dibujo del nivel 4"})
        EXPECT_TRUE(second.contains(QString::fromUtf8(words))) << words << "\n" << second.toStdString();
}
