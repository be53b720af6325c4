#include <QStyle>
#include <gtest/gtest.h>

#include "window_fixture.h"

namespace trevanos::test {
namespace {

// The option buttons' circles and the focus marks grow with the form, as
// its places and fonts do, and are the style's own at the design size.
TEST(WindowScaledStyle, MarksGrowWithTheForm)
{
    ShownWindow shown;
    QWidget* option = shown.window.optionButton(byCode(3));
    QStyle* style = option->style();
    const int circle = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option);
    const int focus = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option);
    const int plain = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, nullptr);
    EXPECT_EQ(circle, plain);
    shown.window.resize(shown.window.size() * 2);
    ASSERT_DOUBLE_EQ(shown.window.formFactor(), 2.0);
    EXPECT_EQ(style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option), 2 * circle);
    EXPECT_EQ(style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option), 2 * focus);
}

}  // namespace
}  // namespace trevanos::test
