// The design check's outputs: a readable table, a spreadsheet table (';' and the decimal
// comma) and JSON for scripts (dot decimal). The row pieces serve the batch command too.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check_run.h"
#include "design_check.h"
#include "model_warnings.h"
#include "project_file.h"

namespace varnela {

enum class ReportFormat { text, csv, json };

// What a check report says besides its rows is a CheckRun (check_run.h).

// The report of a run, written as it goes: begin(), a row per case in order, end().
class CheckReportWriter {
  public:
    CheckReportWriter(const CheckRun& run, ReportFormat format) : run_(run), format_(format) {}
    std::string begin() const;
    void appendRow(std::string& out, std::size_t index, const LoadCase& load,
                   const LoadRating& rating) const;
    std::string end() const;

  private:
    const CheckRun& run_;
    ReportFormat format_;
};

// JSON members of a rating: "MEd_used", "layout1", "layout2", "eta", "governing_layout",
// "pass" (no braces around them), then "slenderness" when it holds member moments, each
// plane with every step of them when memberSteps (the column data were worked out or the
// method chosen).
void appendRatingJson(std::string& out, const LoadRating& rating, bool memberSteps = false);

// JSON members of a load: "NEd", then "MEd" or "MEd": null with "My_top", "My_bottom",
// "Mz_top", "Mz_bottom" (no braces around them).
void appendLoadJson(std::string& out, const LoadCase& load);

// The "member" object of a run with member moments: the column data used with i, d and e0
// (m), and where they were worked out or the method chosen, the method and the inputs with
// the steps ("l0y_from", "l0z_from", "phi_ef_from").
std::string memberJson(const CheckRun& run);

// The text report's lines on the column data of a run with member moments, the method named;
// a phi_ef of Annex B still to be worked out for each section is said to be so, and a datum
// worked out from its inputs shows rounded as its steps end (workedLengthText).
std::string memberText(const MemberData& member, const MemberInputs& inputs);
// How the column data were worked out, a line a step with its clause (columnDataDerivation in
// English), or nothing.
std::string columnDataText(const WorkedMember& worked, const MemberInputs& inputs);

// The fire check as a JSON object: every figure unrounded; the terms and R null, and the
// reason a text, when method A does not apply.
std::string fireJson(const FireResistance& fire, const FireDemand& demand);

// The section's values as JSON and as the readable report's first line.
std::string sectionJson(const RatedSection& section);
std::string materialText(const RatedSection& section);

// The warnings of a report (model_warnings.h) in each format, each empty without warnings:
// "Warning: TEXT.\n" lines, "\"warnings\": [...], " to open a JSON object with, and
// "# warning: TEXT\r\n" lines before a CSV header.
std::string warningsText(const std::vector<std::string>& warnings);
std::string warningsJson(const std::vector<std::string>& warnings);
std::string warningsCsv(const std::vector<std::string>& warnings);

// A spreadsheet row of a case that has no rating (a text that does not read, a rating that
// failed): its texts as typed, empty cells up to the verdict, the reason as the verdict.
void appendUnratedCsvRow(std::string& out, const CheckRun& run, const ProjectLoad& typed,
                         std::string_view reason);

// A JSON string literal, escaped.
std::string jsonString(const std::string& text);
// A JSON number with every digit (dot decimal).
std::string jsonNumber(double value);

} // namespace varnela
