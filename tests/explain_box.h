#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "canvas/surface.h"
#include "canvas/trace_writer.h"
#include "explain/title_label.h"
#include "explain/trace_title.h"

namespace trevanos::testing {

// What the explanation box shows after a run of texto: the printed pieces with
// their colour, line and extent, and the strokes with the pen they were drawn
// with. Clearing empties it, as clearing empties the box. Text has no width
// unless a subclass measures it.
class BoxRecorder : public Surface {
public:
    struct Piece {
        std::string text;
        Rgb colour;
        int line;  // 0 for the top line of the box
        float left;
        float right;
        float top;
    };
    struct Stroke {
        float x1, y1, x2, y2;
        Rgb colour;
        int width;
        int style;
    };

    explicit BoxRecorder(Rgb foreColor = kBlack) : Surface(foreColor) {}

    std::vector<Piece> pieces;
    std::vector<Stroke> strokes;  // a dot is a stroke of no length
    int lineCount = 0;            // lines begun so far, blank ones included

    // All pieces of one line, joined.
    std::string lineText(int line) const
    {
        std::string text;
        for (const Piece& p : pieces)
            if (p.line == line)
                text += p.text;
        return text;
    }

protected:
    void onClear() override
    {
        pieces.clear();
        strokes.clear();
        lineCount = 0;
        line_ = 0;
    }
    void onDot(float x, float y, Ink ink) override { stroke(x, y, x, y, ink); }
    void onLine(float x1, float y1, float x2, float y2, Ink ink) override { stroke(x1, y1, x2, y2, ink); }
    void onPrint(std::string_view text, PrintMode mode) override
    {
        if (mode != PrintMode::Blank) {
            pieces.push_back({std::string(text), foreColor(), line_, currentX(),
                              currentX() + textWidth(text), currentY()});
        }
        lineCount = line_ + 1;
        if (mode != PrintMode::Stay)
            ++line_;
    }

private:
    void stroke(float x1, float y1, float x2, float y2, Ink ink)
    {
        strokes.push_back({x1, y1, x2, y2, ink.colour(), drawWidth(), drawStyle()});
    }

    int line_ = 0;
};

// Keeps the last caption; a label that nobody has set keeps its start text.
class TitleRecorder : public TitleLabel {
public:
    std::string caption = "       Seleccione opción";
    int sets = 0;
    void setCaption(std::string_view c) override
    {
        caption = std::string(c);
        ++sets;
    }
};

}  // namespace trevanos::testing
