/*
 * Checks a section and its member moments against the model's limits and words what it finds.
 * findModelWarnings gathers the results of small checks that each return one warning or nothing,
 * with the figures already formatted; warningText then only sets them into a sentence, so both
 * languages quote identical digits. The order in which a check stores its figures must match the
 * indexes warningText reads. The curvature advice is worked out separately and reaches the list
 * through a flag in the input.
 */
#include "model_warnings.h"

#include "check_words.h"

#include <cmath>
#include <optional>

#include "number_format.h"
#include "reinforcement_limits.h"
#include "section_state.h"

namespace varnela {
namespace {

// Two areas as text, with every digit when two decimals would show them equal.
std::pair<std::string, std::string> areaTexts(double as, double limit) {
    std::string a = formatFixed(as, 2), b = formatFixed(limit, 2);
    // 3.1416 and 3.142 both round to 3,14, which would read as a limit met; they are given as
    // 3,1416 and 3,142 instead.
    if (a == b) return {formatShortest(as), formatShortest(limit)};
    return {a, b};
}

std::optional<ModelWarning> concreteStrength(double fck) {
    // Exactly 50 MPa gives no warning, and neither does a NaN, for which the comparison is false.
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
    // The at() calls throw std::out_of_range for a warning built with too few figures, where []
    // would read past the end.
    const std::vector<std::string>& f = w.figures;
    switch (w.kind) {
    case ModelWarning::Kind::concreteStrength:
        return sayWith(Word::warningConcreteStrength, language, {f.at(0)});
    case ModelWarning::Kind::reinforcementBelowMinimum:
        return sayWith(Word::warningBelowMinimum, language,
                       {f.at(0), f.at(1), f.at(2), f.at(3), f.at(4)});
    case ModelWarning::Kind::reinforcementAboveMaximum:
        return sayWith(Word::warningAboveMaximum, language, {f.at(0), f.at(1), f.at(2)});
    case ModelWarning::Kind::curvatureFactor:
        return std::string(say(Word::warningCurvatureFactor, language));
    }
    return {};
}

std::string concreteStrengthWarning(double fck) {
    return textOf(concreteStrength(fck));
}

std::string reinforcementWarning(double diameter, double as, double NEdMax, double fyd) {
    return textOf(reinforcement(diameter, as, NEdMax, fyd));
}

bool lowerCurvatureFactorAdvised(const MemberMoments& m) {
    if (m.method != SecondOrderMethod::curvature || m.c != 10.0) return false;
    // Exact equality works because M01 and M02 are the smaller and larger of the same two
    // magnitudes: ends 50 and 50 match, as do 0 and 0, but 50 and -50 give M01 = -50.
    for (const PlaneMoments* p : {&m.y, &m.z})
        if (p->slender && p->M01 == p->M02) return true;
    return false;
}

std::vector<ModelWarning> findModelWarnings(const ModelWarningInput& in) {
    std::vector<ModelWarning> warnings;
    for (std::optional<ModelWarning> w :
         {concreteStrength(in.fck), reinforcement(in.diameter, in.as, in.NEdMax, in.fyd)})
        if (w) warnings.push_back(std::move(*w));
    if (in.constantMomentAtC10) warnings.push_back({ModelWarning::Kind::curvatureFactor, {}});
    return warnings;
}

std::vector<std::string> modelWarnings(const ModelWarningInput& in, TOznacz_Jezyk language) {
    std::vector<std::string> texts;
    for (const ModelWarning& w : findModelWarnings(in))
        texts.push_back(warningText(w, language));
    return texts;
}

// For example, 10 bars of 0.000314 m² become 31.4 cm². The flag constantMomentAtC10 stays false
// here, so a caller with member moments has to set it afterwards.
ModelWarningInput modelWarningInput(const SectionState& state, int bars, double NEdMax) {
    // The state holds kN/m² and m²: back to MPa and cm².
    return {state.fck / 1000.0, state.fyd / 1000.0, 2.0 * state.promien, bars * state.a0 * 1.0e4,
            NEdMax};
}

} // namespace varnela
