#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <sstream>

#include "export/explanation_box.h"
#include "export/worksheet.h"
#include "export/worksheet_parts.h"
#include "fractal/figure_piece.h"
#include "fractal/sheet_layout.h"
#include "fractal/sheet_svg.h"
#include "figures/figure_table.h"
#include "language/language.h"
#include "support/pdf_text.h"
#include "measure/figure_model.h"
#include "support/by_code.h"

using namespace trevanos;
using trevanos::test::pageText;

namespace {

struct SheetCase {
    int figura;
    int from;
    int to;
    bool whole;              // the next level drawn whole, or one piece of it continued
    const char* firstPiece;  // the given row's piece cell, exact
};

// The default levels of every figure, and the last levels of two whose next
// level is too big to draw.
const SheetCase kSheets[] = {
    {0, 1, 3, false, "ℓ"},        {1, 1, 3, false, "ℓ"},   {2, 1, 3, false, "ℓ·√2/8 y ℓ/4"},
    {3, 1, 3, true, "ℓ·√2/2"},       {4, 1, 3, false, "ℓ/2"}, {5, 1, 3, false, "ℓ"},
    {6, 1, 3, true, "ℓ y 2·ℓ"},   {7, 1, 3, false, "ℓ/3"}, {3, 8, 10, false, "ℓ/16"},
    {6, 3, 5, false, "4/9·ℓ y 8/9·ℓ"},
};

}  // namespace

// What a pupil reads on each page: every symbol defined on the page that uses
// it, powers as superscripts, ℓ for the side, and no caret, twip or plain l.
TEST(Worksheet, EveryFigureIsOneAPupilCanDo)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir dir;
    const QRegularExpression plainL(QStringLiteral("[·/(0-9]l\\b|\\bl[·/²]|\\bl = "));
    for (const SheetCase& c : kSheets) {
        const Figure& f = byCode(c.figura);
        const std::string row = std::string(f.name) + " " + std::to_string(c.from) + "-" + std::to_string(c.to);
        const QString pdf = dir.filePath(QString::number(f.code()) + QStringLiteral("-") + QString::number(c.from) + QStringLiteral(".pdf"));
        const auto fractal = std::make_shared<const FigureFractal>(f);
        WorksheetRequest r{fractal, c.from, c.to, fractal->sheetGrid(), true};
        ASSERT_EQ(writeWorksheet(r, pdf), QString()) << row;
        const QString pupil = pageText(pdf, 1).simplified();
        const QString solutions = pageText(pdf, 2).simplified();
        for (const QString& page : {pupil, solutions}) {
            EXPECT_FALSE(page.contains(QLatin1Char('^'))) << row;
            EXPECT_FALSE(page.contains(QStringLiteral("twip"))) << row;
            EXPECT_FALSE(page.contains(QStringLiteral("√3/4"))) << row << ": a radical over 3/4";
            EXPECT_FALSE(plainL.match(page).hasMatch()) << row << ": " << plainL.match(page).captured().toStdString();
        }
        EXPECT_TRUE(pupil.contains(QStringLiteral("ℓ es "))) << row << ": the side is defined on the pupil's page";
        // The name books give the quadratic island stands beside the figure's own, and only there.
        for (const QString& page : {pupil, solutions})
            EXPECT_EQ(page.contains(QStringLiteral("Curva de Mandelbrot (isla cuadrática de Koch)")), f.id == FigureId::Mandelbrot) << row;
        const bool inA1 = f.id == FigureId::Copo || f.id == FigureId::Anticopo;
        for (const QString& page : {pupil, solutions}) {
            EXPECT_EQ(page.contains(QStringLiteral("A₁")), inA1) << row;
            if (inA1)
                EXPECT_TRUE(page.contains(QStringLiteral("A₁ = √3·ℓ²/4 es el área"))) << row;
        }
        const int next = c.to + 1;
        if (c.whole)
            EXPECT_TRUE(pupil.contains(QStringLiteral("Dibuja aquí el nivel %1 a partir del nivel %2").arg(next).arg(c.to))) << row;
        else
            EXPECT_TRUE(pupil.contains(QStringLiteral("Continúa la pieza marcada: dibuja en el recuadro cómo queda en el nivel %1").arg(next)))
                << row;
        EXPECT_EQ(c.whole, fractal->drawnWhole(next)) << row;
        EXPECT_TRUE(pupil.contains(QString::fromUtf8(c.firstPiece))) << row << "\n" << pupil.toStdString();
        EXPECT_TRUE(solutions.contains(QStringLiteral("El dibujo del nivel %1").arg(next))) << row;
        for (int n = c.from; n <= c.to; ++n)
            EXPECT_TRUE(pupil.contains(QStringLiteral("Nivel %1").arg(n))) << row;
    }
}

