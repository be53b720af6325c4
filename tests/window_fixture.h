#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <cctype>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "figures/figure_table.h"
#include "window/canvas/canvas_widget.h"
#include "window/main_window.h"
#include "support/row_name.h"
#include "support/by_code.h"

namespace trevanos::test {

// What is on a canvas since it was last cleared, as a count of calls and a hash
// of every coordinate and colour, and how often it has been cleared in all. A
// figure drawn twice the same way gives the same print; any stroke out of place
// changes it. Cheap enough for the carpet's million strokes.
struct Print {
    int clears = 0;
    std::size_t calls = 0;
    std::uint64_t hash = 0;
};

class PrintSurface : public Surface {
public:
    explicit PrintSurface(Rgb pen = kRed) : Surface(pen) {}

    const Print& print() const { return print_; }

protected:
    void onClear() override
    {
        ++print_.clears;
        print_.calls = 0;
        print_.hash = 1469598103934665603ull;
    }
    void onDot(float x, float y, Ink ink) override { mix('d', {x, y}, ink); }
    void onLine(float x1, float y1, float x2, float y2, Ink ink) override { mix('l', {x1, y1, x2, y2}, ink); }
    void onRelativeLine(float x1, float y1, float, float, float x2, float y2, Ink ink) override
    {
        mix('r', {x1, y1, x2, y2}, ink);
    }
    void onDrawWidth(int pixels) override { mix('w', {static_cast<float>(pixels)}, {kBlack, false}); }
    void onDrawStyle(int style) override { mix('s', {static_cast<float>(style)}, {kBlack, false}); }
    void onPrint(std::string_view, PrintMode) override {}

private:
    void mix(char op, std::initializer_list<float> values, Ink ink)
    {
        ++print_.calls;
        const auto byte = [this](std::uint64_t b) { print_.hash = (print_.hash ^ b) * 1099511628211ull; };
        byte(static_cast<unsigned char>(op));
        for (float v : values) {
            const auto whole = static_cast<std::int64_t>(v * 100.0f);
            for (int i = 0; i < 8; ++i)
                byte(static_cast<std::uint64_t>(whole >> (8 * i)) & 0xFF);
        }
        byte(ink.given());
        byte(ink.colour().r);
        byte(ink.colour().g);
        byte(ink.colour().b);
    }

    Print print_;
};

// The print of a figure drawn straight from the figure table on a fresh canvas.
inline const Print& expectedPrint(int code, int level)
{
    static std::map<std::pair<int, int>, Print> cache;
    auto [it, fresh] = cache.try_emplace({code, level});
    if (fresh) {
        PrintSurface s;
        s.cls();
        Int16 rumbo = 0;
        drawFigure(*figureByCode(code), s, rumbo, level);
        it->second = s.print();
    }
    return it->second;
}

// The window on the offscreen platform, shown, with its figure canvas watched.
struct ShownWindow {
    PrintSurface tap;
    MainWindow window{1.0, &tap};
    std::vector<std::string> captions;  // every caption written, in order

    ShownWindow()
    {
        auto show = window.logic().onLevelCaption;
        window.logic().onLevelCaption = [this, show](std::string_view c) {
            captions.emplace_back(c);
            show(c);
        };
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
    }

    QString levelText() const { return window.levelDisplay()->text(); }
    QString titleText() const { return window.findChild<QLabel*>(QStringLiteral("Label1"))->text(); }
    int checkedOption() const
    {
        for (int code = 0; code < 8; ++code)
            if (window.optionButton(byCode(code))->isChecked())
                return code;
        return -1;
    }
};

enum class Click { Option, Plus, Minus };

struct Press {
    Click what;
    int code = -1;  // the option's figure
};

inline constexpr Press kPlus{Click::Plus};
inline constexpr Press kMinus{Click::Minus};
constexpr Press option(int code) { return {Click::Option, code}; }

inline void press(MainWindow& w, Press p)
{
    QAbstractButton* b = p.what == Click::Option ? w.optionButton(byCode(p.code))
                         : p.what == Click::Plus ? w.plusButton()
                                                 : w.minusButton();
    QTest::mouseClick(b, Qt::LeftButton);
}

inline bool allOf(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != (colour & 0xFFFFFF))
                return false;
    return true;
}

}  // namespace trevanos::test
