/*
 * Turns the text of one member datum into a checked number or enumeration value, and gives back
 * the words for two of the enumerations. Numbers follow the same grammar as the load tables, and
 * each kind of datum then has its own range. Text that does not fit ends in one shared refusal, an
 * EngineError saying what the datum must be and echoing the text.
 */
#include "member_data_text.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "echoed_text.h"
#include "effective_length.h"
#include "engine_error.h"
#include "load_table.h"
#include "number_text.h"

namespace varnela {
namespace {

// Being noreturn, it lets a reader end on a call to it without a return value.
[[noreturn]] void refuse(const char* what, std::string_view text) {
    throw EngineError(std::string("must be ") + what + ", not '" + echoedText(text) + "'");
}

} // namespace

double readMemberDatum(std::string_view text, MemberDatum datum) {
    // The word is accepted for a flexibility alone and returned before the number checks; for any
    // other datum it fails as a number.
    if (datum == MemberDatum::flexibility && text == kPinnedText) return kPinnedEnd;
    const std::optional<long double> v = tryParseTableNumber(text);
    // Beyond the double range the conversion is undefined: such a text is no datum either.
    const bool inRange =
        v && std::fabs(*v) <= static_cast<long double>(std::numeric_limits<double>::max());
    // NaN stands for unreadable or out-of-range text: it fails each comparison below, so both
    // cases reach the same refusal.
    const double x = inRange ? static_cast<double>(*v) : NAN;
    const char* what = "0 or more";
    bool valid = x >= 0;
    switch (datum) {
    case MemberDatum::length:
        what = "a length of 0 or more [m]";
        break;
    case MemberDatum::creepRatio:
        break;
    case MemberDatum::curvatureFactor:
        what = "a number from 8 to 10";
        valid = x >= 8 && x <= 10;
        break;
    case MemberDatum::flexibility:
        what = "0 or more, or pinned";
        break;
    case MemberDatum::humidity:
        what = "a number from 20 to 100 [%]";
        valid = x >= 20 && x <= 100;
        break;
    case MemberDatum::age:
        what = "more than 0 [days]";
        valid = x > 0;
        break;
    case MemberDatum::cementClass:
    case MemberDatum::method:
    case MemberDatum::mechanism:
        valid = false; // not numbers
        break;
    }
    if (!std::isfinite(x) || !valid) refuse(what, text);
    return x;
}

CementClass readCementDatum(std::string_view text) {
    // Only these six texts get through to cementClassOf.
    if (text != "S" && text != "s" && text != "N" && text != "n" && text != "R" && text != "r")
        refuse("S, N or R", text);
    return cementClassOf(text);
}

SecondOrderMethod readMethodDatum(std::string_view text) {
    if (text == "curvature") return SecondOrderMethod::curvature;
    if (text == "stiffness") return SecondOrderMethod::stiffness;
    refuse("curvature or stiffness", text);
}

std::string_view methodName(SecondOrderMethod method) {
    // Gives the words readMethodDatum accepts, so a name written this way reads back as the same
    // method.
    return method == SecondOrderMethod::stiffness ? "stiffness" : "curvature";
}

std::string_view cementClassName(CementClass cement) {
    return cement == CementClass::S ? "S" : cement == CementClass::R ? "R" : "N";
}

} // namespace varnela
