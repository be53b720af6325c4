#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>

#include "export/spoken_text.h"
#include "export/worksheet.h"
#include "fractal/generator_fractal.h"
#include "fractal/generator_piece.h"
#include "fractal/sheet_layout.h"
#include "generator/generator_curve.h"
#include "generator_support.h"
#include "language/language.h"
#include "support/pdf_text.h"

using namespace trevanos;
using trevanos::test::pageText;

namespace {

struct GeneratorSheetCase {
    const char* file;
    int from;
    int to;
    bool whole;           // the next level drawn whole, or one piece of it continued
    const char* given;    // in the given first row
    const char* question; // the dimension's question, with the generator's own numbers
    const char* answer;   // on the solutions page
};

const GeneratorSheetCase kGeneratorSheets[] = {
    {"copo.json", 1, 3, false, "3·ℓ", "dividida entre s = 3.", "D = log 4 / log 3 ≈ 1,2619"},
    {"levy.json", 1, 3, true, "1,00·ℓ", "dividida entre s = √2.", "D = log 2 / log √2"},
    {"dragon.json", 2, 4, true, "ℓ·√2/2", "N = 2 segmentos", "≈ 2,0000"},
    {"peano.json", 1, 2, false, "1,00·ℓ", "N = 9 segmentos", "D = log 9 / log 3 ≈ 2,0000"},
    {"cesaro.json", 1, 3, true, "1,00·ℓ", "dividida entre s = 3,3512.", "Dimensión de semejanza:"},
    {"minkowski.json", 1, 3, false, "1,00·ℓ", "N = 8 segmentos", "D = log 8 / log 4 ≈ 1,5000"},
    // Level 8's pieces lie at 45° to squared paper: the sheet turns the one to continue, and says so.
    {"levy.json", 6, 8, false, "ℓ·√2/8", "N = 2 segmentos", "D = log 2 / log √2"},
};

}  // namespace

// The sheet of a pupil's generator reads as the built-in figures' does: the
// side defined, its levels, the drawing task by the 64-stroke rule, the
// table's first row, the dimension asked with its own numbers and worked out
// on the solutions page; no caret, twip or plain l.
TEST(GeneratorWorksheet, EachPresetIsOneAPupilCanDo)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir dir;
    const QRegularExpression plainL(QStringLiteral("[·/(0-9]l\\b|\\bl[·/²]|\\bl = "));
    for (const GeneratorSheetCase& c : kGeneratorSheets) {
        SCOPED_TRACE(c.file);
        const Generator g = preset(c.file);
        WorksheetRequest r;
        r.fractal = std::make_shared<const GeneratorFractal>(g);
        r.from = c.from;
        r.to = c.to;
        r.grid = r.fractal->sheetGrid();
        r.solutions = true;
        const QString pdf = dir.filePath(QLatin1String(c.file) + QStringLiteral(".pdf"));
        ASSERT_EQ(writeWorksheet(r, pdf), QString());
        const QString pupil = pageText(pdf, 1).simplified();
        const QString solutions = pageText(pdf, 2).simplified();
        for (const QString& page : {pupil, solutions}) {
            EXPECT_FALSE(page.contains(QLatin1Char('^')));
            EXPECT_FALSE(page.contains(QStringLiteral("twip")));
            EXPECT_FALSE(plainL.match(page).hasMatch()) << plainL.match(page).captured().toStdString();
            // A₁ only where it is defined on the same page.
            EXPECT_EQ(page.contains(QStringLiteral("A₁")), page.contains(QStringLiteral("A₁ = √3·ℓ²/4 es el área")));
        }
        EXPECT_TRUE(pupil.contains(QStringLiteral("ℓ es ")));
        for (int n = c.from; n <= c.to; ++n)
            EXPECT_TRUE(pupil.contains(QStringLiteral("Nivel %1").arg(n)));
        const int next = c.to + 1;
        EXPECT_EQ(c.whole, strokesAt(g, next) <= 64);
        if (c.whole)
            EXPECT_TRUE(pupil.contains(QStringLiteral("Dibuja aquí el nivel %1 a partir del nivel %2").arg(next).arg(c.to)))
                << pupil.toStdString();
        else
            EXPECT_TRUE(pupil.contains(QStringLiteral("Continúa la pieza marcada: dibuja en el recuadro cómo queda en el nivel %1").arg(next)))
                << pupil.toStdString();
        EXPECT_TRUE(pupil.contains(QString::fromUtf8(c.given))) << pupil.toStdString();
        EXPECT_EQ(pupil.contains(QStringLiteral("La pieza está girada")),
                  !c.whole && generatorPiece(g, c.to, r.grid).turned);
        EXPECT_TRUE(pupil.contains(QString::fromUtf8(c.question))) << pupil.toStdString();
        EXPECT_TRUE(solutions.contains(QString::fromUtf8(c.answer))) << solutions.toStdString();
        EXPECT_TRUE(solutions.contains(QStringLiteral("El dibujo del nivel %1").arg(next)));
    }
}

