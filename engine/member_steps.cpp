// The steps of the member moments as the data outputs name them (see member_steps.h).
#include "member_steps.h"

namespace varnela {

std::vector<MemberStep> memberSteps(const PlaneMoments& p, SecondOrderMethod method) {
    // These six hold a number for a plane of either kind: planeMoments sets them before it returns
    // early for one that is not slender.
    std::vector<MemberStep> steps{{"ei", p.ei}, {"A", p.A},   {"B", p.B},
                                  {"C", p.C},   {"rm", p.rm}, {"M0e", p.M0e}};
    // The slender flag decides, not the value, because zero is ambiguous: Kr clamped to 0 in a
    // slender plane is written as 0, while an unslender plane keeps the key with no value.
    auto second = [&](double v) { return p.slender ? std::optional<double>(v) : std::nullopt; };
    if (method == SecondOrderMethod::stiffness) {
        const StiffnessSteps& k = p.stiffness;
        steps.insert(steps.end(), {{"Ecd", second(k.Ecd)},
                                   {"EI", second(k.EI)},
                                   {"NB", second(k.NB)},
                                   {"Kc", second(k.Kc)},
                                   {"k1", second(k.k1)},
                                   {"k2", second(k.k2)},
                                   {"beta", second(k.beta)}});
    } else {
        // This beta is 0.35 + fck/200 - lambda/150, unlike the stiffness method's pi²/8 = 1.234
        // under the same key.
        steps.insert(steps.end(), {{"Kr", second(p.Kr)},
                                   {"beta", second(p.beta)},
                                   {"Kphi", second(p.Kphi)},
                                   {"curvature", second(p.curvature)},
                                   {"e2", second(p.e2)}});
    }
    return steps;
}

} // namespace varnela
