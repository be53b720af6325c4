#pragma once

#include <functional>
#include <optional>

#include "canvas/surface.h"

namespace trevanos {

// Passes a figure's strokes on to another surface, some of them, some in
// another colour: a judge decides for each stroke. Pen width and style always
// pass, so the strokes that do are drawn as the figure meant them. A relative
// line whose start the target's pen is not at (a stroke before it was left
// out) is passed as an absolute one, so every stroke lands where it belongs.
class StrokeFilter : public Surface {
public:
    struct Stroke {
        bool dot = false;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a dot's place is (x1, y1)
        Rgb colour;          // as it would be drawn: the colour named, or the pen's
        bool named = false;  // the call named its colour
        int width = 1;
    };
    // What becomes of a stroke: left out, drawn as it came, or drawn in another colour.
    struct Fate {
        bool drawn = true;
        std::optional<Rgb> colour;
    };
    using Judge = std::function<Fate(const Stroke&)>;

    static constexpr Fate kLeftOut{false, std::nullopt};
    static constexpr Fate kAsItCame{true, std::nullopt};

    StrokeFilter(Surface& target, Judge judge);

protected:
    void onClear() override;
    void onDot(float x, float y, Ink ink) override;
    void onLine(float x1, float y1, float x2, float y2, Ink ink) override;
    void onRelativeLine(float x1, float y1, float dx, float dy, float x2, float y2, Ink ink) override;
    void onDrawWidth(int pixels) override;
    void onDrawStyle(int style) override;
    void onPrint(std::string_view text, PrintMode mode) override;

private:
    Stroke stroke(bool dot, float x1, float y1, float x2, float y2, Ink ink) const;
    // The colour the target draws in: none for its own pen.
    static std::optional<Rgb> colourFor(const Fate& fate, Ink ink);

    Surface& target_;
    Judge judge_;
};

}  // namespace trevanos
