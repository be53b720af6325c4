/*
 * Draws a set of affine maps level by level and supplies its measures, dimension and worksheet
 * pictures. Level n is the unit square under every composition of n maps: mapLevel gives those
 * quads, and eachComposition walks the same compositions to add up perimeters and find the longest
 * edge. The placement in twips and the measure table are each computed once, on first use, under
 * std::call_once and cached in mutable members, so every level shares one scale. Worksheet drawing
 * goes through View, which carries the maps' y-up units into a page frame.
 */
#include "fractal/maps_fractal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>

#include "animation/faint_surface.h"
#include "canvas/translatable.h"
#include "fractal/count_notes.h"
#include "maps/chaos_points.h"
#include "maps/map_levels.h"
#include "measure/box_mask.h"
#include "maps/map_presets.h"
#include "measure/exact_value.h"

namespace trevanos {

namespace {

// The square the carpet and the Hilbert curve fill, as a generator's.
constexpr double kSquareLeft = 1260;
constexpr double kSquareTop = 5;
constexpr double kSquareSide = 6000;
// Strokes a level may take on the canvas, and on a worksheet's page.
constexpr long long kCanvasStrokes = 200'000;
constexpr long long kSheetStrokes = 50'000;
// The deepest level the table lists: beyond, nothing new is read in it.
constexpr int kTableLevels = 12;

// With no quads the box stays inverted, +∞ on the left and −∞ on the right, so united() with it
// leaves the other box as it was.
Box levelBox(const std::vector<Quad>& quads)
{
    Box b{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const Quad& q : quads)
        for (const Vec2& c : q.corner) {
            b.left = std::min(b.left, c.x);
            b.right = std::max(b.right, c.x);
            b.bottom = std::min(b.bottom, c.y);
            b.top = std::max(b.top, c.y);
        }
    return b;
}

Box united(Box a, const Box& b)
{
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right), std::max(a.top, b.top)};
}

// A ratio for a formula, in the core's decimal comma: four significant
// figures, a whole fraction where it is one.
std::string ratioText(double r)
{
    // Tries fractions p/q below 12 with denominators 1 to 12 in rising order, so the first match
    // is in lowest terms: 0.5 misses every whole number and is caught at q = 2 as "(1/2)", while 3
    // comes back bare as "3".
    for (int q = 1; q <= 12; ++q)
        for (int p = 1; p < 12 * q; ++p)
            if (std::fabs(r - static_cast<double>(p) / q) < 1e-12)
                return q == 1 ? std::to_string(p) : "(" + std::to_string(p) + "/" + std::to_string(q) + ")";
    // Anything else is printed to four significant figures with its point turned into a comma:
    // 0.123456 becomes "(0,1235)".
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", r);
    std::string s = text;
    std::replace(s.begin(), s.end(), '.', ',');
    return "(" + s + ")";
}

// "3·(1/2)ᴰ = 1", equal ratios counted together, the largest first.
std::string equationOf(const std::vector<double>& ratios)
{
    // Ratios are counted by their printed text, so two that print alike merge; order keeps the
    // first ratio seen for each text, and sorting puts the largest first: {1/4, 1/2, 1/4} gives
    // "(1/2)ᴰ + 2·(1/4)ᴰ = 1".
    std::map<std::string, int, std::greater<>> counted;
    std::vector<std::pair<double, std::string>> order;
    for (const double r : ratios) {
        const std::string t = ratioText(r);
        if (counted[t]++ == 0)
            order.push_back({r, t});
    }
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::string out;
    for (const auto& [r, t] : order) {
        if (!out.empty())
            out += " + ";
        const int n = counted[t];
        out += (n > 1 ? std::to_string(n) + "·" : std::string()) + t + "ᴰ";
    }
    return out + " = 1";
}

// A map takes the unit square to a parallelogram with sides edgeX and edgeY, so its perimeter is
// twice their lengths' sum: halving both gives 2·(0.5 + 0.5) = 2.
double perimeter(const AffineMap& w)
{
    return 2 * (std::hypot(w.edgeX.x, w.edgeX.y) + std::hypot(w.edgeY.x, w.edgeY.y));
}

