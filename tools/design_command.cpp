// varnela-nm design: the lightest bar arrangement of a catalogue that carries every load case
// on both bar layouts, within the reinforcement limits of EN 1992-1-1, 9.5.2.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <iostream>
#include <optional>

#include "bar_count.h"
#include "check_report.h"
#include "cli_options.h"
#include "commands.h"
#include "csv_cells.h"
#include "design_search.h"
#include "design_text.h"
#include "fire_text.h"
#include "load_options.h"
#include "member_options.h"
#include "model_warnings.h"
#include "number_format.h"
#include "number_text.h"
#include "output.h"
#include "reinforcement_limits.h"
#include "section_sources.h"
#include "text_table.h"

namespace varnela::cli {
namespace {

// Printed on a usage error, and also the opening of help(), so a new option has to be added here
// as well as in the option list.
const char* const kUsage =
    "usage: varnela-nm design [SECTION OPTIONS]\n"
    "                         (--load \"NAME;NEd;MEd\" ... | --loads FILE | --project FILE)\n"
    "                         [--bar-counts N:N:...] [--bar-diameters D:D:...]\n"
    "                         [--diameter D | --diameters FROM:TO:STEP]\n"
    "                         [MEMBER OPTIONS] [DESIGN DATA] [FIRE] [--no-min-eccentricity]\n"
    "                         [--format text|csv|json] [-o FILE]";

// Listed arrangements: the choice and the next three.
constexpr std::size_t kListed = 4;
// More column diameters than anyone compares, and few enough to answer at once.
constexpr long double kMaxDiameters = 1000;
// More bar counts and bar diameters than any catalogue holds: with the column diameters, the
// arrangements (and the memory they take) stay bounded.
constexpr std::size_t kMaxCatalogueItems = 64;

// The section options that stay the user's: the diameter, A0 and the bar count are searched,
// the load comes from the cases.
bool searched(Input input) {
    // Shared by help() and designOptions(), which both drop the inputs it names. An option left
    // out of the help is thereby also left out of the section inputs the parser is told about.
    return input == Input::a0 || input == Input::bars || isDesignPointInput(input);
}

// Starts from kUsage and takes the option blocks from the shared help constants, leaving out the
// section options that searched() names.
std::string help() {
    return std::string(kUsage) +
           "\n\n"
           "Finds the bar arrangement with the least steel area As = n * A0 for which every\n"
           "load case passes on both bar layouts (eta_ray <= 1 and NEd within the axial\n"
           "capacity; see 'varnela-nm check --help'); on equal areas the fewer bars, then the\n"
           "smaller column. Only arrangements within the reinforcement limits of\n"
           "EN 1992-1-1, 9.5.2 are chosen:\n"
           "  As >= max(0,10 * NEd,max / fyd, 0,002 * Ac)   and   As <= 0,04 * Ac\n"
           "with Ac = pi * D^2 / 4 and NEd,max the largest compressive NEd of the cases.\n"
           "Prints the choice with its governing case and ratio and the next three passing\n"
           "arrangements in the same order; when none passes, the best ratio reached and the\n"
           "limit or case that stopped it.\n"
           "\n"
           "Section options, as typed in the window (decimal comma or point):\n" +
           sectionOptionsHelp([](Input i) { return !searched(i); }) + kProjectOptionHelp +
           "  --diameters F:T:S      column diameters from F to T (inclusive) in steps of S [m],\n"
           "                         instead of --diameter, e.g. 0,4:0,8:0,05\n"
           "Catalogue (lists separated by ':', as ',' is the decimal comma):\n"
           "  --bar-counts N:...     bar counts, of 4, 6, 8, 10, 12   (default 4:6:8:10:12)\n"
           "  --bar-diameters D:...  bar diameters [mm], A0 = pi * d^2 / 4\n"
           "                         (default 12:14:16:20:25:28:32:40)\n"
           "Load cases (N in kN, compression positive; M in kNm; |MEd| is used):\n" +
           kLoadOptionsHelp +
           "Member options, the column as a member (EN 1992-1-1, 5.8), applied to every\n"
           "arrangement with its own reinforcement (see 'varnela-nm check --help'):\n" +
           kMemberOptionsHelp +
           "Design data, the column in the engineer's terms: each bar diameter of the catalogue\n"
           "with its own cover, and only arrangements that meet the detailing checks (bar\n"
           "spacing, link diameter, covers) are candidates; the lighter ones passed over are\n"
           "listed with the check they do not meet:\n" +
           kDesignOptionsHelp +
           "Fire resistance by EN 1992-1-2, 5.3.2, method A: an arrangement must also reach\n"
           "the required R (more steel raises omega, more than 4 bars gives R_n, a larger bar\n"
           "with design data a larger a):\n" +
           kFireOptionsHelp + kReportOptionsHelp +
           "\n"
           "Exit status: 0 when an arrangement is chosen, 3 when none passes, 1 on an error\n"
           "(the message is the last line of standard error), 2 on a usage error.\n";
}

// Builds the list the parser works from. The flag is true for an option followed by a value and
// false for --no-min-eccentricity, which stands alone.
std::vector<KnownOption> designOptions() {
    std::vector<KnownOption> known;
    // The diameter is not among the inputs searched() names, so --diameter stays known here.
    // readRequest settles its conflict with --diameters.
    for (const InputDescription& d : kInputs)
        if (!searched(d.input)) known.push_back({d.option, true});
    for (const KnownOption& s : SectionSources::knownOptions())
        known.push_back(s);
    for (const char* name : {"--diameters", "--bar-counts", "--bar-diameters", "--format", "-o"})
        known.push_back({name, true});
    known.push_back({"--no-min-eccentricity", false});
    return known;
}

// Splits at each ':' and never returns an empty item: "4:6:8" gives three items, while "", "4::8"
// and "4:6:" raise a UsageError. The option's name serves the messages alone.
std::vector<std::string> splitList(const std::string& text, const std::string& option,
                                   std::size_t maxItems) {
    std::vector<std::string> items;
    for (std::size_t start = 0;;) {
        // Tested before an item is added, so exactly maxItems items pass and one more throws. A
        // very long list is therefore refused without being stored whole.
        if (items.size() == maxItems)
            throw UsageError(option + " takes at most " + std::to_string(maxItems) + " items");
        const std::size_t end = text.find(':', start);
        // For the last item end is npos, and substr with that length takes the rest of the text.
        // Subtracting start from npos would be needless arithmetic on a marker value.
        items.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (items.back().empty()) throw UsageError(option + " has an empty item: '" + text + "'");
        if (end == std::string::npos) return items;
        start = end + 1;
    }
}

// Keeps the order and any repeats as typed. An item has to read as an integer and be one of the
// offered counts; the first that fails ends the parsing with its own text in the message.
std::vector<int> parseBarCounts(const std::string& text) {
    std::vector<int> counts;
    for (const std::string& item : splitList(text, "--bar-counts", kMaxCatalogueItems)) {
        const std::optional<std::int32_t> n = tryParseIntegerText(item);
        if (!n || !isOfferedBarCount(*n))
            throw UsageError("--bar-counts: '" + item + "' is not " +
                             std::string(kOfferedBarCountsText));
        counts.push_back(*n);
    }
    return counts;
}

// Accepts a decimal point or a comma, as withDecimalComma turns "0.05" into "0,05" before the
// reading. The message quotes the item as typed.
long double positiveNumber(const std::string& item, const std::string& option) {
    const std::optional<long double> v = tryParseFloatText(withDecimalComma(item));
    // The comparisons are negated so that a NaN, which fails both, is refused too. The upper bound
    // lies below the largest double (about 1.8e308), so the later narrowing to double cannot
    // overflow.
    if (!v || !(*v > 0.0L) || !(*v < 1e300L))
        throw UsageError(option + ": '" + item + "' is not a positive number");
    return *v;
}

// The diameters stay in the unit typed, millimetres. Unlike the bar counts they need not come from
// a fixed list; being positive is enough.
std::vector<double> parseBarDiameters(const std::string& text) {
    std::vector<double> diameters;
    for (const std::string& item : splitList(text, "--bar-diameters", kMaxCatalogueItems))
        diameters.push_back(static_cast<double>(positiveNumber(item, "--bar-diameters")));
    return diameters;
}

// FROM:TO:STEP, TO included when it lies on a step within rounding.
std::vector<std::string> parseDiameterRange(const std::string& text) {
    // The limit is four, not three, so that a list of four items still reaches the message about
    // FROM:TO:STEP on the next line. Five or more get the message of splitList.
    const std::vector<std::string> parts = splitList(text, "--diameters", 4);
    if (parts.size() != 3) throw UsageError("--diameters takes FROM:TO:STEP, e.g. 0,4:0,8:0,05");
    const long double from = positiveNumber(parts[0], "--diameters");
    const long double to = positiveNumber(parts[1], "--diameters");
    const long double step = positiveNumber(parts[2], "--diameters");
    if (to < from) throw UsageError("--diameters: TO lies below FROM");
    // The small addend keeps TO in the range when the quotient is rounded down. For 0,4:0,8:0,05
    // the quotient is 8, perhaps stored as 7.999...; with the addend the floor is 8, which gives
    // nine diameters, 0,4 to 0,8.
    const long double steps = std::floor((to - from) / step + 1e-9L);
    // Steps count from zero, so at most 999 steps give at most 1000 diameters. The test has to
    // precede the cast to int below: a tiny STEP can make the quotient too large for an int, or
    // infinite.
    if (!(steps < kMaxDiameters)) throw UsageError("--diameters gives more than 1000 diameters");
    std::vector<std::string> texts;
    // Each value is worked out from FROM, not from the one before it, so rounding errors do not
    // add up along the range.
    for (int k = 0; k <= static_cast<int>(steps); ++k)
        texts.push_back(formatGeneral(from + k * step));
    return texts;
}

// What the command line asks for, before any input is read. When diameterRange is false,
// catalogue.diameters stays empty until runDesign puts the section's own diameter there.
struct Request {
    SectionSources sources;
    DesignCatalogue catalogue;  // without the column diameters when they are not a range
    bool diameterRange = false; // --diameters given
    ReportFormat format = ReportFormat::text;
    std::optional<std::string> outputFile;
};

// The command line, or none when it asks for the help. Raises UsageError.
std::optional<Request> readRequest(const std::vector<std::string>& args) {
    const Arguments parsed = parseArguments(args, designOptions());
    if (parsed.help) return std::nullopt;
    Request q;
    // The defaults go in first. A --bar-counts or --bar-diameters option replaces its whole list
    // and does not add to it.
    q.catalogue.barCounts.assign(kOfferedBarCounts.begin(), kOfferedBarCounts.end());
    q.catalogue.barDiameters.assign(std::begin(kDesignBarDiameters), std::end(kDesignBarDiameters));
    // Remembers that --diameter was given. The option is noted at the top of the loop because
    // sources.take may claim it, and then the rest of the loop body is skipped.
    bool diameter = false;
    for (const Argument& a : parsed.items) {
        diameter = diameter || a.name == "--diameter";
        // The sources get first claim on each argument except --bar-mm, which is held back so that
        // it reaches the branch below and its message pointing to --bar-diameters.
        if (a.name != "--bar-mm" && q.sources.take(a)) continue;
        if (a.name == "--diameters") {
            q.catalogue.diameters = parseDiameterRange(a.value);
            q.diameterRange = true;
        } else if (a.name == "--bar-counts") {
            q.catalogue.barCounts = parseBarCounts(a.value);
        } else if (a.name == "--bar-diameters") {
            q.catalogue.barDiameters = parseBarDiameters(a.value);
        } else if (a.name == "--format") {
            q.format = parseReportFormat(a.value);
        } else if (a.name == "--bar-mm") {
            throw UsageError("--bar-mm: design chooses the bar diameter; give the candidates "
                             "with --bar-diameters");
        } else if (a.name == "-o") {
            q.outputFile = a.value;
        } else {
            throw UsageError("unexpected argument '" + a.value + "'");
        }
    }
    // Waits until the whole line has been read, so the conflict is found whichever of the two
    // options comes first.
    if (diameter && q.diameterRange) throw UsageError("give --diameter or --diameters, not both");
    // This and the calls after it need the complete set of options and the final catalogue, so
    // they stay behind the loop. Moving setSearchedBars into the loop would hand over the default
    // bar diameters when --bar-diameters comes later.
    q.sources.checkTaken();
    // The design data read with one candidate; each arrangement then has its own.
    q.sources.setSearchedBars(q.catalogue.barDiameters);
    if (!q.sources.hasLoadSource())
        throw UsageError("no load cases: give --load, --loads or --project");
    // Stops -o from naming one of the command's own input files. It runs before those files are
    // read and long before the report is written, which would otherwise replace the user's input.
    refuseOutputNamingAnInput(q.outputFile, q.sources.inputFiles());
    return q;
}

// --- Reports ------------------------------------------------------------------------------

struct Report {
    // Everything the three report formats read. In result.passing the first entry is the choice
    // and the rest follow in rank order; it is empty when nothing was chosen. The governing
    // numbers in the result are indexes into loads, so the order of loads must not change after
    // the search.
    DesignResult result;
    std::vector<LoadCase> loads;
    CheckOptions options;
    RatedSection section; // the choice's column, A0 and bars, none without a choice
    std::optional<MemberSection> creepSection; // what Annex B reads of that column, if any
    std::vector<std::string> warnings;
    std::optional<DesignInput> design;      // the design data, when given
    std::optional<FireCheck> fire;          // the fire check asked for, when any
    std::optional<double> fireEccentricity; // the largest M02/NEd of the cases in compression [m]
    SectionTexts texts;                     // the section's texts the search started from
};

// With design data: an arrangement's cover a [m] and the link spacing scl,tmax [mm] of 9.5.3(3).
double coverOf(const Arrangement& a) {
    // Needs an arrangement that has a cover text of its own. Callers therefore test r.design or
    // coverText first.
    return static_cast<double>(parseFloatText(a.coverText));
}
// The value is taken from the detailing check for link spacing, not worked out again. Without such
// a check among the arrangement's results it is 0.
double linkSpacingOf(const Arrangement& a) {
    for (const DetailingCheck& c : a.detailing)
        if (c.rule == DetailingRule::linkSpacing) return c.value;
    return 0;
}

// An arrangement's fire resistance by method A, with its demand (μfi of its own ratios when
// worked out).
RunFire fireOf(const Report& r, const RatedArrangement& x) {
    // Used by the search, through the fire test in runDesign, and again by the reports, so both
    // judge an arrangement by the same rule. It dereferences r.fire, so callers must know that a
    // fire check was asked for, and r.texts, r.options and r.fireEccentricity must already be set.
    const Arrangement& a = x.arrangement;
    auto value = [&](Input input) { return static_cast<double>(parseFloatText(r.texts[input])); };
    // The demand is worked out for this arrangement from its own compressive ratios, so two
    // arrangements under the same loads can have different demands.
    const FireCheck check = r.fire->ofCases(x.compressiveEta);
    FireColumn column;
    column.diameter = a.diameter;
    // The axis distance is the cover belonging to this bar diameter when there is design data, and
    // otherwise the section's cover, the same for all arrangements.
    column.axis = a.coverText.empty() ? value(Input::cover) : coverOf(a);
    column.bars = a.bars;
    column.as = a.as;
    column.fck = value(Input::fck);
    column.gammaC = value(Input::gammaC);
    column.fyd = value(Input::fyd);
    column.alphaCC = r.fire->alphaCC;
    column.braced = r.options.member.braced;
    column.eccentricity = r.fireEccentricity;
    return {fireResistance(column, check.demand), check.demand, check.mu};
}

// The fire check's lines of an arrangement.
std::vector<std::string> fireLinesOf(const Report& r, const RatedArrangement& x) {
    const RunFire f = fireOf(r, x);
    return fireLines(f.resistance, f.demand, f.mu, x.arrangement.bars, TOznacz_Jezyk::en);
}

// An arrangement is passed over for one of two reasons: a filled unrated text states why it could
// not be rated, and an empty one means that check holds the detailing rule it did not meet.
std::string passedOverLine(const PassedOver& p) {
    return "passed over: " + arrangementText(p.arrangement) + ": " +
           (p.unrated.empty() ? detailingLine(p.check, TOznacz_Jezyk::en) : p.unrated);
}

// The choice's design data and detailing checks, and the lighter arrangements passed over, as
// lines after `prefix` ("" for the text report, "# " for the spreadsheet).
std::vector<std::string> designLines(const Report& r) {
    // The lines come without a lead or a line end: the csv report puts "# " before each, and the
    // text report makes the first letter a capital.
    std::vector<std::string> lines;
    const DesignResult& d = r.result;
    if (r.design && !d.passing.empty()) {
        const Arrangement& a = d.passing[0].arrangement;
        // The design data is set to the bar diameter of the choice, so that the lines describe its
        // cover and not that of the candidate the data was read with.
        const DesignInput own = withBar(*r.design, a.barDiameter);
        for (const std::string& line : designDataLines(own, a.bars, TOznacz_Jezyk::en))
            lines.push_back("design data: " + line);
        for (const DetailingCheck& c : a.detailing)
            lines.push_back("detailing: " + detailingLine(c, TOznacz_Jezyk::en));
    }
    for (const PassedOver& p : d.passedOver)
        lines.push_back(passedOverLine(p));
    return lines;
}

// The choice's fire check, and whether fire governs the choice: the lightest arrangement that
// carried the loads but not the fire.
std::vector<std::string> fireReportLines(const Report& r) {
    // Empty without a fire check. designText tells the two kinds of line apart by their start:
    // "fire: " for the choice and "fire governs: " for the refused arrangement, so changing either
    // prefix means changing that function too.
    std::vector<std::string> lines;
    if (!r.fire) return lines;
    if (!r.result.passing.empty())
        for (const std::string& line : fireLinesOf(r, r.result.passing[0]))
            lines.push_back("fire: " + line);
    if (const std::optional<RatedArrangement>& x = r.result.refused) {
        const RunFire f = fireOf(r, *x);
        lines.push_back("fire governs: " + arrangementText(x->arrangement) +
                        " carries the loads, but " +
                        fireVerdictLine(f.resistance, f.demand, TOznacz_Jezyk::en));
    }
    return lines;
}

// The section of the report: the texts' materials with the choice, if any; a single column
// diameter given stays named without one.
RatedSection designSection(const SectionTexts& texts, const DesignCatalogue& catalogue,
                           const DesignResult& result) {
    auto value = [&](Input input) { return static_cast<double>(parseFloatText(texts[input])); };
    // The values follow the order of the members of RatedSection. The three empty ones are what
    // the search decides: the diameter first, A0 and the bars last.
    RatedSection s{std::nullopt,      value(Input::cover), value(Input::gammaC), value(Input::fck),
                   value(Input::fyd), value(Input::es),    std::nullopt,         std::nullopt};
    if (!result.passing.empty()) {
        const Arrangement& a = result.passing[0].arrangement;
        s.diameter = a.diameter;
        s.a0 = a.a0;
        s.bars = a.bars;
        // With design data the choice's bar has its own cover.
        if (!a.coverText.empty()) s.cover = static_cast<double>(parseFloatText(a.coverText));
    } else if (catalogue.diameters.size() == 1) {
        // A range can also hold a single diameter, as 0,4:0,4:0,1 does, and is treated like
        // --diameter here. With several diameters and no choice, or a text that is not a number,
        // the diameter stays empty.
        if (const auto d = tryParseFloatText(catalogue.diameters[0]))
            s.diameter = static_cast<double>(*d);
    }
    return s;
}

// fck and D of the column of the report for a phi_ef of Annex B, fck as the calculation
// stores it; none without a column.
std::optional<MemberSection> creepSectionOf(const SectionTexts& texts, const RatedSection& s) {
    // The reports pass this on as a null pointer when it is empty, which happens when neither a
    // choice nor a single given diameter supplies a column.
    if (!s.diameter) return std::nullopt;
    MemberSection m;
    m.diameter = *s.diameter;
    // Multiplied in long double and narrowed afterwards, so there is one rounding to double at the
    // end. An fck of 30 becomes 30000.
    m.fck = static_cast<double>(parseFloatText(texts[Input::fck]) * 1000.0L); // kN/m²
    return m;
}

// fck always; the reinforcement limits and the curvature factor for the choice, if any
// (within the limits by the search).
std::vector<std::string> designWarnings(const RatedSection& s, const DesignResult& result) {
    // Without a choice there is no steel area or column to judge, so the concrete strength alone
    // can give a warning. An empty string stands for no warning and must not become an empty list
    // entry.
    if (result.passing.empty()) {
        std::string fck = concreteStrengthWarning(s.fck);
        return fck.empty() ? std::vector<std::string>{} : std::vector<std::string>{fck};
    }
    const Arrangement& a = result.passing[0].arrangement;
    ModelWarningInput in{s.fck, s.fyd, a.diameter, a.as, result.NEdMax};
    in.constantMomentAtC10 = result.passing[0].constantMomentAtC10;
    return modelWarnings(in);
}

// The limits differ between arrangements through the column diameter alone, since NEdMax and fyd
// belong to the whole search.
ReinforcementLimits limitsOf(const Report& r, const Arrangement& a) {
    return reinforcementLimits(a.diameter, r.result.NEdMax, r.result.fyd);
}

// Expects at least one of the two flags to be set: the last return is reached without testing
// carriesBelowMinimum. The case of both comes first, as either single test would otherwise hide
// it.
std::string stoppedBy(const DesignResult& r) {
    if (r.carriesAboveMaximum && r.carriesBelowMinimum)
        return "every arrangement that carries the loads lies outside the reinforcement limits "
               "of EN 1992-1-1, 9.5.2";
    if (r.carriesAboveMaximum)
        return "every arrangement that carries the loads exceeds As <= 0,04 Ac";
    return "every arrangement that carries the loads lies below As >= max(0,10 NEd/fyd; "
           "0,002 Ac)";
}

// Why nothing was chosen, as one sentence without its full stop.
std::string reason(const Report& r) {
    // Meant for a search with no passing arrangement. The order matters: a refusal by fire is told
    // first, since those arrangements did carry the loads; then the lack of an arrangement within
    // the limits; then the best ratio reached.
    const DesignResult& d = r.result;
    // A refused arrangement is taken to mean that a fire check was asked for, as r.fire is read
    // here without a test.
    if (d.refused)
        return "no arrangement that carries the loads within the reinforcement limits reaches R" +
               std::to_string(r.fire->demand.required) +
               " in fire (EN 1992-1-2, 5.3.2, method A); the lightest that carries them, " +
               arrangementText(d.refused->arrangement) + ", does not";
    // True when some arrangement carries the loads but breaks a reinforcement limit. It also
    // guards both calls of stoppedBy, which relies on one of the flags being set.
    const bool outside = d.carriesAboveMaximum || d.carriesBelowMinimum;
    if (!d.best)
        return "no arrangement lies within the reinforcement limits of EN 1992-1-1, 9.5.2" +
               (outside ? "; " + stoppedBy(d) : std::string(", and none carries the loads"));
    const std::string best = "the best, " + arrangementText(d.best->arrangement) +
                             ", reaches eta = " + formatRatio(d.best->eta) + " in case " +
                             r.loads[d.best->governing].name;
    return outside ? stoppedBy(d) + "; within the limits " + best
                   : "no arrangement passes: " + best;
}

// The cover and link spacing keys appear only with design data, which also keeps coverOf from
// parsing an empty text.
std::string arrangementJson(const Report& r, const RatedArrangement& x) {
    const Arrangement& a = x.arrangement;
    return "{\"diameter\": " + jsonNumber(a.diameter) + ", \"bars\": " + std::to_string(a.bars) +
           ", \"bar_mm\": " + jsonNumber(a.barDiameter) + ", \"A0_cm2\": " + jsonNumber(a.a0) +
           ", \"As_cm2\": " + jsonNumber(a.as) + ", \"eta\": " + jsonNumber(x.eta) +
           ", \"governing\": " + jsonString(r.loads[x.governing].name) +
           (r.design ? ", \"a\": " + jsonNumber(coverOf(a)) +
                           ", \"link_spacing_mm\": " + jsonNumber(linkSpacingOf(a))
                     : std::string()) +
           "}";
}

// A report without a choice keeps the same keys, with "choice" as null and "candidates" as an
// empty list, and gains "reason".
std::string designJson(const Report& r) {
    const std::vector<RatedArrangement>& p = r.result.passing;
    std::string out = "{" + warningsJson(r.warnings) + "\"section\": " + sectionJson(r.section) +
                      ", \"choice\": " + (p.empty() ? "null" : arrangementJson(r, p[0])) +
                      ", \"candidates\": [";
    // Starts at 1 because the choice is already written under its own key. The comma therefore
    // goes before the second candidate, k = 2, and those after it.
    for (std::size_t k = 1; k < p.size(); ++k)
        out += (k > 1 ? ", " : "") + arrangementJson(r, p[k]);
    out += "]";
    if (p.empty()) out += ", \"reason\": " + jsonString(reason(r));
    if (r.fire) {
        out += ", \"fire\": ";
        // "fire" describes the choice and is null without one. "fire_governs" is independent of it
        // and holds the refused arrangement, so it can be filled in either case.
        if (p.empty()) {
            out += "null";
        } else {
            const RunFire f = fireOf(r, p[0]);
            out += fireJson(f.resistance, f.demand);
        }
        out += ", \"fire_governs\": " +
               (r.result.refused ? arrangementJson(r, *r.result.refused) : std::string("null"));
    }
    // With design data the list is written even when empty, which shows that the checks were
    // applied. Without it the key appears only if something was passed over.
    if (r.design || !r.result.passedOver.empty()) {
        out += ", \"passed_over\": [";
        for (std::size_t k = 0; k < r.result.passedOver.size(); ++k) {
            const PassedOver& o = r.result.passedOver[k];
            out += std::string(k ? ", " : "") +
                   "{\"diameter\": " + jsonNumber(o.arrangement.diameter) +
                   ", \"bars\": " + std::to_string(o.arrangement.bars) +
                   ", \"bar_mm\": " + jsonNumber(o.arrangement.barDiameter);
            // An arrangement that could not be rated has no clause, value or limit to report. Its
            // object is closed here with the reason, and the rest of the loop body must be
            // skipped.
            if (!o.unrated.empty()) {
                out += ", \"reason\": " + jsonString(o.unrated) + "}";
                continue;
            }
            out += ", \"clause\": \"" + std::string(detailingClause(o.check.rule)) +
                   "\", \"check\": \"" + detailingKey(o.check.rule) +
                   "\", \"value\": " + jsonNumber(o.check.value) +
                   ", \"limit\": " + jsonNumber(o.check.limit) + "}";
        }
        out += "]";
    }
    return out + "}\n";
}

// Warnings, design data and fire results come before the header, the latter two as "# " lines.
// Without a passing arrangement no data rows follow, and runDesign then gives the reason on
// standard error.
std::string designCsv(const Report& r) {
    std::string out = warningsCsv(r.warnings);
    for (const std::string& line : designLines(r))
        out += "# " + line + "\r\n";
    for (const std::string& line : fireReportLines(r))
        out += "# " + line + "\r\n";
    // The column order is repeated by hand in the loop below. A new column has to be added in both
    // places, and the two optional ones stay last under the same test of r.design.
    out += "rank;diameter;bars;bar_mm;A0_cm2;As_cm2;As_min_cm2;As_max_cm2;eta;governing" +
           std::string(r.design ? ";a_m;link_spacing_mm" : "") + "\r\n";
    for (std::size_t k = 0; k < r.result.passing.size(); ++k) {
        const RatedArrangement& x = r.result.passing[k];
        const Arrangement& a = x.arrangement;
        const ReinforcementLimits limits = limitsOf(r, a);
        out +=
            std::to_string(k + 1) + ';' + formatShortest(a.diameter) + ';' + std::to_string(a.bars);
        // These six values fill the columns from bar_mm to eta, in the header's order.
        for (const double v : {a.barDiameter, a.a0, a.as, limits.minimum, limits.maximum, x.eta})
            out += ';' + formatShortest(v);
        out += ';' + csvCell(r.loads[x.governing].name);
        if (r.design)
            out += ';' + formatShortest(coverOf(a)) + ';' + formatShortest(linkSpacingOf(a));
        out += "\r\n";
    }
    return out;
}

// One row of the text table, with its cells in the order of the header in designText. The same
// function serves the choice, the next ones and the best arrangement, so their columns cannot
// drift apart.
std::vector<std::string> tableRow(const Report& r, const std::string& label,
                                  const RatedArrangement& x) {
    const Arrangement& a = x.arrangement;
    const ReinforcementLimits limits = limitsOf(r, a);
    std::vector<std::string> row{label,
                                 formatShortest(a.diameter),
                                 std::to_string(a.bars),
                                 formatShortest(a.barDiameter),
                                 formatFixed(a.a0, 3),
                                 formatFixed(a.as, 2),
                                 formatFixed(limits.minimum, 2),
                                 formatFixed(limits.maximum, 2),
                                 formatRatio(x.eta),
                                 r.loads[x.governing].name};
    // Each insertion goes directly before the last cell, so the cover, turned from metres to
    // millimetres (0,05 gives 50), comes first and the link spacing after it. The header makes its
    // two insertions in the same order.
    if (r.design) {
        // Before the case's name, which stays last and left.
        row.insert(row.end() - 1, formatShortest(coverOf(a) * 1000));
        row.insert(row.end() - 1, formatShortest(linkSpacingOf(a)));
    }
    return row;
}

// Adds an "s" unless n is 1: "1 arrangement", but "0 arrangements" and "5 arrangements".
std::string count(std::size_t n, const char* what) {
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

// Puts the report together from the top: the basis of the search, the warnings, fire, design data,
// the choice or the reason for none, and last the table.
std::string designText(const Report& r) {
    const DesignResult& d = r.result;
    const std::string chosen =
        d.passing.empty()
            ? "no arrangement chosen" +
                  (r.section.diameter ? " on D = " + formatShortest(*r.section.diameter) + " m"
                                      : std::string())
            : arrangementText(d.passing[0].arrangement);
    std::string column;
    // The member's data is worked out once for the report's column, and only when member moments
    // are in use. Without a column the creep section is passed as null.
    if (r.options.memberMoments) {
        const MemberInputs& in = r.options.memberInputs;
        const WorkedMember w =
            workOutMember(r.options.member, in, r.creepSection ? &*r.creepSection : nullptr);
        column = memberText(w.data, in) + columnDataText(w, in);
    }
    std::string out =
        "Design: " + chosen + ", " + materialText(r.section) +
        ".\n"
        "The least steel area that carries every case on both bar layouts, within\n"
        "As >= max(0,10 NEd,max/fyd; 0,002 Ac) and As <= 0,04 Ac (EN 1992-1-1, 9.5.2).\n" +
        count(d.arrangements, "arrangement") + ", " + std::to_string(d.withinLimits) +
        " within the limits; " + count(r.loads.size(), "load case") +
        ", NEd,max = " + formatShortest(d.NEdMax) + " kN, fyd = " + formatShortest(d.fyd) +
        " MPa;\n" +
        (r.options.minEccentricity
             ? "minimum eccentricity e0 = max(D/30, 20 mm) (EN 1992-1-1, 6.1(4))"
             : "no minimum eccentricity") +
        ".\n" + column + "Areas in cm2; ratios rounded up to three decimals.\n" +
        warningsText(r.warnings);
    // The first "fire: " line takes the heading and later ones are indented beneath it. substr(6)
    // cuts off the prefix, which is six characters long with its space.
    bool firstFireLine = true;
    for (std::string line : fireReportLines(r)) {
        if (line.starts_with("fire: ")) {
            // The choice's fire check under one heading, as check writes it.
            out += (firstFireLine ? "Fire (EN 1992-1-2, 5.3.2, method A): " : "  ") +
                   line.substr(6) + "\n";
            firstFireLine = false;
            continue;
        }
        // Reached by the "fire governs: " line, which is made into a sentence. The cast to
        // unsigned char is needed because toupper is undefined for negative char values; the copy
        // taken by the loop may be changed freely.
        line[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(line[0])));
        out += line + ".\n";
    }
    if (r.design)
        // Each bar diameter with its own cover; an arrangement failing detailing is no candidate.
        out += "With the design data each bar has its own cover a = cnom + link + bar/2, and an\n"
               "arrangement must meet the detailing checks of EN 1992-1-1.\n";
    for (std::string line : designLines(r)) {
        line[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(line[0])));
        out += line + "\n";
    }
    out += "\n";
    if (d.passing.empty()) {
        std::string why = reason(r);
        why[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(why[0])));
        out += why + ".\n";
    } else {
        const RatedArrangement& c = d.passing[0];
        out += "Choice: " + arrangementText(c.arrangement) +
               ", As = " + formatFixed(c.arrangement.as, 2) + " cm2, eta = " + formatRatio(c.eta) +
               " in case " + r.loads[c.governing].name + ".\n";
    }
    // With neither a passing nor a best arrangement the table would have a header and no rows, so
    // the report ends with the reason.
    if (d.passing.empty() && !d.best) return out;
    TextTable table(true); // the label and the case name left
    std::vector<std::string> head{"",   "D [m]",  "bars",   "bar [mm]", "A0",
                                  "As", "As,min", "As,max", "eta",      "governing case"};
    if (r.design) {
        // Must match the two insertions in tableRow, both in place and in order, or the headings
        // would stand over the wrong values.
        head.insert(head.end() - 1, "a [mm]");
        head.insert(head.end() - 1, "scl,max [mm]");
    }
    table.add(head);
    // The labels run "choice", "next 1", "next 2" and so on, by position in the ranked list.
    for (std::size_t k = 0; k < d.passing.size(); ++k)
        table.add(tableRow(r, k == 0 ? "choice" : "next " + std::to_string(k), d.passing[k]));
    if (d.best) table.add(tableRow(r, "best", *d.best));
    return out + "\n" + table.render();
}

} // namespace

