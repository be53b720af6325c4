#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>

#include "window_fixture.h"
#include "support/by_code.h"

using namespace trevanos;
using namespace trevanos::test;

namespace {

// What the window should show, kept the simple way: the level as a number,
// bounded by the figure's maximum at once.
struct Model {
    int figura = 0;
    int level = 1;
    std::string caption = "1";
    int chosen = -1;

    void show(int l)
    {
        level = l;
        char text[16];
        std::snprintf(text, sizeof text, " %d", l);
        caption = text;
    }

    void apply(Press p)
    {
        const int maximum = figureByCode(figura)->maximum;
        switch (p.what) {
        case Click::Option:
            figura = chosen = p.code;
            show(1);
            break;
        case Click::Plus:
            show(std::min(level + 1, maximum));
            break;
        case Click::Minus:
            if (level > 1)
                show(level - 1);
            break;
        }
    }
};

}  // namespace

// Random clicks, more often "+" than the rest so that high levels are reached,
// each one checked against the model: the caption, the option selected, the
// figure drawn and one redraw per click.
TEST(WindowModel, ThousandsOfRandomClicksAgreeWithTheModel)
{
    ShownWindow w;
    Model model;
    std::mt19937 random(20261213);
    std::discrete_distribution<int> kind({2, 5, 3});  // option, "+", "-"
    std::uniform_int_distribution<int> figure(0, 7);

    for (int i = 0; i < 3000; ++i) {
        const int k = kind(random);
        const Press p = k == 0 ? Press{Click::Option, figure(random)} : Press{k == 1 ? Click::Plus : Click::Minus};
        const int clears = w.tap.print().clears;
        press(w.window, p);
        model.apply(p);

        const std::string at = "click " + std::to_string(i);
        ASSERT_EQ(w.levelText().toStdString(), model.caption) << at;
        ASSERT_EQ(w.checkedOption(), model.chosen) << at;
        ASSERT_EQ(w.window.logic().figura().code(), model.figura) << at;
        const int nivel = w.window.logic().nivel().value();
        ASSERT_GE(nivel, 1) << at;
        ASSERT_LE(nivel, figureByCode(model.figura)->maximum) << at;
        ASSERT_EQ(nivel, model.level) << at;
        ASSERT_EQ(w.tap.print().clears, clears + 1) << at;
        const Print& expected = expectedPrint(model.figura, model.level);
        ASSERT_EQ(w.tap.print().calls, expected.calls) << at;
        ASSERT_EQ(w.tap.print().hash, expected.hash) << at;
    }
}
