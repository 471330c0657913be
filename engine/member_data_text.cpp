#include "member_data_text.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "echoed_text.h"
#include "engine_error.h"
#include "load_table.h"

namespace varnela {

double readMemberDatum(std::string_view text, MemberDatum datum) {
    const std::optional<long double> v = tryParseTableNumber(text);
    // Beyond the double range the conversion is undefined: such a text is no datum either.
    const bool inRange =
        v && std::fabs(*v) <= static_cast<long double>(std::numeric_limits<double>::max());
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
    }
    if (!std::isfinite(x) || !valid)
        throw EngineError(std::string("must be ") + what + ", not '" + echoedText(text) + "'");
    return x;
}

} // namespace varnela
