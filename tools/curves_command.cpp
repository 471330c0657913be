// The default command: the 130 results lines of one section, byte for byte the window's
// results file.
#include <iostream>
#include <optional>

#include "cli_options.h"
#include "commands.h"
#include "cover_rule.h"
#include "number_format.h"
#include "output.h"
#include "results_format.h"
#include "section_state.h"

namespace varnela::cli {
namespace {

// Goes to standard error with the message of a usage error; --help prints the longer text of
// help() instead.
const char* const kUsage =
    "usage: varnela-nm [--diameter D] [--cover A] [--gamma-c G] [--fck F] [--fyd F] [--es E]\n"
    "                  [--a0 A0] [--ned N] [--med M] [--bars 4|6|8|10|12] [-o FILE]\n"
    "       varnela-nm COMMAND [OPTIONS]   (COMMAND --help for its options)";

std::string help() {
    return "varnela-nm computes the ultimate N-M interaction curves of a circular "
           "reinforced-concrete\n"
           "column for its two bar layouts and writes them as the window's results file.\n"
           "\n"
           "Each value is a text exactly as typed in the window, with a decimal comma "
           "(\"0,5\").\n" +
           sectionOptionsHelp() +
           "  -o FILE        write to FILE instead of standard output: the file is written\n"
           "                 whole or not at all; a device or FIFO is written directly\n"
           "  --help, -h     this text (anywhere on the line: nothing else is done)\n"
           "  --version      the program's name and version\n"
           "\n"
           "Output: 130 lines, one per neutral-axis depth from nearly pure tension to nearly\n"
           "uniform compression, each \"M1; N1; M2; N2\" formatted %8.3f with a decimal comma and\n"
           "ended by CR LF. M1, N1: curve of layout 1 (a bar at each end of the bending "
           "diameter);\n"
           "M2, N2: curve of layout 2 (turned by half a bar spacing). M in kNm, N in kN,\n"
           "compression positive.\n"
           "\n"
           "Exit status: 0 on success, 1 when the calculation or any write fails (the message is\n"
           "the last line of standard error), 2 on a usage error.\n";
}

} // namespace

// Returns 0 once the results or the help are written and 2 on a UsageError raised while the line
// is read. The calculation, the cover check and the final write stand outside the try block, so
// what they throw passes to the caller.
int runCurves(const std::vector<std::string>& args) {
    Arguments parsed;
    SectionTexts texts = SectionTexts::start();
    std::optional<std::string> outputFile;
    try {
        parsed = parseArguments(args, sectionOptions());
        if (parsed.help) {
            writeOutput(std::nullopt, help());
            return 0;
        }
        // The section options have first claim on an argument, and what they decline must be -o. A
        // second -o replaces the first. Anything else ends the run before a calculation starts.
        for (const Argument& a : parsed.items) {
            if (takeSectionOption(a, texts)) continue;
            if (a.name == "-o")
                outputFile = a.value;
            else
                throw UsageError("unexpected argument '" + a.value + "'");
        }
        // Inside the try block and after the loop: it sees the final texts, whatever the order of
        // the options, and its UsageError still gives exit status 2.
        checkBarCount(texts);
    } catch (const UsageError& e) {
        std::cerr << usageErrorText("varnela-nm", e, kUsage);
        return 2;
    }
    static SectionState state; // large tables: kept off the stack
    // Fills the moment and force tables that the last step formats, so it has to come first. The
    // cover check stands between the two: if it throws, no output has been written yet.
    state.Oblicz(texts);
    checkCoverFits(state);
    writeOutput(outputFile, formatResults(state.moment1, state.sila1, state.moment2, state.sila2));
    return 0;
}

} // namespace varnela::cli
