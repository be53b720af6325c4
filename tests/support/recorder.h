#pragma once

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "canvas/surface.h"
#include "common/int16.h"
#include "figures/figure_table.h"

namespace trevanos::test {

struct Point {
    float x;
    float y;
    friend bool operator==(Point, Point) = default;
    friend std::ostream& operator<<(std::ostream& os, Point p) { return os << "(" << p.x << ", " << p.y << ")"; }
};

struct Stroke {
    Point from;
    Point to;
    Rgb colour;
    bool given;     // the call named its colour
    bool relative;
    int width;

    bool inPen() const { return !given; }
    double length() const { return std::hypot(to.x - from.x, to.y - from.y); }
};

struct Dot {
    Point at;
    Rgb colour;
    bool given;
    int width;
};

// Keeps every call as geometry, so tests can ask where a figure went.
class Recorder : public Surface {
public:
    explicit Recorder(Rgb pen = kRed) : Surface(pen) {}

    int clears = 0;
    std::vector<Stroke> strokes;
    std::vector<Dot> dots;

    // The strokes drawn in the pen colour: the curve itself, without frames,
    // grids or holes, which all name their colour.
    std::vector<Stroke> penStrokes() const
    {
        std::vector<Stroke> out;
        std::copy_if(strokes.begin(), strokes.end(), std::back_inserter(out),
                     [](const Stroke& s) { return s.inPen(); });
        return out;
    }

    // The path of the pen-colour strokes: the start point, then every end point.
    std::vector<Point> penPath() const
    {
        std::vector<Point> out;
        for (const Stroke& s : penStrokes()) {
            if (out.empty())
                out.push_back(s.from);
            out.push_back(s.to);
        }
        return out;
    }

protected:
    void onClear() override { ++clears; }
    void onDot(float x, float y, Ink ink) override { dots.push_back({{x, y}, ink.colour(), ink.given(), drawWidth()}); }
    void onLine(float x1, float y1, float x2, float y2, Ink ink) override
    {
        strokes.push_back({{x1, y1}, {x2, y2}, ink.colour(), ink.given(), false, drawWidth()});
    }
    void onRelativeLine(float x1, float y1, float, float, float x2, float y2, Ink ink) override
    {
        strokes.push_back({{x1, y1}, {x2, y2}, ink.colour(), ink.given(), true, drawWidth()});
    }
    void onPrint(std::string_view, PrintMode) override {}
};

struct Extent {
    float minX, maxX, minY, maxY;
    friend bool operator==(const Extent&, const Extent&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Extent& e)
    {
        return os << "x " << e.minX << ".." << e.maxX << ", y " << e.minY << ".." << e.maxY;
    }
};

inline Extent extentOf(const std::vector<Point>& points)
{
    Extent e{points.front().x, points.front().x, points.front().y, points.front().y};
    for (Point p : points) {
        e.minX = std::min(e.minX, p.x);
        e.maxX = std::max(e.maxX, p.x);
        e.minY = std::min(e.minY, p.y);
        e.maxY = std::max(e.maxY, p.y);
    }
    return e;
}

// The figure as the window's redraw draws it at a level the user can choose.
inline Recorder drawn(int code, int level)
{
    Recorder r;
    Int16 rumbo = 0;
    drawFigure(*figureByCode(code), r, rumbo, level);
    return r;
}

}  // namespace trevanos::test
