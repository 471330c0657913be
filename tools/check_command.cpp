// varnela-nm check: load cases rated against both curves of one section, with the key points.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <thread>

#include "check_report.h"
#include "cli_options.h"
#include "commands.h"
#include "design_check.h"
#include "engine_error.h"
#include "fault_cause.h"
#include "load_options.h"
#include "member_options.h"
#include "output.h"
#include "section_sources.h"
#include "section_state.h"
#include "whole_file.h"

namespace varnela::cli {
namespace {

const char* const kUsage =
    "usage: varnela-nm check [SECTION OPTIONS]\n"
    "                        (--load \"NAME;NEd;MEd\" ... | --loads FILE | --project FILE)\n"
    "                        [MEMBER OPTIONS] [DESIGN DATA] [FIRE] [--no-min-eccentricity]\n"
    "                        [--format text|csv|json] [-o FILE]";

std::string help() {
    return std::string(kUsage) +
           "\n\n"
           "Rates load cases against the interaction curves of both bar layouts.\n"
           "\n"
           "Section options, as typed in the window (decimal comma or point):\n" +
           sectionOptionsHelp([](Input i) { return !isDesignPointInput(i); }) + kProjectOptionHelp +
           "Load cases (N in kN, compression positive; M in kNm; |MEd| is used):\n" +
           kLoadOptionsHelp +
           "Member options, the column as a member (EN 1992-1-1, 5.8; numbers with a decimal\n"
           "comma or point). With an effective length, or with end moments, MEd used is the\n"
           "resultant of both planes with the imperfection and the second-order moments:\n" +
           kMemberOptionsHelp +
           "Design data, the column in the engineer's terms, with the detailing checks listed\n"
           "and a check not met warned of (numbers with a decimal comma or point):\n" +
           kBarOptionHelp + kDesignOptionsHelp +
           "Fire resistance by EN 1992-1-2, 5.3.2, method A (exit status 3 when it is below\n"
           "the required R or the method does not apply):\n" +
           kFireOptionsHelp + kReportOptionsHelp +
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

std::vector<KnownOption> checkOptions() {
    std::vector<KnownOption> known = sectionOptions(SectionOptionSet::withoutDesignPoint);
    for (const KnownOption& s : SectionSources::knownOptions())
        known.push_back(s);
    known.push_back({"--no-min-eccentricity", false});
    known.push_back({"--format", true});
    return known;
}

} // namespace

int runCheck(const std::vector<std::string>& args) {
    SectionSources sources;
    std::optional<std::string> outputFile;
    ReportFormat format = ReportFormat::text;
    try {
        const Arguments parsed = parseArguments(args, checkOptions());
        if (parsed.help) {
            writeOutput(std::nullopt, help());
            return 0;
        }
        for (const Argument& a : parsed.items) {
            if (sources.take(a)) continue;
            if (a.name == "-o")
                outputFile = a.value;
            else if (a.name == "--format")
                format = parseReportFormat(a.value);
            else
                throw UsageError("unexpected argument '" + a.value + "'");
        }
        checkBarCount(sources.commandLineTexts());
        sources.checkTaken();
        if (!sources.hasLoadSource())
            throw UsageError("no load cases: give --load, --loads or --project");
        refuseOutputNamingAnInput(outputFile, sources.inputFiles());
    } catch (const UsageError& e) {
        std::cerr << usageErrorText("varnela-nm check", e, kUsage);
        return 2;
    }

    // The cases are gone through twice, a table piece by piece on every processor: first for
    // the governing case and what the report says besides its rows, then for the rows,
    // written in order as they come. A table is read from its input once: a regular file is
    // read again and must give the same bytes, anything else is held as it is read.
    SectionInput input;
    try {
        input = sources.read(false);
    } catch (const UsageError& e) { // an option's value that only reads with the others
        std::cerr << usageErrorText("varnela-nm check", e, kUsage);
        return 2;
    }
    LoadCases loads = input.loads.empty() ? LoadCases(sources.loadArguments())
                                          : LoadCases(std::move(input.loads), input.places.cases);
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    // Only a project's count can be wrong here: the command line's was checked above.
    checkProjectBarCount(input);

    static SectionState state; // large tables: kept off the stack
    CheckRun run;
    std::optional<SectionCheck> built;
    try {
        built.emplace(calculateCheckedSection(input, state, run));
    } catch (const EngineError&) {
        loads.all(); // a bad case is reported before the section
        throw;
    }
    const SectionCheck& check = *built;
    CheckOptions withMember = run.options; // made for the section
    withMember.memberMoments = true;
    // A case that cannot be rated ends the run, naming its cause.
    auto rate = [&](const LoadPiece& piece, std::size_t k, const LoadCase& load,
                    const CheckOptions& options) {
        try {
            return check.rate(load, options);
        } catch (const EngineError& e) {
            throw EngineError(ratingFaultMessage(e, check, load, options, input.places.names,
                                                 loads.placeOf(piece, k)));
        }
    };
    forEachLoadPiece(
        loads, threads,
        [&](const std::vector<LoadCase>& cases, const LoadPiece& from) {
            CheckRun piece;
            for (std::size_t k = 0; k < cases.size(); ++k) {
                const LoadCase& load = cases[k];
                const LoadRating rating = rate(from, k, load, run.options);
                piece.addCase(load, rating);
                if (format == ReportFormat::text)
                    piece.addTextWidths(load,
                                        rating.member ? rating : rate(from, k, load, withMember));
            }
            return piece;
        },
        [&](const CheckRun& piece) { run.merge(piece); });
    run.options.memberMoments = run.options.memberMoments || run.ends;

#ifdef VARNELA_TEST_HOOKS
    // Test builds run this command between the passes, to change an input at a known moment.
    if (const char* command = std::getenv("VARNELA_BETWEEN_PASSES"))
        if (std::system(command) != 0)
            throw std::runtime_error("the command between the passes failed");
#endif
    // The rows must be those of the cases summed up: a file read again must be as it was.
    loads.checkUnchanged();
    WholeFileWriter out = outputFile ? WholeFileWriter(*outputFile) : WholeFileWriter();
    const CheckReportWriter report(run, format);
    out.write(report.begin());
    forEachLoadPiece(
        loads, threads,
        [&](const std::vector<LoadCase>& cases, const LoadPiece& from) {
            std::string rows;
            for (std::size_t k = 0; k < cases.size(); ++k)
                report.appendRow(rows, from.firstCase + k, cases[k],
                                 rate(from, k, cases[k], run.options));
            return rows;
        },
        [&](const std::string& rows) { out.write(rows); });
    out.write(report.end());
    out.commit();
    const std::optional<RunFire> fire = runFire(run);
    return run.failing == 0 && (!fire || fire->resistance.pass) ? 0 : 3;
}

} // namespace varnela::cli
