#pragma once
// The game's command line.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"

struct CommandLine {
    bool headless = false;
    bool help = false;
    std::string playFile;
    std::string saveFile;  // a saved game to start from
    std::optional<double> seconds;
    std::string screenshot;
    eng::EngineOptions engine;

    // Parses argv; on a bad argument returns nullopt and fills `error`.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args,
                                            std::string* error);
    static const char* Usage();
};
