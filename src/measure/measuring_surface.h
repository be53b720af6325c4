#pragma once

#include <cstdint>
#include <optional>
#include <unordered_set>

#include "canvas/surface.h"

namespace trevanos {

// A canvas that draws nothing and measures the strokes in the pen's colour:
// how many, how long together, the shortest, and the area their chain
// encloses. Frames and grids have colours of their own and are not counted.
// Runs of vertical lines one twip apart (Surface::ColumnRun), as the carpet
// is painted, are solid rectangles: the pen's fill and the white holes; a
// vertical line by itself is one of no width. Every line of a run counts as
// a stroke all the same.
class MeasuringSurface final : public Surface {
public:
    // With distinctOnly, a stroke over one already drawn (either way round) is
    // counted once: the tree walks every branch out and back.
    explicit MeasuringSurface(Rgb pen = kRed, bool distinctOnly = false);

    std::int64_t strokes() const { return strokes_; }      // every pen stroke drawn
    std::int64_t distinct() const { return distinct_; }    // those not drawn before
    double length() const { return length_; }              // of the distinct ones
    double shortest() const { return shortest_; }          // the shortest with any length; 0 if none
    // The area of the polygon the pen's strokes form in the order drawn, closed
    // from the last end back to the first start.
    double enclosed() const;

    // The rectangles painted line by line.
    std::int64_t penRectangles() const { return penRuns_.count; }
    double penArea() const { return penRuns_.area; }
    double penPerimeter() const { return penRuns_.perimeter; }
    std::int64_t holes() const { return whiteRuns_.count; }
    double holesArea() const { return whiteRuns_.area; }
    double holesPerimeter() const { return whiteRuns_.perimeter; }
    double smallestHole() const { return whiteRuns_.smallest; }
    // Ends the run still open; call once the figure is drawn.
    void endRuns() { endColumnRun(); }

protected:
    void onClear() override;
    void onDot(float, float, Ink) override {}
    void onLine(float x1, float y1, float x2, float y2, Ink ink) override;
    void onColumnRun(const ColumnRun& run) override;
    void onPrint(std::string_view, PrintMode) override {}

private:
    // Rectangles as wide as their lines lie apart from first to last.
    struct Rectangles {
        std::int64_t count = 0;
        double area = 0;
        double perimeter = 0;
        double smallest = 0;
        void add(double width, float y1, float y2);
    };

    void stroke(float x1, float y1, float x2, float y2);
    bool seenBefore(float x1, float y1, float x2, float y2);

    Rgb pen_;
    bool distinctOnly_;
    // Cleared by onClear.
    std::int64_t strokes_ = 0;
    std::int64_t distinct_ = 0;
    double length_ = 0;
    double shortest_ = 0;
    double twiceArea_ = 0;
    std::optional<std::pair<float, float>> first_;
    float lastX_ = 0, lastY_ = 0;
    Rectangles penRuns_;
    Rectangles whiteRuns_;
    std::unordered_set<std::uint64_t> seen_;
};

}  // namespace trevanos
