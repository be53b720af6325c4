#pragma once

#include <vector>

#include "canvas/surface.h"

namespace trevanos {

// The projector's backgrounds: the canvas's grey, white, black with the
// figure in a light colour, or the classroom's: a soft white with the figure in
// deep blue, which reads from the back of a room and is the one a projector
// starts with. The numbers are the order F steps through them in, and the
// browser page's.
enum class Backdrop { Grey, White, Black, Classroom };
inline constexpr int kBackdrops = 4;
inline constexpr Backdrop kFirstBackdrop = Backdrop::Classroom;

// Colours as a reader's eye weighs them: the contrast of two colours, 1 to 21
// (the web's accessibility guidelines' ratio of relative luminances).
double contrastRatio(Rgb a, Rgb b);

// Letters read from the back of a room: the projector's caption and numbers
// in a font of this many pixels, whose capitals and digits (0.69 of it in
// Liberation Sans) stand at least a 40th of the screen's height.
int readableTextPixels(int screenLines);

// The colours a backdrop draws a figure in: the background, the pen, and
// what each colour a figure names becomes on it.
struct BackdropColours {
    Rgb background;
    Rgb pen;
    Rgb named(Rgb colour) const;
    Backdrop backdrop;
};

BackdropColours coloursOf(Backdrop backdrop);
// The colour of words written on a backdrop.
Rgb wordsInk(Backdrop backdrop);

// Passes a figure's calls on to another surface with the projector's pen and
// colours: a stroke of the figure (in the pen's colour or its faint tint) of
// DrawWidth 1 is drawn `pen` pixels wide, a wider one as many times
// `wideUnit` pixels (the window's wide pens) but at most `widest`, and never
// thinner than the pen;
// grids and frames keep their width; named colours change as the backdrop asks. The runs that fill the
// carpet's squares are areas, not strokes, and stay one-pixel lines. The
// target draws wide pens at their DrawWidth in pixels (a pen scale of 1).
class RestyledSurface final : public Surface {
public:
    RestyledSurface(Surface& target, int pen, double wideUnit, int widest, const BackdropColours& colours);
    // Strokes in these colours are the figure's too and take the pen: the
    // colours its copies are drawn in.
    void alsoFigure(std::vector<Rgb> colours) { alsoFigure_ = std::move(colours); }
    // Hands the run still open to the target, before its picture is read.
    void finish() { endColumnRun(); }

protected:
    void onClear() override;
    void onDot(float x, float y, Ink ink) override;
    void onLine(float x1, float y1, float x2, float y2, Ink ink) override;
    void onRelativeLine(float x1, float y1, float dx, float dy, float x2, float y2, Ink ink) override;
    void onColumnRun(const ColumnRun& run) override;
    void onForeColor(Rgb colour) override;
    void onDrawWidth(int pixels) override;
    void onDrawStyle(int style) override;
    void onPrint(std::string_view text, PrintMode mode) override;
    void onCopyBegins(int depth, int piece) override;
    void onCopyCovers(int depth, float first, float last, float y1, float y2) override;

private:
    int widthFor(int drawWidth, Ink ink) const;
    void use(Ink ink);

    Surface& target_;
    int pen_;
    double wideUnit_;
    int widest_;
    BackdropColours colours_;
    std::vector<Rgb> alsoFigure_;
    int targetWidth_ = 1;
    // The last named colour of a run, and what the backdrop makes of it.
    Ink lastNamed_{kBlack, false};
    Ink restyledInk_{kBlack, false};
};

}  // namespace trevanos
