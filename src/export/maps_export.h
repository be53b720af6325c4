#pragma once

#include <QString>
#include <optional>

#include "maps/map_set.h"

namespace trevanos {

// A set of maps read from its file as every face opens one, or the one line
// in the language spoken that says why not, its path shown as paths are.
struct MapsOpened {
    std::optional<MapSet> set;
    QString error;
};
MapsOpened openMapSet(const QString& path);
// Writes the set's file; an empty string, or the one line that says why not.
QString saveMapSet(const MapSet& set, const QString& path);

}  // namespace trevanos
