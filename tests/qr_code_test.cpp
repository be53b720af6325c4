#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "logic/code_place.h"
#include "qrcode/qr_code.h"

namespace trevanos {
namespace {

// The code as a PGM picture, `scale` pixels a module, quiet zone included.
void writePgm(const QrCode& code, int scale, const std::filesystem::path& path)
{
    const int n = code.modulesWithQuietZone() * scale;
    std::ofstream out(path, std::ios::binary);
    out << "P5\n" << n << ' ' << n << "\n255\n";
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const int mx = x / scale - QrCode::kQuietZone;
            const int my = y / scale - QrCode::kQuietZone;
            const bool dark = mx >= 0 && my >= 0 && mx < code.size && my < code.size && code.at(mx, my);
            out.put(static_cast<char>(dark ? 0 : 255));
        }
}

// What zbarimg reads in a picture; empty where it reads nothing.
std::string decoded(const std::filesystem::path& path)
{
    const std::string command = "zbarimg --quiet --raw -Sdisable -Sqrcode.enable '" + path.string() + "' 2>/dev/null";
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, pipe))
            text += buffer;
        pclose(pipe);
    }
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

bool haveZbar() { return std::system("command -v zbarimg >/dev/null 2>&1") == 0; }

// Links as a class shares them: a short one, one with a name's escapes, and
// one as long as a pupil's 16-segment generator makes.
TEST(QrCode, DecodesBackToTheLinkAtEitherLevel)
{
    if (!haveZbar())
        GTEST_SKIP() << "zbarimg is not installed";
    const std::string long_link = "https://colegio.example.org/morvela/#g=" + std::string(940, 'a') + "Zz09";
    const std::string links[] = {
        "https://colegio.example.org/morvela/#f=dragon&n=10",
        "http://10.0.0.5:8080/m/#g=Mi%20copo%20%C3%B1%3Cb%3E&p=1.2,-3;4,5",
        long_link,
    };
    const auto dir = std::filesystem::temp_directory_path() / "trevanos-qr-test";
    std::filesystem::create_directories(dir);
    for (const std::string& link : links)
        for (QrLevel level : {QrLevel::L, QrLevel::M}) {
            const std::optional<QrCode> code = qrCode(link, level);
            ASSERT_TRUE(code) << link.size();
            EXPECT_EQ(code->dark.size(), std::size_t(code->size) * code->size);
            const auto path = dir / "code.pgm";
            writePgm(*code, 3, path);
            EXPECT_EQ(decoded(path), link) << "level " << int(level) << ", " << link.size() << " characters";
        }
    std::filesystem::remove_all(dir);
}

TEST(QrCode, RefusesWhatNoCodeHolds)
{
    EXPECT_FALSE(qrCode("", QrLevel::M));
    EXPECT_FALSE(qrCode(std::string(3000, 'x'), QrLevel::L));  // version 40-L holds 2953 bytes
    EXPECT_FALSE(screenCode(std::string(3000, 'x'), 200));
}

// M unless L's code is what stays within the modules a screen reads from the back.
TEST(QrCode, ScreenCodeTakesMUnlessItIsTooLarge)
{
    const std::string shortLink = "https://colegio.example.org/morvela/#f=dragon&n=10";
    const std::string longLink = "https://colegio.example.org/morvela/#g=" + std::string(400, 'q');
    const int m = qrCode(longLink, QrLevel::M)->modulesWithQuietZone();
    const int l = qrCode(longLink, QrLevel::L)->modulesWithQuietZone();
    ASSERT_LT(l, m);
    EXPECT_EQ(screenCode(shortLink, 100)->level, QrLevel::M);
    EXPECT_EQ(screenCode(longLink, m)->level, QrLevel::M);
    EXPECT_EQ(screenCode(longLink, m - 1)->level, QrLevel::L);
    // Even where neither fits, the smaller code is the better one.
    EXPECT_EQ(screenCode(longLink, 10)->level, QrLevel::L);
}

// The code's place on screens a class meets, for codes of short and long links.
TEST(CodePlace, BesideTheFigureWithModulesTheBackRowReads)
{
    struct Case {
        int width, height, modules, addressWidth;
        bool readable;
    };
    const Case cases[] = {
        {1920, 1080, 41, 500, true},   // a built-in figure's link, version 4
        {1920, 1080, 77, 500, true},   // a long link at L, version 13
        {1920, 1080, 113, 500, false}, // a pupil's longest generator: the largest module that fits
        {3840, 2160, 57, 900, true},
        {1024, 768, 49, 1200, true},   // a narrow screen and a long address
        {1280, 1024, 45, 300, true},
    };
    for (const Case& c : cases) {
        const CodePlace p = placeCode(c.width, c.height, c.modules, c.addressWidth);
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + std::to_string(c.modules));
        EXPECT_EQ(p.readableFromTheBack, c.readable);
        EXPECT_EQ(c.modules <= mostReadableModules(c.width, c.height), c.readable);
        if (c.readable) {
            EXPECT_GE(p.module, 0.01 * c.height);
        }
        EXPECT_EQ(p.side, p.module * c.modules);
        // On the screen, code and address, and the address line in the caption's font.
        EXPECT_GE(p.top, 0);
        EXPECT_LE(p.addressTop + p.addressHeight, c.height);
        EXPECT_GE(p.addressHeight, p.textPixels);
        EXPECT_LE(p.columnLeft + p.columnWidth, c.width);
        EXPECT_GE(p.left, p.columnLeft);
        EXPECT_LE(p.left + p.side, p.columnLeft + p.columnWidth);
        // The figure's room ends before the column starts.
        EXPECT_LE(c.width * (1 - 0.04 - p.share), p.columnLeft);
        EXPECT_GT(p.share, 0);
        EXPECT_LE(p.share, 0.6);
    }
}

}  // namespace
}  // namespace trevanos
