/*
 * Turns a project's typed texts into a rated column section, with each fault named by its place in
 * the project. The texts are first read into a SectionInput, then the section is calculated into a
 * SectionState, and last the load cases are rated against the resulting SectionCheck. A CheckRun
 * travels through the last two steps and gathers what they find, so they must run in that order.
 * Reading and rating keep a fault beside its case and go on to the next one, whereas projectInput
 * and checkProject raise the first fault they meet.
 */
#include "project_check.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "bar_count.h"
#include "cover_rule.h"
#include "echoed_text.h"
#include "key_points.h"
#include "load_table.h"
#include "name_rule.h"
#include "number_text.h"
#include "section_state.h"
#include "section_text_errors.h"

namespace varnela {
namespace {

// An empty text is blank too, since find_first_not_of then finds nothing.
bool blank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

// A field of a case that does not read: its message and what is wrong with it.
struct FieldFault : EngineError {
    FieldFault(const std::string& what, std::string field, CaseFault fault)
        : EngineError(what), field(std::move(field)), fault(fault) {}
    std::string field;
    CaseFault fault;
};

// The case of a row that is not blank; raises FieldFault "loads[ROW].FIELD: what".
LoadCase readCase(const ProjectLoad& typed, std::size_t row, std::size_t caseNumber) {
    // Reads one field and turns a LoadTableError into a FieldFault that carries the project's row
    // and the field's name.
    auto number = [&](const std::string& text, const char* what) {
        try {
            return readLoadNumber(text, what, 0);
        } catch (const LoadTableError& e) {
            // The kind of fault is told from the message's wording: if readLoadNumber's "beyond
            // the range" changes, such a number is classed as notANumber here. Blank is tested
            // first, so an empty field is never called a bad number.
            const std::string message = e.what();
            const CaseFault fault = blank(text) ? CaseFault::empty
                                    : message.find("beyond the range") != std::string::npos
                                        ? CaseFault::beyondRange
                                        : CaseFault::notANumber;
            throw FieldFault("loads[" + std::to_string(row) + "]." + what + ": " + message, what,
                             fault);
        }
    };
    // The name is tested before the numbers, so a row with both faults reports its name.
    // forbiddenInName also reports an overlong name, hence the second test to tell the two apart.
    if (const std::optional<std::string> fault = forbiddenInName(typed.name))
        throw FieldFault("loads[" + std::to_string(row) + "].name holds " + *fault, "name",
                         longerThanAName(typed.name) ? CaseFault::tooLong
                                                     : CaseFault::forbiddenCharacter);
    // The number counts the rows that are not blank, while messages give the row itself: with row
    // 1 blank, an unnamed case in row 2 becomes "LC2" but its faults say "loads[2]".
    LoadCase c{blank(typed.name) ? "LC" + std::to_string(caseNumber) : typed.name, 0, 0};
    c.NEd = number(typed.NEd, "NEd");
    // End moments take the place of MEd, whose text is then not read, so a fault in it goes
    // unreported. Braces evaluate from left to right, so the first faulty end moment in this order
    // is the one raised.
    if (const std::optional<ProjectEndMoments>& e = typed.ends)
        c.ends = EndMoments{number(e->yTop, "My_top"), number(e->yBottom, "My_bottom"),
                            number(e->zTop, "Mz_top"), number(e->zBottom, "Mz_bottom")};
    else
        c.MEd = number(typed.MEd, "MEd");
    return c;
}

// Cases that did not read are dropped, so positions match those of cases only when every case has
// a load; projectInput makes sure of that before it calls.
std::vector<LoadCase> loadsOf(const std::vector<ReadCase>& cases) {
    std::vector<LoadCase> loads;
    for (const ReadCase& c : cases)
        if (c.load) loads.push_back(*c.load);
    return loads;
}

} // namespace

// A case that does not read is still added, with its message, field and fault in place of a load.
// It therefore uses up a number, and the default names of later cases stay the same once it is
// corrected. Only FieldFault is caught; other errors end the reading.
std::vector<ReadCase> readProjectCases(const std::vector<ProjectLoad>& loads) {
    std::vector<ReadCase> cases;
    for (std::size_t row = 0; row < loads.size(); ++row) {
        if (isBlankCase(loads[row])) continue;
        ReadCase c;
        c.row = row;
        try {
            c.load = readCase(loads[row], row, cases.size() + 1);
        } catch (const FieldFault& e) {
            c.error = e.what();
            c.field = e.field;
            c.fault = e.fault;
        }
        cases.push_back(std::move(c));
    }
    return cases;
}

// Meant for a case without a load: any fault not singled out below, whatever its value, reads as
// "not a number".
std::string caseFaultText(const ReadCase& read, TOznacz_Jezyk language) {
    if (read.fault == CaseFault::tooLong)
        return sayWith(Word::fieldTooLong, language,
                       {read.field, std::to_string(kMaxNameCharacters)});
    const Word word = read.fault == CaseFault::empty                ? Word::fieldEmpty
                      : read.fault == CaseFault::beyondRange        ? Word::fieldBeyondRange
                      : read.fault == CaseFault::forbiddenCharacter ? Word::fieldForbiddenCharacter
                                                                    : Word::fieldNotANumber;
    return sayWith(word, language, {read.field});
}

// Length goes first because forbiddenInName also objects to an overlong text, which would
// otherwise be reported as holding a forbidden character.
std::optional<std::string> shownTextFault(std::string_view text, const std::string& field,
                                          TOznacz_Jezyk language) {
    if (longerThanAName(text))
        return sayWith(Word::fieldTooLong, language, {field, std::to_string(kMaxNameCharacters)});
    if (forbiddenInName(text)) return sayWith(Word::fieldForbiddenCharacter, language, {field});
    return std::nullopt;
}

ProjectColumnData workOutProjectMember(const ProjectMember& member, const MemberSection* section) {
    ProjectColumnData c;
    const MemberData typed = readProjectMember(member);
    c.inputs = readProjectMemberInputs(member);
    // Once every datum reads, only an unbraced member pinned at both ends has no l0.
    for (const auto& [key, plane] :
         {std::pair{"l0y_from", c.inputs.l0y}, std::pair{"l0z_from", c.inputs.l0z}}) {
        if (!plane) continue;
        try {
            // The length itself is dropped; the call is made for its exception, so that a
            // mechanism is reported under the key it was typed in, y before z, ahead of
            // workOutMember.
            effectiveLength(plane->l, plane->k1, plane->k2, typed.braced);
        } catch (const EngineError& e) {
            throw MemberDatumError(key, MemberDatum::mechanism, "",
                                   std::string("member.") + key + ": " + e.what());
        }
    }
    c.worked = workOutMember(typed, c.inputs, section);
    return c;
}

// The member is worked out without a section, as none is calculated yet; calculateCheckedSection
// fits the options to the section later.
CheckOptions projectOptions(const std::optional<ProjectMember>& member, bool minEccentricity,
                            const std::vector<LoadCase>& loads) {
    CheckOptions options{minEccentricity};
    if (member) {
        const ProjectColumnData c = workOutProjectMember(*member, nullptr);
        options.member = c.worked.data;
        options.memberInputs = c.inputs;
    }
    // Comes last because hasMemberEffects reads the member data set just above.
    options.memberMoments = hasMemberEffects(loads, options);
    return options;
}

// The order of reading matters: the options need the loads, and the fire data needs both the
// member in the options and the design's alphaCC.
SectionInput projectInput(const ProjectData& project, const std::string& place,
                          CasesRequired required) {
    SectionInput in{project.section, {}, {}, place, {}, {}, {}, {}};
    // Every section text starts as the project's own. rethrowNamingProjectText and
    // checkProjectBarCount consult these marks and leave alone a text whose mark is cleared.
    in.fromProject.fill(true);
    for (const InputDescription& d : kInputs) {
        const bool diagram = d.input == Input::ned || d.input == Input::med;
        in.places.names.section[static_cast<std::size_t>(d.input)] =
            place + (diagram ? ": diagram." : ": section.") +
            std::string(sectionFieldName(d.input));
    }
    try {
        const std::vector<ReadCase> cases = readProjectCases(project.loads);
        for (const ReadCase& c : cases) {
            // Raising here keeps in.places.cases in step with in.loads: entry k of both is the
            // same case, though its row may be higher when blank rows precede it.
            if (!c.load) throw EngineError(c.error);
            in.places.cases.push_back(place + ": loads[" + std::to_string(c.row) + "]");
        }
        in.loads = loadsOf(cases);
        in.options = projectOptions(project.member, project.minEccentricity, in.loads);
    } catch (const EngineError& e) {
        throw EngineError(place + ": " + e.what());
    }
    // A fault must name the key the user typed: an input present in memberInputs came from the
    // "_from" form, otherwise the value was given directly.
    if (project.member) {
        const MemberInputs& from = in.options.memberInputs;
        in.places.names.l0y = place + (from.l0y ? ": member.l0y_from" : ": member.l0y");
        in.places.names.l0z = place + (from.l0z ? ": member.l0z_from" : ": member.l0z");
        in.places.names.phiEf = place + (from.phiEf ? ": member.phi_ef_from" : ": member.phi_ef");
    }
    if (project.design && project.design->given()) {
        try {
            in.design = readDesignTexts(*project.design);
        } catch (const DesignDatumError& e) {
            throw EngineError(place + ": " + e.what());
        }
    }
    // Without design data alphaCC is taken as 1.0.
    if (project.fire && project.fire->given()) {
        try {
            in.fire = readFireTexts(*project.fire, in.options.member,
                                    in.design ? in.design->data.factors.alphaCC : 1.0);
        } catch (const FireDatumError& e) {
            throw EngineError(place + ": " + e.what());
        }
    }
    // Tested last, so a fault in any text above is reported before the absence of cases.
    if (in.loads.empty() && required == CasesRequired::yes)
        throw EngineError(place + ": no load cases");
    return in;
}

// Never returns. An error that points to no section text, or to one not from the project, goes on
// with its message unchanged; the others get the project's place and the field's key in front.
void rethrowNamingProjectText(const EngineError& error, const SectionInput& input) {
    const std::optional<Input> field = inputOfTextError(input.section, error.what());
    if (!field || !input.fromProject[static_cast<std::size_t>(*field)]) throw error;
    const bool diagram = *field == Input::ned || *field == Input::med;
    throw EngineError(input.project + (diagram ? ": diagram." : ": section.") +
                      std::string(sectionFieldName(*field)) + ": " +
                      shortTextError(input.section, *field));
}

void checkProjectBarCount(const SectionInput& input) {
    const std::string& bars = input.section[Input::bars];
    if (input.fromProject[static_cast<std::size_t>(Input::bars)] && !spinnerBarCount(bars))
        throw EngineError(input.project + ": the project's bar count '" + echoedText(bars) +
                          "' is not " + std::string(kOfferedBarCountsText));
}

// Needs a state already calculated by Oblicz. Fills run with what depends on the section alone;
// the options, design and fire data are added by the caller.
SectionCheck checkCalculatedSection(const SectionState& state, int bars, const SectionTexts& texts,
                                    CheckRun& run) {
    run.bars = bars;
    // The state holds the radius: 0.25 gives a diameter of 0.5.
    run.diameter = 2.0 * state.promien;
    run.section = ratedSection(texts);
    run.model = modelWarningInput(state, bars, 0); // NEd,max from the cases
    SectionCheck check(state);
    run.keyPoints = computeKeyPoints(state, bars);
    run.memberSection = memberSectionOf(state, bars);
    check.setMemberSection(run.memberSection);
    run.eccentricity = check.minimumEccentricity();
    return check;
}

SectionCheck calculateCheckedSection(const SectionInput& input, SectionState& state,
                                     CheckRun& run) {
    const SectionTexts& texts = input.section;
    // Held as an optional so that it can be built inside the try block and still be returned after
    // it.
    std::optional<SectionCheck> check;
    try {
        state.Oblicz(texts);
        checkCoverFits(state);
        check.emplace(
            checkCalculatedSection(state, parseIntegerText(texts[Input::bars]), texts, run));
    } catch (const EngineError& e) {
        // An error tied to one section text is named by that text and leaves from this call; only
        // the others reach the line below.
        if (inputOfTextError(texts, e.what())) rethrowNamingProjectText(e, input);
        throw EngineError(sectionFaultMessage(e, texts, input.places.names));
    }
    // Must follow checkCalculatedSection, which fills run.memberSection.
    run.options = optionsForSection(input.options, run.memberSection);
    run.design = input.design;
    run.fire = input.fire;
    if (input.design) run.designDisagrees = disagreeingInputs(*input.design, texts);
    return std::move(*check);
}

// True for an empty list as well.
bool RatedCases::allRated() const {
    return std::all_of(ratings.begin(), ratings.end(),
                       [](const std::optional<LoadRating>& r) { return r.has_value(); });
}

// Ratings and errors run parallel to cases. Entry k holds a rating, or the message of a failed
// rating, or neither when the case did not read and its message is in the case itself.
RatedCases rateCases(const SectionCheck& check, std::vector<ReadCase> cases, CheckRun run) {
    if (const std::optional<MemberSection>& section = check.memberSection())
        run.options = optionsForSection(run.options, *section);
    RatedCases r;
    r.ratings.resize(cases.size());
    r.errors.resize(cases.size());
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const std::optional<LoadCase>& load = cases[k].load;
        if (!load) continue;
        // Raised before the rating, so a case whose rating fails still counts towards the maximum,
        // while addCase sees only rated ones. Negative forces never lower it: -200, 500 and 300
        // give 500.
        run.model.NEdMax = std::max(run.model.NEdMax, load->NEd);
        try {
            r.ratings[k] = check.rate(*load, run.options);
            run.addCase(*load, *r.ratings[k]);
        } catch (const EngineError& e) {
            r.errors[k] = e.what();
        }
    }
    // Moved only after the loop, which still reads both.
    r.cases = std::move(cases);
    r.run = std::move(run);
    return r;
}

