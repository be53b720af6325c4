#pragma once

#include <QString>
#include <memory>

class QWidget;

namespace trevanos {

// The questions "Haz tu fractal" asks, behind one interface so that tests
// answer them without a dialog waiting.
class GeneratorDialogs {
public:
    virtual ~GeneratorDialogs() = default;
    // A generator file to open, from the folder given; empty when the user gives up.
    virtual QString askOpenPath(QWidget* parent, const QString& folder) = 0;
    // Where to save, from the path suggested, with filter naming the kinds of
    // file; empty when the user gives up.
    virtual QString askSavePath(QWidget* parent, const QString& title, const QString& suggested,
                                const QString& filter) = 0;
    virtual void showError(QWidget* parent, const QString& title, const QString& message) = 0;
};

// Qt's file dialogs and message box.
std::unique_ptr<GeneratorDialogs> standardGeneratorDialogs();

}  // namespace trevanos
