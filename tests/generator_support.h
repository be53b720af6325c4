#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "generator/generator_file.h"

inline const char* const kPresetFiles[] = {"copo.json",   "isla-cuadratica.json", "dragon.json",
                                           "levy.json",   "cesaro.json",          "minkowski.json",
                                           "peano.json",  "koch-cuadrada.json"};

// The generators shipped in examples/generators, read as the program reads them.
inline std::string presetText(const std::string& file)
{
    std::ifstream in(std::string(TREVANOS_GENERATORS) + "/" + file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline trevanos::Generator preset(const std::string& file)
{
    const trevanos::GeneratorRead read = trevanos::readGenerator(presetText(file));
    if (!read.generator)
        ADD_FAILURE() << file << ": " << read.message;
    return read.generator.value_or(trevanos::Generator{});
}

// A case's name as a test name: letters, digits and underscores.
inline std::string testName(std::string name)
{
    for (char& c : name)
        if (c == ' ' || c == '-' || c == '.')
            c = '_';
    return name;
}