ProjectCheck checkProject(const ProjectData& project, const std::string& place) {
    const SectionInput input = projectInput(project, place);
    checkProjectBarCount(input);
    const auto state = std::make_unique<SectionState>(); // large tables: off the stack
    CheckRun run;
    const SectionCheck check = calculateCheckedSection(input, *state, run);
    // The rows are renumbered over the cases that were read: project rows 0 and 2 become 0 and 1,
    // and messages take the project's own row from input.places.cases.
    std::vector<ReadCase> cases;
    for (const LoadCase& load : input.loads) {
        ReadCase c;
        c.row = cases.size();
        c.load = load;
        cases.push_back(std::move(c));
    }
    // Copied out first because run is moved away in the first initializer below, and the second
    // one still needs the bar count.
    const int bars = run.bars;
    ProjectCheck p{rateCases(check, std::move(cases), std::move(run)),
                   memberSectionOf(*state, bars), curvesOf(*state)};
    // The first case that failed to rate ends the check. One index serves errors, loads and places
    // because all three keep the order of input.loads.
    for (std::size_t k = 0; k < p.rated.errors.size(); ++k)
        if (!p.rated.errors[k].empty())
            throw EngineError(ratingFaultMessage(EngineError(p.rated.errors[k]), check,
                                                 input.loads[k], p.rated.run.options,
                                                 input.places.names, input.places.cases[k]));
    return p;
}

} // namespace varnela
