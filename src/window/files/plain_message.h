#pragma once

#include <QString>

class QWidget;

namespace trevanos {

// A warning in a box, its text shown as it is: a name or a path in it that
// holds "<h1>" or "<font>" is read, not laid out, and its control and bidi
// characters are escaped line by line.
void showPlainWarning(QWidget* parent, const QString& title, const QString& message);

}  // namespace trevanos
