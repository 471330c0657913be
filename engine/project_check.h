// The one check of a project: its cases read by one rule, its section calculated with the cover
// rule, its column data, the ratings and the summary. The check window's model, varnela-nm
// check and design with --project, Choose bars and the calculation report all call it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "check_run.h"
#include "check_words.h"
#include "design_check.h"
#include "design_texts.h"
#include "engine_error.h"
#include "fault_cause.h"
#include "member_moments.h"
#include "project_file.h"
#include "section_texts.h"

namespace varnela {

class SectionState;

// A case of a project as read: its row among the project's loads (from 0), and the case or
// the reason it does not read ("loads[2].NEd: 'x' is not a number (NEd)").
enum class CaseFault { none, empty, notANumber, beyondRange, forbiddenCharacter, tooLong };
struct ReadCase {
    std::size_t row = 0;
    std::optional<LoadCase> load;
    std::string error;
    std::string field; // the field that does not read: "NEd", "My_top", "name"
    CaseFault fault = CaseFault::none;
};

// Why a case does not read, short, in the language, naming its field ("NEd: puste").
std::string caseFaultText(const ReadCase& read, TOznacz_Jezyk language);

// Why a shown text (the title, a field of the title block) breaks the name rule, short, in the
// language, naming its field ("Title: a character not allowed"); nothing for a good text. The
// window refuses such a text where it is typed, as a project holding it is refused on reading.
std::optional<std::string> shownTextFault(std::string_view text, const std::string& field,
                                          TOznacz_Jezyk language);

// The cases of a project's loads by the load tables' rule (decimal comma or point, digit
// groups), blank rows left out; a case without a name is "LC<k>", k its place among the
// cases read (from 1), as in a load table.
std::vector<ReadCase> readProjectCases(const std::vector<ProjectLoad>& loads);

// The column data of a project's texts worked out with every step (l0 of 5.8.3.2(3), phi_ef of
// 5.8.4 and Annex B), for the window's and the report's column data, with what they were
// worked out from. Annex B reads the section (none: its phi_ef is NaN, as workOutMember).
// Raises MemberDatumError naming the datum that does not read, or the plane whose l0 cannot
// be worked out ("member.l0y_from: ...": an unbraced member pinned at both ends).
struct ProjectColumnData {
    MemberInputs inputs;
    WorkedMember worked;
};
ProjectColumnData workOutProjectMember(const ProjectMember& member, const MemberSection* section);

// The check options of a project: the minimum-eccentricity switch, the column data with l0
// worked out from its inputs and a phi_ef of Annex B left for the section
// (optionsForSection; raises MemberDatumError as workOutProjectMember), and member moments
// for every case once any case has member effects.
CheckOptions projectOptions(const std::optional<ProjectMember>& member, bool minEccentricity,
                            const std::vector<LoadCase>& loads);

// What a rating is made from: the section's texts, the cases and options, and where the texts
// came from, so that an error names the project's key, the option or the case.
struct SectionInput {
    SectionTexts section;
    std::vector<LoadCase> loads;
    CheckOptions options;
    std::string project;                         // the project's name in messages, or empty
    std::array<bool, kInputCount> fromProject{}; // texts the command line did not replace
    // The names of the texts and column data, the places of the cases ("FILE: loads[2]").
    FaultPlaces places;
    // The design data, when given: the detailing checks, and the model's texts compared.
    std::optional<DesignInput> design;
    // The fire check asked for, when any.
    std::optional<FireCheck> fire;
};

// The input of a project alone: its texts, cases, minimum-eccentricity switch, column data and
// design data (read, "PLACE: design.bar: ..." when they do not), named `place` in messages. Raises
// EngineError "PLACE: loads[2].NEd: ..." for the first case that does not read, "PLACE: member.c:
// ..." for column data, "PLACE: no load cases". With CasesRequired::no a project without cases is
// no error (the command line gives them).
enum class CasesRequired { yes, no };
SectionInput projectInput(const ProjectData& project, const std::string& place,
                          CasesRequired required = CasesRequired::yes);

// Raises the calculation's error of the input's texts again, naming the project and the key
// when it is about a project's text that does not read ("FILE: section.diameter: '0.6' is
// not a valid floating point value"), as it is otherwise.
[[noreturn]] void rethrowNamingProjectText(const EngineError& error, const SectionInput& input);

// Raises "FILE: the project's bar count 'X' is not 4, 6, 8, 10 or 12" when the bar count
// comes from the project and the window's spinner would not take it (bar_count.h).
void checkProjectBarCount(const SectionInput& input);

// Runs the calculation of the input's texts into state (an error names its cause: the
// project's key or the option, sectionFaultMessage), applies the cover rule, and fills what
// the run says besides its cases: bar count, diameter, the rated section, the model's input
// (NEd,max left at 0 for the cases to raise), the key points, e0 and the options made for the
// section. Returns the check of both layouts with the member section set. Raises EngineError.
SectionCheck calculateCheckedSection(const SectionInput& input, SectionState& state, CheckRun& run);

// The same for a section calculated already (the window's last calculation) with its bar count
// and texts; the options are the run's to set.
SectionCheck checkCalculatedSection(const SectionState& state, int bars, const SectionTexts& texts,
                                    CheckRun& run);

// A project's cases rated against a checked section: per case read, its rating or the
// engine's message when rating it failed (an overflow), and the run over the rated cases.
struct RatedCases {
    std::vector<ReadCase> cases;
    std::vector<std::optional<LoadRating>> ratings; // per case
    std::vector<std::string> errors;                // per case: why rating it failed
    CheckRun run;
    bool allRated() const;
};

// Rates every case that reads with the run's options made for the check's section, as
// `check` rates them; the run's model input takes NEd,max of every case that reads.
RatedCases rateCases(const SectionCheck& check, std::vector<ReadCase> cases, CheckRun run);

// The whole check of a project as `varnela-nm check --project` does it, for the report: the
// section calculated, the cases rated. Raises EngineError as check does, naming `place` and
// the cause of a fault (fault_cause.h).
struct ProjectCheck {
    RatedCases rated;
    MemberSection member;
    SectionCurves curves;
};
ProjectCheck checkProject(const ProjectData& project, const std::string& place);

} // namespace varnela
