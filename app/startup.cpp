/*
 * Reads the optional generator file before any window exists, so a bad file is reported through
 * refuse and yields null with nothing shown. Otherwise it shows the main window and, when a
 * generator was read, opens the generator window with that generator loaded.
 */
#include "startup.h"

#include "export/generator_export.h"
#include "window/generator/generator_action.h"
#include "window/generator/generator_editor.h"
#include "window/generator/generator_window.h"
#include "window/main_window.h"

namespace trevanos {

std::unique_ptr<MainWindow> startWindows(const QString& generatorFile,
                                         const std::function<void(const QString& line)>& refuse)
{
    std::optional<Generator> generator;
    if (!generatorFile.isEmpty()) {
        GeneratorOpened opened = openGenerator(generatorFile);
        if (!opened.generator) {
            refuse(opened.error);
            return nullptr;
        }
        generator = std::move(opened.generator);
    }
    auto window = std::make_unique<MainWindow>();
    window->show();
    if (generator) {
        GeneratorWindow& editor = window->generatorAction().openWindow();
        editor.editor().replace(*generator);
        // Opened, not changed: Ctrl+Z has nothing to take back.
        editor.forgetChanges();
    }
    return window;
}

}  // namespace trevanos
