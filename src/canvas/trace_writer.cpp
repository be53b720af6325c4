/*
 * Builds the trace in buf_ a word at a time, with a space before every word except the first on a
 * line. The text goes to the string or file at a line end once 64 KiB have gathered, at finish, or
 * on destruction. The first failure is kept; it empties the buffer, and every later flush discards
 * its text.
 */
#include "canvas/trace_writer.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>

namespace trevanos {

namespace {
constexpr std::size_t kFlushAt = 1 << 16;
}

TraceWriter& TraceWriter::word(std::string_view w)
{
    if (!startOfLine_)
        put(' ');
    startOfLine_ = false;
    buf_.append(w);
    return *this;
}

TraceWriter& TraceWriter::number(double v)
{
    char digits[32];
    std::to_chars_result r;
    // Whole values below 1e15 print as integers and others with two decimals: 30.0 gives 30, and
    // 7.5 gives 7.50.
    if (v == std::floor(v) && std::abs(v) < 1e15)
        r = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(v));
    else
        r = std::to_chars(digits, digits + sizeof digits, v, std::chars_format::fixed, 2);
    // A value too long for 32 characters in fixed form, such as 1e40, fails the trace.
    if (r.ec != std::errc()) {
        // Said in the shortest form, which always fits.
        r = std::to_chars(digits, digits + sizeof digits, v);
        fail("the number " + std::string(digits, r.ec == std::errc() ? r.ptr : digits) +
             " is too long for the trace");
        return *this;
    }
    return word(std::string_view(digits, static_cast<std::size_t>(r.ptr - digits)));
}

TraceWriter& TraceWriter::colour(Rgb c)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    const char text[7] = {'#', kHex[c.r >> 4], kHex[c.r & 15], kHex[c.g >> 4],
                          kHex[c.g & 15], kHex[c.b >> 4], kHex[c.b & 15]};
    return word(std::string_view(text, sizeof text));
}

TraceWriter& TraceWriter::quoted(std::string_view text)
{
    // The opening quote starts a word; the text and the closing quote follow with no space, so
    // text with spaces stays one token.
    word("\"");
    for (char c : text) {
        if (c == '"' || c == '\\')
            put('\\');
        put(c);
    }
    put('"');
    return *this;
}

void TraceWriter::endLine()
{
    put('\n');
    startOfLine_ = true;
    if (buf_.size() >= kFlushAt)
        flush();
}

void TraceWriter::flush()
{
    if (failure_.empty()) {
        if (text_)
            text_->append(buf_);
        else if (file_ && std::fwrite(buf_.data(), 1, buf_.size(), file_) != buf_.size())
            fail(std::generic_category().message(errno));
    }
    buf_.clear();
}

bool TraceWriter::finish()
{
    flush();
    // fflush pushes out the C library's buffer, and ferror also catches write errors from earlier.
    if (file_ && failure_.empty() && (std::fflush(file_) != 0 || std::ferror(file_)))
        fail(std::generic_category().message(errno));
    return failure_.empty();
}

void TraceWriter::fail(std::string why)
{
    if (failure_.empty())
        failure_ = std::move(why);
    buf_.clear();
}

}  // namespace trevanos
