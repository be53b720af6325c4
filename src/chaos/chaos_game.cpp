#include "chaos/chaos_game.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace trevanos {

std::vector<ChaosPoint> regularPolygon(int n)
{
    std::vector<ChaosPoint> corners;
    corners.reserve(static_cast<std::size_t>(n));
    const double step = 2 * std::numbers::pi / n;
    // An even polygon turned by half a step stands on a side, as drawn in class.
    const double first = -std::numbers::pi / 2 + (n % 2 == 0 ? step / 2 : 0.0);
    for (int k = 0; k < n; ++k)
        corners.push_back({std::cos(first + k * step), std::sin(first + k * step)});
    if (n % 2 == 0)
        std::rotate(corners.begin(), corners.end() - 1, corners.end());  // from the top left, clockwise
    return corners;
}

std::vector<AffineMap> boardMaps(const MapSet& set)
{
    // The board's point P is the set's p scaled about the bounds' middle, y
    // turned down: each map on the board is T ∘ f ∘ T⁻¹.
    const Box b = attractorBounds(set);
    const double side = std::max({b.width(), b.height(), 1e-9});
    const double s = 2 / side;
    const double cx = (b.left + b.right) / 2, cy = (b.bottom + b.top) / 2;
    const AffineMap toBoard{{-s * cx, s * cy}, {s, 0}, {0, -s}};
    const AffineMap fromBoard{{cx, cy}, {1 / s, 0}, {0, -1 / s}};
    std::vector<AffineMap> maps;
    for (const AffineMap& m : set.maps)
        maps.push_back(compose(toBoard, compose(m, fromBoard)));
    return maps;
}

namespace {

// Where the map leaves the point where it is: (I − A)⁻¹ · origin, which a
// map that shrinks always has.
ChaosPoint fixedPoint(const AffineMap& m)
{
    const double a = m.edgeX.x, c = m.edgeX.y, b = m.edgeY.x, d = m.edgeY.y;
    const double det = (1 - a) * (1 - d) - b * c;
    return {((1 - d) * m.origin.x + b * m.origin.y) / det, (c * m.origin.x + (1 - a) * m.origin.y) / det};
}

}  // namespace

std::vector<ChaosPoint> targetsOf(const ChaosSetup& setup)
{
    std::vector<ChaosPoint> targets;
    if (setup.maps) {
        for (const AffineMap& m : boardMaps(*setup.maps))
            targets.push_back(fixedPoint(m));
        return targets;
    }
    const auto& v = setup.vertices;
    for (std::size_t k = 0; k < v.size(); ++k) {
        targets.push_back(v[k]);
        if (setup.midpoints) {
            const ChaosPoint& next = v[(k + 1) % v.size()];
            targets.push_back({(v[k].x + next.x) / 2, (v[k].y + next.y) / 2});
        }
    }
    if (setup.centre) {
        ChaosPoint middle;
        for (const ChaosPoint& p : v) {
            middle.x += p.x / static_cast<double>(v.size());
            middle.y += p.y / static_cast<double>(v.size());
        }
        targets.push_back(middle);
    }
    return targets;
}

double touchingRatio(int n)
{
    // Two neighbouring copies meet where the polygon's sides that face each
    // other across the gap do: the copies' widths along a side, each s times
    // the side plus the projections of the sides that lean outwards, fill it.
    double width = 1;
    for (int k = 1; k <= n / 4; ++k)
        width += std::cos(2 * std::numbers::pi * k / n);
    return 1 - 1 / (2 * width);
}

int dieFaces(int targets) { return 6 % targets == 0 ? 6 : targets; }

int targetOfFace(int face, int targets) { return (face - 1) / (dieFaces(targets) / targets); }

bool ruleApplies(const ChaosSetup& setup)
{
    if (setup.rule != ChaosRule::NotOpposite)
        return true;
    return (setup.vertices.size() * (setup.midpoints ? 2 : 1)) % 2 == 0;
}

