#include "load_options.h"

#include <iterator>

#include "engine_error.h"
#include "input_file.h"
#include "load_table.h"

namespace varnela::cli {
namespace {

// "FILE:LINE: what is wrong" for a table, "--load 'TEXT': what" for one case.
[[noreturn]] void rethrowWithPlace(const LoadTableError& e, const std::string& place) {
    if (e.line() == 0) throw EngineError(place + ": " + e.what());
    throw EngineError(place + ":" + std::to_string(e.line()) + ": " + e.what());
}

} // namespace

std::vector<KnownOption> loadOptions() {
    return {{"--load", true}, {"--loads", true}};
}

bool isLoadOption(const Argument& argument) {
    return argument.name == "--load" || argument.name == "--loads";
}

std::vector<LoadCase> readLoadOptions(const std::vector<Argument>& loadArguments) {
    std::vector<LoadCase> loads;
    for (const Argument& a : loadArguments) {
        try {
            if (a.name == "--load") {
                loads.push_back(readLoadCase(a.value, loads.size() + 1));
            } else {
                std::vector<LoadCase> table =
                    readLoadTable(readTableFile(a.value, kMaxTableLineBytes));
                loads.insert(loads.end(), std::make_move_iterator(table.begin()),
                             std::make_move_iterator(table.end()));
            }
        } catch (const LoadTableError& e) {
            rethrowWithPlace(e, a.name == "--load" ? "--load '" + a.value + "'"
                                                   : (a.value == "-" ? "standard input" : a.value));
        }
    }
    return loads;
}

const char* const kLoadOptionsHelp =
    "  --load \"NAME;NEd;MEd\"   one case; repeatable\n"
    "  --loads FILE           a table of cases, one \"NAME;NEd;MEd\" per line, fields\n"
    "                         separated by ';' or a TAB, decimal comma or point, an\n"
    "                         optional header line, '#' comments and blank lines\n"
    "                         ignored; '-' reads standard input\n"
    "                         Either may give the end moments of the member in two\n"
    "                         planes instead of MEd:\n"
    "                         \"NAME;NEd;My,top;My,bottom;Mz,top;Mz,bottom\" (end moments\n"
    "                         of one sign: single curvature)\n";

const char* const kReportOptionsHelp =
    "  --no-min-eccentricity  use MEd as given; by default a compressive NEd acts at\n"
    "                         least at e0 = max(D/30, 20 mm) (EN 1992-1-1, 6.1(4))\n"
    "  --format F             text (default), csv (';', decimal comma) or json\n"
    "  -o FILE                write to FILE, whole or not at all\n"
    "  --help, -h             this text\n";

} // namespace varnela::cli
