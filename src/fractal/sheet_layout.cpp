#include "fractal/sheet_layout.h"

#include <algorithm>

#include "canvas/translatable.h"
#include "generator/unicode_text.h"

namespace trevanos {

namespace {

constexpr double kGap = 10;  // between the boxes
constexpr const char* kSheet = "HojaDeTrabajo";

CoreText sheetText(const char* spanish, std::vector<TextPart> parts = {})
{
    return translatable(kSheet, spanish, std::move(parts));
}

// "%1\n%2\n…": the lines of a cell, one part each.
CoreText lines(std::vector<TextPart> parts)
{
    std::string frame;
    for (std::size_t i = 0; i < parts.size(); ++i)
        frame += (i ? "\n%" : "%") + std::to_string(i + 1);
    return framed(frame, std::move(parts));
}

// "ℓ/3", or the decimal where the value has no exact form.
TextPart exact(const SheetValue& v)
{
    if (v.exact)
        return wordsPart(*v.exact);
    return textPart(framed("%1·%2", {numberPart(v.multiple, 4), wordsPart(v.unit)}));
}

}  // namespace

SheetLevels sheetLevels(const Fractal& fractal, int a, int b)
{
    const int highest = std::max(1, fractal.sheetHighest());
    a = std::clamp(a, 1, highest);
    b = std::clamp(b, 1, highest);
    const int from = std::min(a, b);
    return {from, std::min(std::max(a, b), from + 3)};  // four fit side by side
}

SheetLayout::SheetLayout(const Fractal& fractal, int from, int to, WorksheetGrid grid)
    : f_(fractal), from_(from), to_(to), grid_(grid), next_(std::min(to + 1, fractal.highest())),
      whole_(fractal.drawnWhole(next_)), lead_(fractal.sheetLead())
{
    const int count = to_ - from_ + 1 + (lead_ ? 1 : 0);
    // A row that starts with a pupil's generator has smaller boxes, and the
    // page keeps room under the table to ask for its dimension.
    box_ = std::min((kSheetWidth - kGap * (count - 1)) / count, lead_ ? 170.0 : 200.0);
    PageRect bounds;
    for (int n = from_; n <= to_; ++n)
        bounds = bounds.united(f_.sheetBounds(n));
    // One square of the drawing for every box: the same scale in all of them.
    shown_ = PageRect::squareAt(bounds.center(), std::max({bounds.width(), bounds.height(), 1e-9}) * 1.08);
    cmPerUnit_ = box_ / shown_.width() * kCmPerPoint;
}

std::vector<PageRect> SheetLayout::frames(double y) const
{
    const int count = to_ - from_ + 1 + (lead_ ? 1 : 0);
    const double x0 = kSheetMargin + (kSheetWidth - (box_ * count + kGap * (count - 1))) / 2;
    std::vector<PageRect> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out.push_back({x0 + i * (box_ + kGap), y, box_, box_});
    return out;
}

CoreText SheetLayout::title(const TextPart& name) const
{
    const std::optional<CoreText> title = f_.sheetTitle();
    return title ? *title : framed("%1", {name});
}

CoreText SheetLayout::nameAndDate()
{
    //: The lines a pupil writes their name and the date on.
    return sheetText(QT_TRANSLATE_NOOP("HojaDeTrabajo", "Nombre: ______________________  Fecha: __________"));
}

std::vector<CoreText> SheetLayout::explanation() const { return f_.sheetExplanation(); }

CoreText SheetLayout::levelLabel(int nivel)
{
    return sheetText(QT_TRANSLATE_NOOP("HojaDeTrabajo", "Nivel %1"), {wordsPart(std::to_string(nivel))});
}

// What the pupil draws: the next level whole, larger where it is the last
// level shown, or what the marked piece of the last level shown becomes.
CoreText SheetLayout::drawingTask() const
{
    CoreText task;
    if (whole_ && next_ > to_)
        task = sheetText(QT_TRANSLATE_NOOP("HojaDeTrabajo", "Dibuja aquí el nivel %1 a partir del nivel %2:"),
                         {wordsPart(std::to_string(next_)), wordsPart(std::to_string(to_))});
    else if (whole_)
        task = sheetText(QT_TRANSLATE_NOOP("HojaDeTrabajo", "Dibuja aquí el nivel %1 más grande:"), {wordsPart(std::to_string(next_))});
    else
        //: The next level has too many pieces to draw whole: the pupil draws what
        //: one piece becomes. %1 is the next level, %2 the last level shown.
        task = sheetText(QT_TRANSLATE_NOOP("HojaDeTrabajo",
                                           "Continúa la pieza marcada: dibuja en el recuadro cómo queda en el nivel %1 "
                                           "la pieza en negro, que es la del recuadro azul en el nivel %2."),
                         {wordsPart(std::to_string(next_)), wordsPart(std::to_string(to_))});
    if (whole_ || !f_.sheetPieceTurned(to_, grid_))
        return task;
    return framed("%1 %2",
                  {textPart(task),
                   //: After the task: the piece on the paper is turned from where it lies in the level.
                   textPart(translatable("HojaDelGenerador",
                                         QT_TRANSLATE_NOOP("HojaDelGenerador", "La pieza está girada para que quede sobre las líneas del papel.")))});
}

CoreText SheetLayout::tableIntro() const
{
    const TextPart side = textPart(translatable("Medidas", f_.sheetSideMeaning()));
    if (f_.sheetInA1())
        //: %1 says what the length ℓ is for this figure ("el lado del triángulo"), %2 is
        //: how long it is in the drawings on the page, in centimetres.
        return sheetText(QT_TRANSLATE_NOOP("HojaDeTrabajo", "Completa la tabla. ℓ es %1 y mide %2 cm en los dibujos de arriba; "
                                                            "A₁ = √3·ℓ²/4 es el área del triángulo del nivel 1. La primera fila está hecha."),
                         {side, sideInCm()});
    return sheetText(QT_TRANSLATE_NOOP("HojaDeTrabajo", "Completa la tabla. ℓ es %1 y mide %2 cm en los dibujos de arriba. "
                                                        "La primera fila está hecha."),
                     {side, sideInCm()});
}

std::vector<CoreText> SheetLayout::headers() const
{
    std::vector<CoreText> out{sheetText(QT_TRANSLATE_NOOP("HojaDeTrabajo", "Nivel")),
                              sheetText(QT_TRANSLATE_NOOP("HojaDeTrabajo", "Piezas")), f_.sheetPieceHeader(),
                              sheetText(QT_TRANSLATE_NOOP("HojaDeTrabajo", "Longitud total"))};
    if (f_.sheetHasArea())
        out.push_back(sheetText(QT_TRANSLATE_NOOP("HojaDeTrabajo", "Área")));
    return out;
}

std::vector<CoreText> SheetLayout::rowCells(const SheetRow& row, int decimals) const
{
    // A value as a multiple of its unit and in centimetres as the levels are
    // printed: "0,3333·ℓ ≈ 1,05 cm" for the teacher, "0,33·ℓ ≈ 1,05 cm" beside
    // what a pupil measures with a ruler.
    const auto measured = [&](const SheetValue& v) {
        const double cm = v.drawn * (v.area ? cmPerUnit_ * cmPerUnit_ : cmPerUnit_);
        std::vector<TextPart> parts{numberPart(v.multiple, decimals), wordsPart(v.unit), numberPart(cm, 2)};
        //: A length or area as a multiple of ℓ (or of A₁) and in centimetres on the page.
        return textPart(v.area ? sheetText(QT_TRANSLATE_NOOP("HojaDeTrabajo", "%1·%2 ≈ %3 cm²"), std::move(parts))
                               : sheetText(QT_TRANSLATE_NOOP("HojaDeTrabajo", "%1·%2 ≈ %3 cm"), std::move(parts)));
    };
    std::vector<CoreText> cells{framed("%1", {wordsPart(std::to_string(row.nivel))}), framed("%1", {numberPart(row.pieces, 0)})};
    if (row.lengths.size() == 1) {
        cells.push_back(lines({exact(row.lengths[0]), measured(row.lengths[0])}));
    } else if (row.lengthsTogether) {
        //: The two lengths of the pieces: "ℓ y 2·ℓ".
        cells.push_back(lines({textPart(sheetText(QT_TRANSLATE_NOOP("HojaDeTrabajo", "%1 y %2"), {exact(row.lengths[0]), exact(row.lengths[1])})),
                               measured(row.lengths[0]), measured(row.lengths[1])}));
    } else {
        std::vector<TextPart> each;
        for (const SheetValue& v : row.lengths)
            each.push_back(exact(v));
        cells.push_back(lines(std::move(each)));
    }
    cells.push_back(lines({exact(row.total), measured(row.total)}));
    if (f_.sheetHasArea())
        cells.push_back(row.area ? lines({exact(*row.area), measured(*row.area)}) : CoreText{});
    return cells;
}

std::vector<std::vector<CoreText>> SheetLayout::rows(bool filled) const
{
    std::vector<std::vector<CoreText>> out;
    for (int n = from_; n <= next_; ++n)
        out.push_back(filled || n == from_ ? rowCells(f_.sheetRow(n), filled ? 4 : 2)
                                           : std::vector<CoreText>{framed("%1", {wordsPart(std::to_string(n))})});
    return out;
}

int SheetLayout::rowLines() const
{
    int most = 2;
    for (int n = from_; n <= next_; ++n)
        most = std::max(most, f_.sheetRow(n).lines());
    return most;
}

CoreText SheetLayout::footer(const TextPart& name) const
{
    return sheetText(QT_TRANSLATE_NOOP("HojaDeTrabajo", "Morvela · %1"), {textPart(readersName(name))});
}

CoreText SheetLayout::solutionsTitle(const TextPart& name) const
{
    return sheetText(QT_TRANSLATE_NOOP("HojaDeTrabajo", "Soluciones: %1"), {textPart(readersName(name))});
}

CoreText SheetLayout::solutionsIntro() const
{
    if (f_.sheetInA1())
        return sheetText(QT_TRANSLATE_NOOP("HojaDeTrabajo", "Cada casilla da el valor exacto y, debajo, el decimal en múltiplos de ℓ "
                                                            "y en centímetros como están dibujados los niveles (ℓ = %1 cm); "
                                                            "A₁ = √3·ℓ²/4 es el área del triángulo del nivel 1."),
                         {sideInCm()});
    return sheetText(QT_TRANSLATE_NOOP("HojaDeTrabajo", "Cada casilla da el valor exacto y, debajo, el decimal en múltiplos de ℓ "
                                                        "y en centímetros como están dibujados los niveles (ℓ = %1 cm)."),
                     {sideInCm()});
}

CoreText SheetLayout::answerCaption() const
{
    //: Over the drawing the pupil was asked to make, on the solutions page.
    return sheetText(QT_TRANSLATE_NOOP("HojaDeTrabajo", "El dibujo del nivel %1:"), {wordsPart(std::to_string(next_))});
}

CoreText SheetLayout::readersName(const TextPart& name) const
{
    const char* books = f_.sheetBooksName();
    if (!books)
        return framed("%1", {name});
    //: A figure's name (%1) and, beside it, the name books give it (%2).
    return translatable("Figura", QT_TRANSLATE_NOOP("Figura", "%1 (%2)"), {name, textPart(translatable("Figura", books))});
}

CoreText SheetLayout::documentTitle(const TextPart& name)
{
    return sheetText(QT_TRANSLATE_NOOP("HojaDeTrabajo", "Hoja de trabajo: %1"), {name});
}

std::string printedExplanation(std::string_view translated)
{
    std::string plain(translated);
    for (const std::string_view tag : {"<em>", "</em>"})
        for (std::size_t at = plain.find(tag); at != std::string::npos; at = plain.find(tag, at))
            plain.erase(at, tag.size());
    return withSideEll(plain);
}

std::string withSideEll(std::string_view explanation)
{
    using namespace unicode;
    const std::vector<Decoded> chars = decodeUtf8(explanation);
    // A letter or number of a word, its marks, an underscore, an apostrophe or
    // the raised dot of the Catalan l·l.
    const auto inWord = [](char32_t c) {
        const TextClass k = textClass(c);
        return k == TextClass::LetterOrNumber || k == TextClass::Mark || c == U'_' || c == U'\'' || c == U'’' || c == U'·';
    };
    std::string out;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const bool alone = chars[i].c == U'l' && (i == 0 || !inWord(chars[i - 1].c)) &&
                           (i + 1 == chars.size() || !inWord(chars[i + 1].c));
        appendUtf8(out, alone ? U'ℓ' : chars[i].c);
    }
    return out;
}

}  // namespace trevanos
