#pragma once

#include <string_view>
#include <vector>

// The example generators, put into the build from examples/generators.
struct EmbeddedFile {
    std::string_view name;
    std::string_view bytes;
};
const std::vector<EmbeddedFile>& embeddedPresets();
