#include "cli_options.h"

#include <algorithm>
#include <cstdio>

#include "bar_count.h"
#include "decimal_point.h"
#include "number_text.h"

namespace varnela::cli {

Arguments parseArguments(const std::vector<std::string>& args, std::span<const KnownOption> known) {
    Arguments parsed;
    // The help wins over everything else on the line, wherever it stands.
    parsed.help = std::any_of(args.begin(), args.end(),
                              [](const std::string& a) { return a == "--help" || a == "-h"; });
    if (parsed.help) return parsed;
    for (std::size_t k = 0; k < args.size(); ++k) {
        std::string name = args[k];
        if (name.size() < 2 || name[0] != '-') {
            parsed.items.push_back({{}, name});
            continue;
        }
        std::string value;
        bool hasValue = false;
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
            value = args[++k];
        }
        parsed.items.push_back({name, value});
    }
    return parsed;
}

bool isDesignPointInput(Input input) {
    return input == Input::ned || input == Input::med;
}

std::vector<KnownOption> sectionOptions(SectionOptionSet set) {
    std::vector<KnownOption> known;
    for (const InputDescription& d : kInputs)
        if (set == SectionOptionSet::all || !isDesignPointInput(d.input))
            known.push_back({d.option, true});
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
        if (shown && !shown(d.input)) continue;
        // "  --diameter D   section diameter [m]                     (default 0,5)"
        char line[160];
        const std::string option = std::string(d.option) + " " + std::string(d.valueName);
        std::snprintf(line, sizeof line, "  %-14s %-40s (default %s)\n", option.c_str(),
                      std::string(d.meaning).c_str(), std::string(d.startText).c_str());
        help += line;
    }
    return help;
}

} // namespace varnela::cli
