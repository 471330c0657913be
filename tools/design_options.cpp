/*
 * Turns the design options typed on the command line into the model's inputs. take files an
 * argument in given_ under its field, and the other methods work from that array, so the arguments
 * have to be taken before anything else is asked. checkAgainst refuses a model option that would
 * set the same input twice. applyTo lays the typed texts over the project's or the defaults, has
 * them read as one set and writes the result into the section, keeping beside each field the name
 * that an error message should show.
 */
#include "design_options.h"

#include <algorithm>
#include <array>
#include <limits>

#include "echoed_text.h"
#include "engine_error.h"
#include "load_table.h"
#include "number_format.h"
#include "number_text.h"

namespace varnela::cli {
namespace {

std::size_t indexOf(DesignField field) {
    return static_cast<std::size_t>(field);
}

const std::string_view kGammaC = "--gamma-c";

// The design fields that give each model input, the most particular first. gamma_C's option
// is γc itself once design data are given, so it is no model option beside them.
struct GivenBy {
    Input input;
    std::vector<DesignField> fields;
};
// The order inside a list decides which option a message names: checkAgainst takes the first one
// given, applyTo the first one typed and otherwise the front. With --link-mm and --bar-mm typed,
// the cover is named by --link-mm.
const GivenBy kGivenBy[] = {
    {Input::fck, {DesignField::concreteClass}},
    {Input::gammaC, {DesignField::gammaC, DesignField::alphaCC}},
    {Input::fyd, {DesignField::fyk, DesignField::gammaS}},
    {Input::a0, {DesignField::bar}},
    {Input::cover, {DesignField::cnom, DesignField::exposure, DesignField::link, DesignField::bar}},
};

// The enum value is the index into kInputs, so that table has to stay in the order of the enum.
std::string_view optionOf(Input input) {
    return kInputs[static_cast<std::size_t>(input)].option;
}

} // namespace

std::vector<KnownOption> designDataOptions() {
    std::vector<KnownOption> known;
    // --gamma-c is left out here and in take because it arrives among the section options, where
    // applyTo picks it up.
    for (const DesignFieldDescription& d : kDesignFields)
        if (d.option != kGammaC) known.push_back({d.option, true});
    return known;
}

bool DesignOptions::take(const Argument& a) {
    for (const DesignFieldDescription& d : kDesignFields)
        if (d.option == a.name && d.option != kGammaC) {
            // A repeated option replaces the earlier one.
            given_[indexOf(d.field)] = a;
            return true;
        }
    return false;
}

bool DesignOptions::given() const {
    // With --alpha-cc alone this stays false, so checkAgainst and applyTo return at once and
    // --fck, --gamma-c and the like keep their meaning as model options.
    for (std::size_t k = 0; k < given_.size(); ++k)
        if (given_[k] && k != indexOf(DesignField::alphaCC)) return true;
    return false;
}

std::optional<double> DesignOptions::alphaCC() const {
    const std::optional<Argument>& a = given_[indexOf(DesignField::alphaCC)];
    if (!a) return std::nullopt;
    const std::optional<long double> v = tryParseTableNumber(a->value);
    if (!v || !(*v > 0) || *v > 1)
        throw UsageError(a->name + ": must be more than 0 and at most 1, not '" +
                         echoedText(a->value) + "'");
    // Fire reads 0,85/alpha_cc: a value that leaves the range of numbers there is no αcc.
    const double alpha = static_cast<double>(*v);
    // The range test above ran on the long double. A value such as 1e-320 is more than 0 there but
    // lies below the smallest normal double, about 2.2e-308, and dividing by it could overflow.
    if (!(alpha >= std::numeric_limits<double>::min()))
        throw UsageError(a->name + ": '" + echoedText(a->value) +
                         "' lies beyond the range of numbers");
    return alpha;
}

void DesignOptions::checkAgainst(const std::vector<Argument>& sectionOptions) const {
    if (!given()) return;
    for (const Argument& a : sectionOptions)
        for (const GivenBy& g : kGivenBy) {
            // --gamma-c beside design data is γc and not a second source of gamma_C, so it is no
            // conflict.
            if (g.input == Input::gammaC || a.name != optionOf(g.input)) continue;
            // The design option that gives it, or the first one given (the defaults give it).
            std::string by;
            // With --fyk and --fck typed, no field of fck was given, so this loop leaves the name
            // empty and the next one falls back to --fyk.
            for (DesignField f : g.fields)
                if (given_[indexOf(f)] && by.empty()) by = given_[indexOf(f)]->name;
            // given() was true above, so a filled slot exists and the name cannot stay empty.
            for (const auto& o : given_)
                if (o && by.empty()) by = o->name;
            // substr(2) drops the leading dashes, so the message says that both give fck, not
            // --fck.
            throw UsageError(by + " and " + a.name + " both give " +
                             std::string(optionOf(g.input).substr(2)) +
                             ": give the design data or the model's number, not both");
        }
}

void DesignOptions::applyTo(SectionInput& input, const std::optional<DesignTexts>& project,
                            const std::vector<Argument>& sectionOptions,
                            const std::vector<double>& searchedBars) const {
    if (!given()) {
        // The project's own, read already by projectInput.
        return;
    }
    // The lowest layer: the project's texts, or the defaults without a project. Whatever is typed
    // goes over it field by field, so one option can change a single datum of a project.
    DesignTexts texts = project ? *project : DesignTexts::start();
    std::array<std::string, kDesignFieldCount> names;
    // The form of the name also records the source: the error handling below tells an option from
    // a project key by its leading dashes.
    for (const DesignFieldDescription& d : kDesignFields)
        names[indexOf(d.field)] =
            project ? input.project + ": design." + std::string(d.key) : std::string(d.option);
    std::array<bool, kDesignFieldCount> typed{}; // on the command line
    auto fromCommandLine = [&](DesignField field, const Argument& a) {
        texts[field] = a.value;
        names[indexOf(field)] = a.name;
        typed[indexOf(field)] = true;
    };
    for (const DesignFieldDescription& d : kDesignFields)
        if (const std::optional<Argument>& a = given_[indexOf(d.field)])
            fromCommandLine(d.field, *a);
    for (const Argument& a : sectionOptions)
        if (a.name == kGammaC) fromCommandLine(DesignField::gammaC, a);
    // A typed --bar-mm wins over the searched bars. Otherwise the first bar not thinner than the
    // link is taken: bars 8, 12, 16 with a 10 mm link give 12. When none qualifies, or the link
    // does not read, the first bar stands.
    if (!searchedBars.empty() && !given_[indexOf(DesignField::bar)]) {
        const std::optional<long double> link = tryParseTableNumber(texts[DesignField::link]);
        double bar = searchedBars.front();
        for (const double b : searchedBars)
            if (link && b >= *link) {
                bar = b;
                break;
            }
        texts[DesignField::bar] = formatShortest(bar);
    }

    try {
        // All fields are read before the section is touched, so a text that does not read leaves
        // the input as it was.
        const DesignInput design = readDesignTexts(texts);
        applyDesign(design, input.section);
        input.design = design;
    } catch (const DesignDatumError& e) {
        const std::string& name = names[indexOf(e.field())];
        const std::string message = name + ": " + e.reason(TOznacz_Jezyk::en);
        // A wrong option is an error of usage; a wrong datum in the project file is an error of
        // the data.
        if (name.starts_with("--")) throw UsageError(message);
        throw EngineError(message);
    }
    // The model's texts the design data give are theirs, and name their options in messages:
    // of the fields that give a text, the first the command line gave (--gamma-s for fyd when
    // only γs was typed), else the principal one.
    for (const GivenBy& from : kGivenBy) {
        DesignField named = from.fields.front();
        for (const DesignField f : from.fields)
            if (typed[indexOf(f)]) {
                named = f;
                break;
            }
        const std::size_t i = static_cast<std::size_t>(from.input);
        // Done for all the inputs in kGivenBy even when one option was typed. Without it, a later
        // message about fck could still point at the project's section data.
        input.fromProject[i] = false;
        input.places.names.section[i] = names[indexOf(named)];
    }
}

const char* const kBarOptionHelp =
    "  --bar-mm D             bar diameter [mm] (gives A0 = pi D^2/4)\n";

// By the formulas in this text, --annex uk with the default steel gives gamma_C = 1,5/0,85 = 1,765
// and fyd = 500/1,15 = 434,8 MPa.
const char* const kDesignOptionsHelp =
    "  --class C30/37         concrete class of EN 1992-1-1 Table 3.1 (gives fck)\n"
    "  --annex en|pl|uk       partial factors and alpha_cc: en recommended (1,5; 1,15;\n"
    "                         1,0), pl (1,4; 1,15; 1,0), uk (1,5; 1,15; 0,85)   (default en)\n"
    "  --gamma-c G            with design data: gamma_c of concrete, over the annex's\n"
    "  --gamma-s G            gamma_s of steel, over the annex's\n"
    "  --alpha-cc A           alpha_cc, over the annex's (more than 0, at most 1)\n"
    "  --fyk F                steel yield strength [MPa]                  (default 500)\n"
    "  --link-mm D            link diameter [mm]\n"
    "  --cnom C               nominal cover to the links [mm], or:\n"
    "  --exposure XC3         exposure class (X0, XC1-XC4, XD1-XD3, XS1-XS3): cnom by\n"
    "                         EN 1992-1-1 4.4.1.2 (with --cnom, the cover is checked\n"
    "                         against it)\n"
    "  --structural-class S4  structural class S1 to S6 of Table 4.3N  (default S4)\n"
    "  --dcdev D              allowance for deviation [mm]                (default 10)\n"
    "  --aggregate D          largest aggregate size dg [mm]              (default 16)\n"
    "                         The design data give the model's fck, gamma_C =\n"
    "                         gamma_c/alpha_cc, fyd = fyk/gamma_s, A0 and the cover\n"
    "                         a = cnom + link + bar/2, and the detailing checks of\n"
    "                         EN 1992-1-1 4.4.1, 8.2, 9.5.2 and 9.5.3; --fck, --fyd, --a0\n"
    "                         and --cover do not go with them.\n";

} // namespace varnela::cli