// The piece a pupil continues is where the next level replaces it: the
// segment's ends stay where they were, the next level's strokes lie in the
// window, and the carpet's square is one of its squares.
TEST(Worksheet, ThePieceToContinueLiesWhereTheNextLevelReplacesIt)
{
    for (int code = 0; code < 8; ++code) {
        const Figure& f = byCode(code);
        for (int n = 1; n < f.maximum; ++n) {
            const WorksheetPiece piece = worksheetPiece(f, n);
            EXPECT_FALSE(piece.window.isEmpty()) << f.name << " " << n;
            EXPECT_NEAR(piece.window.width(), piece.window.height(), 1e-6);
            EXPECT_TRUE(piece.window.contains(piece.anchor)) << f.name << " " << n;
            for (const PageLine& l : piece.strokes)
                EXPECT_TRUE(piece.window.contains(l.p1) && piece.window.contains(l.p2)) << f.name << " " << n;
            EXPECT_GT(piece.unit, 0);
        }
    }
    // A segment of the snowflakes, the island and the dragon is replaced by
    // strokes from one of its ends to the other, all inside the window.
    for (const auto& [code, replaced] : {std::pair{0, 4}, {1, 4}, {5, 8}, {3, 2}}) {
        const Figure& f = byCode(code);
        const int n = 2;
        const WorksheetPiece piece = worksheetPiece(f, n);
        const std::vector<PageLine> next = penStrokes(f, n + 1);
        ASSERT_GE(next.size(), static_cast<std::size_t>(replaced)) << f.name;
        const PageLine& old = piece.strokes.front();
        const auto near = [](PagePoint a, PagePoint b) { return PageLine{a, b}.length() < 3; };
        const bool forward = near(next.front().p1, old.p1) && near(next[replaced - 1].p2, old.p2);
        const bool backward = near(next.front().p1, old.p2) && near(next[replaced - 1].p2, old.p1);
        EXPECT_TRUE(forward || backward) << f.name;
        for (int i = 0; i < replaced; ++i)
            EXPECT_TRUE(piece.window.contains(next[i].p1) && piece.window.contains(next[i].p2)) << f.name << " " << i;
    }
}

// The side is written ℓ in the explanation of each sheet, and only where it
// stands alone: every word keeps its l, accented words ("límite", "él",
// "línia") and the Catalan article ("l'àrea") included.
TEST(Worksheet, TheExplanationWritesTheSideAsEllOnlyWhereItStandsAlone)
{
    const QRegularExpression touching(QStringLiteral("\\wℓ|ℓ\\w|ℓ['’]"), QRegularExpression::UseUnicodePropertiesOption);
    for (const char* code : {"es", "ca", "gl"}) {
        speak(QString::fromLatin1(code));
        int sides = 0;
        for (int figura = 0; figura < 8; ++figura) {
            const Figure& f = byCode(figura);
            const QString explanation = explanationText(f);
            const QString sheet = withSideEll(explanation);
            EXPECT_FALSE(touching.match(sheet).hasMatch())
                << code << ", " << f.name << ": " << touching.match(sheet).captured().toStdString();
            EXPECT_EQ(QString(sheet).replace(QStringLiteral("ℓ"), QStringLiteral("l")), explanation) << code << ", " << f.name;
            sides += sheet.count(QStringLiteral("ℓ"));
        }
        // The quadratic island's square of side l and its segments of length l/4.
        EXPECT_EQ(sides, 2) << code;
    }
    speak(QStringLiteral("es"));
    EXPECT_EQ(withSideEll(QStringLiteral("como límite, ¿cuál es l? él mismo, l/4; l’àrea")),
              QStringLiteral("como límite, ¿cuál es ℓ? él mismo, ℓ/4; l’àrea"));
}

// The levels a sheet shows, whichever face asks: in either order, four at
// most from the lower, and within the levels the fractal's sheet offers.
TEST(Worksheet, TheLevelsAskedForBecomeOnesTheSheetCanShow)
{
    const FigureFractal copo(byCode(0));
    const int top = copo.sheetHighest();
    const struct {
        int a, b, from, to;
    } cases[] = {{1, 3, 1, 3}, {3, 1, 1, 3}, {2, 9, 2, 5}, {9, 2, 2, 5}, {0, -4, 1, 1}, {top + 5, top - 1, top - 1, top}};
    for (const auto& c : cases) {
        const SheetLevels l = sheetLevels(copo, c.a, c.b);
        EXPECT_EQ(l.from, c.from) << c.a << "-" << c.b;
        EXPECT_EQ(l.to, c.to) << c.a << "-" << c.b;
    }
}

// The print view's drawings keep the PDF painter's state: an opacity set
// anew replaces the last, a clip holds until restore, and restore brings back
// what save kept.
TEST(Worksheet, TheSvgOfAPageKeepsThePaintersState)
{
    SheetSvg svg({0, 0, 100, 100}, WorksheetGrid::Squares, PaperTurn::Standing, "t");
    const auto line = [&] { svg.line({0, 0}, {5, 5}, kSheetFramePen); };
    svg.save();
    svg.opacity(0.3);
    svg.clip({10, 10, 20, 20});
    line();
    svg.opacity(1);
    line();
    svg.restore();
    line();
    std::vector<std::string> lines;
    std::istringstream document(svg.document());
    for (std::string l; std::getline(document, l);)
        if (l.starts_with("<line"))
            lines.push_back(l);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].find("opacity=\"0.3\"") != std::string::npos && lines[0].find("clip-path") != std::string::npos) << lines[0];
    EXPECT_TRUE(lines[1].find(" opacity=") == std::string::npos && lines[1].find("clip-path") != std::string::npos) << lines[1];
    EXPECT_TRUE(lines[2].find(" opacity=") == std::string::npos && lines[2].find("clip-path") == std::string::npos) << lines[2];
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    speak(QStringLiteral("es"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