// Every composition of n maps, one at a time.
template <typename F>
void eachComposition(const MapSet& set, const AffineMap& w, int left, F&& f)
{
    // left must not be negative, as only zero ends the recursion; each step recurses once per map,
    // so f runs maps.size() to the power left times, 3 maps at left 4 giving 81 calls.
    if (left == 0) {
        f(w);
        return;
    }
    for (const AffineMap& m : set.maps)
        eachComposition(set, compose(w, m), left - 1, f);
}

double areaSum(const MapSet& set)
{
    // The absolute determinant is the area of the unit square's image, so the sum is the share of
    // area one level keeps of the one before: three maps of det 1/4 give 3/4.
    double a = 0;
    for (const AffineMap& m : set.maps)
        a += std::fabs(m.det());
    return a;
}

// The copies' area together at level n, (Σ|det|)ⁿ·ℓ², exact where the sum
// is a small fraction (the triangle's 3/4), else "≈".
std::string exactArea(double sum, int n)
{
    // Looks for the smallest q up to 64 that makes sum·q whole within 1e-12: for 0.75, q = 1, 2
    // and 3 fail and q = 4 gives p = 3, so level 2 reads 9/16. A sum of 0 rounds p to 0 on every q
    // and ends in "≈".
    for (std::int64_t q = 1; q <= 64; ++q) {
        const double p = std::round(sum * static_cast<double>(q));
        if (std::fabs(p / static_cast<double>(q) - sum) > 1e-12 || p < 1)
            continue;
        std::int64_t num = 1, den = 1;
        for (int i = 0; i < n; ++i) {
            // Checked before each multiplication so neither p to the n nor q to the n passes 2^40;
            // a longer power is shown as "≈".
            if (num > (std::int64_t{1} << 40) / static_cast<std::int64_t>(p) || den > (std::int64_t{1} << 40) / q)
                return "≈";
            num *= static_cast<std::int64_t>(p);
            den *= q;
        }
        return times(Fraction(num, den), Unit::L2).text();
    }
    return "≈";
}

// A square of the maps' own units (y up) shown in a frame of the page.
struct View {
    PagePoint centre;
    double side = 1;
    PageRect frame;
    // side is the width in map units the frame shows and its height takes the same scale; at()
    // flips y, the maps' y growing up and the page's down: a 100-wide frame with side 2 gives
    // scale 50, and a point one unit above centre lands 50 above the frame's centre.
    double scale() const { return frame.width() / side; }
    PagePoint at(Vec2 p) const { return frame.center() + PagePoint{p.x - centre.x, centre.y - p.y} * scale(); }
};

void drawQuads(PageSurface& page, const View& v, const std::vector<Quad>& quads, const PagePen& pen)
{
    // Saving, clipping and restoring keep the quads inside the frame and leave no clip behind for
    // later drawing.
    page.save();
    page.clip(v.frame);
    // Each quad is closed by joining corner 3 back to corner 0 through (k + 1) % 4.
    for (const Quad& q : quads)
        for (int k = 0; k < 4; ++k)
            page.line(v.at(q.corner[static_cast<std::size_t>(k)]), v.at(q.corner[static_cast<std::size_t>((k + 1) % 4)]), pen);
    page.restore();
}

PageRect pageBox(const Box& b) { return {b.left, b.bottom, b.width(), b.height()}; }

// The piece of a level a pupil continues: the largest map's copies inside
// each other (the fern's leaf, not its stem, which has no area), and a
// square around it.
AffineMap firstPiece(const MapSet& set, int nivel)
{
    // std::max_element keeps the first map on a tie; nivel compositions of it, starting from a
    // default AffineMap, give the piece, and nivel 0 returns that default map untouched.
    const auto largest = std::max_element(set.maps.begin(), set.maps.end(), [](const AffineMap& a, const AffineMap& b) {
        return std::fabs(a.det()) < std::fabs(b.det());
    });
    AffineMap w;
    for (int i = 0; i < nivel; ++i)
        w = compose(w, *largest);
    return w;
}

Box quadBox(const AffineMap& w) { return levelBox({{{w.apply({0, 0}), w.apply({1, 0}), w.apply({1, 1}), w.apply({0, 1})}, 0}}); }

