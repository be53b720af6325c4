/*
 * Enlarges a fixed set of pixel metrics and primitive elements by a window's factor, so that
 * indicators, button frames and focus marks grow with the form. Both overrides read the factor
 * through factorOf, from the top-level window's property. They pass straight to the base
 * QProxyStyle when the factor is 1 or the metric or element is not one of those chosen. Metrics
 * are multiplied and rounded. Primitives are drawn at the smaller size on a scaled painter, so
 * their line widths grow as well.
 */
#include "window/scaled_style.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>
#include <cmath>

namespace trevanos {

namespace {

// Without a widget, or without the property on its window, the factor is 1. A stored value below 1
// is raised to 1, so nothing is ever drawn smaller than the base style draws it.
double factorOf(const QWidget* widget)
{
    if (!widget)
        return 1.0;
    const QVariant factor = widget->window()->property(ScaledStyle::kFactorProperty);
    return factor.isValid() ? std::max(1.0, factor.toDouble()) : 1.0;
}

// Only indicator sizes, label spacings, focus-frame margins and the button margin are scaled;
// every other metric stays as the base style gives it.
bool scaled(QStyle::PixelMetric metric)
{
    switch (metric) {
    case QStyle::PM_ExclusiveIndicatorWidth:
    case QStyle::PM_ExclusiveIndicatorHeight:
    case QStyle::PM_IndicatorWidth:
    case QStyle::PM_IndicatorHeight:
    case QStyle::PM_RadioButtonLabelSpacing:
    case QStyle::PM_CheckBoxLabelSpacing:
    case QStyle::PM_FocusFrameHMargin:
    case QStyle::PM_FocusFrameVMargin:
    case QStyle::PM_ButtonMargin:
        return true;
    default:
        return false;
    }
}

bool scaled(QStyle::PrimitiveElement element)
{
    return element == QStyle::PE_IndicatorRadioButton || element == QStyle::PE_IndicatorCheckBox ||
           element == QStyle::PE_FrameFocusRect || element == QStyle::PE_PanelButtonCommand ||
           element == QStyle::PE_FrameDefaultButton;
}

}  // namespace

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    const double factor = factorOf(widget);
    if (factor == 1.0 || !scaled(metric))
        return base;
    // Rounded to the nearest pixel: a 13-pixel indicator at factor 1.5 gives 19.5, returned as 20.
    return static_cast<int>(std::lround(base * factor));
}

// The element as the base style draws it in a rectangle the factor times
// smaller, on a painter the factor times larger.
void ScaledStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    const double factor = factorOf(widget);
    // Without an option there is no rectangle to shrink, so the base style draws the element
    // unchanged.
    if (factor == 1.0 || !scaled(element) || !option) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // A copy of the option's own type: a style option has no virtual
    // destructor, so it is copied and dropped as what it is.
    const QRect r = option->rect;
    // The option arrives by value, so its rect changes without touching the caller's. For a 30×20
    // rect at factor 2, the copy gets a 15×10 rect at the origin. The painter, moved to the rect's
    // corner and scaled by 2, maps that back over the 30×20 area.
    const auto drawSmall = [&](auto small) {
        small.rect = QRect(0, 0, static_cast<int>(std::lround(r.width() / factor)),
                           static_cast<int>(std::lround(r.height() / factor)));
        // Saved and restored around the call, so the translation and scale never leak into the
        // caller's painter.
        painter->save();
        painter->translate(r.topLeft());
        painter->scale(factor, factor);
        QProxyStyle::drawPrimitive(element, &small, painter, widget);
        painter->restore();
    };
    // The most specific option type is copied, so its extra fields reach the base style along with
    // the new rect; any other option is copied as a plain QStyleOption.
    if (const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option))
        drawSmall(*focus);
    else if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
        drawSmall(*button);
    else
        drawSmall(*option);
}

}  // namespace trevanos
