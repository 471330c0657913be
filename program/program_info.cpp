/*
 * Answers help and version requests by plain search, before any option needs parsing.
 */
#include "program_info.h"

#include <algorithm>

#include "varnela_version.h"

namespace varnela::cli {

InfoRequest infoRequest(const std::vector<std::string>& args) {
    const auto has = [&](std::string_view a) {
        // Whole arguments must match: "--help=x" asks for nothing here.
        return std::find(args.begin(), args.end(), a) != args.end();
    };
    if (has("--help") || has("-h")) return InfoRequest::help;
    if (has("--version")) return InfoRequest::version;
    return InfoRequest::none;
}

std::string versionText(std::string_view program) {
    // Both macros must be string literals, as they join their neighbours at compile time.
    return std::string(program) + " (" VARNELA_NAME ") " VARNELA_VERSION "\n";
}

} // namespace varnela::cli
