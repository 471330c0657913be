// The cover rule (see cover_rule.h).
#include "cover_rule.h"

#include <memory>

#include "number_format.h"
#include "section_state.h"

namespace varnela {

CoverOutsideSection::CoverOutsideSection(double halfDiameter)
    : EngineError(coverOutsideMessage(halfDiameter)), halfDiameter_(halfDiameter) {}

std::string coverOutsideMessage(double halfDiameter) {
    return "the cover a must lie between 0 and D/2 (here D/2 = " + formatShortest(halfDiameter) +
           " m)";
}

bool coverFits(double cover, double halfDiameter) {
    return cover > 0.0 && cover < halfDiameter;
}

void checkCoverFits(const SectionState& state) {
    if (!coverFits(state.otulina, state.promien)) throw CoverOutsideSection(state.promien);
}

void obliczWithinRules(SectionState& state, const SectionTexts& texts) {
    // The run goes to a copy (large tables: on the heap), taken over when it is accepted or
    // when it failed, which leaves the state exactly as a run on it would have.
    const auto run = std::make_unique<SectionState>(state);
    try {
        run->Oblicz(texts);
    } catch (...) {
        state = *run;
        throw;
    }
    checkCoverFits(*run);
    state = *run;
}

} // namespace varnela
