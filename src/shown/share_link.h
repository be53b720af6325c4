#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "canvas/twips.h"
#include "fractal/core_text.h"
#include "generator/generator.h"
#include "logic/canvas_view.h"

namespace trevanos {

// What a link shows: the fractal, its level, the view and the language, so
// that whoever opens the link sees what its sender saw.
//
// The part after "#" is keys and values, "v=1&f=dragon&n=10", in this order:
//   v=1                 the link's version (required)
//   f=dragon            a built-in figure by its driver's name, or
//   g=sc4               a pupil's generator: its initiator (s segmento,
//                       t triangulo, c cuadrado), lattice (c cuadrada,
//                       t triangular, l libre) and divisions, with
//   p=2,-2;4,0          its inner points, ";" between them: a whole number is
//                       lattice steps (as the editor snaps), a number with
//                       "." the coordinate itself, to a millionth; "p=" for none
//   m=sr                a mark a segment: s sustituir, m mantener, r reflejar
//   t=Curva%20drag%C3%B3n   its name, UTF-8 percent-encoded (left out if empty)
//   n=10                the level (required)
//   a=1                 the level before shown (left out if not)
//   z=2.5               the zoom, 1..64 (left out at 1)
//   c=4267.5,3050       the twip at the view's centre (left out at the canvas's centre)
//   l=ca                the language: es, ca, gl, eu or en (left out if none)
// "Juego del caos" in place of a fractal, with no a, z or c:
//   j=3                 its corners: how many, 3 to 8, round a regular polygon,
//                       or where they were dragged, "x,y;x,y;x,y" to a thousandth
//   r=0.333333          the part of the way each move goes, 0.05 to 0.95 (left out at 1/2)
//   e=s                 the die's rule: s never the same corner twice running,
//                       o never the one opposite (left out for none)
//   o=mc                more targets: m the sides' middles, c the centre (left out for none)
//   s=2024              the seed, 1 to 999999999 (required)
//   n=10000             the throws played, 0 to 10000000, in place of a level
// Only unreserved characters, "%", "=", "&", ",", ";" appear: the fragment
// stays as written in an address bar, a chat message and a QR code.
enum class SharedKind {
    Figure,
    Generator,
    // A set of maps: not in links yet, so neither written nor read.
    Maps,
    // "Juego del caos".
    Chaos,
};

// The game as a link carries it; the window and the page set up their game
// from it, so that the same seed throws the same on each.
struct SharedGame {
    int vertices = 3;
    // Where the corners were dragged, in the game's units; empty for the
    // regular polygon.
    std::vector<std::pair<double, double>> corners;
    double ratio = 0.5;
    int rule = 0;  // as ChaosRule counts them: any, never twice running, never the opposite
    bool midpoints = false;
    bool centre = false;
    std::uint64_t seed = 1;
    friend bool operator==(const SharedGame&, const SharedGame&) = default;
};

inline constexpr ViewPoint kCanvasMiddle{kFigureCanvasWidth / 2.0, kFigureCanvasHeight / 2.0};

struct SharedState {
    SharedKind kind = SharedKind::Figure;
    int figure = 0;       // a figure's code (FigureId), for SharedKind::Figure
    Generator generator;  // for SharedKind::Generator
    SharedGame game;      // for SharedKind::Chaos
    int level = 1;        // for the game, the throws played
    bool previous = false;  // the level before shown under it
    double zoom = 1.0;      // 1..CanvasView::kMaxZoom
    ViewPoint centre = kCanvasMiddle;  // the twip of the canvas at the view's centre
    std::string language;              // "es", "ca", "gl", "eu", "en"; empty: the reader's own
    friend bool operator==(const SharedState&, const SharedState&) = default;
};

// A fragment longer than this is refused before anything in it is read; a
// whole link must also fit a QR code (2,331 bytes at its medium correction).
inline constexpr std::size_t kMaxShareFragment = 2000;
inline constexpr std::size_t kMaxShareLink = 2300;

// What reading a link gives: the whole state, or nothing and one line (context
// "Enlace") saying what was wrong and what is allowed.
struct ShareRead {
    std::optional<SharedState> state;
    CoreText refusal;
};

// The part after "#" for a state: exact but for the points off the lattice,
// to a millionth. A state the reader would refuse (a name with markup, a level
// over the fractal's highest) is still written; shareLink checks.
std::string shareFragment(const SharedState& state);

// A fragment, with or without its "#", as untrusted input.
ShareRead readShareFragment(std::string_view fragment);

// A whole link as pasted: an http or https address with a fragment.
ShareRead readShareLink(std::string_view link);

// What a face that cannot show the game yet says of a link to it, in place
// of showing something else.
CoreText chaosLinkNotShownHere();

// The page's address (http or https, without "#"; one already there is
// dropped) joined to the state's fragment; or no link and the refusal, where
// the address is not one, the state would not read back or the link would
// not fit a QR code.
struct ShareLink {
    std::string link;
    CoreText refusal;
};
ShareLink shareLink(std::string_view pageAddress, const SharedState& state);

}  // namespace trevanos
