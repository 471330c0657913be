#include "member_options.h"

#include "engine_error.h"
#include "member_data_text.h"

namespace varnela::cli {
namespace {

double optionNumber(const Argument& a, MemberDatum datum) {
    try {
        return readMemberDatum(a.value, datum);
    } catch (const EngineError& e) {
        throw UsageError(a.name + " " + e.what());
    }
}

} // namespace

std::vector<KnownOption> memberOptions(bool curvatureFactorOnly) {
    if (curvatureFactorOnly) return {{"--curvature-factor", true}};
    return {{"--l0", true},     {"--l0y", true},       {"--l0z", true},
            {"--phi-ef", true}, {"--unbraced", false}, {"--curvature-factor", true}};
}

bool takeMemberOption(const Argument& a, MemberData& m) {
    if (a.name == "--l0")
        m.l0y = m.l0z = optionNumber(a, MemberDatum::length);
    else if (a.name == "--l0y")
        m.l0y = optionNumber(a, MemberDatum::length);
    else if (a.name == "--l0z")
        m.l0z = optionNumber(a, MemberDatum::length);
    else if (a.name == "--phi-ef")
        m.phiEf = optionNumber(a, MemberDatum::creepRatio);
    else if (a.name == "--unbraced")
        m.braced = false;
    else if (a.name == "--curvature-factor")
        m.c = optionNumber(a, MemberDatum::curvatureFactor);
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
