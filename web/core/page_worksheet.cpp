// The worksheet as the browser prints it: the same layout, words and drawings
// as the desktop's PDF (fractal/sheet_layout.h), the words as Spanish in
// their contexts for the page to translate, numbers and formulas already
// written in the language's marks, and the drawings as SVG in page points.

#include <emscripten.h>

#include <algorithm>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "page_text.h"

#include "fractal/sheet_layout.h"
#include "fractal/sheet_paper.h"
#include "measure/number_text.h"
#include "page_shown.h"
#include "fractal/sheet_svg.h"

using namespace trevanos;
using Json = nlohmann::json;

namespace {

// The worksheet last asked for, which the paper under its task is drawn for
// once the page knows where the task ends.
struct Worksheet {
    std::shared_ptr<const Fractal> fractal;
    std::unique_ptr<SheetLayout> layout;
    std::string text;
};

Worksheet& worksheet()
{
    static Worksheet w;
    return w;
}

const char* answered(std::string s)
{
    worksheet().text = std::move(s);
    return worksheet().text.c_str();
}

Json tree(const CoreText& t, NumberMarks marks) { return pageText(t, marks); }

Json trees(const std::vector<CoreText>& texts, NumberMarks marks)
{
    Json out = Json::array();
    for (const CoreText& t : texts)
        out.push_back(tree(t, marks));
    return out;
}

Json table(const SheetLayout& layout, bool filled, NumberMarks marks)
{
    Json rows = Json::array();
    for (const std::vector<CoreText>& row : layout.rows(filled))
        rows.push_back(trees(row, marks));
    return rows;
}

// The row of boxes: the lead's and each level's, drawn and framed, the piece
// to continue marked in the last.
Json boxes(const SheetLayout& l, NumberMarks marks)
{
    const Fractal& f = l.fractal();
    const PaperTurn turn = f.sheetPaperTurn();
    const std::vector<PageRect> frames = l.frames(0);
    Json out = Json::array();
    auto frame = frames.begin();
    int i = 0;
    const auto page = [&] { return SheetSvg(*frame, l.grid(), turn, "caja" + std::to_string(i++)); };
    if (l.lead()) {
        SheetSvg svg = page();
        f.drawSheetLead(svg, *frame);
        svg.rect(*frame, kSheetFramePen);
        out.push_back({{"svg", svg.document()}, {"label", tree(*l.lead(), marks)}});
        ++frame;
    }
    for (int n = l.from(); n <= l.to(); ++n, ++frame) {
        SheetSvg svg = page();
        f.drawSheetLevel(svg, n, l.shown(), *frame);
        svg.rect(*frame, kSheetFramePen);
        if (!l.whole() && n == l.to())
            svg.rect(f.sheetPieceInBox(l.to(), l.grid(), l.shown(), *frame).adjusted(-1.5, -1.5, 1.5, 1.5), kSheetMarkPen);
        out.push_back({{"svg", svg.document()}, {"label", tree(SheetLayout::levelLabel(n), marks)}});
    }
    return out;
}

// The drawing the pupil was asked for, framed as the piece was marked.
std::string answer(const SheetLayout& l)
{
    const PageRect frame{0, 0, 190, 190};
    SheetSvg svg(frame, l.grid(), l.fractal().sheetPaperTurn(), "respuesta");
    l.fractal().drawSheetAnswer(svg, l.to(), l.next(), l.grid(), frame);
    svg.rect(frame, l.whole() ? kSheetFramePen : kSheetMarkPen);
    return svg.document();
}

}  // namespace

