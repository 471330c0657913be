/*
 * Keeps the fire options as typed text and has them read by readFireTexts at two moments. check
 * reads them early, before any calculation, to reject bad values; fireCheck reads them again with
 * the real column data and αcc and returns the result. Both go through readOptions, which turns a
 * field error into a UsageError naming the option.
 */
#include "fire_options.h"

#include <cmath>

#include "echoed_text.h"
#include "engine_error.h"
#include "load_table.h"

namespace varnela::cli {
namespace {

const char* optionOf(FireField field) {
    switch (field) {
    case FireField::required:
        return "--fire";
    case FireField::l0fi:
        return "--l0-fi";
    case FireField::muFi:
        return "--mu-fi";
    case FireField::etaFi:
        return "--eta-fi";
    }
    // Reached just for a value outside the enum; the switch has no default, so a compiler can warn
    // when a new field lacks its case.
    return "";
}

// The texts read by the one rule, a field that does not read named by its option.
FireCheck readOptions(const FireTexts& texts, const MemberData& member, double alphaCC) {
    try {
        return readFireTexts(texts, member, alphaCC);
    } catch (const FireDatumError& e) {
        throw UsageError(std::string(optionOf(e.field())) + ": " + e.reason());
    }
}

} // namespace

std::vector<KnownOption> fireOptions() {
    return {{"--fire", true}, {"--l0-fi", true}, {"--mu-fi", true}, {"--eta-fi", true}};
}

// Stores the text unread; the values are judged later, in check or fireCheck.
bool FireOptions::take(const Argument& a) {
    if (a.name == "--fire")
        texts_.required = a.value;
    else if (a.name == "--l0-fi")
        texts_.l0fi = a.value;
    else if (a.name == "--mu-fi")
        texts_.muFi = a.value;
    else if (a.name == "--eta-fi")
        texts_.etaFi = a.value;
    else
        return false;
    return true;
}

void FireOptions::check() const {
    if (!texts_.given()) {
        if (!texts_.l0fi.empty() || !texts_.muFi.empty() || !texts_.etaFi.empty())
            throw UsageError("--l0-fi, --mu-fi and --eta-fi go with --fire");
        return;
    }
    // Every value read before anything is calculated; l0,fi from the column data comes later.
    MemberData withLength;
    // A member without any length would fail here when --l0-fi is not typed, though the column
    // data may still supply one. The length of 1 avoids that, and the result of this reading is
    // dropped.
    withLength.l0y = 1;
    readOptions(texts_, withLength, 1);
}

std::optional<FireCheck> FireOptions::fireCheck(const SectionInput& input, double alphaCC) const {
    if (!texts_.given()) return std::nullopt;
    // The design data win over the argument: with a factor of 0,85 there, an alphaCC of 1 passed
    // in is ignored.
    return readOptions(texts_, input.options.member,
                       input.design ? input.design->data.factors.alphaCC : alphaCC);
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
