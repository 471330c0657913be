// Projects the report tests share, and running the report tool and the PDF readers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "project_file.h"

namespace varnela::test {

// The start section with a title in Polish letters and five cases, the fourth failing.
ProjectData plainProject();
// A slender column: column data and a case with end moments in two planes.
ProjectData slenderProject();
// The plain project's cases on a column of 0,5 m with design data: C30/37 by the Polish annex,
// 8 bars of 20 mm, links of 8 mm, the cover worked out for XC3 (cnom 35 mm, a 53 mm), or the
// design texts given, with the section's texts written from them.
ProjectData designProject();
ProjectData designProject(const DesignTexts& design);

// A column of 0,4 m (cover 0,05 m, 8 bars of 2,02 cm², fck 35, gamma_C 1,4, fyd 435) with one
// case of 2000 kN and 60 kNm, asked for the fire resistance given (μfi the simplification 0,7).
ProjectData fireProject(const std::string& required = "R90", const std::string& l0fi = "3");

struct ReportRun {
    int exitCode = -1;
    std::string err;
};
// varnela-report with the arguments, optionally under a file-size limit (bytes) or with its
// standard input closed.
enum class StandardInput { open, closed };
ReportRun runReportTool(const std::vector<std::string>& args,
                        std::optional<long> fileSizeLimit = std::nullopt,
                        StandardInput input = StandardInput::open);

// The output of a poppler tool (pdftotext, pdffonts) on a file; none when it is not installed.
std::optional<std::string> poppler(const std::string& tool, const std::vector<std::string>& args);

} // namespace varnela::test
