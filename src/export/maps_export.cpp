/*
 * Opens and saves map-set files for the interface. Each failure becomes one translated line in
 * which the path appears as shownPath writes it.
 */
#include "export/maps_export.h"

#include <QCoreApplication>
#include <QFile>

#include "export/generator_words.h"
#include "export/save_file.h"
#include "maps/maps_file.h"

namespace trevanos {

MapsOpened openMapSet(const QString& path)
{
    // The path is converted with QFile::encodeName, the local encoding for file names.
    MapsRead read = openMapsFile(QFile::encodeName(path).toStdString());
    if (read.set)
        return {read.set, {}};
    // For these two errors the message's first argument is replaced by the shown path.
    if (read.error == MapsFileError::Unopened || read.error == MapsFileError::NotAFile)
        read.why.args.front() = shownPath(path).toStdString();
    return {std::nullopt, generatorWords(read.why)};
}

QString saveMapSet(const MapSet& set, const QString& path)
{
    const QString why = writeFile(QByteArray::fromStdString(writeMaps(set)), path);
    // An empty result from writeFile means the write succeeded.
    return why.isEmpty() ? QString()
                         : QCoreApplication::translate("Generador", "No se pudo guardar el conjunto de mapas en «%1»: %2.")
                               .arg(shownPath(path), why);
}

}  // namespace trevanos