PageRect pieceWindow(const AffineMap& w)
{
    const Box b = quadBox(w);
    // The factor 1.3 leaves a margin and the 1e-9 floor keeps a flat piece from giving an empty
    // window: a piece 0.25 wide and 0.125 tall gets a square of side 0.325 centred on it.
    const double side = std::max({b.width(), b.height(), 1e-9}) * 1.3;
    return PageRect::squareAt({(b.left + b.right) / 2, (b.bottom + b.top) / 2}, side);
}

}  // namespace

MapsPlacement placementOf(const MapSet& set)
{
    // The set's bounds are widened by levels 1 to 3, stopping at the first level with more than
    // 5000 quads, so early levels lying outside the set's own bounds still fit.
    Box b = attractorBounds(set);
    for (int n = 1; n <= 3 && quadsAt(set, n) <= 5000; ++n)
        b = united(b, levelBox(mapLevel(set, n)));
    const double size = std::max({b.width(), b.height(), 1e-9});
    MapsPlacement p;
    // The larger side is taken to 6000 twips and the origins centre the box: a box from x = −0.5,
    // 1 wide and 0.5 tall, gets scale 6000 and originX = 1260 + 0 + 3000 = 4260, so x = −0.5 lands
    // on 1260, and its top sits 1500 twips below kSquareTop.
    p.scale = kSquareSide / size;
    p.originX = kSquareLeft + (kSquareSide - p.scale * b.width()) / 2 - p.scale * b.left;
    p.originY = kSquareTop + (kSquareSide - p.scale * b.height()) / 2 + p.scale * b.top;
    return p;
}

BoxCountResult pointsBoxCount(const MapSet& set, std::uint64_t seed, std::size_t count, int side)
{
    const PixelView view = pictureView(set, side);
    const std::vector<std::uint8_t> placed = plottedPoints(set, seed, count, view);
    BoxMask mask(side);
    // Each non-zero byte of the plotted points sets one mask pixel, read row by row with
    // view.width as the row length.
    for (int y = 0; y < view.height; ++y)
        for (int x = 0; x < view.width; ++x)
            if (placed[static_cast<std::size_t>(y) * static_cast<std::size_t>(view.width) + static_cast<std::size_t>(x)])
                mask.set(x, y, true);
    // A point is a pixel: the finest piece there is.
    return countMask(mask, 1, 1);
}

MapsFractal::MapsFractal(MapSet set) : set_(std::move(set)) {}

const MapsPlacement& MapsFractal::place() const
{
    // std::call_once computes the placement at most once, even from several threads, so every
    // level and the table share the same scale.
    std::call_once(placed_, [this] { place_ = placementOf(set_); });
    return place_;
}

FractalName MapsFractal::name() const
{
    //: The name of a pupil's set of maps that has not been given one.
    return {"Mapas", set_.name.empty() ? QT_TRANSLATE_NOOP("Mapas", "Tus mapas") : set_.name};
}

// The deepest level whose strokes fit the canvas's budget; sheetHighest asks the same with a
// quarter of that budget for a printed page.
int MapsFractal::highest() const { return highestMapLevel(set_, kCanvasStrokes); }

int MapsFractal::sheetHighest() const { return highestMapLevel(set_, kSheetStrokes); }

void MapsFractal::draw(Surface& canvas, int nivel, bool previous, const std::function<void()>& figureBegins) const
{
    const MapsPlacement& p = place();
    const auto drawLevel = [&](Surface& s, int n) {
        // -1 is no map index, so the first quad always opens a copy; after that, copyBegins is
        // called each time the map index differs from the previous quad's.
        int shown = -1;
        for (const Quad& q : mapLevel(set_, n)) {
            if (q.map != shown) {
                s.copyBegins(n, q.map);
                shown = q.map;
            }
            // In the pen, as every kind draws its level: the box count and
            // the copies' colours take the pen's strokes.
            for (std::size_t k = 0; k < 4; ++k) {
                const Vec2 a = q.corner[k];
                const Vec2 b = q.corner[(k + 1) % 4];
                s.line(p.x(a.x), p.y(a.y), p.x(b.x), p.y(b.y));
            }
        }
    };
    canvas.cls();
    // Level 1 has no level before it to show faint.
    if (previous && nivel > 1) {
        FaintSurface faint(canvas);
        drawLevel(faint, nivel - 1);
    }
    // The faint level is already drawn here, so what figureBegins marks starts with the current
    // level's strokes.
    if (figureBegins)
        figureBegins();
    drawLevel(canvas, nivel);
}

