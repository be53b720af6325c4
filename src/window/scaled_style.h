#pragma once

#include <QProxyStyle>

namespace trevanos {

// The window's style when its form grows: the option buttons' circles, the
// buttons' frames and the focus marks drawn as at the design size and
// enlarged by the form's factor, lines and all, as the fonts and places are.
// It reads the factor from the window's property kFactorProperty; at 1, or
// without it, every call is the base style's own.
class ScaledStyle : public QProxyStyle {
    Q_OBJECT

public:
    static constexpr const char* kFactorProperty = "formFactor";

    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace trevanos
