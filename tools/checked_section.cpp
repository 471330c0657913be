/*
 * Turns one set of input texts into a section ready for rating. The calculation fills the state
 * first; the diameter, model input, key points and check then read that state, so nothing may move
 * ahead of it.
 */
#include "checked_section.h"

#include "cover_rule.h"
#include "key_points.h"
#include "member_moments.h"
#include "model_warnings.h"
#include "number_text.h"
#include "section_state.h"

namespace varnela::cli {

SectionCheck calculateCheckedSection(const SectionInput& input, SectionState& state,
                                     CheckRun& run) {
    const SectionTexts& texts = input.section;
    try {
        state.Oblicz(texts);
    } catch (const EngineError& e) {
        rethrowNamingProjectText(e, input);
    }
    // Stands outside the try block, so an error raised here passes on without
    // rethrowNamingProjectText.
    checkCoverFits(state);
    run.bars = parseIntegerText(texts[Input::bars]);
    run.diameter = 2.0 * state.promien;
    run.section = ratedSection(texts);
    run.model = modelWarningInput(state, run.bars, 0); // NEd,max from the cases
    SectionCheck check(state);
    run.keyPoints = computeKeyPoints(state, run.bars);
    check.setMemberSection(memberSectionOf(state, run.bars));
    run.eccentricity = check.minimumEccentricity();
    run.options = input.options;
    return check;
}

} // namespace varnela::cli
