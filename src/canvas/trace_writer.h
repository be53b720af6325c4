#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "canvas/rgb.h"

namespace trevanos {

// Writes the calls made on a canvas as text, one call per line. The format is
// read by tests and tools, so it is fixed: whole numbers as integers, fractions
// with two decimals, colours as #RRGGBB, text quoted with \" and \\ escaped.
// A trace is whole or failed: a number it cannot write in that format, or a
// file that does not take the text, makes it fail, and nothing more is written.
class TraceWriter {
public:
    explicit TraceWriter(std::string& into) : text_(&into) {}
    explicit TraceWriter(std::FILE* into) : file_(into) {}
    ~TraceWriter() { flush(); }
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    TraceWriter& word(std::string_view w);
    TraceWriter& number(double v);
    TraceWriter& colour(Rgb c);
    TraceWriter& quoted(std::string_view text);
    void endLine();
    void flush();
    // Flushes, and for a file also the C library's buffer; true when the whole
    // trace got through.
    bool finish();
    // Why the trace failed, in the system's words; empty while it has not.
    const std::string& failure() const { return failure_; }

private:
    void put(char c) { buf_.push_back(c); }
    void fail(std::string why);

    std::string* text_ = nullptr;
    std::FILE* file_ = nullptr;
    std::string buf_;
    bool startOfLine_ = true;
    std::string failure_;
};

}  // namespace trevanos
