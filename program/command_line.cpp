/*
 * Splits a command line into options and plain items, kept in the order given, and checks that the
 * output does not name an input. Both steps report bad usage by throwing UsageError, which
 * usageErrorText turns into the usage text followed by the message.
 */
#include "command_line.h"

#include <sys/stat.h>

#include <algorithm>

namespace varnela::cli {

Arguments parseArguments(const std::vector<std::string>& args, std::span<const KnownOption> known) {
    Arguments parsed;
    // The help wins over everything else on the line, wherever it stands.
    parsed.help = std::any_of(args.begin(), args.end(),
                              [](const std::string& a) { return a == "--help" || a == "-h"; });
    if (parsed.help) return parsed;
    for (std::size_t k = 0; k < args.size(); ++k) {
        std::string name = args[k];
        // A lone "-" is too short to be an option, so it becomes a plain item with an empty name.
        if (name.size() < 2 || name[0] != '-') {
            parsed.items.push_back({{}, name});
            continue;
        }
        std::string value;
        // Kept apart from value so that "--name=" counts as giving an empty value.
        bool hasValue = false;
        // Only "--" names split, at the first '=': "--a=b=c" gives "--a" and "b=c", while "-a=b"
        // is looked up whole.
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
            hasValue = true;
        }
        const auto match = std::find_if(known.begin(), known.end(),
                                        [&](const KnownOption& s) { return s.name == name; });
        if (match == known.end()) throw UsageError("unknown option '" + name + "'");
        if (!match->takesValue) {
            if (hasValue) throw UsageError("option '" + name + "' takes no value");
        } else if (!hasValue) {
            if (k + 1 >= args.size()) throw UsageError("option '" + name + "' needs a value");
            // Takes the next argument even if it starts with '-'; the increment keeps the loop
            // from reading it again.
            value = args[++k];
        }
        parsed.items.push_back({name, value});
    }
    return parsed;
}

std::string usageErrorText(std::string_view program, const UsageError& error,
                           std::string_view usage) {
    return std::string(usage) + '\n' + std::string(program) + ": " + error.what() + '\n';
}

void refuseOutputNamingAnInput(const std::optional<std::string>& output,
                               const std::vector<std::string>& inputs) {
    if (!output || *output == "-") return;
    struct stat out {};
    const bool outExists = ::stat(output->c_str(), &out) == 0;
    for (const std::string& input : inputs) {
        if (input == "-") continue;
        struct stat in {};
        // Device and inode numbers catch one file reached by two spellings or a link; an output
        // that does not exist yet can match only by its text.
        const bool same = input == *output || (outExists && ::stat(input.c_str(), &in) == 0 &&
                                               in.st_dev == out.st_dev && in.st_ino == out.st_ino);
        if (same) throw UsageError("-o names the input " + input);
    }
}

} // namespace varnela::cli
