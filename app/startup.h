#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace trevanos {

class MainWindow;

// The windows the program starts with: the program's window, shown, and with
// a generator file from the command line (as a double click on one gives)
// "Haz tu fractal" on that file. The file is read before any window shows:
// one that is not a generator opens nothing, its one line goes to refuse,
// and the result is empty.
std::unique_ptr<MainWindow> startWindows(const QString& generatorFile,
                                         const std::function<void(const QString& line)>& refuse);

}  // namespace trevanos
