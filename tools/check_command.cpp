// varnela-nm check: load cases rated against both curves of one section, with the key points.
#include <iostream>
#include <optional>

#include "check_report.h"
#include "cli_options.h"
#include "commands.h"
#include "design_check.h"
#include "input_file.h"
#include "key_points.h"
#include "load_table.h"
#include "number_text.h"
#include "output.h"
#include "section_state.h"

namespace varnela::cli {
namespace {

const char* const kUsage =
    "usage: varnela-nm check [SECTION OPTIONS] (--load \"NAME;NEd;MEd\" ... | --loads FILE)\n"
    "                        [--no-min-eccentricity] [--format text|csv|json] [-o FILE]";

std::string help() {
    return std::string(kUsage) +
           "\n\n"
           "Rates load cases against the interaction curves of both bar layouts.\n"
           "\n"
           "Section options, as typed in the window (decimal comma):\n" +
           sectionOptionsHelp() +
           "Load cases (N in kN, compression positive; M in kNm; |MEd| is used):\n"
           "  --load \"NAME;NEd;MEd\"   one case; repeatable\n"
           "  --loads FILE           a table of cases, one \"NAME;NEd;MEd\" per line, fields\n"
           "                         separated by ';' or a TAB, decimal comma or point, an\n"
           "                         optional header line, '#' comments and blank lines\n"
           "                         ignored; '-' reads standard input\n"
           "  --no-min-eccentricity  use MEd as given; by default a compressive NEd acts at\n"
           "                         least at e0 = max(D/30, 20 mm) (EN 1992-1-1, 6.1(4))\n"
           "  --format F             text (default), csv (';', decimal comma) or json\n"
           "  -o FILE                write to FILE, whole or not at all\n"
           "  --help, -h             this text\n"
           "\n"
           "The ratios, per layout:\n"
           "  eta_ray  the load's distance from the origin over the distance to the curve\n"
           "           along the same ray (constant eccentricity); above 1 outside the curve.\n"
           "  eta_n    MEd used over MRd, the moment capacity at the same NEd (constant N);\n"
           "           none when NEd lies outside the axial capacity of the section.\n"
           "A case passes when eta_ray <= 1 for both layouts and NEd lies within the axial\n"
           "capacity; the governing case has the largest eta_ray.\n"
           "\n"
           "Exit status: 0 when every case passes, 3 when at least one fails, 1 on an error\n"
           "(the message is the last line of standard error), 2 on a usage error.\n";
}

std::vector<OptionSpec> checkOptionSpecs() {
    std::vector<OptionSpec> specs = sectionOptionSpecs();
    specs.push_back({"--load", true});
    specs.push_back({"--loads", true});
    specs.push_back({"--no-min-eccentricity", false});
    specs.push_back({"--format", true});
    return specs;
}

// "FILE:LINE: what is wrong" for a table, "--load 'TEXT': what" for one case.
[[noreturn]] void rethrowWithPlace(const LoadTableError& e, const std::string& place) {
    if (e.line() == 0) throw EngineError(place + ": " + e.what());
    throw EngineError(place + ":" + std::to_string(e.line()) + ": " + e.what());
}

} // namespace

int runCheck(const std::vector<std::string>& args) {
    SectionTexts texts = SectionTexts::start();
    std::optional<std::string> outputFile;
    CheckOptions options;
    ReportFormat format = ReportFormat::text;
    std::vector<Argument> loadArguments;
    try {
        const Arguments parsed = parseArguments(args, checkOptionSpecs());
        if (parsed.help) {
            writeOutput(std::nullopt, help());
            return 0;
        }
        for (const Argument& a : parsed.items) {
            if (takeSectionOption(a, texts)) continue;
            if (a.name == "-o")
                outputFile = a.value;
            else if (a.name == "--load" || a.name == "--loads")
                loadArguments.push_back(a);
            else if (a.name == "--no-min-eccentricity")
                options.minEccentricity = false;
            else if (a.name == "--format")
                format = parseReportFormat(a.value);
            else
                throw UsageError("unexpected argument '" + a.value + "'");
        }
        checkBarCount(texts);
        if (loadArguments.empty()) throw UsageError("no load cases: give --load or --loads");
    } catch (const UsageError& e) {
        std::cerr << "varnela-nm check: " << e.what() << '\n' << kUsage << '\n';
        return 2;
    }

    // Every load is read before anything is calculated or written.
    CheckReport report;
    for (const Argument& a : loadArguments) {
        try {
            if (a.name == "--load") {
                report.loads.push_back(readLoadCase(a.value, report.loads.size() + 1));
            } else {
                std::vector<LoadCase> table = readLoadTable(readInputFile(a.value));
                report.loads.insert(report.loads.end(), std::make_move_iterator(table.begin()),
                                    std::make_move_iterator(table.end()));
            }
        } catch (const LoadTableError& e) {
            rethrowWithPlace(e, a.name == "--load" ? "--load '" + a.value + "'"
                                                   : (a.value == "-" ? "standard input" : a.value));
        }
    }

    static SectionState state; // large tables: kept off the stack
    state.Oblicz(texts);
    report.bars = parseIntegerText(texts[Input::bars]);
    report.diameter = 2.0 * state.promien;
    report.options = options;
    const SectionCheck check(state);
    report.eccentricity = check.minimumEccentricity();
    report.keyPoints = computeKeyPoints(state, report.bars);
    report.ratings.reserve(report.loads.size());
    bool allPass = true;
    for (const LoadCase& load : report.loads) {
        report.ratings.push_back(check.rate(load.NEd, load.MEd, options));
        allPass = allPass && report.ratings.back().pass;
    }
    writeOutput(outputFile, formatCheck(report, format));
    return allPass ? 0 : 3;
}

} // namespace varnela::cli
