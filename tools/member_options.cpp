#include "member_options.h"

#include <cmath>
#include <optional>

#include "echoed_text.h"
#include "load_table.h"

namespace varnela::cli {
namespace {

// A number as tables take it (decimal comma or point), finite.
double optionNumber(const Argument& a, bool valid(double), const char* what) {
    const std::optional<long double> v = tryParseTableNumber(a.value);
    const double x = v ? static_cast<double>(*v) : NAN;
    if (!std::isfinite(x) || !valid(x))
        throw UsageError(a.name + " must be " + what + ", not '" + echoedText(a.value) + "'");
    return x;
}

bool nonNegative(double x) {
    return x >= 0;
}

bool curvatureFactor(double x) {
    return x >= 8 && x <= 10;
}

} // namespace

std::vector<KnownOption> memberOptions(bool curvatureFactorOnly) {
    if (curvatureFactorOnly) return {{"--curvature-factor", true}};
    return {{"--l0", true},     {"--l0y", true},       {"--l0z", true},
            {"--phi-ef", true}, {"--unbraced", false}, {"--curvature-factor", true}};
}

bool takeMemberOption(const Argument& a, MemberData& m) {
    constexpr const char* kLength = "a length of 0 or more [m]";
    if (a.name == "--l0")
        m.l0y = m.l0z = optionNumber(a, nonNegative, kLength);
    else if (a.name == "--l0y")
        m.l0y = optionNumber(a, nonNegative, kLength);
    else if (a.name == "--l0z")
        m.l0z = optionNumber(a, nonNegative, kLength);
    else if (a.name == "--phi-ef")
        m.phiEf = optionNumber(a, nonNegative, "0 or more");
    else if (a.name == "--unbraced")
        m.braced = false;
    else if (a.name == "--curvature-factor")
        m.c = optionNumber(a, curvatureFactor, "a number from 8 to 10");
    else
        return false;
    return true;
}

const char* const kMemberOptionsHelp =
    "  --l0 L, --l0y L, --l0z L\n"
    "                         effective length [m] in both planes, in plane y, in plane z\n"
    "                         (default 0: no member effects in that plane)\n"
    "  --phi-ef F             effective creep ratio (default 2)\n"
    "  --unbraced             an unbraced member (default braced)\n"
    "  --curvature-factor C   c of EN 1992-1-1 5.8.8.2(4), 8 to 10 (default 10)\n";

const char* const kCurvatureFactorHelp =
    "  --curvature-factor C   c of EN 1992-1-1 5.8.8.2(4), 8 to 10, for every line\n"
    "                         (default 10)\n";

} // namespace varnela::cli
