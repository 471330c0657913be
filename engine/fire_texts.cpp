// Reading the fire check as typed (see fire_texts.h).
#include "fire_texts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "check_words.h"
#include "echoed_text.h"
#include "fire_resistance.h"
#include "load_table.h"
#include "number_text.h"

namespace varnela {
namespace {

// A number of (0; 1], or more than 0 without an upper bound.
double number(FireField field, const std::string& text, bool atMostOne) {
    const std::optional<long double> v = tryParseTableNumber(text);
    // Text that is no number, or one too large, becomes NaN; the bound keeps the narrowing to
    // double finite.
    const double x = v && std::fabs(*v) < 1e300L ? static_cast<double>(*v) : NAN;
    // Written as a negation so that NaN fails too. With atMostOne, 1 passes while 0 and 1,2 are
    // refused.
    if (!(x > 0) || (atMostOne && x > 1))
        throw FireDatumError(field, atMostOne ? FireFault::notAFraction : FireFault::notALength,
                             text);
    return x;
}

Word wordOf(FireFault fault) {
    switch (fault) {
    case FireFault::notAClass:
        return Word::fireNotAClass;
    case FireFault::notAFraction:
        return Word::fireNotAFraction;
    case FireFault::notALength:
        return Word::fireNotALength;
    case FireFault::noLength:
        return Word::fireNoLength;
    case FireFault::etaWithoutAuto:
        return Word::fireEtaWithoutAuto;
    }
    // A fault added to the enumeration without a case above ends here.
    throw std::logic_error("a fire fault without its word");
}

std::string reasonOf(FireFault fault, const std::string& text, TOznacz_Jezyk language) {
    return sayWith(wordOf(fault), language, {text});
}

} // namespace

// The base class is built before the members, so text_ cannot serve its message and the text is
// echoed twice. The fault and text are kept for reason() to word again in another language.
FireDatumError::FireDatumError(FireField field, FireFault fault, const std::string& text)
    : EngineError("fire." + std::string(fireFieldKey(field)) + ": " +
                  reasonOf(fault, echoedText(text), TOznacz_Jezyk::en)),
      field_(field), fault_(fault), text_(echoedText(text)) {}

std::string FireDatumError::reason(TOznacz_Jezyk language) const {
    return reasonOf(fault_, text_, language);
}

const char* fireFieldKey(FireField field) {
    switch (field) {
    case FireField::required:
        return "required";
    case FireField::l0fi:
        return "l0_fi";
    case FireField::muFi:
        return "mu_fi";
    case FireField::etaFi:
        return "eta_fi";
    }
    return "";
}

// Reading stops at the first field that fails, so one error is raised even when several fields are
// wrong.
FireCheck readFireTexts(const FireTexts& t, const MemberData& member, double alphaCC) {
    FireCheck fire;
    const std::optional<int> minutes = fireClassMinutes(t.required);
    if (!minutes) throw FireDatumError(FireField::required, FireFault::notAClass, t.required);
    fire.demand.required = *minutes;
    // Used only when no length is typed: 3 m and 4,2 m give 4,2 m. A length above 3 m is accepted
    // here and left for fireResistance to report as a limit.
    const double l0 = std::max(member.l0y, member.l0z);
    if (!t.l0fi.empty())
        fire.demand.l0fi = number(FireField::l0fi, t.l0fi, false);
    else if (l0 > 0)
        fire.demand.l0fi = l0; // the effective length at normal temperature, the larger plane
    else
        throw FireDatumError(FireField::l0fi, FireFault::noLength);
    // With "auto", demand.muFi still holds its default 0,7 after this function; FireCheck::ofCases
    // must replace it once the ratios of the cases are known.
    if (t.muFi == "auto") {
        fire.mu.source = FireMu::Source::automatic;
        if (!t.etaFi.empty()) fire.mu.etaFi = number(FireField::etaFi, t.etaFi, true);
    } else {
        // Checked before μfi is read, so a stray ηfi is reported first even if μfi is wrong as
        // well.
        if (!t.etaFi.empty()) throw FireDatumError(FireField::etaFi, FireFault::etaWithoutAuto);
        // An empty μfi keeps the defaults: source standard and 0,7.
        if (!t.muFi.empty()) {
            fire.mu.source = FireMu::Source::given;
            fire.demand.muFi = number(FireField::muFi, t.muFi, true);
        }
    }
    fire.alphaCC = alphaCC;
    return fire;
}

} // namespace varnela
