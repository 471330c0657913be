#include "model_warnings.h"

#include <cmath>
#include <optional>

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

std::optional<ModelWarning> concreteStrength(double fck) {
    if (!(fck > kModelFckLimit)) return std::nullopt;
    return ModelWarning{ModelWarning::Kind::concreteStrength, {formatShortest(fck)}};
}

std::optional<ModelWarning> reinforcement(double diameter, double as, double NEdMax, double fyd) {
    // The calculation runs with any fyd; one that is not positive bounds no force.
    const bool forceLimit = fyd > 0 && std::isfinite(fyd);
    const ReinforcementLimits limits =
        reinforcementLimits(diameter, forceLimit ? NEdMax : 0, forceLimit ? fyd : 1);
    if (withinLimits(as, limits)) return std::nullopt;
    if (as < limits.minimum) {
        const auto [a, m] = areaTexts(as, limits.minimum);
        return ModelWarning{
            ModelWarning::Kind::reinforcementBelowMinimum,
            {a, m, formatShortest(NEdMax), formatShortest(fyd), formatShortest(diameter)}};
    }
    const auto [a, m] = areaTexts(as, limits.maximum);
    return ModelWarning{ModelWarning::Kind::reinforcementAboveMaximum,
                        {a, m, formatShortest(diameter)}};
}

std::string textOf(const std::optional<ModelWarning>& warning) {
    return warning ? warningText(*warning) : std::string();
}

} // namespace

std::string warningText(const ModelWarning& w, TOznacz_Jezyk language) {
    const std::vector<std::string>& f = w.figures;
    const bool pl = language == TOznacz_Jezyk::pl;
    switch (w.kind) {
    case ModelWarning::Kind::concreteStrength:
        if (pl)
            return "fck = " + f.at(0) +
                   " MPa przekracza 50 MPa: blok naprężeń modelu (0,8 x przy 0,9 fcd, "
                   "odkształcenia 3,5 i 1,75 promila) to blok EN 1992-1-1, 3.1.7 dla "
                   "fck <= 50 MPa; powyżej krzywe zawyżają nośność";
        return "fck = " + f.at(0) +
               " MPa is above 50 MPa: the model's stress block (0,8 x at 0,9 fcd, strains 3,5 "
               "and 1,75 per mille) is that of EN 1992-1-1, 3.1.7 for fck <= 50 MPa; above it "
               "the curves overstate the capacity";
    case ModelWarning::Kind::reinforcementBelowMinimum:
        if (pl)
            return "As = " + f.at(0) +
                   " cm2 jest mniejsze od minimum max(0,10 NEd,max/fyd; 0,002 Ac) = " + f.at(1) +
                   " cm2 wg EN 1992-1-1, 9.5.2(2), przy NEd,max = " + f.at(2) +
                   " kN, fyd = " + f.at(3) + " MPa i D = " + f.at(4) + " m";
        return "As = " + f.at(0) +
               " cm2 is below the minimum max(0,10 NEd,max/fyd; 0,002 Ac) = " + f.at(1) +
               " cm2 of EN 1992-1-1, 9.5.2(2), with NEd,max = " + f.at(2) +
               " kN, fyd = " + f.at(3) + " MPa and D = " + f.at(4) + " m";
    case ModelWarning::Kind::reinforcementAboveMaximum:
        if (pl)
            return "As = " + f.at(0) + " cm2 przekracza maksimum 0,04 Ac = " + f.at(1) +
                   " cm2 wg EN 1992-1-1, 9.5.2(3), przy D = " + f.at(2) + " m";
        return "As = " + f.at(0) + " cm2 is above the maximum 0,04 Ac = " + f.at(1) +
               " cm2 of EN 1992-1-1, 9.5.2(3), with D = " + f.at(2) + " m";
    }
    return {};
}

std::string concreteStrengthWarning(double fck) {
    return textOf(concreteStrength(fck));
}

std::string reinforcementWarning(double diameter, double as, double NEdMax, double fyd) {
    return textOf(reinforcement(diameter, as, NEdMax, fyd));
}

std::vector<ModelWarning> findModelWarnings(const ModelWarningInput& in) {
    std::vector<ModelWarning> warnings;
    for (std::optional<ModelWarning> w :
         {concreteStrength(in.fck), reinforcement(in.diameter, in.as, in.NEdMax, in.fyd)})
        if (w) warnings.push_back(std::move(*w));
    return warnings;
}

std::vector<std::string> modelWarnings(const ModelWarningInput& in, TOznacz_Jezyk language) {
    std::vector<std::string> texts;
    for (const ModelWarning& w : findModelWarnings(in))
        texts.push_back(warningText(w, language));
    return texts;
}

ModelWarningInput modelWarningInput(const SectionState& state, int bars, double NEdMax) {
    // The state holds kN/m² and m²: back to MPa and cm².
    return {state.fck / 1000.0, state.fyd / 1000.0, 2.0 * state.promien, bars * state.a0 * 1.0e4,
            NEdMax};
}

} // namespace varnela
