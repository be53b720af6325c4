#pragma once

#include "canvas/trace_writer.h"
#include "explain/title_label.h"

namespace trevanos {

// The title label as a line of the trace, so that a trace shows when the title
// is set among the box's calls.
class TraceTitle : public TitleLabel {
public:
    explicit TraceTitle(TraceWriter& out) : out_(out) {}
    void setCaption(std::string_view caption) override { out_.word("title").quoted(caption).endLine(); }

private:
    TraceWriter& out_;
};

}  // namespace trevanos