// Below level 2 no copies are reported; from there on, one per map.
int MapsFractal::copies(int nivel) const { return nivel < 2 ? 0 : static_cast<int>(set_.maps.size()); }

const MeasureTable& MapsFractal::measures() const
{
    std::call_once(measured_, [this] {
        MeasureTable t;
        // l is the placement's scale, the unit square's side in twips, so every length below is
        // scaled by l and every area by l².
        const double l = place().scale;
        FigureFacts& f = t.facts;
        f.l = l;
        f.lMeaning = QT_TRANSLATE_NOOP("Medidas", "el lado del cuadrado");
        //: What a level of a set of maps is made of: the square's copies.
        f.piecesName = QT_TRANSLATE_NOOP("Medidas", "cuadriláteros");
        f.totalName = QT_TRANSLATE_NOOP("Medidas", "perímetro");
        f.areaFormula = QT_TRANSLATE_NOOP("Medidas", "la suma de las áreas de los mapas elevada a n");
        const FractalDimension d = dimension();
        if (d.value && *d.value > 0) {
            // As many copies, all alike, as give the same D: log N / log s.
            const double copies = static_cast<double>(set_.maps.size());
            // N equal copies would need the ratio s = N^(1/D) to give the same D, since D = log N
            // / log s: 3 maps with D = log 3 / log 2 give s = 2, printed "2", while a text such as
            // "(1/2)" loses its parentheses.
            const double s = std::pow(copies, 1 / *d.value);
            const std::string shown = ratioText(s);
            f.dimension = {static_cast<int>(set_.maps.size()), s,
                           shown.starts_with("(") ? shown.substr(1, shown.size() - 2) : shown, ""};
        } else {
            f.dimension = {static_cast<int>(set_.maps.size()), 1.0, "1", ""};
        }
        f.note = d.value ? "Dimensión: " + d.equation : std::string();
        // Rows stop at level 12 or at highest(), whichever is lower.
        const int last = std::min(kTableLevels, highest());
        const double area = areaSum(set_);
        for (int n = 1; n <= last; ++n) {
            MeasureRow r;
            r.nivel = n;
            r.pieces = static_cast<double>(quadsAt(set_, n));
            double longest = 0;
            double total = 0;
            // Each level walks all maps.size() to the n compositions: the longest edge of any
            // piece gives the piece length and the perimeters add up to the total, both in units
            // of the square and then scaled by l.
            eachComposition(set_, AffineMap{}, n, [&](const AffineMap& w) {
                longest = std::max({longest, std::hypot(w.edgeX.x, w.edgeX.y), std::hypot(w.edgeY.x, w.edgeY.y)});
                total += perimeter(w);
            });
            r.piece = longest * l;
            r.total = total * l;
            // The area is Σ|det| to the n times l²: a sum of 3/4 gives 9/16 · l² at level 2.
            r.area = std::pow(area, n) * l * l;
            r.exactArea = exactArea(area, n);
            t.rows.push_back(std::move(r));
        }
        MeasureRow limit;
        // The limit row has infinitely many pieces unless there is a single map and pieces of
        // length 0; its area is set to 0 only when the determinants sum to less than 1, and
        // otherwise keeps MeasureRow's defaults.
        limit.pieces = set_.maps.size() > 1 ? std::numeric_limits<double>::infinity() : 1;
        limit.exactPiece = "0";
        if (area < 1) {
            limit.area = 0;
            limit.exactArea = "0";
        }
        t.rows.push_back(std::move(limit));
        table_ = std::move(t);
    });
    return *table_;
}

CoreText MapsFractal::measuresNote() const
{
    const FractalDimension d = dimension();
    if (!d.value)
        return {};
    // An equation solved exactly when every map keeps shapes, and a bound built from stretches
    // otherwise.
    if (similarityDimension(set_))
        //: %1 is the equation, %2 its solution.
        return translatable("Mapas",
                            QT_TRANSLATE_NOOP("Mapas", "Cada mapa conserva la forma: la dimensión D cumple %1, D = %2. "
                                                       "Donde las copias se solapan, la dimensión es como mucho D."),
                            {formulaPart(d.equation), ratioPart(*d.value)});
    //: %1 is the equation, %2 its solution.
    return translatable("Mapas",
                        QT_TRANSLATE_NOOP("Mapas", "Algún mapa deforma el cuadrado: con lo que estira cada uno, %1 "
                                                   "da D = %2, y la dimensión es como mucho D."),
                        {formulaPart(d.equation), ratioPart(*d.value)});
}

