// The project file (.varnela): every text of a column as typed, the language, the check
// options and the load cases, as one JSON document. Read by the window and by varnela-nm.
//
// {"format": "varnela-project", "version": 2,
//  "title": "...",
//  "section": {"diameter", "cover", "gamma_C", "fck", "fyd", "Es", "A0", "bars"},
//  "diagram": {"step_N", "step_M", "NEd", "MEd"},
//  "language": "pl" | "en",
//  "check": {"min_eccentricity": bool, "show_on_diagram": bool},
//  "view": {"auto_grid": bool, "skip_overlapping_labels": bool, "compare_previous": bool,
//           "end_moments": bool, "derivations": "all" (each written when so)},
//  "member": {"l0y", "l0z", "phi_ef", "braced": bool, "c", "method",
//             "l0y_from": {"l", "k1", "k2"}, "l0z_from": {...},
//             "phi_ef_from": {"RH", "t0", "cement", "mqp_ratio"} or {"phi_inf", "mqp_ratio"}},
//  "loads": [{"name", "NEd", "MEd"} or {"name", "NEd", "My_top", "My_bottom", "Mz_top",
//            "Mz_bottom"}, ...]}
// Every text is a JSON string holding the text as typed (decimal comma). Keys that this
// version does not know are allowed and ignored, so that later versions may add keys.
// "view" came after the first files of version 1: a file without it has the defaults.
// Version 2 added "title" and "member" (both optional) and the loads with end moments in two
// planes; a version 1 file is read as it always was, and a program that reads version 1 only
// refuses a version 2 file, so that a slender column is never rated without its column data.
// Version 3 added to "member" the method and what l0 and phi_ef are worked out from (all
// optional): a file is written as version 3 only when it holds nominal stiffness or a worked-out
// datum, which a program reading version 2 would rate otherwise (by nominal curvature, or with
// the "l0y" and "phi_ef" texts); any other file is written as version 2, byte for byte as before.
// Version 4 added "design": the design data as typed ({"class", "annex", "gamma_c", "gamma_s",
// "alpha_cc", "fyk", "bar", "link", "cnom", "exposure", "structural_class", "dcdev",
// "aggregate"}, a key left out an untouched field). A file is written as version 4 only when it
// holds design data, whose detailing checks a program reading version 3 would leave out, or a
// fire check ("fire": {"required", "l0_fi", "mu_fi", "eta_fi"}, texts as typed).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "column_data.h"
#include "design_texts.h"
#include "engine_error.h"
#include "fire_texts.h"
#include "member_data_text.h"
#include "member_moments.h"
#include "section_texts.h"

