// Seeded random files of maps, valid and broken, through everything a set
// of maps goes through: a broken one is refused in one line; a valid one is
// drawn at its highest level, measured, box-counted, played and put on a
// worksheet. TREVANOS_FUZZ_MAPS sets how many files (a few dozen in a plain
// run; scripts/check's sanitized run draws thousands).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdlib>
#include <memory>
#include <string>

#include "canvas/null_surface.h"
#include "common/seeded_random.h"
#include "export/worksheet.h"
#include "fractal/maps_fractal.h"
#include "maps/chaos_points.h"
#include "maps/maps_file.h"

using namespace trevanos;

namespace {

int fileCount()
{
    const char* many = std::getenv("TREVANOS_FUZZ_MAPS");
    return many && std::atoi(many) > 0 ? std::atoi(many) : 40;
}

class FileMaker {
public:
    explicit FileMaker(std::uint64_t seed) : random_(seed) {}

    std::string file()
    {
        std::string text = R"({"formato": "trevanos-mapas", "version": 1, "nombre": "f", "mapas": [)";
        const std::uint32_t maps = chance(20) ? random_.below(19) : 1 + random_.below(5);
        const bool chances = chance(40);
        const bool colours = chance(30);
        for (std::uint32_t i = 0; i < maps; ++i) {
            text += std::string(i ? ", " : "") + "{\"origen\": " + pair(4) + ", \"lado1\": " + pair(0.8) +
                    ", \"lado2\": " + pair(0.8);
            if (chances && !chance(5))
                text += ", \"probabilidad\": " + (chance(90) ? std::to_string(1.0 / maps) : number(2));
            if (colours && !chance(5))
                text += chance(90) ? ", \"color\": \"#12ab9f\"" : ", \"color\": \"verde\"";
            text += "}";
        }
        text += "]}";
        // A few are spoilt: cut short, a byte changed, a field renamed.
        if (chance(10))
            text.resize(random_.below(static_cast<std::uint32_t>(text.size())));
        if (chance(10) && !text.empty())
            text[random_.below(static_cast<std::uint32_t>(text.size()))] = static_cast<char>(random_.below(256));
        if (chance(5))
            text.replace(text.find("lado1") == std::string::npos ? 0 : text.find("lado1"), 0, "x");
        return text;
    }

private:
    bool chance(std::uint32_t percent) { return random_.below(100) < percent; }

    // Mostly within ±scale, now and then far off or huge.
    std::string number(double scale)
    {
        if (chance(2))
            return chance(50) ? "1e999" : "-40";
        if (chance(5))
            return "0";
        return std::to_string((random_.unit() * 2 - 1) * scale);
    }
    std::string pair(double scale) { return "[" + number(scale) + ", " + number(scale) + "]"; }

    SeededRandom random_;
};

TEST(MapsFuzz, AnyMapsFileIsRefusedInOneLineOrDrawnMeasuredCountedAndSheeted)
{
    FileMaker maker(20261214);
    int accepted = 0;
    for (int k = 0; k < fileCount(); ++k) {
        const std::string text = maker.file();
        const MapsRead read = readMaps(text);
        if (!read.set) {
            ASSERT_FALSE(read.message.empty()) << text;
            ASSERT_EQ(read.message.find('\n'), std::string::npos) << read.message;
            continue;
        }
        ++accepted;
        SCOPED_TRACE(text);
        const auto fractal = std::make_shared<const MapsFractal>(*read.set);
        NullSurface canvas;
        fractal->draw(canvas, fractal->highest(), true);
        ASSERT_FALSE(fractal->measures().rows.empty());
        fractal->dimension();
        fractal->boxCount(fractal->countableLevel(fractal->highest(), 256), 256);
        // Every point inside the bounds the pictures are framed by.
        const Box b = attractorBounds(*read.set);
        const ChaosPoints points = chaosPoints(*read.set, static_cast<std::uint64_t>(k), 2000);
        const double slack = 1e-4 * std::max(1.0, b.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            ASSERT_GE(points.xy[2 * i], b.left - slack);
            ASSERT_LE(points.xy[2 * i], b.right + slack);
            ASSERT_GE(points.xy[2 * i + 1], b.bottom - slack);
            ASSERT_LE(points.xy[2 * i + 1], b.top + slack);
        }
        // A worksheet now and then: the slowest part.
        if (accepted % 8 == 1) {
            WorksheetRequest w;
            w.fractal = fractal;
            w.to = std::min(3, fractal->sheetHighest());
            w.from = 1;
            w.solutions = true;
            ASSERT_TRUE(worksheetPdf(w).startsWith("%PDF"));
        }
    }
    EXPECT_GT(accepted, fileCount() / 10);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
