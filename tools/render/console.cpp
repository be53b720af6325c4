/*
 * Prints the command's output and its one-line errors, escaping bytes and control characters that
 * could break a line, and keeps closed standard streams occupied. main is meant to call
 * holdClosedStandardStreams before anything else opens a file. printOut reports a failed write
 * through printError and turns it into exit code 2.
 */
#include "console.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace trevanos {

namespace {

constexpr const char* kPrefix = "trevanos-render: ";

// Upper-case hex after the escape, zero-padded to the given width: ("\\x", 0xE9, 2) gives "\xE9"
// and ("\\x", 0x0A, 2) gives "\x0A".
QString hex(const char* escape, unsigned value, int digits)
{
    return QLatin1String(escape) + QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

}  // namespace

void holdClosedStandardStreams()
{
#ifdef Q_OS_UNIX
    // Descriptors are checked from 0 upward, so any lower one is already open, either as given or
    // held by an earlier pass, and open() can only land on the current one.
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            // open() takes the lowest free descriptor, which is this one.
            const int held = ::open("/dev/null", O_RDONLY);
            (void)held;
        }
    }
#endif
}

QString escapedBytes(const QByteArray& bytes)
{
    QString out;
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        // Only 0x20..0x7E pass as they are, so a byte such as 0x7F or 0xC3 becomes \x7F or \xC3.
        if (u >= 0x20 && u < 0x7f)
            out += QLatin1Char(b);
        else
            out += hex("\\x", u, 2);
    }
    return out;
}

void printError(const QString& message)
{
    std::fprintf(stderr, "%s%s\n", kPrefix, escapedControls(message).toUtf8().constData());
    std::fflush(stderr);
}

int printOut(const QByteArray& text)
{
    // errno is cleared first so that, after a failure, zero means the stream failed without the
    // system naming a cause.
    errno = 0;
    if (std::fwrite(text.constData(), 1, size_t(text.size()), stdout) == size_t(text.size()) &&
        std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    const int error = errno;
    printError(Render::tr("no se puede escribir en la salida estándar: %1")
                   .arg(error ? QString::fromStdString(std::generic_category().message(error))
                              : Render::tr("el flujo ha fallado")));
    return 2;
}

}  // namespace trevanos