namespace varnela {

// A file that is not a project of this version; the message says why.
class ProjectError : public EngineError {
  public:
    using EngineError::EngineError;
};

inline constexpr std::string_view kProjectFormat = "varnela-project";
inline constexpr int kProjectVersion = 4; // the newest read; see projectVersionOf

// The end moments of a case in two planes as typed, kNm.
struct ProjectEndMoments {
    std::string yTop, yBottom, zTop, zBottom;
    bool operator==(const ProjectEndMoments&) const = default;
};

// One load case as typed: NEd in kN, and MEd in kNm or the end moments (MEd then empty).
struct ProjectLoad {
    std::string name, NEd, MEd;
    std::optional<ProjectEndMoments> ends{};
    bool operator==(const ProjectLoad&) const = default;
};

// The clear length [m] of a plane and the flexibilities k1, k2 of its ends ("pinned" for a
// pin), as typed: l0 of EN 1992-1-1 5.8.3.2(3).
struct ProjectLengthInput {
    std::string l, k1, k2;
    bool operator==(const ProjectLengthInput&) const = default;
};

// What phi_ef is worked out from (5.8.4), as typed: RH [%], t0 [days] and the cement class
// (S, N, R) for phi(inf,t0) by Annex B, or phi(inf,t0) itself (then RH, t0 and cement are
// empty); M0Eqp/M0Ed (empty: 1).
struct ProjectCreepInput {
    std::string RH, t0, cement, phiInf, mqpRatio;
    bool operator==(const ProjectCreepInput&) const = default;
};

// The column data as typed (EN 1992-1-1 5.8): effective lengths l0,y and l0,z in m (empty or
// zero: no member effects in that plane), the effective creep ratio, braced or not, the
// curvature distribution factor c, and the method of the second-order moments ("curvature",
// "stiffness", or empty: curvature, not chosen). A datum with its inputs (l0yFrom ...) is
// worked out from them; its text is then what the window shows of the result.
struct ProjectMember {
    std::string l0y, l0z, phiEf = "2";
    bool braced = true;
    std::string c = "10";
    std::string method{};
    std::optional<ProjectLengthInput> l0yFrom{}, l0zFrom{};
    std::optional<ProjectCreepInput> phiEfFrom{};
    bool operator==(const ProjectMember&) const = default;
};

// The diagram's reading aids, all off by default so that the diagram looks as it always has.
struct DiagramView {
    bool autoGrid = false;              // grid steps of the 1-2-5 series, 4 to 8 divisions
    bool skipOverlappingLabels = false; // leave out labels that would overlap or stick out
    bool comparePrevious = false;       // the previous calculation's curves drawn faint
    bool endMoments = false;            // the check window's cases show their four end moments
    bool deriveAll = false; // the report derives every case, not the governing and failing
    bool operator==(const DiagramView&) const = default;
};

// The office's title block of a calculation, texts as typed, each optional.
struct TitleBlock {
    std::string job, element, designedBy, checkedBy, revision, date;
    bool empty() const { return *this == TitleBlock{}; }
    bool operator==(const TitleBlock&) const = default;
};

// The keys of the title block in the project file, with their member, in the order written.
struct TitleBlockKey {
    const char* key;
    std::string TitleBlock::*text;
};
inline constexpr TitleBlockKey kTitleBlockKeys[] = {
    {"job", &TitleBlock::job},
    {"element", &TitleBlock::element},
    {"designed_by", &TitleBlock::designedBy},
    {"checked_by", &TitleBlock::checkedBy},
    {"revision", &TitleBlock::revision},
    {"date", &TitleBlock::date},
};

struct ProjectData {
    std::string title;                            // empty when there is none
    TitleBlock titleBlock;                        // "title_block", when any text is given
    SectionTexts section = SectionTexts::start(); // the ten texts of a calculation
    std::string stepN{kGridStepNStart};           // grid step N text, kN
    std::string stepM{kGridStepMStart};           // grid step M text, kNm
    std::string language = "pl";                  // "pl" or "en"
    bool minEccentricity = true;
    bool showOnDiagram = false;
    DiagramView view;
    std::optional<ProjectMember> member; // none: no column data
    std::optional<DesignTexts> design;   // the design data as typed, when given
    std::optional<FireTexts> fire;       // the fire check as typed, when asked for
    std::vector<ProjectLoad> loads;
    bool operator==(const ProjectData&) const = default;
};

// A case whose every text is empty or white space: a row being typed. Every reader of cases
// skips it, and writeProject leaves it out.
bool isBlankCase(const ProjectLoad& typed);

// Raises ProjectError: "not a JSON file: line L, column C: ...", "not a Varnela project",
// "made by a newer version of the program (project version N)", "<key path> missing" (as
// "section.fck missing", "loads[2].MEd missing", "view.auto_grid missing" when "view" is
// there), "<key path> must be a <type>", "loads[2] gives both MEd and end moments", and for the
// title or a text of the title block that breaks the names' rule (name_rule.h)
// "title_block.job holds a bidirectional control (U+202E)".
ProjectData readProject(std::string_view json);

// The project as pretty-printed JSON in the key order above ("title", "title_block" and
// "member" only when there are any, "method" and the inputs of the column data only when given),
// blank cases left out, of the version projectVersionOf gives. Raises ProjectError for a language
// other than "pl" and "en".
std::string writeProject(const ProjectData& project);

// The version a project is written as: 4 with design data or a fire check, 3 when its column data
// hold a method other than curvature or a datum worked out from its inputs, 2 otherwise.
int projectVersionOf(const ProjectData& project);

// A column datum of a project that does not read: which one (its key, "phi_ef") and its text,
// so that the window can word it in its language (check_words.h).
class MemberDatumError : public ProjectError {
  public:
    MemberDatumError(std::string key, MemberDatum datum, std::string text, const std::string& what)
        : ProjectError(what), key_(std::move(key)), datum_(datum), text_(std::move(text)) {}
    const std::string& key() const { return key_; }
    MemberDatum datum() const { return datum_; }
    const std::string& text() const { return text_; }

  private:
    std::string key_;
    MemberDatum datum_;
    std::string text_;
};

// The column data the texts give, with the tables' number rule (decimal comma or point):
// an empty l0 is 0; the method read, the data worked out from inputs left as typed (see
// workOutProjectMember). Raises MemberDatumError naming the key ("member.phi_ef must be 0 or
// more, not '-1'", "member.l0y_from.k1 must be 0 or more, or pinned, not 'x'").
MemberData readProjectMember(const ProjectMember& member);

// What the texts' data are worked out from, read by the same rule; MemberDatumError as above.
MemberInputs readProjectMemberInputs(const ProjectMember& member);

} // namespace varnela
