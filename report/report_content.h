// What the calculation report says: every text and number of it, in Polish or English, worked
// out from a project as `varnela-nm check --project` rates it. No painting: report_pdf lays
// it out on pages.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "check_markers.h"
#include "derivation_text.h"
#include "design_check.h"
#include "design_sketch.h"
#include "key_points.h"
#include "language.h"
#include "project_file.h"

namespace varnela::report {

// A value with its label: "fck" and "35 MPa".
struct ReportField {
    std::string label, value;
    bool operator==(const ReportField&) const = default;
};

// A table: one or more rows of heads over the rows of cells; the numbers' columns aligned
// right, the texts' wrapped when the page is too narrow for them. The marked row (the
// governing case) stands out; failing rows show their verdict (the last column) in the
// failing colour.
struct ReportTable {
    std::vector<std::vector<std::string>> heads;
    std::vector<std::vector<std::string>> rows;
    std::vector<bool> numeric;         // per column
    std::optional<std::size_t> marked; // a row's index
    std::vector<bool> failing;         // per row; empty: none fails
    // Too wide for the page even with its texts wrapped, the table is printed as two, each
    // starting with the first keyColumns (the row's number and name, in the failing colour
    // for a failing row): the first with the columns not marked here, the second with those
    // marked. Empty: never split.
    std::size_t keyColumns = 0;
    std::vector<bool> secondPart; // per column
};

// The diagram's picture in pixels, as the main window draws it, scaled onto the page.
inline constexpr int kDiagramWidth = 546, kDiagramHeight = 518;

// What the diagram shows, in the window's drawing of it.
struct ReportDiagram {
    SectionCurves curves;
    std::string stepN, stepM; // grid step texts, kN and kNm
    bool skipOverlappingLabels = false;
    std::vector<CaseMarker> cases;
    KeyPoints keyPoints;
    std::vector<std::string> legend; // what the curves, discs and crosses mean
    std::string gridNote;            // why the grid is not the project's, or empty
};

// The section sketch of the design data, scaled onto the page as the diagram is, with the
// line under it.
inline constexpr int kSketchWidth = 420, kSketchHeight = 250;
struct ReportSketch {
    DesignSketch drawing;
    std::string caption;
};

// One numbered part of the report, drawn in this order: heading, subheading, paragraphs,
// fields, sketch, warnings, diagram, table, derivation, notes. A part without a heading
// continues the part before it.
struct ReportPart {
    std::string heading;
    std::string subheading; // a heading within a part ("Design data")
    std::vector<std::string> paragraphs;
    std::vector<ReportField> fields;
    bool sketch = false; // ReportContent::sketch here
    std::vector<std::string> warnings;
    bool diagram = false; // ReportContent::diagram here
    std::optional<ReportTable> table;
    std::vector<DerivationLine> derivation;
    std::vector<bool> failingLines; // per derivation line, in the failing colour; empty: none
    std::vector<std::string> notes;
};

// Every page's foot, left of the page number: the job, the element and the revision ("2026/117
// · S1 · rewizja C"), or the program and the title. The middle (the element, the title) is
// the one text shortened, with "…", where the line would reach the page number; it stands whole
// on page 1.
struct ReportFooter {
    std::string start, middle, end;
    std::string text() const { return start + middle + end; }
};

struct ReportContent {
    TOznacz_Jezyk language = TOznacz_Jezyk::pl;
    std::string documentTitle; // the PDF's title: the project's, or the file name
    std::string heading;       // "Calculation report", at the top of page 1
    std::string title;         // the project's title; empty when it has none
    // The office's title block as given (job, element, designed by, checked by, revision,
    // date of issue), then file, date, program.
    std::vector<ReportField> titleBlock;
    ReportFooter footer;
    std::string pageNumber; // "page %1 of %2", right
    std::vector<ReportPart> parts;
    ReportDiagram diagram;
    std::optional<ReportSketch> sketch; // with design data
    // The outcome, for callers and tests.
    std::size_t cases = 0, failing = 0, governingIndex = 0;
};

// The program's name and version as the report gives them: "Varnela N-M 2.0".
std::string programName();

// Which cases the report derives: the governing one and every failing one, or all.
enum class Derivations { governingAndFailing, all };

// The report of a project (its cases rated as `varnela-nm check --project FILE` rates them),
// named fileName (the file's name as shown), dated date (as given, "2026-05-04"), in the
// language. Raises EngineError with check's message for a project it cannot rate, its
// messages starting "fileName: " where check names the project.
ReportContent reportContent(const ProjectData& project, const std::string& fileName,
                            TOznacz_Jezyk language, const std::string& date,
                            Derivations derivations = Derivations::governingAndFailing);

} // namespace varnela::report
