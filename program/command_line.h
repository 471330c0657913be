// Reading a command line: options with values, positional arguments, and the usage error.
// Shared by varnela-nm and varnela-report.
#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace varnela::cli {

// A command line that cannot be read: exit status 2 with the usage text.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct KnownOption {
    std::string_view name; // "--fck", "-o"
    bool takesValue = true;
};

// One argument in command-line order: an option with its value (empty for a flag), or a
// positional argument (empty name).
struct Argument {
    std::string name;
    std::string value;
};

struct Arguments {
    std::vector<Argument> items;
    bool help = false; // --help or -h stood anywhere on the line
};

// Values follow as the next argument or after '=' ("--fck 30", "--fck=30"). "--help" or "-h"
// anywhere on the line asks for the help and nothing else is checked. A lone "-" is a
// positional argument (standard input). Raises UsageError for an unknown option or a missing
// value.
Arguments parseArguments(const std::vector<std::string>& args, std::span<const KnownOption> known);

// What a usage error prints on standard error: the usage, then "PROGRAM: message" as the last
// line, so that the message is where a script looks for it.
std::string usageErrorText(std::string_view program, const UsageError& error,
                           std::string_view usage);

// Refuses an output that is one of the inputs (the same path, or the same file by device and
// inode), before anything is read: writing it would replace the input. "-" (standard input or
// output) is never the same file. Raises UsageError "-o names the input FILE".
void refuseOutputNamingAnInput(const std::optional<std::string>& output,
                               const std::vector<std::string>& inputs);

} // namespace varnela::cli
