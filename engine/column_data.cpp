// Column data worked out (see column_data.h).
#include "column_data.h"

#include "number_format.h"

#include <cmath>

namespace varnela {

std::string workedLengthText(double l0) {
    return formatFixed(l0, 3);
}

std::string workedCreepText(double phiEf) {
    return formatFixed(phiEf, 4);
}

// The given data are copied first, so a length or creep ratio without an input keeps its given
// value. Both lengths take bracing from that same member.
WorkedMember workOutMember(const MemberData& given, const MemberInputs& inputs,
                           const MemberSection* section) {
    WorkedMember w;
    w.data = given;
    if (const std::optional<LengthInput>& y = inputs.l0y) {
        w.l0y = effectiveLength(y->l, y->k1, y->k2, given.braced);
        w.data.l0y = w.l0y->l0;
    }
    if (const std::optional<LengthInput>& z = inputs.l0z) {
        w.l0z = effectiveLength(z->l, z->k1, z->k2, given.braced);
        w.data.l0z = w.l0z->l0;
    }
    if (const std::optional<CreepInput>& creep = inputs.phiEf) {
        if (!creep->annexB) {
            w.phiInfinity = creep->phiInfinity;
        } else if (section) {
            w.annexB = creepCoefficient(*creep->annexB, section->fck, section->diameter);
            w.phiInfinity = w.annexB->phi;
        } else {
            w.phiInfinity = NAN;
        }
        // effectiveCreepRatio raises for a coefficient that is not finite, so the NaN is led past
        // it here. The moment ratio therefore stays unchecked until the coefficient is known, and
        // a typed NaN passes through in the same way.
        w.data.phiEf =
            std::isnan(w.phiInfinity) ? NAN : effectiveCreepRatio(w.phiInfinity, creep->mqpRatio);
    }
    return w;
}

} // namespace varnela
