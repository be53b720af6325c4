#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace trevanos {

// A generator file a pupil can start from.
struct Preset {
    QString path;
    QString name;  // its own name as the file writes it, or the file's name
};

// The folders the presets are looked for in: the installed examples
// (share/trevanos/generadores beside the program and in the system's data
// folders) and, run from its build folder, the source tree's.
QStringList presetFolders();

// The presets of the first folder that has any: the program's own in the
// order the lessons take them, then any other file there by name.
std::vector<Preset> presets();

}  // namespace trevanos
