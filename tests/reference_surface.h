#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

#include "canvas/surface.h"

namespace trevanos::test {

// The raster surface's pixel rules written as plainly as they read, for a
// differential test: every line walks its whole length, every wide stroke
// tests every pixel centre near it, nothing is skipped or remembered but the
// polyline the joins need. Slow, and meant to be obviously right. A run of
// vertical lines one twip apart is its lines, and every twip it stands for
// filled on their rows.
class ReferenceSurface final : public Surface {
public:
    struct View {
        int width;  // device pixels
        int height;
        double scale;  // device pixels per 15 twips
        double originX = 0;  // twips
        double originY = 0;
        double penScale = 0;  // 0: the scale
    };
    ReferenceSurface(const View& view, Rgb background, Rgb foreColor);

    QImage image() const;

protected:
    void onClear() override;
    void onDot(float x, float y, Ink ink) override;
    void onLine(float x1, float y1, float x2, float y2, Ink ink) override;
    void onColumnRun(const ColumnRun& run) override;
    void onDrawWidth(int pixels) override;
    void onDrawStyle(int style) override;
    void onPrint(std::string_view text, PrintMode mode) override;

private:
    struct Pixel {
        long long x;
        long long y;
        bool operator==(const Pixel&) const = default;
    };
    struct Ends {
        bool any = false;
        Pixel first{};
        Pixel last{};
    };

    double deviceX(double t) const;
    double deviceY(double t) const;
    void paint(long long x, long long y, std::uint32_t colour);
    void penAt(long long x, long long y, std::uint32_t colour);
    Ends thinLine(double ax, double ay, double bx, double by, std::uint32_t colour);
    void wideLine(double ax, double ay, double bx, double by, bool axis, std::uint32_t colour);
    void dottedLine(double ax, double ay, double bx, double by, std::uint32_t colour);
    void join(float x1, float y1, float x2, float y2, const Ends& line, bool cornerSide, Pixel meeting,
              std::uint32_t colour);
    void endPolyline() { polyline_ = {}; }

    View view_;
    std::uint32_t background_;
    int pen_ = 1;  // device pixels
    std::vector<std::uint32_t> pixels_;
    struct {
        bool open = false;  // whether a line from (x, y) continues it
        float x = 0;
        float y = 0;
        bool painted = false;
        Pixel last{};
        bool corner = false;
    } polyline_;
};

}  // namespace trevanos::test
