#pragma once

#include <QSize>
#include <functional>

class QWidget;

namespace trevanos {

// A form that grows with its window, as if seen closer: maximised on a large
// screen or a projector, its pictures and words read from the back. From the
// window's size against the form's first size, the largest growth at which
// the whole form still fits; `growBy` lays the form out at a growth, and is
// not called when the growth stays as `current`.
void growToFit(QWidget& window, QSize first, double current, const std::function<void(double)>& growBy);

}  // namespace trevanos
