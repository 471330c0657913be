// The project file (.varnela): every text of a column as typed, the language, the check
// options and the load cases, as one JSON document. Read by the window and by varnela-nm.
//
// {"format": "varnela-project", "version": 1,
//  "section": {"diameter", "cover", "gamma_C", "fck", "fyd", "Es", "A0", "bars"},
//  "diagram": {"step_N", "step_M", "NEd", "MEd"},
//  "language": "pl" | "en",
//  "check": {"min_eccentricity": bool, "show_on_diagram": bool},
//  "view": {"auto_grid": bool, "skip_overlapping_labels": bool, "compare_previous": bool},
//  "loads": [{"name", "NEd", "MEd"}, ...]}
// Every text is a JSON string holding the text as typed (decimal comma). Keys that this
// version does not know are allowed and ignored, so that later versions may add keys.
// "view" came after the first files of version 1: a file without it has the defaults.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine_error.h"
#include "section_texts.h"

namespace varnela {

// A file that is not a project of this version; the message says why.
class ProjectError : public EngineError {
  public:
    using EngineError::EngineError;
};

inline constexpr std::string_view kProjectFormat = "varnela-project";
inline constexpr int kProjectVersion = 1;

// One load case as typed: NEd in kN, MEd in kNm.
struct ProjectLoad {
    std::string name, NEd, MEd;
    bool operator==(const ProjectLoad&) const = default;
};

// The diagram's reading aids, all off by default so that the diagram looks as it always has.
struct DiagramView {
    bool autoGrid = false;              // grid steps of the 1-2-5 series, 4 to 8 divisions
    bool skipOverlappingLabels = false; // leave out labels that would overlap or stick out
    bool comparePrevious = false;       // the previous calculation's curves drawn faint
    bool operator==(const DiagramView&) const = default;
};

struct ProjectData {
    SectionTexts section = SectionTexts::start(); // the ten texts of a calculation
    std::string stepN{kGridStepNStart};           // grid step N text, kN
    std::string stepM{kGridStepMStart};           // grid step M text, kNm
    std::string language = "pl";                  // "pl" or "en"
    bool minEccentricity = true;
    bool showOnDiagram = false;
    DiagramView view;
    std::vector<ProjectLoad> loads;
    bool operator==(const ProjectData&) const = default;
};

// Raises ProjectError: "not a JSON file: line L, column C: ...", "not a Varnela project",
// "made by a newer version of the program (project version N)", "<key path> missing" (as
// "section.fck missing", "loads[2].MEd missing", "view.auto_grid missing" when "view" is
// there) and "<key path> must be a <type>".
ProjectData readProject(std::string_view json);

// The project as pretty-printed JSON in the key order above. Raises ProjectError for a
// language other than "pl" and "en".
std::string writeProject(const ProjectData& project);

} // namespace varnela
