#pragma once

#include <QFont>

namespace trevanos {

// The program asks for the fonts of its design (Arial, Times New Roman, Book
// Antiqua, MS Sans Serif). Where a system lacks one, Qt is told to use a
// metric-compatible family instead, so text keeps its width everywhere.
// Call once after the application object exists.
void installFontSubstitutes();

// The explanation box's font: Arial 9 pt.
QFont boxFont();

}  // namespace trevanos