FractalDimension MapsFractal::dimension() const
{
    std::vector<double> ratios;
    // Ratios are the maps' similarity ratios when the set has a similarity dimension, else each
    // map's stretch; ratios not above zero are left out, and a set with none left has no
    // dimension.
    const bool similar = similarityDimension(set_).has_value();
    for (const AffineMap& m : set_.maps) {
        const double r = similar ? *m.similarityRatio() : m.stretch();
        if (r > 0)
            ratios.push_back(r);
    }
    if (ratios.empty())
        return {};
    return {solveRatioEquation(ratios), "", equationOf(ratios)};
}

int MapsFractal::countableLevel(int nivel, int /*side*/) const
{
    // Starts at nivel, raised to at least 1, and steps down while a level has more than 60,000
    // quads; level 1 is returned however many it has, and side is not used.
    int n = std::max(1, nivel);
    while (n > 1 && quadsAt(set_, n) > 60'000)
        --n;
    return n;
}

double MapsFractal::finestPiece(int nivel) const
{
    double biggest = 1;
    // The largest stretch to the nivel, times the scale: a stretch of 0.5 at nivel 3 gives 0.125
    // of the square's side in twips.
    for (int n = 0; n < nivel; ++n)
        biggest *= largestStretch(set_);
    return biggest * place().scale;
}

CoreText MapsFractal::countNote(const BoxCountResult& result) const
{
    return generatorCountNote(dimension().value, !similarityDimension(set_), result);
}

// The area is a multiple of the square's, Σ|det| to the nivel, and a missing dimension shows as 0.
CoreText MapsFractal::projectorNumbers(int nivel) const
{
    //: The projector's line for a set of maps: how many copies of the square the level has, their area
    //: together as a multiple of the square's, and the dimension.
    return translatable("Mapas", QT_TRANSLATE_NOOP("Mapas", "cuadriláteros: %1 · área: ×%2 · dimensión %3"),
                        {numberPart(static_cast<double>(quadsAt(set_, nivel)), 0),
                         ratioPart(std::pow(areaSum(set_), nivel)), ratioPart(dimension().value.value_or(0))});
}

bool MapsFractal::sameAs(const Fractal& other) const
{
    // dynamic_cast gives null for any other kind of fractal, which is then never the same.
    const auto* maps = dynamic_cast<const MapsFractal*>(&other);
    return maps && maps->set_ == set_;
}

long long MapsFractal::drawnPieces(int nivel) const { return quadsAt(set_, nivel); }

std::vector<CoreText> MapsFractal::sheetExplanation() const
{
    return {translatable("Mapas",
                         QT_TRANSLATE_NOOP("Mapas", "Cada mapa lleva el cuadrado de lado ℓ a un paralelogramo: el nivel 1 "
                                                    "son esos paralelogramos. Para pasar de un nivel al siguiente, se "
                                                    "pone en cada paralelogramo una copia de todo el nivel, deformada "
                                                    "como el cuadrado.")),
            translatable("Mapas", QT_TRANSLATE_NOOP("Mapas", "Los puntos del juego del caos caen en la figura a la que se "
                                                             "acercan los niveles."))};
}

PageRect MapsFractal::sheetBounds(int nivel) const { return pageBox(levelBox(mapLevel(set_, nivel))); }

void MapsFractal::drawSheetLevel(PageSurface& page, int nivel, const PageRect& shown, const PageRect& frame) const
{
    // The View centres on shown and spans its width, so shown fills the frame.
    drawQuads(page, View{{shown.center().x, shown.center().y}, shown.width(), frame}, mapLevel(set_, nivel),
              {kRed, 0.8, true});
}

PageRect MapsFractal::sheetPieceInBox(int to, WorksheetGrid, const PageRect& shown, const PageRect& frame) const
{
    const PageRect w = pieceWindow(firstPiece(set_, to));
    // The piece window's corners go through the same kind of View as drawSheetLevel, giving the
    // rectangle in the frame's page coordinates.
    const View v{shown.center(), shown.width(), frame};
    const PagePoint topLeft = v.at({w.left(), w.bottom()});
    const PagePoint bottomRight = v.at({w.right(), w.top()});
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

// The piece enlarged to about two thirds of the area, the rest of its level
// faint around it.
void MapsFractal::drawSheetPiece(PageSurface& page, int to, WorksheetGrid, const PageRect& area) const
{
    const AffineMap w = firstPiece(set_, to);
    const PageRect window = pieceWindow(w);
    const double side = std::min(area.width(), area.height());
    // The view is widened by the area's aspect so the window fits the shorter side: a 300 by 200
    // area with a window 1 wide shows 1.5 units at 200 page units each, and the window fills the
    // height.
    const View shownIn{window.center(), window.width() * area.width() / side, area};
    // The whole level goes down faint first, then the piece's own outline in black on top.
    drawQuads(page, shownIn, mapLevel(set_, to), kSheetFaintPen);
    drawQuads(page, shownIn, {{{w.apply({0, 0}), w.apply({1, 0}), w.apply({1, 1}), w.apply({0, 1})}, 0}},
              {kBlack, 1.6, true});
}

void MapsFractal::drawSheetAnswer(PageSurface& page, int to, int next, WorksheetGrid, const PageRect& frame) const
{
    const PagePen pen{kRed, 1.2, true};
    // When drawnWhole holds for the next level, it is drawn whole, fitted with an 8% margin,
    // instead of the piece's replacement.
    if (drawnWhole(next)) {
        const Box b = levelBox(mapLevel(set_, next));
        const double side = std::max({b.width(), b.height(), 1e-9}) * 1.08;
        drawQuads(page, View{{(b.left + b.right) / 2, (b.bottom + b.top) / 2}, side, frame}, mapLevel(set_, next), pen);
        return;
    }
    const AffineMap w = firstPiece(set_, to);
    const PageRect window = pieceWindow(w);
    // The same window as drawSheetPiece's piece, so the answer lines up with it.
    const View v{window.center(), window.width(), frame};
    std::vector<Quad> replaced;
    // Composing the piece with every composition of next − to maps gives the quads that replace
    // it, maps.size() to the power next − to of them; next must not be below to.
    eachComposition(set_, w, next - to, [&](const AffineMap& c) {
        replaced.push_back({{c.apply({0, 0}), c.apply({1, 0}), c.apply({1, 1}), c.apply({0, 1})}, 0});
    });
    drawQuads(page, v, {{{w.apply({0, 0}), w.apply({1, 0}), w.apply({1, 1}), w.apply({0, 1})}, 0}},
              {kBlack, 1.6, false, 70});
    drawQuads(page, v, replaced, pen);
}

std::string MapsFractal::sheetSideMeaning() const { return QT_TRANSLATE_NOOP("Medidas", "el lado del cuadrado"); }

CoreText MapsFractal::sheetPieceHeader() const
{
    return translatable("HojaDeTrabajo", QT_TRANSLATE_NOOP("HojaDeTrabajo", "Longitud de cada pieza"));
}

SheetRow MapsFractal::sheetRow(int nivel) const
{
    SheetRow row;
    row.nivel = nivel;
    row.pieces = static_cast<double>(quadsAt(set_, nivel));
    double longest = 0;
    double total = 0;
    // The same walk as measures(), but lengths stay in units of the square's side ℓ instead of
    // twips.
    eachComposition(set_, AffineMap{}, nivel, [&](const AffineMap& w) {
        longest = std::max({longest, std::hypot(w.edgeX.x, w.edgeX.y), std::hypot(w.edgeY.x, w.edgeY.y)});
        total += perimeter(w);
    });
    row.lengths.push_back({std::nullopt, longest, "ℓ", longest, false});
    row.total = {std::nullopt, total, "ℓ", total, false};
    // Σ|det| to the nivel: the level's area as a multiple of ℓ².
    const double area = std::pow(areaSum(set_), nivel);
    row.area = SheetValue{std::nullopt, area, "ℓ²", area, true};
    return row;
}

std::vector<CoreText> MapsFractal::sheetDimensionWorked() const
{
    // The dimension note is the only worked line, and a set without a dimension gets none.
    const CoreText note = measuresNote();
    if (note.empty())
        return {};
    return {note};
}

}  // namespace trevanos