// The piece a pupil continues is one the next level replaces, lies along the
// paper's lines where the level has such a piece, and what it becomes is the
// next level's own strokes: the mirrored dragon's sides included.
TEST(GeneratorWorksheet, ThePieceBecomesWhatTheNextLevelDraws)
{
    for (const char* file : kPresetFiles) {
        const Generator g = preset(file);
        const WorksheetGrid grid = GeneratorFractal(g).sheetGrid();
        for (int nivel = 1; nivel <= 3; ++nivel) {
            SCOPED_TRACE(std::string(file) + " level " + std::to_string(nivel));
            const GeneratorPiece piece = generatorPiece(g, nivel, grid);
            EXPECT_NE(piece.mark, Mark::Keep);
            std::vector<PageLine> next;
            Curve(g).walk(nivel + 1, [&](Point a, Point b) { next.push_back({{a.x, a.y}, {b.x, b.y}}); });
            const std::vector<PageLine> replaced = pieceReplaced(g, piece);
            ASSERT_EQ(static_cast<int>(replaced.size()), g.segments());
            EXPECT_EQ(replaced.front().p1, piece.segment.p1);
            EXPECT_EQ(replaced.back().p2, piece.segment.p2);
            for (const PageLine& l : replaced) {
                const bool drawn = std::any_of(next.begin(), next.end(), [&](const PageLine& s) {
                    return PageLine{s.p1, l.p1}.length() < 1e-9 && PageLine{s.p2, l.p2}.length() < 1e-9;
                });
                EXPECT_TRUE(drawn) << l.p1.x << "," << l.p1.y << " - " << l.p2.x << "," << l.p2.y;
            }
        }
    }
    // The snowflake's and Peano's levels have pieces along the paper's lines:
    // the piece is shown as it lies, not turned.
    EXPECT_FALSE(generatorPiece(preset("copo.json"), 3, WorksheetGrid::Isometric).turned);
    EXPECT_FALSE(generatorPiece(preset("peano.json"), 3, WorksheetGrid::Squares).turned);
    // Lévy's level 8 has only pieces at 45° to squared paper.
    EXPECT_TRUE(generatorPiece(preset("levy.json"), 8, WorksheetGrid::Squares).turned);
}

TEST(GeneratorWorksheet, ThePaperFitsTheLattice)
{
    EXPECT_EQ(GeneratorFractal(preset("copo.json")).sheetGrid(), WorksheetGrid::Isometric);
    EXPECT_EQ(GeneratorFractal(preset("peano.json")).sheetGrid(), WorksheetGrid::Squares);
    EXPECT_EQ(GeneratorFractal(preset("cesaro.json")).sheetGrid(), WorksheetGrid::Squares);
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    speak(QStringLiteral("es"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// A generator whose segments are longer than the segment they replace grows
// level by level, and every level of a sheet is drawn at one scale: level 1's
// side is a fraction of a millimetre there, and is said with the digits that
// show it rather than as "0,0 cm".
TEST(GeneratorWorksheet, ASideUnderAMillimetreKeepsItsDigits)
{
    Generator g;
    g.initiator = Initiator::Triangle;
    g.lattice = {LatticeKind::Free, 30};
    g.inner = {{10.516090498878476, 12.000397166524195}};
    g.marks = {Mark::Replace, Mark::Mirror};
    const GeneratorFractal fractal(g);
    const SheetLayout layout(fractal, 1, 4, fractal.sheetGrid());
    ASSERT_LT(layout.cmPerUnit(), 0.1);
    const QString intro = spokenText(layout.tableIntro());
    const QRegularExpression side(QStringLiteral("mide (0,0[0-9]+) cm"));
    const QRegularExpressionMatch m = side.match(intro);
    ASSERT_TRUE(m.hasMatch()) << intro.toStdString();
    EXPECT_NE(m.captured(1).toStdString().find_first_not_of("0,"), std::string::npos) << intro.toStdString();
}