std::optional<int> forbiddenAfter(const ChaosSetup& setup, int targets, int last)
{
    switch (setup.rule) {
    case ChaosRule::Any:
        return std::nullopt;
    case ChaosRule::NoRepeat:
        return last;
    case ChaosRule::NotOpposite: {
        // The centre, last of the targets, has no opposite and is no one's.
        const int round = targets - (setup.centre ? 1 : 0);
        if (round % 2 != 0 || last >= round)
            return std::nullopt;
        return (last + round / 2) % round;
    }
    }
    return std::nullopt;
}

ChaosGame::ChaosGame(ChaosSetup setup, std::uint64_t seed) : setup_(std::move(setup)), seed_(seed), random_(seed)
{
    restart(seed);
}

void ChaosGame::restart(std::uint64_t seed)
{
    seed_ = seed;
    random_ = SeededRandom(seed);
    targets_ = targetsOf(setup_);
    maps_.clear();
    cumulative_.clear();
    if (setup_.maps) {
        maps_ = boardMaps(*setup_.maps);
        double sum = 0;
        for (const double p : probabilities(*setup_.maps))
            cumulative_.push_back(sum += p);
    }
    current_ = {};
    for (const ChaosPoint& t : targets_) {
        current_.x += t.x / static_cast<double>(targets_.size());
        current_.y += t.y / static_cast<double>(targets_.size());
    }
    last_.reset();
    dots_.clear();
    counts_.assign(targets_.size(), 0);
}

void ChaosGame::setSetup(ChaosSetup setup)
{
    setup_ = std::move(setup);
    restart(seed_);
}

std::vector<ChaosPoint> ChaosGame::framed() const
{
    std::vector<ChaosPoint> points = targets_;
    if (setup_.maps)
        points.insert(points.end(), {{-1, -1}, {1, 1}});
    return points;
}

ChaosMove ChaosGame::move()
{
    const int n = static_cast<int>(targets_.size());
    if (!maps_.empty()) {
        // The map by its chance, as every face rolls a set's maps.
        const double roll = random_.unit();
        std::size_t i = 0;
        while (i + 1 < cumulative_.size() && roll >= cumulative_[i])
            ++i;
        ChaosMove m;
        m.target = static_cast<int>(i);
        m.face = m.target + 1;
        m.from = current_;
        const Vec2 to = maps_[i].apply({current_.x, current_.y});
        m.to = {to.x, to.y};
        current_ = m.to;
        ++counts_[i];
        dots_.push_back({static_cast<float>(m.to.x), static_cast<float>(m.to.y), static_cast<std::uint8_t>(m.target)});
        last_ = m;
        return m;
    }
    const int faces = dieFaces(n);
    const std::optional<int> forbidden = last_ ? forbiddenAfter(setup_, n, last_->target) : std::nullopt;
    ChaosMove m;
    for (;;) {
        m.face = static_cast<int>(random_.below(static_cast<std::uint32_t>(faces))) + 1;
        m.target = targetOfFace(m.face, n);
        if (m.target != forbidden)
            break;
        ++m.rethrows;
    }
    const ChaosPoint& t = targets_[static_cast<std::size_t>(m.target)];
    m.from = current_;
    m.to = {current_.x + setup_.ratio * (t.x - current_.x), current_.y + setup_.ratio * (t.y - current_.y)};
    current_ = m.to;
    ++counts_[static_cast<std::size_t>(m.target)];
    dots_.push_back({static_cast<float>(m.to.x), static_cast<float>(m.to.y), static_cast<std::uint8_t>(m.target)});
    last_ = m;
    return m;
}

void ChaosGame::play(std::int64_t moves)
{
    moves = std::min(moves, kMaxDots - static_cast<std::int64_t>(dots_.size()));
    // Room at least doubled, as "Hasta que pare" asks for a little more many times.
    const std::size_t needed = dots_.size() + static_cast<std::size_t>(std::max<std::int64_t>(moves, 0));
    if (needed > dots_.capacity())
        dots_.reserve(std::min(std::max(needed, 2 * dots_.capacity()), static_cast<std::size_t>(kMaxDots)));
    for (std::int64_t k = 0; k < moves; ++k)
        move();
}

double triangleAreaLeft(int levels) { return std::pow(0.75, levels); }

}  // namespace trevanos
