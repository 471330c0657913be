#include "model_warnings.h"

#include <cmath>

#include "design_search.h"
#include "number_format.h"
#include "section_state.h"

namespace varnela {
namespace {

// Two areas as text, with every digit when two decimals would show them equal.
std::pair<std::string, std::string> areaTexts(double as, double limit) {
    std::string a = formatFixed(as, 2), b = formatFixed(limit, 2);
    if (a == b) return {formatShortest(as), formatShortest(limit)};
    return {a, b};
}

} // namespace

std::string concreteStrengthWarning(double fck, TOznacz_Jezyk language) {
    if (!(fck > kModelFckLimit)) return {};
    if (language == TOznacz_Jezyk::pl)
        return "fck = " + formatShortest(fck) +
               " MPa przekracza 50 MPa: blok naprężeń modelu (0,8 x przy 0,9 fcd, odkształcenia "
               "3,5 i 1,75 promila) jest blokiem EN 1992-1-1, 3.1.7 dla fck <= 50 MPa; powyżej "
               "krzywe zawyżają nośność";
    return "fck = " + formatShortest(fck) +
           " MPa is above 50 MPa: the model's stress block (0,8 x at 0,9 fcd, strains 3,5 and "
           "1,75 per mille) is that of EN 1992-1-1, 3.1.7 for fck <= 50 MPa; above it the curves "
           "overstate the capacity";
}

std::string reinforcementWarning(double diameter, double as, double NEdMax, double fyd,
                                 TOznacz_Jezyk language) {
    const bool pl = language == TOznacz_Jezyk::pl;
    // The calculation runs with any fyd; one that is not positive bounds no force.
    const bool forceLimit = fyd > 0 && std::isfinite(fyd);
    const ReinforcementLimits limits =
        reinforcementLimits(diameter, forceLimit ? NEdMax : 0, forceLimit ? fyd : 1);
    if (withinLimits(as, limits)) return {};
    if (as < limits.minimum) {
        const auto [a, m] = areaTexts(as, limits.minimum);
        if (pl)
            return "As = " + a +
                   " cm2 jest poniżej minimum max(0,10 NEd,max/fyd; 0,002 Ac) = " + m +
                   " cm2 wg EN 1992-1-1, 9.5.2(2), przy NEd,max = " + formatShortest(NEdMax) +
                   " kN, fyd = " + formatShortest(fyd) + " MPa i D = " + formatShortest(diameter) +
                   " m";
        return "As = " + a + " cm2 is below the minimum max(0,10 NEd,max/fyd; 0,002 Ac) = " + m +
               " cm2 of EN 1992-1-1, 9.5.2(2), with NEd,max = " + formatShortest(NEdMax) +
               " kN, fyd = " + formatShortest(fyd) + " MPa and D = " + formatShortest(diameter) +
               " m";
    }
    const auto [a, m] = areaTexts(as, limits.maximum);
    if (pl)
        return "As = " + a + " cm2 przekracza maksimum 0,04 Ac = " + m +
               " cm2 wg EN 1992-1-1, 9.5.2(3), przy D = " + formatShortest(diameter) + " m";
    return "As = " + a + " cm2 is above the maximum 0,04 Ac = " + m +
           " cm2 of EN 1992-1-1, 9.5.2(3), with D = " + formatShortest(diameter) + " m";
}

std::vector<std::string> modelWarnings(const ModelWarningInput& in, TOznacz_Jezyk language) {
    std::vector<std::string> warnings;
    for (std::string w : {concreteStrengthWarning(in.fck, language),
                          reinforcementWarning(in.diameter, in.as, in.NEdMax, in.fyd, language)})
        if (!w.empty()) warnings.push_back(std::move(w));
    return warnings;
}

ModelWarningInput modelWarningInput(const SectionState& state, int bars, double NEdMax) {
    // The state holds kN/m² and m²: back to MPa and cm².
    return {state.fck / 1000.0, state.fyd / 1000.0, 2.0 * state.promien, bars * state.a0 * 1.0e4,
            NEdMax};
}

} // namespace varnela
