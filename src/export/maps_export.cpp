#include "export/maps_export.h"

#include <QFile>

#include "export/generator_words.h"
#include "export/save_file.h"
#include "maps/maps_file.h"

namespace trevanos {

MapsOpened openMapSet(const QString& path)
{
    MapsRead read = openMapsFile(QFile::encodeName(path).toStdString());
    if (read.set)
        return {read.set, {}};
    if (read.error == MapsFileError::Unopened || read.error == MapsFileError::NotAFile)
        read.why.args.front() = shownPath(path).toStdString();
    return {std::nullopt, generatorWords(read.why)};
}

}  // namespace trevanos
