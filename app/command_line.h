#pragma once

#include <optional>

#include <QString>

// Answers --help and --version, and refuses in one line what the window does
// not take, before anything needs a display; Qt's own options (-platform,
// -display, -style...) are let through to the application object. Returns
// the exit code when the program is to stop there. A generator file given
// (a name ending in .json, as a double click on one gives) goes to file.
std::optional<int> answerCommandLine(int argc, char* argv[], QString* file = nullptr);
