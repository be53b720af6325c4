/*
 * Checks that exported text follows the language selected by a Speaking object: number formatting,
 * file stems and captions, save-error messages, the worksheet PDF's text, and the measure table's
 * cells, each for Spanish, Catalan, Galician, Basque and English. Each case constructs its
 * Speaking inside the loop body, so it is destroyed before the next case's is made. main selects
 * Qt's offscreen platform before building the QGuiApplication, so the tests run without a display.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "export/figure_names.h"
#include "export/measure_words.h"
#include "export/save_file.h"
#include "export/worksheet.h"
#include "language/language.h"
#include "language/spoken_numbers.h"
#include "support/by_code.h"
#include "support/speaking.h"

using namespace trevanos;

// Spanish groups thousands only from five digits on, as its schools write them,
// and every group of a million, a pupil's figure's count of segments.
TEST(ExportLanguages, NumbersFollowTheLanguageSpoken)
{
    // Each row gives one language's spelling of the same values: 1234.5 with one decimal, 12345.5
    // with two, a table cell, 1048576, a negative billion, and a tiny cell in scientific form.
    const struct {
        const char* code;
        const char* small;
        const char* big;
        const char* cell;
        const char* million;
        const char* billion;
        const char* tiny;
    } cases[] = {
        {"es", "1234,5", "12.345,50", "1,2619", "1.048.576", "-1.234.567.890,25", "5,586·10⁻⁶"},
        {"ca", "1.234,5", "12.345,50", "1,2619", "1.048.576", "-1.234.567.890,25", "5,586·10⁻⁶"},
        {"gl", "1.234,5", "12.345,50", "1,2619", "1.048.576", "-1.234.567.890,25", "5,586·10⁻⁶"},
        {"eu", "1.234,5", "12.345,50", "1,2619", "1.048.576", "−1.234.567.890,25", "5,586·10⁻⁶"},
        {"en", "1,234.5", "12,345.50", "1.2619", "1,048,576", "-1,234,567,890.25", "5.586·10⁻⁶"},
    };
    // The Basque row writes its negative with a true minus sign, not the hyphen the other rows
    // use.
    for (const auto& c : cases) {
        const Speaking language(c.code);
        EXPECT_EQ(spokenNumber(1234.5, 1), QString::fromUtf8(c.small)) << c.code;
        // With two decimals, 12345.5 is padded to end in 50.
        EXPECT_EQ(spokenNumber(12345.5, 2), QString::fromUtf8(c.big)) << c.code;
        EXPECT_EQ(spokenNumber(1048576, 0), QString::fromUtf8(c.million)) << c.code;
        // The double overload with no decimals and the integer overload must agree on the million.
        EXPECT_EQ(spokenNumber(qlonglong{1048576}), QString::fromUtf8(c.million)) << c.code;
        EXPECT_EQ(spokenNumber(-1234567890.25, 2), QString::fromUtf8(c.billion)) << c.code;
        // A tiny value keeps four significant digits with a superscript exponent (5.5859e-6 gives
        // 5.586·10⁻⁶), while 1.26186 rounds to four decimals, giving 1.2619 in the language's
        // style.
        EXPECT_EQ(spokenCell(5.5859e-6), QString::fromUtf8(c.tiny)) << c.code;
        EXPECT_EQ(spokenCell(1.26186), QString::fromUtf8(c.cell)) << c.code;
        // -0.00001 rounds to zero at two decimals, and the result must equal the default locale's
        // plain zero, with no leading minus.
        EXPECT_EQ(spokenNumber(-0.00001, 2), QLocale().toString(0.0, 'f', 2)) << "no minus before a zero";
        EXPECT_EQ(spokenCell(std::nullopt), QString());
        // Division by zero gives infinity, written as ∞ in every language.
        EXPECT_EQ(spokenNumber(1.0 / 0.0, 0), QStringLiteral("∞"));
    }
}

TEST(ExportLanguages, FileStemsAndCaptionsInEachLanguage)
{
    const struct {
        const char* code;
        const char* stem;
        const char* spoken;
    } cases[] = {
        {"es", "curva-dragon-nivel-10", "Curva dragón, nivel 10"},
        {"ca", "corba-del-drac-nivell-10", "Corba del drac, nivell 10"},
        {"gl", "curva-do-dragon-nivel-10", "Curva do dragón, nivel 10"},
        {"eu", "dragoiaren-kurba-10-maila", "Dragoiaren kurba, 10. maila"},
        {"en", "dragon-curve-level-10", "Dragon curve, level 10"},
    };
    for (const auto& c : cases) {
        const Speaking language(c.code);
        // Code 3 is the dragon; stems drop accents ("dragón" becomes "dragon"), and Basque places
        // the level number before "maila".
        EXPECT_EQ(figureFileStem(byCode(3), Int16(10)), QString::fromUtf8(c.stem)) << c.code;
        EXPECT_EQ(figureAndLevel(byCode(3), Int16(10)), QString::fromUtf8(c.spoken)) << c.code;
    }
}

TEST(ExportLanguages, SaveErrorsInEachLanguage)
{
    QTemporaryDir dir;
    // The "missing" folder is never created inside the temporary directory, so every save below
    // must fail.
    const QString path = dir.filePath(QStringLiteral("missing/hoja.pdf"));
    const struct {
        const char* code;
        const char* start;
        const char* why;
    } cases[] = {
        {"es", "No se pudo guardar la hoja de trabajo en", "no existe"},
        {"ca", "No s'ha pogut desar el full de treball a", "no existeix"},
        {"gl", "Non se puido gardar a folla de traballo en", "non existe"},
        {"eu", "Ezin izan da lan-fitxa gorde", "ez dago"},
        {"en", "Could not save the worksheet to", "does not exist"},
    };
    for (const auto& c : cases) {
        const Speaking language(c.code);
        // writeWorksheet returns an error message, or an empty string on success; a default
        // request is enough to reach the failing write.
        const QString error = writeWorksheet(WorksheetRequest{}, path);
        EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.start))) << c.code << ": " << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.why))) << c.code << ": " << error.toStdString();
        // A failed save must leave no file behind.
        EXPECT_FALSE(QFile::exists(path));
    }
}

// The worksheet read back with poppler's pdftotext: its own language's words,
// no Spanish heading left, and the numbers written that language's way.
TEST(ExportLanguages, WorksheetTextInEachLanguage)
{
    // Without pdftotext the test is skipped rather than failed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // Spanish phrases that must not appear on a worksheet in any other language.
    const char* spanish[] = {"Completa la tabla", "Longitud de cada pieza", "Soluciones", "Dibuja aquí", "es decir"};
    const struct {
        const char* code;
        std::vector<const char*> words;
    } cases[] = {
        {"es", {"Completa la tabla", "Longitud de cada pieza", "Soluciones", "1,2619", "0,6021 / 0,4771"}},
        {"ca", {"Completa la taula", "Longitud de cada peça", "Solucions", "1,2619", "0,6021 / 0,4771"}},
        {"gl", {"Completa a táboa", "Lonxitude de cada peza", "Solucións", "1,2619", "0,6021 / 0,4771"}},
        {"eu", {"Osatu taula", "Pieza bakoitzaren luzera", "Ebazpenak", "1,2619", "0,6021 / 0,4771"}},
        {"en", {"Fill in the table", "Length of each piece", "Solutions", "1.2619", "0.6021 / 0.4771"}},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const Speaking language(c.code);
        const QString pdf = dir.filePath(QString::fromLatin1(c.code) + QStringLiteral(".pdf"));
        // An empty returned string means the snowflake worksheet was written.
        ASSERT_EQ(writeWorksheet(WorksheetRequest{std::make_shared<const FigureFractal>(figureOf(FigureId::Copo)), 1, 3, WorksheetGrid::Squares, true}, pdf),
                  QString());
        QProcess tool;
        // "-" sends pdftotext's output to standard output, read back below.
        tool.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        ASSERT_TRUE(tool.waitForFinished());
        // Simplified: a table's header may break its line anywhere.
        const QString text = QString::fromUtf8(tool.readAllStandardOutput()).simplified();
        for (const char* words : c.words)
            EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << c.code << ": " << words;
        // The Spanish case skips the absence check, since these phrases are its own words.
        if (QByteArray(c.code) == "es")
            continue;
        for (const char* words : spanish)
            EXPECT_FALSE(text.contains(QString::fromUtf8(words))) << c.code << ": " << words;
    }
}

TEST(ExportLanguages, TableCellsFollowTheLanguageSpoken)
{
    // Figure 0's table; rows[i] holds level i + 1, as the field comments below show for rows 6 and
    // 2.
    const MeasureTable table = measureTable(byCode(0), false);
    const struct {
        const char* code;
        const char* whole;  // level 7's pieces
        const char* part;   // level 3's piece, ℓ/9, in centimetres
        const char* header;
    } cases[] = {
        {"es", "12.288", "1,1171", "Piezas"},   {"ca", "12.288", "1,1171", "Peces"},
        {"gl", "12.288", "1,1171", "Pezas"},   {"eu", "12.288", "1,1171", "Piezak"},
        {"en", "12,288", "1.1171", "Pieces"},
    };
    for (const auto& c : cases) {
        const Speaking language(c.code);
        // Every row has exactly as many cells as there are headers.
        ASSERT_EQ(measureCells(table.rows[1]).size(), measureHeaders().size());
        // Column 1 is the piece count: level 7 has 3 · 4⁶ = 12288 pieces.
        EXPECT_EQ(measureCells(table.rows[6])[1], QString::fromUtf8(c.whole)) << c.code;
        EXPECT_EQ(measureCells(table.rows[2])[3], QString::fromUtf8(c.part)) << c.code;
        EXPECT_EQ(measureHeaders()[1], QString::fromUtf8(c.header)) << c.code;
        // The tab-separated text has one newline per row, plus two more.
        EXPECT_EQ(measureTabs(table).count(QLatin1Char('\n')), static_cast<qsizetype>(table.rows.size()) + 2);
    }
}

int main(int argc, char** argv)
{
    // The platform is set before the QGuiApplication constructor, which chooses the platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
