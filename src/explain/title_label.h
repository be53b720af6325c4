#pragma once

#include <string_view>

namespace trevanos {

// Where an explanation puts its figure's title: the title label of the window,
// or a trace line when nothing is shown.
class TitleLabel {
public:
    virtual ~TitleLabel() = default;
    virtual void setCaption(std::string_view caption) = 0;
};

// For a box drawn on its own, where no title label is shown.
class UnshownTitle : public TitleLabel {
public:
    void setCaption(std::string_view) override {}
};

}  // namespace trevanos
