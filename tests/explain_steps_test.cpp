// The explanations as the box receives them: the order of their steps, the
// colour every piece is printed in, and what one call leaves for the next.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "canvas/trace_surface.h"
#include "explain/diagrams.h"
#include "explain/explanation_table.h"
#include "explain/paragraph.h"
#include "explain/texto.h"
#include "explain_box.h"
#include "support/by_code.h"

namespace trevanos::testing {
namespace {

// The pen a box has before any explanation has set one: the platform's default
// text colour. It is not black here, so that the pieces that keep it show up.
constexpr Rgb kDefaultPen{0, 0, 128};

std::string traceOf(int figura, std::string* diagramTrace = nullptr, void (*diagram)(Surface&) = nullptr)
{
    std::string text;
    {
        TraceWriter out(text);
        TraceSurface caja(out, kBlack);
        TraceTitle label1(out);
        texto(caja, label1, byCode(figura).explanation);
    }
    if (diagram && diagramTrace) {
        TraceWriter out(*diagramTrace);
        TraceSurface caja(out, kBlack);
        diagram(caja);
    }
    return text;
}

// One token per call: C clear, . the corner dot in the pen colour, R and K the
// pen turning red and black, _ a blank line, s and e a piece that stays on its
// line or ends it, T the title. Anything else shows up whole.
std::string shapeOf(const std::string& trace)
{
    std::istringstream lines(trace);
    std::string line, shape;
    while (std::getline(lines, line)) {
        std::string token;
        if (line == "cls")
            token = "C";
        else if (line == "pset 0 0")
            token = ".";
        else if (line == "forecolor #FF0000")
            token = "R";
        else if (line == "forecolor #000000")
            token = "K";
        else if (line == "print end")
            token = "_";
        else if (line.starts_with("print stay \""))
            token = "s";
        else if (line.starts_with("print end \""))
            token = "e";
        else if (line.starts_with("title \""))
            token = "T";
        else
            token = "[" + line + "]";
        shape += shape.empty() ? token : " " + token;
    }
    return shape;
}

// The colour of each printed piece, in order: D the box's default pen, R red,
// K black.
std::string coloursOf(const BoxRecorder& caja)
{
    std::string colours;
    for (const auto& piece : caja.pieces)
        colours += piece.colour == kRed ? 'R' : piece.colour == kBlack ? 'K' : piece.colour == kDefaultPen ? 'D' : '?';
    return colours;
}

struct Explained {
    int figura;
    const char* title;
    const char* shape;                  // without the diagram's calls
    void (*diagram)(Surface&);          // drawn after the text, or nullptr
    const char* colours;                // as the first explanation after start-up
    std::vector<std::string> redWords;  // quoted exactly, blanks included
};

const Explained kExplained[] = {
    {0, "CRISTAL DE NIEVE", "C . R s K e e e e e e e e T", nullptr, "RKKKKKKKK",
     {"   La curva de Koch o cristal de nieve"}},
    {1, "ANTICRISTAL DE NIEVE", "C . T _ R s K e e", nullptr, "RKK", {"    La curva anticristal de nieve"}},
    {2, "CURVA DE SIERPINSKI", "C . T _ R _ s K e e e e", nullptr, "RKKKK", {"      La curva de Sierpinski"}},
    {3, "CURVA DE DRAGÓN", "C . T _ R s K e e e e e e", dpdra, "RKKKKKK", {"   La curva dragón"}},
    {4, "CURVA DE HILBERT", "C . T _ R s K e e e e e", nullptr, "RKKKKK", {"     La curva de Hilbert"}},
    {5, "CURVA DE MANDELBROT", "C . T e e e e s R s K e e e", dpm, "DDDDDRKKK", {" fractal de Mandelbrot"}},
    {6, "ÁRBOL", "C . T _ e e e e", nullptr, "DDDD", {}},
    {7, "ALFOMBRA DE SIERPINSKI", "C . T _ e s R e e K", nullptr, "DDRR", {" la alfombra de ", " Sierpinski."}},
};

void PrintTo(const Explained& e, std::ostream* os) { *os << "code " << e.figura; }

class Explanation : public ::testing::TestWithParam<Explained> {};

TEST_P(Explanation, TakesItsStepsInOrder)
{
    const Explained& e = GetParam();
    std::string diagram;
    std::string trace = traceOf(e.figura, &diagram, e.diagram);
    if (e.diagram) {
        ASSERT_FALSE(diagram.empty());
        ASSERT_TRUE(trace.ends_with(diagram)) << trace;
        trace.resize(trace.size() - diagram.size());
    }
    EXPECT_EQ(shapeOf(trace), e.shape) << trace;
    EXPECT_NE(trace.find("title \"" + std::string(e.title) + "\"\n"), std::string::npos) << trace;
}

TEST_P(Explanation, PrintsEachPieceInItsColour)
{
    const Explained& e = GetParam();
    BoxRecorder caja(kDefaultPen);
    TitleRecorder label1;
    texto(caja, label1, byCode(e.figura).explanation);

    EXPECT_EQ(coloursOf(caja), e.colours);
    std::vector<std::string> red;
    for (const auto& piece : caja.pieces)
        if (piece.colour == kRed)
            red.push_back(piece.text);
    EXPECT_EQ(red, e.redWords);
    EXPECT_EQ(label1.caption, e.title);
    EXPECT_EQ(label1.sets, 1);
    // Only the tree leaves the pen as it found it.
    EXPECT_EQ(caja.foreColor(), e.figura == 6 ? kDefaultPen : kBlack);
}

TEST_P(Explanation, ShowsItsTextOnceWhenChosenTwice)
{
    const Explained& e = GetParam();
    BoxRecorder once, twice;
    TitleRecorder label1;
    texto(once, label1, byCode(e.figura).explanation);
    texto(twice, label1, byCode(e.figura).explanation);
    texto(twice, label1, byCode(e.figura).explanation);

    ASSERT_EQ(twice.pieces.size(), once.pieces.size());
    for (std::size_t i = 0; i < once.pieces.size(); ++i)
        EXPECT_EQ(twice.pieces[i].text, once.pieces[i].text);
    EXPECT_EQ(twice.strokes.size(), once.strokes.size());
    EXPECT_EQ(twice.lineCount, once.lineCount);
}

INSTANTIATE_TEST_SUITE_P(Figures, Explanation, ::testing::ValuesIn(kExplained),
                         [](const auto& info) { return "code" + std::to_string(info.param.figura); });

TEST(ExplanationAfterAnother, TreeKeepsTheBlackLeftByTheDragon)
{
    BoxRecorder caja(kDefaultPen);
    TitleRecorder label1;
    texto(caja, label1, byCode(3).explanation);
    texto(caja, label1, byCode(6).explanation);

    EXPECT_EQ(coloursOf(caja), "KKKK");
    EXPECT_EQ(caja.foreColor(), kBlack);
}

TEST(ExplanationAfterAnother, CornerDotTakesThePenColour)
{
    BoxRecorder caja(kDefaultPen);
    TitleRecorder label1;
    texto(caja, label1, byCode(6).explanation);
    ASSERT_FALSE(caja.strokes.empty());
    EXPECT_EQ(caja.strokes.front().colour, kDefaultPen);

    texto(caja, label1, byCode(0).explanation);
    texto(caja, label1, byCode(1).explanation);
    ASSERT_FALSE(caja.strokes.empty());
    const auto& dot = caja.strokes.front();
    EXPECT_EQ(dot.colour, kBlack);
    EXPECT_EQ(dot.width, 1);
    EXPECT_EQ(dot.x1, 0.0f);
    EXPECT_EQ(dot.y1, 0.0f);
}

TEST(CarpetExplanation, EndsWithTheSurnameAloneOnTheFourthLine)
{
    BoxRecorder caja;
    TitleRecorder label1;
    texto(caja, label1, byCode(7).explanation);

    ASSERT_EQ(caja.lineCount, 4);
    EXPECT_EQ(caja.lineText(3), " Sierpinski.");
    EXPECT_TRUE(caja.lineText(2).ends_with(" la alfombra de "));
    const auto& last = caja.pieces.back();
    EXPECT_EQ(last.line, 3);
    EXPECT_EQ(last.colour, kRed);
}

TEST(MandelbrotExplanation, HighlightsItsNameInTheMiddleOfTheFifthLine)
{
    BoxRecorder caja(kDefaultPen);
    TitleRecorder label1;
    texto(caja, label1, byCode(5).explanation);

    std::vector<BoxRecorder::Piece> fifth;
    for (const auto& piece : caja.pieces)
        if (piece.line == 4)
            fifth.push_back(piece);
    ASSERT_EQ(fifth.size(), 3u);
    EXPECT_EQ(fifth[0].text, " encuentra el");
    EXPECT_EQ(fifth[0].colour, kDefaultPen);
    EXPECT_EQ(fifth[1].text, " fractal de Mandelbrot");
    EXPECT_EQ(fifth[1].colour, kRed);
    EXPECT_EQ(fifth[2].colour, kBlack);
}

// What translators are given is the box's own Spanish, joined into one paragraph
// with its red words marked: a change to one without the other shows here.
TEST(ExplanationParagraphs, AreTheSpanishBoxJoined)
{
    for (const Figure& figure : kFigures) {
        SCOPED_TRACE(std::string(figure.name));
        EXPECT_EQ(figure.explanation.paragraph, joinedText(figure.explanation));
    }
}

// Every byte 100 twips wide: 110 of them fit beside the right margin.
class FixedWidthBox : public BoxRecorder {
protected:
    float textWidth(std::string_view text) const override { return 100.0f * static_cast<float>(text.size()); }
    float lineHeight() const override { return 200.0f; }
};

TEST(ExplanationParagraph, BreaksBetweenWordsAndKeepsAWordOfTwoColoursWhole)
{
    constexpr Step steps[] = {{Step::Kind::Title}, {Step::Kind::Blank}, {Step::Kind::End, " x"}};
    const trevanos::Explanation spanish{"T", steps};
    std::string text = "<em>Red words</em> then";
    for (int i = 0; i < 9; ++i)
        text += " ninechars";
    // "two" would still fit on the first line; its second colour would not.
    text += " <em>two</em>colours and the end.";
    FixedWidthBox caja;
    TitleRecorder label1;

    EXPECT_TRUE(explainParagraph(caja, label1, spanish, "TITLE", text));

    EXPECT_EQ(label1.caption, "TITLE");
    ASSERT_EQ(caja.lineCount, 3);  // the blank line, then two of text
    EXPECT_EQ(caja.lineText(1), "   Red words then ninechars ninechars ninechars ninechars ninechars ninechars "
                                "ninechars ninechars ninechars");
    EXPECT_EQ(caja.lineText(2), " twocolours and the end.");
    ASSERT_GE(caja.pieces.size(), 4u);
    EXPECT_EQ(caja.pieces[0].text, "   Red words");
    EXPECT_EQ(caja.pieces[0].colour, kRed);
    EXPECT_EQ(caja.pieces[1].colour, kBlack);
    EXPECT_EQ(caja.foreColor(), kBlack);
}

TEST(ExplanationParagraph, SaysWhenItIsTooLongForTheBox)
{
    constexpr Step steps[] = {{Step::Kind::Title}, {Step::Kind::End, " x"}};
    const trevanos::Explanation spanish{"T", steps};
    std::string text;
    for (int i = 0; i < 120; ++i)
        text += " ninechars";
    FixedWidthBox caja;
    TitleRecorder label1;
    EXPECT_FALSE(explainParagraph(caja, label1, spanish, "T", text));  // 11 lines of 200 twips
}

}  // namespace
}  // namespace trevanos::testing
