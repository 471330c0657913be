/*
 * Reads the arguments in one pass from left to right into Options, which starts with the default
 * texts, so an option not given keeps its default. An option name becomes an index into those
 * texts through kNames. Usage errors come back as text in ParseResult instead of being thrown, and
 * the values stay unconverted apart from a look at the bar count.
 */
#include "command_line.h"

#include "number_text.h"

namespace varnela::cli {

const char* const kUsage =
    "usage: varnela-nm [--diameter D] [--cover A] [--gamma-c G] [--fck F] [--fyd F] [--es E]\n"
    "                  [--a0 A0] [--ned N] [--med M] [--bars 4|6|8|10|12] [-o FILE]";

// The defaults and option names are written out by hand here, so a change to Options::texts or
// kNames has to be repeated in this text.
const char* const kHelp =
    "varnela-nm computes the ultimate N-M interaction curves of a circular reinforced-concrete\n"
    "column for its two bar layouts and writes them as the window's results file.\n"
    "\n"
    "Each value is a text exactly as typed in the window, with a decimal comma (\"0,5\").\n"
    "  --diameter D   section diameter [m]                     (default 0,5)\n"
    "  --cover A      cover a, surface to bar centres [m]      (default 0,05)\n"
    "  --gamma-c G    partial factor of concrete               (default 1,4)\n"
    "  --fck F        concrete strength fck [MPa]              (default 35)\n"
    "  --fyd F        steel design strength fyd [MPa]          (default 435)\n"
    "  --es E         steel modulus Es [GPa]                   (default 200)\n"
    "  --a0 A0        area of one bar [cm2]                    (default 2,02)\n"
    "  --ned N        design axial force NEd [kN]              (default 0)\n"
    "  --med M        design moment MEd [kNm]                  (default 0)\n"
    "  --bars N       number of bars: 4, 6, 8, 10 or 12        (default 4)\n"
    "  -o FILE        write to FILE (replaced whole) instead of standard output\n"
    "  --help         this text\n"
    "\n"
    "Output: 130 lines, one per neutral-axis depth from nearly pure tension to nearly\n"
    "uniform compression, each \"M1; N1; M2; N2\" formatted %8.3f with a decimal comma and\n"
    "ended by CR LF. M1, N1: curve of layout 1 (a bar at each end of the bending diameter);\n"
    "M2, N2: curve of layout 2 (turned by half a bar spacing). M in kNm, N in kN,\n"
    "compression positive.\n"
    "\n"
    "Exit status: 0 on success, 1 when the calculation or the writing fails (the message is\n"
    "the last line of standard error), 2 on a usage error.\n";

namespace {

// The order is that of Options::texts: a name's position is the index its value is stored at, and
// the bar count check relies on --bars being 9.
constexpr const char* kNames[10] = {"--diameter", "--cover", "--gamma-c", "--fck", "--fyd",
                                    "--es",       "--a0",    "--ned",     "--med", "--bars"};

int optionIndex(const std::string& name) {
    for (int i = 0; i < 10; ++i)
        if (name == kNames[i]) return i;
    return -1;
}

} // namespace

// After an error the options may be only partly filled, so look at the error text before using
// them.
ParseResult parseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    for (std::size_t k = 0; k < args.size(); ++k) {
        std::string arg = args[k];
        if (arg == "--help" || arg == "-h") {
            r.options.help = true;
            // Reading goes on after a help request, so a later unknown option still gives an
            // error.
            continue;
        }
        std::optional<std::string> value;
        // Only names with two dashes are split, at the first '='. "--cover=0,05" gives "--cover"
        // and "0,05", while "-o=x" stays whole and is rejected as unknown.
        if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg.resize(eq);
        }
        const int index = optionIndex(arg);
        if (index < 0 && arg != "-o") {
            r.error = "unknown option '" + arg + "'";
            return r;
        }
        if (!value) {
            if (k + 1 >= args.size()) {
                r.error = "option '" + arg + "' needs a value";
                return r;
            }
            // The next argument is taken whatever it looks like, so "--ned -100" reads a negative
            // force. The increment keeps it from being read again as an option.
            value = args[++k];
        }
        // Has to be tested first, since -o has index -1. A repeated option overwrites the earlier
        // value.
        if (arg == "-o")
            r.options.outputFile = *value;
        else
            r.options.texts[static_cast<std::size_t>(index)] = *value;
    }
    // Only the window's counts: an odd count would leave layout 2 a bar short. A text that
    // is not an integer at all is left to the calculation, which names it.
    if (const auto n = tryParseIntegerText(r.options.texts[9]);
        n && (*n < 4 || *n > 12 || *n % 2 != 0))
        r.error = "--bars must be 4, 6, 8, 10 or 12";
    return r;
}

} // namespace varnela::cli
