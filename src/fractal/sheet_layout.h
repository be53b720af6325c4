#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fractal/fractal.h"

namespace trevanos {

// The levels a worksheet shows when asked for a and b: in either order, at
// most four side by side (the first four from the lower), within the levels
// the fractal's worksheet offers.
struct SheetLevels {
    int from = 1;
    int to = 1;
};
SheetLevels sheetLevels(const Fractal& fractal, int a, int b);

// What goes where on a worksheet, for the PDF and the browser's print view
// alike: the boxes of the levels, the level the pupil draws, and every text
// as the core hands it up, Spanish in its context ("HojaDeTrabajo"…), for the
// face to translate. The face lays the words out; the choices are made here.
class SheetLayout {
public:
    SheetLayout(const Fractal& fractal, int from, int to, WorksheetGrid grid);

    const Fractal& fractal() const { return f_; }
    int from() const { return from_; }
    int to() const { return to_; }
    WorksheetGrid grid() const { return grid_; }
    // The level the pupil draws, and whether whole or from one marked piece.
    int next() const { return next_; }
    bool whole() const { return whole_; }
    const std::optional<CoreText>& lead() const { return lead_; }
    // The side of every box in the row of levels, the square of the fractal
    // each of them shows, and the centimetres a unit of the fractal takes.
    double box() const { return box_; }
    const PageRect& shown() const { return shown_; }
    double cmPerUnit() const { return cmPerUnit_; }
    // The boxes of the row that starts at y: the lead's first where there is
    // one, then the levels from..to.
    std::vector<PageRect> frames(double y) const;
    // The height the task and the paper under it take on the pupil's page.
    double drawingHeight() const { return lead_ ? 230 : 250; }

    // The pupil's page, top to bottom; name is the fractal's name as the face writes it.
    CoreText title(const TextPart& name) const;
    static CoreText nameAndDate();
    // The sentences over the levels, one after the other; once translated the
    // face prints them as printedExplanation gives them.
    std::vector<CoreText> explanation() const;
    static CoreText levelLabel(int nivel);
    CoreText drawingTask() const;
    CoreText tableIntro() const;
    std::vector<CoreText> headers() const;
    // The table's rows from..next, each a cell a line of text, lines apart by
    // '\n': all of them filled, or the first alone and the level of the others.
    std::vector<std::vector<CoreText>> rows(bool filled) const;
    // The lines the tallest cell of any row takes.
    int rowLines() const;
    std::optional<CoreText> dimensionTask() const { return f_.sheetDimensionTask(); }
    CoreText footer(const TextPart& name) const;

    // The solutions' page.
    CoreText solutionsTitle(const TextPart& name) const;
    CoreText solutionsIntro() const;
    std::vector<CoreText> dimensionWorked() const { return f_.sheetDimensionWorked(); }
    CoreText answerCaption() const;

    // The name with the name books give it beside it, where they give one.
    CoreText readersName(const TextPart& name) const;
    // What the document is called, which names the file a browser prints to.
    static CoreText documentTitle(const TextPart& name);

private:
    std::vector<CoreText> rowCells(const SheetRow& row, int decimals) const;
    // One decimal, as a ruler reads it; a side shorter than a millimetre (a
    // generator whose levels grow, all drawn at one scale) gets the decimals
    // that keep two digits, not "0,0".
    TextPart sideInCm() const
    {
        const double cm = f_.sheetSide() * cmPerUnit_;
        const int decimals = cm >= 0.1 || cm <= 0 ? 1 : std::min(4, 1 - static_cast<int>(std::floor(std::log10(cm))));
        return numberPart(cm, decimals);
    }

    const Fractal& f_;
    int from_;
    int to_;
    WorksheetGrid grid_;
    int next_;
    bool whole_;
    std::optional<CoreText> lead_;
    double box_;
    PageRect shown_;
    double cmPerUnit_;
};

// An explanation's side l written ℓ, as the table writes it: an l standing
// alone, not the Catalan article before an apostrophe nor a letter of a word,
// accented words ("límite", "él") included. UTF-8 in and out.
std::string withSideEll(std::string_view explanation);

// A translated explanation as the sheet prints it: without its emphasis
// (<em>) and with its side written ℓ.
std::string printedExplanation(std::string_view translated);

}  // namespace trevanos
