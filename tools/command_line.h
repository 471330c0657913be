// Reading varnela-nm's options into the ten input texts.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace varnela::cli {

struct Options {
    // The ten texts in calculation order, defaulting to the window's start texts.
    std::array<std::string, 10> texts{"0,5", "0,05", "1,4", "35", "435",
                                      "200", "2,02", "0",   "0",  "4"};
    std::optional<std::string> outputFile;
    bool help = false;
};

// The options, or an error text for a usage error.
struct ParseResult {
    Options options;
    std::string error;
};

ParseResult parseCommandLine(const std::vector<std::string>& args);

extern const char* const kUsage;
extern const char* const kHelp;

} // namespace varnela::cli