extern "C" {

// What the worksheet's dialog offers for what is shown: the highest level,
// the levels and paper proposed (the paper as 0 squares, 1 dots, 2
// isometric, 3 none) and the solutions' page; {} before a figure is drawn.
EMSCRIPTEN_KEEPALIVE const char* mvWorksheetChoices(int generator)
{
    const ShownFractal shown = pageShown(generator);
    if (!shown)
        return answered("{}");
    // The first levels whatever level is shown: a pupil draws the next one by hand.
    const SheetLevels proposed = sheetLevels(*shown.fractal, 1, 3);
    return answered(Json{{"highest", shown.fractal->sheetHighest()},
                         {"from", proposed.from},
                         {"to", proposed.to},
                         {"grid", static_cast<int>(shown.fractal->sheetGrid())},
                         {"solutions", true}}
                        .dump());
}

// The worksheet of what is shown, levels a and b in either order, in a
// language's marks: its words as trees to translate, its drawings as SVG.
EMSCRIPTEN_KEEPALIVE const char* mvWorksheet(int generator, int a, int b, int grid, int solutions, const char* language)
{
    Worksheet& w = worksheet();
    const ShownFractal shown = pageShown(generator);
    if (!shown)
        return answered("{}");
    const NumberMarks marks = numberMarks(language);
    w.fractal = shown.fractal;
    const SheetLevels levels = sheetLevels(*w.fractal, a, b);
    const WorksheetGrid paper = static_cast<WorksheetGrid>(std::clamp(grid, 0, 3));
    w.layout = std::make_unique<SheetLayout>(*w.fractal, levels.from, levels.to, paper);
    const SheetLayout& l = *w.layout;
    const FractalName name = w.fractal->name();
    CoreText nameText = translatable(name.context, name.spanish);
    nameText.accessKey = name.accessKey;
    const TextPart namePart = textPart(nameText);
    Json sheet{{"from", l.from()},
               {"to", l.to()},
               {"documentTitle", tree(SheetLayout::documentTitle(namePart), marks)},
               {"title", tree(l.title(namePart), marks)},
               {"nameAndDate", tree(SheetLayout::nameAndDate(), marks)},
               {"explanation", trees(l.explanation(), marks)},
               {"boxes", boxes(l, marks)},
               {"box", l.box()},
               {"task", tree(l.drawingTask(), marks)},
               {"drawingHeight", l.drawingHeight()},
               {"tableIntro", tree(l.tableIntro(), marks)},
               {"headers", trees(l.headers(), marks)},
               {"rows", table(l, false, marks)},
               {"rowHeight", l.rowLines() * 11 + 8},
               {"footer", tree(l.footer(namePart), marks)}};
    if (const std::optional<CoreText> task = l.dimensionTask())
        sheet["dimensionTask"] = tree(*task, marks);
    if (solutions)
        sheet["solutions"] = Json{{"title", tree(l.solutionsTitle(namePart), marks)},
                                  {"intro", tree(l.solutionsIntro(), marks)},
                                  {"rows", table(l, true, marks)},
                                  {"worked", trees(l.dimensionWorked(), marks)},
                                  {"answerCaption", tree(l.answerCaption(), marks)},
                                  {"answer", answer(l)}};
    return answered(sheet.dump());
}

// The paper under the task, in height points left for it, the piece to
// continue on it: the width of the page between its margins.
EMSCRIPTEN_KEEPALIVE const char* mvWorksheetPaper(double height)
{
    const Worksheet& w = worksheet();
    if (!w.layout)
        return answered("");
    const SheetLayout& l = *w.layout;
    const PaperTurn turn = w.fractal->sheetPaperTurn();
    const PageRect area = wholeCells(l.grid(), turn, kSheetMargin, 0, kSheetWidth, std::max(0.0, height));
    SheetSvg svg({kSheetMargin, 0, kSheetWidth, area.h}, l.grid(), turn, "papel");
    drawPaper(svg, area, l.grid(), turn);
    if (!l.whole())
        w.fractal->drawSheetPiece(svg, l.to(), l.grid(), area);
    svg.rect(area, kSheetFramePen);
    return answered(svg.document());
}

// A translated explanation as the sheet prints it: its emphasis dropped and
// its side l written ℓ.
EMSCRIPTEN_KEEPALIVE const char* mvWorksheetExplanation(const char* translated)
{
    return answered(printedExplanation(translated));
}

}  // extern "C"
