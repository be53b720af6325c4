/*
 * Reads a preset file whole into a string and parses it as a generator, throwing with the file
 * name and the parser's message when no generator comes back.
 */
#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "generator/generator_file.h"

// A preset generator from the examples folder the package installs.
inline trevanos::Generator loadPreset(const std::string& file)
{
    std::ifstream in(std::string(TREVANOS_GENERATORS) + "/" + file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    trevanos::GeneratorRead read = trevanos::readGenerator(text.str());
    if (!read.generator)
        throw std::runtime_error(file + ": " + read.message);
    return *read.generator;
}
