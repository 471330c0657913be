// The check's report written as it goes, each format from its own file.
#include "check_report.h"

#include "check_report_formats.h"

namespace varnela {

// The writer holds the run by reference, so the run must outlive it from here to end().
std::string CheckReportWriter::begin() const {
    switch (format_) {
    case ReportFormat::csv:
        return csvBegin(run_);
    case ReportFormat::json:
        return jsonBegin(run_);
    // Text leaves the switch for the return below it, so every path returns a value; without a
    // default, a compiler can warn of a format not handled.
    case ReportFormat::text:
        break;
    }
    return textBegin(run_);
}

void CheckReportWriter::appendRow(std::string& out, std::size_t index, const LoadCase& load,
                                  const LoadRating& rating) const {
    // Only the CSV and text rows carry this mark; JSON names the governing case once, in jsonEnd.
    const bool governing = index == run_.governingIndex;
    switch (format_) {
    case ReportFormat::csv:
        return appendCsvRow(out, run_, load, rating, governing);
    case ReportFormat::json:
        return appendJsonRow(out, run_, index, load, rating);
    case ReportFormat::text:
        break;
    }
    appendTextRow(out, run_, load, rating, governing);
}

std::string CheckReportWriter::end() const {
    switch (format_) {
    case ReportFormat::csv:
        return {};
    case ReportFormat::json:
        return jsonEnd(run_);
    case ReportFormat::text:
        break;
    }
    return textEnd(run_);
}

} // namespace varnela
