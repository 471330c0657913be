#include "fire_options.h"

#include <cmath>

#include "echoed_text.h"
#include "engine_error.h"
#include "load_table.h"

namespace varnela::cli {
namespace {

// A number of (0; 1], or more than 0 without an upper bound.
double optionNumber(const Argument& a, bool atMostOne) {
    const std::optional<long double> v = tryParseTableNumber(a.value);
    const double x = v && std::fabs(*v) < 1e300L ? static_cast<double>(*v) : NAN;
    if (!(x > 0) || (atMostOne && x > 1))
        throw UsageError(a.name + ": must be " +
                         (atMostOne ? "more than 0 and at most 1" : "a number more than 0") +
                         ", not '" + echoedText(a.value) + "'");
    return x;
}

} // namespace

std::vector<KnownOption> fireOptions() {
    return {{"--fire", true}, {"--l0-fi", true}, {"--mu-fi", true}, {"--eta-fi", true}};
}

bool FireOptions::take(const Argument& a) {
    if (a.name == "--fire") {
        required_ = fireClassMinutes(a.value);
        if (!required_)
            throw UsageError("--fire: '" + echoedText(a.value) +
                             "' is not R30, R60, R90, R120, R180 or R240");
    } else if (a.name == "--l0-fi") {
        l0fi_ = optionNumber(a, false);
    } else if (a.name == "--mu-fi") {
        muAuto_ = a.value == "auto";
        if (!muAuto_) muFi_ = optionNumber(a, true);
    } else if (a.name == "--eta-fi") {
        etaFi_ = optionNumber(a, true);
    } else {
        return false;
    }
    return true;
}

void FireOptions::check() const {
    if (!required_ && (l0fi_ || muFi_ || muAuto_ || etaFi_))
        throw UsageError("--l0-fi, --mu-fi and --eta-fi go with --fire");
    if (etaFi_ && !muAuto_) throw UsageError("--eta-fi goes with --mu-fi auto");
}

std::optional<FireCheck> FireOptions::fireCheck(const SectionInput& input, double alphaCC) const {
    if (!required_) return std::nullopt;
    FireCheck fire;
    fire.demand.required = *required_;
    const MemberData& member = input.options.member;
    const double l0 = std::max(member.l0y, member.l0z);
    if (l0fi_)
        fire.demand.l0fi = *l0fi_;
    else if (l0 > 0)
        fire.demand.l0fi = l0;
    else
        throw UsageError("--fire: give --l0-fi, the effective length in fire [m]: the column "
                         "data give no l0 to take it from");
    if (muAuto_) {
        fire.mu.source = FireMu::Source::automatic;
        fire.mu.etaFi = etaFi_.value_or(0.7);
    } else if (muFi_) {
        fire.mu.source = FireMu::Source::given;
        fire.demand.muFi = *muFi_;
    }
    fire.alphaCC = input.design ? input.design->data.factors.alphaCC : alphaCC;
    return fire;
}

void checkFireCases(const CheckRun& run) {
    if (run.fire && run.fire->mu.source == FireMu::Source::automatic && !run.compressiveEta)
        throw EngineError("--mu-fi auto: no case compresses the column, so there is no NEd,fi "
                          "to work mu_fi out from");
}

const char* const kFireOptionsHelp =
    "  --fire R90             the fire resistance required: R30, R60, R90, R120, R180 or\n"
    "                         R240, checked by EN 1992-1-2, 5.3.2, method A\n"
    "  --l0-fi L              effective length in fire [m] (default: the larger of l0y\n"
    "                         and l0z); method A takes up to 3 m\n"
    "  --mu-fi M|auto         degree of utilisation in fire, more than 0 and at most 1\n"
    "                         (default 0,7, on the safe side); auto: eta_fi times the\n"
    "                         largest eta_ray of the cases in compression\n"
    "  --eta-fi E             with --mu-fi auto: NEd,fi/NEd (default 0,7)\n"
    "                         alpha_cc is the design data's, or --alpha-cc, or 1,0.\n";

} // namespace varnela::cli