// Reads the command line, then the inputs, runs the search and writes one report. It returns 0 for
// a choice or the help, 2 for a UsageError in the first two steps and 3 when nothing passes; other
// exceptions go to the caller.
int runDesign(const std::vector<std::string>& args) {
    std::optional<Request> q;
    try {
        q = readRequest(args);
        // An empty request means that the help was asked for, not that something failed. Past this
        // block q holds a value and is used without further tests.
        if (!q) {
            writeOutput(std::nullopt, help());
            return 0;
        }
    } catch (const UsageError& e) {
        std::cerr << usageErrorText("varnela-nm design", e, kUsage);
        return 2;
    }

    SectionInput input;
    try {
        input = q->sources.read();
    } catch (const UsageError& e) { // an option's value that only reads with the others
        std::cerr << usageErrorText("varnela-nm design", e, kUsage);
        return 2;
    }
    // Without a range the search runs over one column diameter, the section's own, which is known
    // only now that the inputs have been read.
    if (!q->diameterRange) q->catalogue.diameters = {input.section[Input::diameter]};
    Report report;
    report.loads = std::move(input.loads);
    report.options = input.options;
    report.design = input.design;
    report.fire = input.fire;
    // Keeps the largest eccentricity among the cases that have one. It stays empty, not 0, when no
    // case has one, so fireOf can pass that difference on.
    for (const LoadCase& c : report.loads)
        if (const std::optional<double> e = fireEccentricity(c))
            report.fireEccentricity = std::max(report.fireEccentricity.value_or(0.0), *e);
    // Set before the search because the fire test calls fireOf, which reads these texts.
    report.texts = searchedTexts(input.section, input.design ? &*input.design : nullptr);
    // Left empty without a fire check. Otherwise it holds a reference to report, which therefore
    // has to outlive the search and already have its options, fire data, eccentricity and texts;
    // report.result is not read, as the search is still to fill it.
    ArrangementTest fireTest;
    if (report.fire)
        fireTest = [&report](const RatedArrangement& x) {
            return fireOf(report, x).resistance.pass;
        };
    report.result = searchDesign(input.section, q->catalogue, report.loads, report.options, kListed,
                                 input.places, input.design ? &*input.design : nullptr, fireTest);
    // The next three steps build on one another: the section takes the choice from the result, the
    // creep section takes its diameter from that section, and the warnings use the section and the
    // result.
    report.section = designSection(report.texts, q->catalogue, report.result);
    report.creepSection = creepSectionOf(report.texts, report.section);
    report.warnings = designWarnings(report.section, report.result);
    std::string bytes;
    // The report is built whole in memory first, so an exception while it is formatted leaves the
    // output untouched.
    switch (q->format) {
    case ReportFormat::json:
        bytes = designJson(report);
        break;
    case ReportFormat::csv:
        bytes = designCsv(report);
        break;
    case ReportFormat::text:
        bytes = designText(report);
        break;
    }
    writeOutput(q->outputFile, bytes);
    // The report is written before this test, so a search without a choice still gives its full
    // output. The status then tells a script the two outcomes apart.
    if (!report.result.passing.empty()) return 0;
    // The csv rows have no place for it.
    if (q->format == ReportFormat::csv)
        std::cerr << "varnela-nm design: " << reason(report) << '\n';
    return 3;
}

} // namespace varnela::cli
