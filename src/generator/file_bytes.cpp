/*
 * Reads a file into memory only when its path names a regular file, checked with stat before
 * opening and with fstat once open, and reads at most maxBytes + 1 bytes. A failure comes back as
 * Unopened with its errno, or as NotAFile.
 */
#include "generator/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace trevanos {

FileBytes readRegularFile(const std::string& path, std::size_t maxBytes)
{
    FileBytes out;
    const auto unopened = [&](int error) {
        out.failure = FileBytes::Failure::Unopened;
        out.error = error;
        return out;
    };
    const auto notAFile = [&] {
        out.failure = FileBytes::Failure::NotAFile;
        return out;
    };
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return unopened(errno);
    if (!S_ISREG(info.st_mode))
        return notAFile();
    // O_NONBLOCK keeps the open from waiting where a pipe took the path's place between stat and
    // open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return unopened(errno);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return notAFile();
    }
    // Room for one byte more than allowed, so a file that fills it is known to be too big.
    out.bytes.assign(maxBytes + 1, '\0');
    std::size_t got = 0;
    while (got < out.bytes.size()) {
        const ssize_t n = ::read(fd, out.bytes.data() + got, out.bytes.size() - got);
        // A read cut short by a signal is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            // A failed read drops whatever was read before it.
            out.bytes.clear();
            return unopened(error);
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // Trimmed to the bytes actually read.
    out.bytes.resize(got);
    return out;
}

}  // namespace trevanos
