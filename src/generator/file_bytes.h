#pragma once

#include <cstddef>
#include <string>

namespace trevanos {

// A file a pupil brings, read only where its path names a regular file (a
// folder, a pipe or a device is refused before it is opened, and again once
// open, in case the name changed hands between), and at most maxBytes + 1
// bytes of it: one more than a file may take tells one too big without
// reading all of it.
struct FileBytes {
    enum class Failure { None, Unopened, NotAFile };
    Failure failure = Failure::None;
    int error = 0;  // errno, where it could not be opened or read
    std::string bytes;
};

FileBytes readRegularFile(const std::string& path, std::size_t maxBytes);

}  // namespace trevanos
