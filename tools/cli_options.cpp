/*
 * Ties the section options to one table, kInputs, so that accepted names, the texts they fill and
 * the help lines stay in step. sectionOptions gives the list to parse with, takeSectionOption
 * stores a parsed argument in the texts, and checkBarCount belongs after that, once the texts are
 * filled.
 */
#include "cli_options.h"

#include <algorithm>
#include <cstdio>

#include "bar_count.h"
#include "number_text.h"

namespace varnela::cli {

bool isDesignPointInput(Input input) {
    return input == Input::ned || input == Input::med;
}

std::vector<KnownOption> sectionOptions(SectionOptionSet set) {
    std::vector<KnownOption> known;
    for (const InputDescription& d : kInputs)
        if (set == SectionOptionSet::all || !isDesignPointInput(d.input))
            known.push_back({d.option, true});
    // Not an entry of kInputs, so takeSectionOption returns false for it and the caller has to
    // handle it.
    known.push_back({"-o", true});
    return known;
}

bool takeSectionOption(const Argument& argument, SectionTexts& texts, DecimalMark mark) {
    for (const InputDescription& d : kInputs)
        if (argument.name == d.option) {
            // The bar count is an integer: a point in it is left for the calculation to name.
            const bool point = mark == DecimalMark::commaOrPoint && d.input != Input::bars;
            texts[d.input] = point ? withDecimalComma(argument.value) : argument.value;
            return true;
        }
    return false;
}

void checkBarCount(const SectionTexts& texts) {
    if (const auto n = tryParseIntegerText(texts[Input::bars]); n && !isOfferedBarCount(*n))
        throw UsageError("--bars must be " + std::string(kOfferedBarCountsText));
}

std::string sectionOptionsHelp(bool (*shown)(Input)) {
    std::string help;
    for (const InputDescription& d : kInputs) {
        // A null filter lets every input through.
        if (shown && !shown(d.input)) continue;
        // "  --diameter D   section diameter [m]                     (default 0,5)"
        char line[160];
        const std::string option = std::string(d.option) + " " + std::string(d.valueName);
        // The widths 14 and 40 are minimums, so a longer text pushes the default to the right.
        // Anything past 159 characters is cut, newline included.
        std::snprintf(line, sizeof line, "  %-14s %-40s (default %s)\n", option.c_str(),
                      std::string(d.meaning).c_str(), std::string(d.startText).c_str());
        help += line;
    }
    return help;
}

ReportFormat parseReportFormat(const std::string& name) {
    if (name == "text") return ReportFormat::text;
    if (name == "csv") return ReportFormat::csv;
    if (name == "json") return ReportFormat::json;
    throw UsageError("--format must be text, csv or json");
}

} // namespace varnela::cli
