/*
 * Finds the generator files offered as starting points. presetFolders lists candidate folders in
 * order of preference. presets takes the first folder that holds any .json file, orders its files
 * by lessonRank, and opens each one to read the name shown.
 */
#include "window/generator/generator_presets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

#include "export/generator_export.h"
#include "export/generator_words.h"
#include "generator/lesson_order.h"

namespace trevanos {

QStringList presetFolders()
{
    QStringList folders;
    const QString here = QCoreApplication::applicationDirPath();
#ifdef TREVANOS_BUILD_DIR
    // The program and its tests, run where they were built.
    const QString built = QDir(QStringLiteral(TREVANOS_BUILD_DIR)).canonicalPath();
    // The source tree's examples come first only when the program's folder lies inside the build
    // folder. The added slash keeps a build folder "/x/build" from matching "/x/build2".
    if (!built.isEmpty() && (QDir(here).canonicalPath() + QLatin1Char('/')).startsWith(built + QLatin1Char('/')))
        folders << QStringLiteral(TREVANOS_SOURCE_GENERATORS);
#endif
    // Next comes share/trevanos/generadores one level up from the program's folder, then every
    // such folder the system's data locations hold.
    folders << QDir(here).filePath(QStringLiteral("../share/trevanos/generadores"));
    folders << QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("trevanos/generadores"),
                                         QStandardPaths::LocateDirectory);
    return folders;
}

std::vector<Preset> presets()
{
    for (const QString& folder : presetFolders()) {
        // Files are listed by name first; a folder without any .json file is passed over for the
        // next.
        QStringList files = QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
        if (files.isEmpty())
            continue;
        // The sort is stable, so files of equal lesson rank keep their name order.
        std::stable_sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
            return lessonRank(a.toStdString()) < lessonRank(b.toStdString());
        });
        std::vector<Preset> out;
        for (const QString& file : files) {
            const QString path = QDir(folder).filePath(file);
            const GeneratorOpened opened = openGenerator(path);
            if (!opened.generator)
                continue;  // a broken file is no place to start from
            // A generator without a name of its own is listed by its file name less the last
            // suffix: "mi-copo.json" gives "mi-copo".
            out.push_back({path, opened.generator->name.empty() ? QFileInfo(file).completeBaseName()
                                                                  : QString::fromStdString(opened.generator->name)});
        }
        return out;
    }
    return {};
}

}  // namespace trevanos
